#include "libs/shared/ui/dlgtoolbar.h"

#include <QAction>

namespace VX_Shared {

CDlgToolBar::CDlgToolBar(QWidget* pParent) : QToolBar(pParent) {}

void CDlgToolBar::LoadToolBar(const std::vector<std::uint32_t>& commands,
                              const FnLoadString& loadString)
{
    clear();
    for (const std::uint32_t nCommand : commands) {
        if (nCommand == 0) {
            addSeparator();
            continue;
        }
        const QString sText = loadString ? loadString(nCommand).value_or(QString()) : QString();
        const qsizetype nFeed = sText.indexOf(QLatin1Char('\n'));
        QAction* pAction = addAction(nFeed < 0 ? QString() : sText.mid(nFeed + 1));
        pAction->setData(nCommand);
        pAction->setObjectName(QStringLiteral("command%1").arg(nCommand));
    }
}

} // namespace VX_Shared

#include "libs/shared/ui/dlgstatusbar.h"

#include <QLabel>

#include <vector>

namespace VX_Shared {

CDlgStatusBar::CDlgStatusBar(QWidget* pParent) : QStatusBar(pParent)
{
    setSizeGripEnabled(false); // the sheet's own grip lies on the bar
}

bool CDlgStatusBar::SetIndicators(const std::uint32_t* pIds, std::uint32_t nCount,
                                  const FnLoadString& loadString)
{
    std::vector<QString> texts;
    for (std::uint32_t i = 0; pIds && i < nCount; ++i) {
        if (pIds[i] == 0)
            continue;
        const std::optional<QString> sText = loadString ? loadString(pIds[i]) : std::nullopt;
        if (!sText)
            return false;
        texts.push_back(*sText);
    }
    for (QLabel* pPane : findChildren<QLabel*>(QStringLiteral("indicator")))
        removeWidget(pPane);
    for (const QString& sText : texts) {
        auto* pPane = new QLabel(sText, this);
        pPane->setObjectName(QStringLiteral("indicator"));
        addPermanentWidget(pPane);
    }
    return true;
}

void CDlgStatusBar::SetMessage(const QString& sText)
{
    m_sMessage = sText;
    showMessage(sText);
}

} // namespace VX_Shared

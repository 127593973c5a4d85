#include "libs/db/dbmessage.h"

#include <QCoreApplication>

namespace VX_DB {

VXWin::EMsgResult ShowDBMessage(const QString& sText, VXWin::EMsgButtons eButtons,
                                VXWin::EMsgIcon eIcon)
{
    QString sCaption = QCoreApplication::applicationName();
    if (sCaption.isEmpty())
        sCaption = QStringLiteral("Voltrix");
    return VXWin::CMessageBoxService::Show(sText, sCaption, eButtons, eIcon);
}

} // namespace VX_DB

#include "main/terminals/stripcreation.h"

#include "main/items/apparatus.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <set>

QString GenerateStripMark(const CTerminalContainer& strips, const QString& sFormat)
{
    std::set<QString> taken;
    for (const auto& pStrip : strips.GetTerminals())
        taken.insert(pStrip->GetDesignation());
    if (CProject* pProject = strips.GetOwner())
        for (const CApparatus& apparatus : pProject->GetAppContainer())
            taken.insert(apparatus.GetBCO().GetText());
    QString sFormatArg = sFormat;
    sFormatArg.replace(QStringLiteral("%d"), QStringLiteral("%1"));
    for (int n = 1;; ++n) {
        const QString sMark = sFormatArg.arg(n);
        if (!taken.count(sMark))
            return sMark;
    }
}

CTerminal* CreateStrip(CTerminalContainer& strips, CESurface* pSurface, const QString& sMark,
                       bool bAutoCreated)
{
    CProject* pProject = strips.GetOwner();
    if (!pProject)
        return nullptr;
    auto pStrip =
        std::make_unique<CTerminal>(&strips, pProject->GetNewID(30), pSurface, bAutoCreated, sMark);
    pStrip->Init();
    return strips.Add(std::move(pStrip));
}

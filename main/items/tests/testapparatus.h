#pragma once

// An apparatus of one part with the clamps "1" and "2", designated by its code, made in a project
// without the component database. Every such apparatus of a project shares one description.

#include "main/project/project.h"

#include <QString>
#include <QUuid>

inline CApparatus& AddTestApparatus(CProject& project, std::uint32_t nID, const QString& strCode)
{
    static const QUuid kDescription("{7e570000-0000-4000-8000-000000000001}");
    static const QUuid kPart("{7e570000-0000-4000-8000-0000000000a1}");
    CADContainer& descriptions = project.GetADContainer();
    CAppDescription* pDescription = descriptions.Find(kDescription);
    if (!pDescription) {
        CAppDescription description;
        description.SetGUID(kDescription);
        CPartDescription& part = description.AddPart();
        part.SetGUID(kPart);
        for (const char* pszName : {"1", "2"})
            part.m_Clamps.emplace_back().InitNew(QString::fromLatin1(pszName));
        pDescription = descriptions.Add(description);
    }
    CAppContainer& container = project.GetAppContainer();
    CApparatus* pApparatus = container.Add(CApparatus(nID, pDescription, &container));
    CBCO bco;
    bco.SetCodes(strCode, QString());
    pApparatus->SetBCO(bco);
    return *pApparatus;
}

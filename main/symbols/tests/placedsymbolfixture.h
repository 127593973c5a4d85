#pragma once

// Schematic symbols of the project's container on a sheet of the real host, with lines drawn to
// their clamps, and a composite apparatus whose parts they show.

#include "main/symbols/tests/hostedsymbolfixture.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/items/adcontainer.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/projectcontainer.h"
#include "main/settings/gdsettings.h"
#include "main/symbols/ue3dcontainer.h"
#include "platform/draxon/idocument.h"

#include <list>

inline CBCO Designation(const QString& sCode)
{
    CBCO designation;
    designation.SetVisible(true);
    designation.SetCodes(sCode, QString());
    designation.Update();
    return designation;
}

// Schematic symbols of the project's container on a sheet of the real host, with lines drawn to
// their clamps; each symbol shows an image whose clamp references the test gives.
class PlacedSymbolFixture : public HostedSymbolFixture
{
protected:
    void SetUp() override
    {
        HostedSymbolFixture::SetUp();
        m_project.GetUE3DContainer().Add(m_description);
    }

    // Clamp 1 lies at the base point, clamp 2 ten to the right.
    CUGOE3* AddSymbol(std::uint32_t nID, const CDPoint& at, const QString& sCode,
                      std::vector<CUGOInAppDescription::SClampReference> refs)
    {
        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        CUGOE3* pSymbol = symbols.Add(CUGOE3(nID, m_pSheet, at, &symbols));
        pSymbol->SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
        auto& image = m_images.emplace_back();
        image.m_ClampReferences = std::move(refs);
        pSymbol->SetImage(&image);
        pSymbol->SetNamedFieldValue(Designation(sCode));
        pSymbol->Draw(m_pDoc, true);
        return pSymbol;
    }

    // A line from the clamp to the left or right, carrying a wire of a new net; the net the
    // wire carries once the clamp is joined.
    CPU* Wire(CUGOE3* pSymbol, std::int32_t nClamp)
    {
        const CDPoint at = pSymbol->GetClampPoint(nClamp);
        CPU* pNet = AddLine(at + CDPoint(nClamp == 1 ? -20 : 20, 0), at);
        pSymbol->ConnectClampsToLines(m_pDoc);
        return pNet;
    }

    // A line between the points carrying a wire of a new net; its net.
    CPU* AddLine(const CDPoint& from, const CDPoint& to)
    {
        CLContainer& lines = m_project.GetLContainer();
        auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, ++m_nLine, m_pSheet,
                                                   from, to, &lines);
        CLWire* pWire = pLine->AddWire();
        pWire->m_pPU = m_project.GetPUContainer().AddPU();
        lines.AddLine(std::move(pLine));
        return pWire->m_pPU;
    }

    std::list<CUGOInAppDescription> m_images;
    std::uint32_t m_nLine = 100;
};

using Ref = CUGOInAppDescription::SClampReference;

// An apparatus K1 of a plain part (clamps 13, 14) and a contact part "Контакт" (clamp 23) whose
// image shows clamp 1 as 13 and clamp 2 as both 14 and 23; the note field names the contact.
class CompositeApparatusFixture : public PlacedSymbolFixture
{
protected:
    void SetUp() override
    {
        PlacedSymbolFixture::SetUp();
        CAppDescription description;
        description.SetGUID(QUuid::createUuid());
        CPartDescription& plain = description.AddPart();
        plain.SetGUID(QUuid::createUuid());
        for (const char* pszName : {"13", "14"})
            plain.m_Clamps.emplace_back().InitNew(QString::fromLatin1(pszName));
        CPartDescription& contact = description.AddPart();
        contact.SetGUID(QUuid::createUuid());
        contact.m_nType = 1;
        contact.m_strName = QStringLiteral("Контакт");
        contact.m_Clamps.emplace_back().InitNew(QStringLiteral("23"));
        CUGOInAppDescription& image = description.AddImage(0);
        image.SetID(QUuid::createUuid());
        image.m_ClampReferences = {{1, "13", plain.GetClampGUID("13")},
                                   {2, "14", plain.GetClampGUID("14")},
                                   {2, "23", contact.GetClampGUID("23")}};
        image.m_PartReferences = {{"Прим", contact.GetGUID()}};
        CAppDescription* pStored = m_project.GetADContainer().Add(description);
        m_pImage = &pStored->GetCircuitImages().front();
        m_contact = contact.GetGUID();
        CAppContainer& apparatus = m_project.GetAppContainer();
        m_pApparatus = apparatus.Add(CApparatus(9, pStored, &apparatus));
        m_pApparatus->SetBCO(Designation("K1"));
    }

    CUGOE3* Bound(std::uint32_t nID, const CDPoint& at, bool bKeep = false)
    {
        CUGOE3* pSymbol = AddSymbol(nID, at, "K1", {});
        pSymbol->SetApparatus(m_pApparatus, m_pImage, bKeep);
        return pSymbol;
    }

    CApparatus* m_pApparatus = nullptr;
    CUGOInAppDescription* m_pImage = nullptr;
    QUuid m_contact;
};

#pragma once

// Symbol 1 shows apparatus 9, drawn on a sheet of the real host: clamp 1 is its clamp 13, clamp 2
// its clamps 14 and 23 (of a contact part). A strip X1 on surface 7 holds clamps 1 and 2.

#include "main/enclosures/tests/testsurface.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pluginconnection.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/symbols/tests/hostedsymbolfixture.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"

class SymbolWireFixture : public HostedSymbolFixture
{
protected:
    using CCOA = CRealConnectionBase::CCOA;
    using CCOT = CRealConnectionBase::CCOT;

    void SetUp() override
    {
        HostedSymbolFixture::SetUp();
        m_project.GetUE3DContainer().Add(m_description);
        CAppDescription description;
        description.SetGUID(QUuid::createUuid());
        CPartDescription& plain = description.AddPart();
        plain.SetGUID(QUuid::createUuid());
        for (const char* pszName : {"13", "14"})
            plain.m_Clamps.emplace_back().InitNew(QString::fromLatin1(pszName));
        CPartDescription& contact = description.AddPart();
        contact.SetGUID(QUuid::createUuid());
        contact.m_nType = 1;
        contact.m_Clamps.emplace_back().InitNew(QStringLiteral("23"));
        CUGOInAppDescription& image = description.AddImage(0);
        image.SetID(QUuid::createUuid());
        image.m_ClampReferences = {{1, "13", plain.GetClampGUID("13")},
                                   {2, "14", plain.GetClampGUID("14")},
                                   {2, "23", contact.GetClampGUID("23")}};
        m_plain = plain.GetGUID();
        m_contact = contact.GetGUID();
        m_pStored = m_project.GetADContainer().Add(description);
        m_pSymbol = AddShownSymbol(1, 9, CDPoint(0, 0), &m_pApparatus);
        m_pPlain = m_pApparatus->FindPartByGUID(m_plain);

        m_pSurface = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П"));
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pOther = m_project.GetPUContainer().AddPU();
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pStrip = strips.Add(
            std::make_unique<CTerminal>(&strips, 30, m_pSurface, false, QStringLiteral("X1")));
        m_pT1 = AddClamp(pStrip, 100, 1);
        m_pT2 = AddClamp(pStrip, 101, 2);
    }

    // A symbol at the point showing a new apparatus of the description, drawn.
    CUGOE3* AddShownSymbol(std::uint32_t nID, std::uint32_t nApparatus, const CDPoint& at,
                           CApparatus** ppApparatus)
    {
        CAppContainer& apparatus = m_project.GetAppContainer();
        CApparatus* pApparatus = apparatus.Add(CApparatus(nApparatus, m_pStored, &apparatus));
        *ppApparatus = pApparatus;
        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        CUGOE3* pSymbol = symbols.Add(CUGOE3(nID, m_pSheet, at, &symbols));
        pSymbol->SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
        pSymbol->SetApparatus(pApparatus, &m_pStored->GetCircuitImages().front(), false);
        pSymbol->Draw(m_pDoc, true);
        return pSymbol;
    }

    CClamp* AddClamp(CTerminal* pStrip, std::uint32_t nID, std::int32_t nNumber)
    {
        CClampContainer& clamps = m_project.GetClampContainer();
        CClamp clamp(&clamps, nID);
        clamp.SetNumber(nNumber);
        clamp.SetName(QString::number(nNumber));
        clamp.SetTerminal(pStrip);
        return clamps.Append(clamp);
    }

    // A line ending at the symbol's clamp from the left; the point the symbol joins it at.
    CConPoint* LineToClamp(std::int32_t nClamp, std::uint32_t nLineID)
    {
        const CDPoint at = m_pSymbol->GetClampPoint(nClamp);
        CLContainer& lines = m_project.GetLContainer();
        lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, nLineID, m_pSheet,
                                                    at - CDPoint(20, 0), at, &lines));
        m_pSymbol->ConnectClampsToLines(m_pDoc);
        return m_project.GetPContainer().FindConPointOfObject(m_pSymbol, nClamp);
    }

    CRCContainer& Wires() { return m_project.GetRCContainer(); }
    void AddAT(const CCOA& a, const CCOT& t, CPU* pNode)
    {
        CRealConnectionAT c(&Wires(), 0);
        c.SetEnds(a, t);
        c.SetPU(pNode);
        Wires().AddAT(c);
    }
    static QStringList Names(const std::vector<CCOA>& ends)
    {
        QStringList names;
        for (const CCOA& e : ends)
            names.append(e.GetClampName());
        return names;
    }

    CAppDescription* m_pStored = nullptr;
    CApparatus* m_pApparatus = nullptr;
    CPart* m_pPlain = nullptr;
    CUGOE3* m_pSymbol = nullptr;
    QUuid m_plain;
    QUuid m_contact;
    CESurface* m_pSurface = nullptr;
    CPU* m_pNode = nullptr;
    CPU* m_pOther = nullptr;
    CClamp* m_pT1 = nullptr;
    CClamp* m_pT2 = nullptr;
};

#pragma once

// A project with two apparatus, two terminal clamps, a surface and a multi-core cable type named
// by the functional circuit "Силовая".

#include "main/enclosures/tests/testsurface.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/tests/testapparatus.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"

#include <gtest/gtest.h>

#include <memory>

class NetsFixture : public ::testing::Test
{
protected:
    NetsFixture()
    {
        m_pA1 = &AddApparatus(m_project, 1, QStringLiteral("A1"));
        m_pA2 = &AddApparatus(m_project, 2, QStringLiteral("A2"));
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pStrip = strips.Add(
            std::make_unique<CTerminal>(&strips, 30, nullptr, false, QStringLiteral("X1")));
        m_pT1 = AddClamp(pStrip, 100, 1);
        m_pT2 = AddClamp(pStrip, 101, 2);
        AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П"));

        CCableDescription cable;
        cable.SetGUID(kCableGUID);
        cable.m_strName = QStringLiteral("КВВГ 4х1,5");
        CCableContentGroup& tree = cable.GetContent();
        tree.m_Cores = {Core(11, "1"), Core(12, "2")};
        auto pSub = std::make_unique<CCableContentGroup>();
        pSub->m_Cores = {Core(21, "3"), Core(22, "4")};
        tree.m_Groups.push_back(std::move(pSub));
        m_project.GetCDContainer().Add(cable);

        CCableDescription wire;
        wire.SetGUID(kWireGUID);
        wire.m_strName = QStringLiteral("ПуГВ 1х1,5");
        wire.GetContent().m_Cores = {Core(31, "жила")};
        m_project.GetCDContainer().Add(wire);

        CFunctionalCircuit circuit;
        circuit.m_sName = QStringLiteral("Силовая");
        circuit.m_cableGUID = kCableGUID;
        m_project.GetSettings().m_circuits.push_back(circuit);
    }

    // A clamp of the strip whose number and name are the same.
    CClamp* AddClamp(CTerminal* pStrip, std::uint32_t nID, std::int32_t nNumber)
    {
        CClampContainer& clamps = m_project.GetClampContainer();
        CClamp clamp(&clamps, nID);
        clamp.SetNumber(nNumber);
        clamp.SetName(QString::number(nNumber));
        clamp.SetTerminal(pStrip);
        return clamps.Append(clamp);
    }

    // A core whose colour carries the name the wire tests look for.
    static CCableCore Core(std::int32_t nID, const char* pszName)
    {
        CCableCore core;
        core.m_nID = nID;
        core.m_strColor = QString::fromUtf8(pszName);
        return core;
    }

    static CApparatus& AddApparatus(CProject& project, std::uint32_t nID, const QString& sName)
    {
        return AddTestApparatus(project, nID, sName);
    }

    CPart& Part(CApparatus* p) { return p->GetParts().front(); }

    CRealConnectionAA MakeAA(const QString& s1, const QString& s2, CPU* pNode = nullptr)
    {
        CRealConnectionAA c(&m_project.GetRCContainer(), 0);
        c.SetEnds({&Part(m_pA1), s1}, {&Part(m_pA2), s2});
        c.SetPU(pNode);
        return c;
    }
    CRealConnectionAT MakeAT(CClamp* pClamp, std::uint8_t nSide, CPU* pNode = nullptr)
    {
        CRealConnectionAT c(&m_project.GetRCContainer(), 0);
        c.SetEnds({&Part(m_pA1), QStringLiteral("1")}, {pClamp, nSide});
        c.SetPU(pNode);
        return c;
    }
    CRealConnectionTT MakeTT(std::uint8_t nSide1, std::uint8_t nSide2, CPU* pNode = nullptr)
    {
        CRealConnectionTT c(&m_project.GetRCContainer(), 0);
        c.SetEnds({m_pT1, nSide1}, {m_pT2, nSide2});
        c.SetPU(pNode);
        return c;
    }

    // Runs a load over bytes with a stream version.
    template <class F>
    static QStringList LoadWith(CProject& project, const QByteArray& bytes, std::uint32_t v, F load)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, v, &project);
        load(ls);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(in.remaining(), 0u);
        return ls.m_messages;
    }

    static inline const QUuid kCableGUID =
        QUuid::fromString(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    static inline const QUuid kWireGUID =
        QUuid::fromString(QStringLiteral("{66666666-2222-3333-4444-555555555555}"));

    CProject m_project;
    CApparatus* m_pA1 = nullptr;
    CApparatus* m_pA2 = nullptr;
    CClamp* m_pT1 = nullptr;
    CClamp* m_pT2 = nullptr;
};

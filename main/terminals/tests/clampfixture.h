#pragma once

// A project with strips, nodes and two apparatus whose clamps "1" and "2" can be wired to the
// sides of terminal clamps.

#include "main/items/tests/testapparatus.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <vector>

class ClampFixture : public ::testing::Test
{
protected:
    void SetUp() override { VXWin::CMessageBoxService::Clear(); }
    void TearDown() override { VXWin::CMessageBoxService::Clear(); }

    CClampContainer& Clamps() { return m_project.GetClampContainer(); }
    CRCContainer& Wires() { return m_project.GetRCContainer(); }

    CTerminal* AddStrip(std::uint32_t nID, std::int32_t nLimit = CClampContainer::kUnlimited,
                        std::int32_t nStart = 1, std::int32_t nConnections = 2)
    {
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pStrip = strips.Add(std::make_unique<CTerminal>(
            &strips, nID, nullptr, false, QStringLiteral("XT%1").arg(nID)));
        pStrip->SetClampLimit(nLimit);
        pStrip->SetStartNumber(nStart);
        pStrip->SetConnections(nConnections);
        pStrip->SetTierCount(1);
        pStrip->SetMarkByWire(false);
        pStrip->SetJumperGUID(QUuid());
        return pStrip;
    }
    CPU* AddNode() { return m_project.GetPUContainer().AddPU(); }
    // A stored clamp of the strip; kind 1 without a node, else kind 0.
    CClamp* AddClamp(CTerminal* pStrip, std::int32_t nNumber, CPU* pNode = nullptr)
    {
        CClamp* pClamp =
            Clamps().Append(CClamp(&Clamps(), m_project.GetNewID(CClampContainer::kIDKind)));
        pClamp->SetNumber(nNumber);
        pClamp->SetName(QString::number(nNumber));
        pClamp->SetKind(pNode ? 0 : 1);
        pClamp->SetTerminal(pStrip);
        pClamp->SetPU(pNode);
        return pClamp;
    }
    // An apparatus-terminal wire from a fresh apparatus clamp to the clamp's side.
    CRealConnectionAT* Wire(CClamp* pClamp, std::uint8_t nSide)
    {
        ++m_nApparatus;
        CApparatus& apparatus =
            AddTestApparatus(m_project, m_nApparatus, QStringLiteral("A%1").arg(m_nApparatus));
        CRealConnectionAT c(&Wires(), 0);
        c.SetEnds({&apparatus.GetParts().front(), QStringLiteral("1")}, {pClamp, nSide});
        return Wires().AddAT(c);
    }
    static std::vector<std::int32_t> Numbers(const std::vector<CClamp*>& clamps)
    {
        std::vector<std::int32_t> numbers;
        for (const CClamp* pClamp : clamps)
            numbers.push_back(pClamp->GetNumber());
        return numbers;
    }
    static std::vector<std::uint32_t> IDs(const std::vector<CClamp*>& clamps)
    {
        std::vector<std::uint32_t> ids;
        for (const CClamp* pClamp : clamps)
            ids.push_back(pClamp->GetID());
        return ids;
    }

    CProject m_project;
    std::uint32_t m_nApparatus = 0;
};

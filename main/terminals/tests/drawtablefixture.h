#pragma once

// A circuit sheet of a real project shown in an active document of the real host, with a strip,
// its clamps and a table layout, and a strip table that draws it.

#include "main/entry/host/tests/hosttesting.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

#include <initializer_list>

class DrawTableFixture : public ::testing::Test
{
protected:
    using Graph = CTerminal::GraphTerminal;
    using Format = CGraphTerminalFormat;

    DrawTableFixture()
    {
        m_pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 1")));
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        m_pStrip = strips.Add(std::make_unique<CTerminal>(
            &strips, m_project.GetNewID(CTerminal::kKind),
            AddTestSurface(m_project.GetEComponents(), 9, QStringLiteral("П")), false,
            QStringLiteral("XT1")));
        m_pStrip->SetTierCount(1);
        auto pGraph = std::make_unique<Graph>();
        m_pGraph = m_pStrip->AddGraphTerminal(std::move(pGraph));
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_pSheet);
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    // A clamp of the strip in the layout's next row; kind 0 (it takes part in jumpers).
    CClamp* AddClamp(std::int32_t nNumber, std::uint32_t nGroup = 0, double dHeight = 7.0)
    {
        CClamp clamp(&m_project.GetClampContainer(), m_project.GetNewID(CClampContainer::kIDKind));
        CClamp* pClamp = m_project.GetClampContainer().Append(clamp);
        pClamp->SetNumber(nNumber);
        pClamp->SetName(QString::number(nNumber));
        pClamp->SetKind(0);
        pClamp->SetGroup(nGroup);
        pClamp->SetTerminal(m_pStrip);
        m_pGraph->AddClampEntry(pClamp->GetID(), dHeight);
        return pClamp;
    }
    // Only the format columns at these positions are shown.
    void ShowOnly(std::initializer_list<int> positions)
    {
        for (int p = 0; p < Format::kColumnCount; ++p)
            m_pGraph->m_format.GetColumn(p)->m_bVisible = 0;
        for (int p : positions)
            m_pGraph->m_format.GetColumn(p)->m_bVisible = 1;
    }
    Format::CColumnFormat& Column(int nPosition)
    {
        return *m_pGraph->m_format.GetColumn(nPosition);
    }
    CUGOTerminal* AddTable(bool bRotated = false)
    {
        CUGOTerminal* pTable = m_project.GetUGOTerminalContainer().CreateTable(
            m_pSheet, {100.0, 200.0}, false, true, true, true);
        pTable->SetTerminal(m_pStrip);
        pTable->SetTerminalID(m_pStrip->GetID());
        pTable->SetGraph(m_pGraph);
        pTable->m_bHeaderInFirstColumn = bRotated ? 1 : 0;
        m_pGraph->m_lstTables.push_back(pTable->GetID());
        return pTable;
    }
    // Draws the table; its host table (inside the table's macro object).
    Draxon::IDrawingObject* DrawTable(CUGOTerminal& table)
    {
        const std::uint32_t nMacro = table.Draw(m_pDoc, true);
        Draxon::IDrawingObject* pMacro = m_pDoc->Object(nMacro);
        if (!pMacro)
            return nullptr;
        for (Draxon::IDrawingObject* pChild : pMacro->Children())
            if (pChild->Type() == Draxon::EObjType::Table)
                return pChild;
        return nullptr;
    }
    static QString Text(const Draxon::CTableData& table, int r, int c)
    {
        const Draxon::CTableCell* pCell = table.Cell(r, c);
        return pCell ? pCell->lines.front().Text() : QStringLiteral("<none>");
    }
    static const Draxon::CTableFont& Font(const Draxon::CTableData& table, int r, int c)
    {
        return table.Cell(r, c)->lines.front().items.front().font;
    }

    // The sheet takes the active host document as its open drawing, as opening it does; false:
    // the sheet lets it go again.
    void ShowSheet(bool bShown)
    {
        struct CBinding : CSheetBase
        {
            using CSheetBase::BindDocuments;
            using CSheetBase::ReleaseDocuments;
        };
        m_pSheet->SetOpen(bShown);
        if (bShown)
            (m_pSheet->*&CBinding::BindDocuments)(m_pDoc);
        else
            (m_pSheet->*&CBinding::ReleaseDocuments)();
    }

    CProject m_project;
    CDocumentBase* m_pDocument = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CTerminal* m_pStrip = nullptr;
    Graph* m_pGraph = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
};

#include "main/entry/terminalmessages.h"

#include "main/terminals/tests/drawtablefixture.h"

namespace {

// A rebuilt table keeps its host object but draws its contents anew: the first sub-object
// changes.
std::uint32_t FirstSubObject(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = pDocument->Object(nReference);
    if (!pObject || pObject->Children().empty())
        return 0;
    return pObject->Children().front()->Reference();
}

using TerminalMessagesTest = DrawTableFixture;

TEST_F(TerminalMessagesTest, StripsMarkedByTheTableEditingGoAndTheListEmpties)
{
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pSecond = strips.Add(std::make_unique<CTerminal>(
        &strips, m_project.GetNewID(CTerminal::kKind), nullptr, false, QStringLiteral("XT2")));
    CUGOTerminal* pTable = AddTable();
    const std::uint32_t nTable = pTable->GetID();
    m_project.TerminalsToDelete() = {m_pStrip->GetID(), 4711};
    EXPECT_EQ(HandleDeleteEditTerminalMessage(), 1);
    EXPECT_TRUE(m_project.TerminalsToDelete().empty());
    EXPECT_EQ(strips.GetCount(), 1u);
    EXPECT_EQ(strips.GetTerminals().front().get(), pSecond);
    EXPECT_EQ(m_project.GetUGOTerminalContainer().GetUGOTerminalByID(nTable), nullptr)
        << "the strip's tables went with it";
}

TEST_F(TerminalMessagesTest, AChangedViewScaleRedrawsTheTablesOfTheActiveSheet)
{
    AddClamp(1);
    CUGOTerminal* pTable = AddTable();
    pTable->Draw(m_pDoc, true);
    pTable->RecalcData();
    ShowSheet(true);
    Draxon::CViewData view;
    view.dScale = 2.0;
    m_pDoc->SetActiveView(m_pDoc->AddView(view));
    const std::uint32_t nDrawn = FirstSubObject(m_pDoc, pTable->GetReference());

    EXPECT_EQ(HandleTerminalViewScaleMessage(2), 1);
    EXPECT_EQ(FirstSubObject(m_pDoc, pTable->GetReference()), nDrawn) << "the same scale";
    EXPECT_EQ(HandleTerminalViewScaleMessage(1), 1);
    EXPECT_NE(FirstSubObject(m_pDoc, pTable->GetReference()), nDrawn);
    EXPECT_FALSE(pTable->IsModified());

    CProjectContainer::Instance().SetActiveSheet(nullptr);
    EXPECT_EQ(HandleTerminalViewScaleMessage(1), 0) << "no active sheet";
    ShowSheet(false);
}

TEST_F(TerminalMessagesTest, AChangedViewScaleRecalculatesTheClampsOfEveryStrip)
{
    CClamp* pClamp = AddClamp(1);
    CUGOTerminal* pTable = AddTable();
    pTable->Draw(m_pDoc, true);
    pTable->RecalcData();
    ShowSheet(true);
    Draxon::CViewData view;
    view.dScale = 2.0;
    m_pDoc->SetActiveView(m_pDoc->AddView(view));
    // The strip's only clamp went over to another strip: its layout and table have nothing left.
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pOther = strips.Add(std::make_unique<CTerminal>(
        &strips, m_project.GetNewID(CTerminal::kKind), nullptr, false, QStringLiteral("XT2")));
    pClamp->SetTerminal(pOther);
    const std::uint32_t nTable = pTable->GetID();

    EXPECT_EQ(HandleTerminalViewScaleMessage(2), 1);
    EXPECT_NE(m_project.GetUGOTerminalContainer().GetUGOTerminalByID(nTable), nullptr)
        << "the same scale changes nothing";
    EXPECT_EQ(HandleTerminalViewScaleMessage(1), 1);
    EXPECT_EQ(m_project.GetUGOTerminalContainer().GetUGOTerminalByID(nTable), nullptr);
    EXPECT_TRUE(m_pStrip->GetGraphTerminals().empty());
    ShowSheet(false);
}

TEST_F(TerminalMessagesTest, PendingTablesOfTheActiveSheetAreRedrawnByTheRefreshCommand)
{
    AddClamp(1);
    CUGOTerminal* pTable = AddTable();
    pTable->Draw(m_pDoc, true);
    pTable->RecalcData();
    ShowSheet(true);
    const std::uint32_t nDrawn = FirstSubObject(m_pDoc, pTable->GetReference());
    RunRefreshPendingSymbols();
    EXPECT_EQ(FirstSubObject(m_pDoc, pTable->GetReference()), nDrawn) << "nothing pending";
    pTable->SetModified(true);
    RunRefreshPendingSymbols();
    EXPECT_NE(FirstSubObject(m_pDoc, pTable->GetReference()), nDrawn);
    EXPECT_FALSE(pTable->IsModified());
    ShowSheet(false);
}

} // namespace

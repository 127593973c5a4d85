// Command 2 on project sheets open in the real host: a circuit sheet takes a symbol of the
// catalogue and ends the command; the other sheets are refused with the command's message.

#include "main/entry/commandswitch.h"
#include "main/entry/editrequests.h"
#include "main/entry/insertsymbol.h"
#include "main/entry/tests/commandfixture.h"
#include "main/items/ugoe4container.h"
#include "main/placement/events/baseevent.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/settings/settingstable.h"
#include "main/symbols/tests/catalogtesting.h"
#include "main/symbols/ugoe3container.h"
#include "main/symgraphics/primitives.h"
#include "platform/win/ui/dialogservice.h"

namespace {

const QString kRefusal = QStringLiteral("Для выполнения команды необходимо при помощи Менеджера "
                                        "проектов\nоткрыть лист электрической схемы (Э3, Э4, "
                                        "Э5, Э6, ЦГ).");

class InsertSymbolCommand : public CProjectCommandTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        ASSERT_TRUE(OpenDemoCatalog(m_dir.filePath("components.db")));
        VXWin::CDialogService::Clear();
        WriteSetting(12, 0);
        m_pProject = CProjectContainer::Instance().AddProject();
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        g_bReposted = false;
        g_nRepostedCommand = 0;
        CUGODBSave::Instance().Close();
        VXWin::CDialogService::Clear();
        CProjectCommandTest::TearDown();
    }
    CGraphSheet* OpenSheet(int nDocumentType) { return OpenNewSheet(*m_pProject, nDocumentType); }
    static int Refusals()
    {
        int n = 0;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            n += box.sText == kRefusal && box.sCaption == "Невозможно вставить УГО";
        return n;
    }

    QTemporaryDir m_dir;
    CProject* m_pProject = nullptr;
};

} // namespace

TEST_F(InsertSymbolCommand, ACircuitSheetTakesTheChosenSymbolAndTheCommandEnds)
{
    ASSERT_NE(OpenSheet(0), nullptr);
    VXWin::CDialogService::QueueAnswer(
        {"Выбор УГО", {{"folders", "УГО/Сигнализация"}, {"symbols", "Лампа сигнальная"}}, {"ok"}});
    Draxon::CApplication::Instance().QueuePointAnswer(QPointF(30, 30));
    VXWin::CDialogService::QueueAnswer({"Свойства аппарата", {{"designation", "HL1"}}, {"ok"}});
    g_nRunningCommand = 2;
    const std::optional<std::int32_t> created = RunInsertSymbol();
    ASSERT_TRUE(created.has_value());
    const CUGOE3* pSymbol = m_pProject->GetUGOE3Container().Find(std::uint32_t(*created));
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_EQ(pSymbol->GetDesignation().GetCode(), "HL1");
    // The command comes back for the next symbol.
    EXPECT_TRUE(g_bReposted);
    EXPECT_EQ(g_nRepostedCommand, 2);
    EXPECT_FALSE(g_bStopOnRepost);
    EXPECT_EQ(Refusals(), 0);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
}

TEST_F(InsertSymbolCommand, WithoutAnOpenCircuitSheetTheCommandIsRefused)
{
    // No active sheet, and a layout sheet.
    // The refused command ends: nothing is posted to run it again.
    const auto refuse = [] {
        g_nRunningCommand = 2;
        g_nRepostedCommand = 0;
        EXPECT_FALSE(RunInsertSymbol().has_value());
        EXPECT_EQ(g_nRunningCommand, 0);
        EXPECT_EQ(g_nRepostedCommand, 0);
    };
    refuse();
    ASSERT_NE(OpenSheet(4), nullptr);
    refuse();
    EXPECT_EQ(Refusals(), 2);
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty()) << "no choice is offered";
}

TEST_F(InsertSymbolCommand, AnEditRequestOpensTheSymbolsPropertiesAndOnlyOkChangesIt)
{
    CGraphSheet* pSheet = OpenSheet(0);
    ASSERT_NE(pSheet, nullptr);
    VXWin::CDialogService::QueueAnswer(
        {"Выбор УГО", {{"folders", "УГО/Сигнализация"}, {"symbols", "Лампа сигнальная"}}, {"ok"}});
    Draxon::CApplication::Instance().QueuePointAnswer(QPointF(30, 30));
    VXWin::CDialogService::QueueAnswer({"Свойства аппарата", {{"designation", "HL1"}}, {"ok"}});
    g_nRunningCommand = 2;
    const std::optional<std::int32_t> created = RunInsertSymbol();
    ASSERT_TRUE(created.has_value());
    CUGOE3* pSymbol = m_pProject->GetUGOE3Container().Find(std::uint32_t(*created));
    ASSERT_NE(pSymbol, nullptr);
    pSheet->GetHostDocument()->SetCurrentObject(pSymbol->GetReference());

    struct
    {
        const char* pszButton;
        const char* pszCode;
    } const edits[] = {{"cancel", "HL1"}, {"ok", "HL2"}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.pszButton);
        VXWin::CDialogService::QueueAnswer(
            {"Свойства аппарата", {{"designation", "HL2"}}, {edit.pszButton}});
        g_nRunningCommand = 8015;
        g_nRepostedCommand = 0;
        RunEditUGOE3();
        EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u) << "the properties were shown";
        ASSERT_EQ(m_pProject->GetUGOE3Container().Find(std::uint32_t(*created)), pSymbol)
            << "an edit keeps its symbol";
        EXPECT_EQ(pSymbol->GetDesignation().GetCode(), edit.pszCode);
        EXPECT_EQ(g_nRepostedCommand, 8015);
    }
}

TEST_F(InsertSymbolCommand, AConnectionSymbolWhoseComponentChoiceIsCancelledLeavesNothingBehind)
{
    // A connection-diagram symbol of two clamps in a folder of its own.
    CUGOE3Description symbol;
    symbol.SetName(QStringLiteral("Реле МКС"));
    auto pLine = std::make_unique<CLineSegObject>();
    pLine->m_points = {CDPoint(0, 0), CDPoint(10, 0)};
    symbol.m_Graphics.AddObject(std::move(pLine));
    symbol.AddClampPoint(0, 0, 1);
    symbol.AddClampPoint(10, 0, 2);
    CUGODBSave& holder = CUGODBSave::Instance();
    const int nFolder = holder.CreateFolder(0, QStringLiteral("МКС"));
    ASSERT_GT(nFolder, 0);
    ASSERT_EQ(holder.SaveUGO(nFolder, symbol, {}, 1, nullptr), 1);

    CGraphSheet* pSheet = OpenSheet(1);
    ASSERT_NE(pSheet, nullptr);
    Draxon::IDocument* pDocument = pSheet->GetHostDocument();
    const std::size_t nObjects = pDocument->ObjectCount();
    VXWin::CDialogService::QueueAnswer(
        {"Выбор УГО", {{"folders", "УГО/МКС"}, {"symbols", "Реле МКС"}}, {"ok"}});
    Draxon::CApplication::Instance().QueuePointAnswer(QPointF(40, 40));
    VXWin::CDialogService::QueueAnswer({"Выбор типа изделия", {}, {"cancel"}});
    g_nRunningCommand = 2;
    g_nRepostedCommand = 0;
    EXPECT_FALSE(RunInsertSymbol().has_value());
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_TRUE(m_pProject->GetUGOE4Container().IsEmpty());
    EXPECT_EQ(pDocument->ObjectCount(), nObjects) << "no drawing is left";
    EXPECT_EQ(g_nRunningCommand, 0) << "the command ends";
    EXPECT_EQ(g_nRepostedCommand, 0);
    EXPECT_EQ(Refusals(), 0);
}

// Command 27 on project sheets open in the real host: the sheets it refuses, a project without
// main views of surfaces, and the strip of a surface whose image stands on the surface's main
// view, arranged on a connection diagram after the surface and on a general diagram after the
// layout sheet, with the choice answered from the dialog queue.

#include "main/entry/arrangesymbols.h"

#include "main/enclosures/esurface.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/entry/commandswitch.h"
#include "main/entry/tests/commandfixture.h"
#include "main/items/ugoe7container.h"
#include "main/project/sheete7.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/ugoe7.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

namespace {

const QString kCaption = QStringLiteral("Невозможно расставить УГО");

class ArrangeSymbolsCommand : public CProjectCommandTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        VXWin::CDialogService::Clear();
        VXWin::CMessageBoxService::Clear();
        m_pProject = CProjectContainer::Instance().AddProject();
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
    }
    void TearDown() override
    {
        EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u) << "a dialog was not shown";
        VXWin::CDialogService::Clear();
        VXWin::CMessageBoxService::Clear();
        CProjectCommandTest::TearDown();
    }
    // Runs the command as the library entry does and checks that it ended.
    void Run()
    {
        g_nRunningCommand = 27;
        EXPECT_FALSE(RunArrangeMKSSymbols().has_value());
        EXPECT_EQ(g_nRunningCommand, 0) << "the command ends";
    }
    static std::vector<std::pair<QString, QString>> Boxes()
    {
        std::vector<std::pair<QString, QString>> boxes;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            boxes.emplace_back(box.sText, box.sCaption);
        return boxes;
    }
    // A surface with its main view on a layout sheet, a strip of two clamps on it and the
    // strip's front image on that view.
    CTerminal* StripOnMainView()
    {
        m_pLayout = dynamic_cast<CSheetE7*>(
            m_pProject->GetDocuments().CreateDocument(4)->AddSheet(QStringLiteral("Лист 1")));
        CESurface* pSurface =
            AddTestSurface(m_pProject->GetEComponents(), 21, QStringLiteral("Панель"));
        auto pView = std::make_unique<CESurfView>(900, m_pLayout, pSurface, 1);
        const std::int32_t nView = std::int32_t(pView->GetID());
        if (!m_pLayout || !pSurface->AddView(nullptr, std::move(pView), 0))
            return nullptr;
        CTerminal* pStrip =
            m_pProject->GetTerminalContainer().CreateTerminal(pSurface, "XT1", false);
        for (int n = 0; n < 2; ++n)
            m_pProject->GetClampContainer().CreateStripClampForPU(
                pStrip, m_pProject->GetPUContainer().AddPU());
        m_pProject->GetUGOE7Container().CreateImage(nullptr, pStrip, m_pLayout, nullptr,
                                                    CDPoint(60, 40), 1, 0, nView);
        return pStrip;
    }
    std::vector<CUGOTerminal*> TablesOn(const CGraphSheet* pSheet)
    {
        std::vector<CUGOTerminal*> tables = m_pProject->GetUGOTerminalContainer().GetTables();
        std::erase_if(tables, [&](const CUGOTerminal* p) { return p->GetSheet() != pSheet; });
        return tables;
    }

    CProject* m_pProject = nullptr;
    CSheetE7* m_pLayout = nullptr;
};

} // namespace

TEST_F(ArrangeSymbolsCommand, CircuitSheetsAreRefusedAndAProjectWithoutMainViewsIsTold)
{
    Run();
    ASSERT_NE(OpenSheet(m_pProject, 0), nullptr);
    Run();
    const QString sRefusal = QStringLiteral("Для расстановки УГО необходимо открыть лист схемы "
                                            "соединения, подключения или схемы общей, при помощи "
                                            "менеджера проектов.");
    EXPECT_EQ(Boxes(), (std::vector<std::pair<QString, QString>>{{sRefusal, kCaption},
                                                                 {sRefusal, kCaption}}));
    VXWin::CMessageBoxService::Clear();
    ASSERT_NE(OpenSheet(m_pProject, 1), nullptr);
    Run();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().front().second, "Автоматическая расстановка УГО МКС");
    ASSERT_NE(OpenSheet(m_pProject, 3), nullptr);
    Run();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes().back(),
              std::pair(QStringLiteral("В проекте нет схемы расположения с главным видом этой "
                                       "поверхности.\nАвтоматическая расстановка УГО МКС "
                                       "невозможна!"),
                        kCaption));
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty()) << "no choice is offered";
}

TEST_F(ArrangeSymbolsCommand, TheStripOnTheChosenSurfaceGetsItsTableOnTheActiveSheet)
{
    CTerminal* pStrip = StripOnMainView();
    ASSERT_NE(pStrip, nullptr);
    CGraphSheet* pConnection = OpenSheet(m_pProject, 1);
    ASSERT_NE(pConnection, nullptr);
    VXWin::CDialogService::QueueAnswer(
        {"Выбор поверхности и угла поворота УГО", {{"list", "Панель"}}, {"ok"}});
    Run();
    std::vector<CUGOTerminal*> tables = TablesOn(pConnection);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.front()->GetTerminal(), pStrip);
    Draxon::IDocument* pDocument = pConnection->GetHostDocument();
    ASSERT_NE(pDocument, nullptr);
    EXPECT_NE(pDocument->Object(tables.front()->GetReference()), nullptr) << "drawn";

    // A general diagram arranges after the layout sheet; a cancelled choice arranges nothing.
    CGraphSheet* pGeneral = OpenSheet(m_pProject, 3);
    ASSERT_NE(pGeneral, nullptr);
    const QString sEntry = m_pLayout->GetDocument()->GetName() + QStringLiteral(", Лист 1");
    VXWin::CDialogService::QueueAnswer(
        {"Выбор схемы расположения и угла поворота УГО", {{"list", sEntry}}, {"cancel"}});
    Run();
    EXPECT_TRUE(TablesOn(pGeneral).empty());
    VXWin::CDialogService::QueueAnswer(
        {"Выбор схемы расположения и угла поворота УГО", {{"list", sEntry}}, {"ok"}});
    Run();
    ASSERT_EQ(TablesOn(pGeneral).size(), 1u);
    EXPECT_EQ(TablesOn(pGeneral).front()->GetTerminal(), pStrip);
    EXPECT_TRUE(Boxes().empty());
}

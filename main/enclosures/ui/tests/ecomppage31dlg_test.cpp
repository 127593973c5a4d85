// The projection-view page of a surface's property sheet against a real project whose layout
// sheet is open in the real host: zones picked from closed polylines, removed, and refused.

#include "main/enclosures/esurface.h"
#include "main/enclosures/tests/enclosurefixture.h"
#include "main/enclosures/ui/ecomppage31dlg.h"
#include "main/enclosures/ui/ecomppropertysheet.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using VXWin::CDialogService;
using VXWin::CMessageBoxService;

namespace {

const QString kCaption = QStringLiteral("Свойства поверхности (П)");
const QString kPage = QStringLiteral("Проекционные виды и зоны");
const QString kNoDocument = QStringLiteral("Нет активного документа");
const QString kNotLayout = QStringLiteral("Невозможно выполнить операцию!\nТекущий лист не "
                                          "принадлежит схеме электрической расположения!");

// A contour's vertices, to compare.
std::vector<QPointF> Points(const CPolylineObject& contour)
{
    std::vector<QPointF> points;
    for (const CDPoint& p : contour.m_points)
        points.emplace_back(p.x, p.y);
    return points;
}

class ProjectionViewsPage : public EnclosureFixture
{
protected:
    void SetUp() override
    {
        EnclosureFixture::SetUp();
        m_pSurface = Surface(Box("Ш"), "П");
        m_pSurface->SetID(m_project.GetNewID(28));
        // The layout sheet is open in the host document, as opening it from the project does.
        m_pSheet->SetOpen(true);
        ASSERT_TRUE(m_pSheet->WriteDocumentID(m_pDoc->Reference()));
        CDialogService::Clear();
        CMessageBoxService::Clear();
    }
    void TearDown() override
    {
        EXPECT_EQ(CDialogService::PendingAnswers(), 0u);
        CDialogService::Clear();
        CMessageBoxService::Clear();
        EnclosureFixture::TearDown();
    }

    Draxon::IDrawingObject* AddPolyline(std::vector<QPointF> points, bool bClosed = true)
    {
        Draxon::CObjectData data;
        data.eType = Draxon::EObjType::Polyline;
        data.points = std::move(points);
        data.bClosed = bClosed;
        return m_pDoc->AddObject(data);
    }
    // The sheet's first run: the row chosen on the page and its button pressed; the reopened
    // sheet is closed.
    static void AnswerRow(const QString& sRow, const QString& sButton)
    {
        CDialogService::QueueAnswer({kCaption, {{"pages", kPage}, {"views", sRow}}, {sButton}});
    }
    static void AnswerClose() { CDialogService::QueueAnswer({kCaption, {}, {"cancel"}}); }
    static void Pick(std::initializer_list<QPointF> points)
    {
        for (const QPointF& p : points)
            TestHost().QueuePointAnswer(p);
        TestHost().QueuePointAnswer(std::nullopt);
    }
    int Run(CECompPropertySheet& sheet)
    {
        sheet.SetSurface(m_pSurface);
        return sheet.DoModal();
    }
    static QStringList BoxTexts()
    {
        QStringList texts;
        for (const VXWin::SMessageBox& box : CMessageBoxService::Shown())
            texts.append(box.sText);
        return texts;
    }

    CESurface* m_pSurface = nullptr;
};

} // namespace

TEST_F(ProjectionViewsPage, APickedRectangleBecomesTheViewOfTheSelectedRow)
{
    Draxon::IDrawingObject* pRectangle = AddPolyline({{20, 30}, {120, 30}, {120, 90}, {20, 90}});
    Draxon::IDrawingObject* pOpen = AddPolyline({{200, 0}, {300, 0}, {300, 50}}, false);
    AnswerRow("Справа", "Указать на чертеже");
    AnswerClose();
    // On the rectangle's side, then on the open polyline, which is no zone.
    Pick({{20.5, 60}, {250, 0}});

    CECompPropertySheet sheet(&m_project, kCaption, nullptr, CECompPropertySheet::kSurfaceMode);
    EXPECT_EQ(Run(sheet), 2);
    EXPECT_TRUE(sheet.IsChanged());
    EXPECT_EQ(CDialogService::Shown().size(), 2u) << "the sheet opened again after the pick";
    EXPECT_TRUE(TestHost().Prompts().contains(
        QStringLiteral("Укажите замкнутые ломаные для зоны установки поверхности. Для "
                       "завершения нажмите Esc.")));

    CESurfView* pView = m_pSurface->GetView(2);
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->GetViewNumber(), 3u);
    EXPECT_EQ(pView->GetSheet(), m_pSheet);
    EXPECT_EQ(pView->GetSurface(), m_pSurface);
    ASSERT_EQ(pView->GetContours().size(), 1u);
    EXPECT_TRUE(pView->GetContours()[0].IsClosed());
    EXPECT_EQ(Points(pView->GetContours()[0]),
              (std::vector<QPointF>{{20, 30}, {120, 30}, {120, 90}, {20, 90}}));
    Draxon::IDrawingObject* pDrawn = m_pDoc->Object(pView->GetReference());
    ASSERT_TRUE(pDrawn) << "the view is drawn on the layout sheet";
    EXPECT_EQ(CountOfType(pDrawn, Draxon::EObjType::Polyline), 1u);
    EXPECT_FALSE(pRectangle->Exists()) << "the picked polyline became the view's drawing";
    EXPECT_TRUE(pOpen->Exists());
    EXPECT_EQ(m_project.GetEComponents().GetViewsOnSheet(m_pSheet),
              (std::vector<CESurfView*>{pView}));

    // The reopened sheet showed the page it closed on, with the zone in its row; Cancel can no
    // longer undo the pick.
    EXPECT_EQ(sheet.findChild<QTabWidget*>("pages")->currentWidget(), sheet.GetViewsPage());
    const QTreeWidgetItem* pRow = sheet.findChild<QTreeWidget*>("views")->topLevelItem(2);
    EXPECT_EQ(pRow->text(1), "Yes");
    EXPECT_EQ(pRow->text(2), "Yes");
    EXPECT_EQ(sheet.findChild<QPushButton*>("cancel")->text(), "Закрыть");
}

TEST_F(ProjectionViewsPage, APickIsRefusedOrChangesNothingWithoutAZone)
{
    CDocumentBase* pCircuit = m_project.GetDocuments().CreateDocument(1);
    auto* pCircuitSheet = dynamic_cast<CGraphSheet*>(pCircuit->AddSheet("Схема"));
    ASSERT_TRUE(pCircuitSheet);
    Draxon::IDocument* pCircuitDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    ASSERT_TRUE(pCircuitSheet->GetStorage().Attach(pCircuitDoc, true));
    pCircuitSheet->SetOpen(true);
    ASSERT_TRUE(pCircuitSheet->WriteDocumentID(pCircuitDoc->Reference()));

    struct SCase
    {
        const char* szWhat;
        std::function<void()> prepare;
        QString sMessage; // empty: no refusal, the pick runs and hits nothing
    };
    const std::vector<SCase> cases = {
        {"a pick of nothing",
         [&] {
             m_pDoc->Activate();
             Pick({{500, 500}});
         },
         {}},
        {"no active document", [] { TestHost().SetActiveDocument(nullptr); }, kNoDocument},
        {"a circuit sheet active",
         [&] {
             pCircuitDoc->Activate();
             CProjectContainer::Instance().SetActiveSheet(pCircuitSheet);
         },
         kNotLayout},
    };
    Draxon::IDrawingObject* pRectangle = AddPolyline({{0, 0}, {50, 0}, {50, 50}, {0, 50}});
    for (const SCase& c : cases) {
        CMessageBoxService::Clear();
        c.prepare();
        AnswerRow("Главный", "Указать на чертеже");
        AnswerClose();
        if (!c.sMessage.isEmpty())
            CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Ok);
        CECompPropertySheet sheet(&m_project, kCaption, nullptr, CECompPropertySheet::kSurfaceMode);
        Run(sheet);
        EXPECT_EQ(BoxTexts(), c.sMessage.isEmpty() ? QStringList() : QStringList{c.sMessage})
            << c.szWhat;
        EXPECT_FALSE(m_pSurface->GetView(0)) << c.szWhat;
        EXPECT_TRUE(m_pSurface->GetViews().empty()) << c.szWhat;
        EXPECT_TRUE(pRectangle->Exists()) << c.szWhat;
        EXPECT_FALSE(sheet.IsChanged()) << c.szWhat;
    }
}

TEST_F(ProjectionViewsPage, AZoneIsNotRemovedWhileObjectsAreSelected)
{
    ASSERT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pSheet), 0));
    const std::uint32_t nDrawn = m_pSurface->GetView(0)->GetReference();
    ASSERT_TRUE(m_pDoc->Object(nDrawn));
    m_pDoc->Select(AddForeignSegment(), true);

    CDialogService::QueueAnswer(
        {kCaption, {{"pages", kPage}, {"views", "Главный"}}, {"#8013", "cancel"}});
    CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Ok);
    {
        CECompPropertySheet sheet(&m_project, kCaption, nullptr, CECompPropertySheet::kSurfaceMode);
        EXPECT_EQ(Run(sheet), 2);
        EXPECT_FALSE(sheet.IsChanged());
    }
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(CMessageBoxService::Shown()[0].sCaption, "Предупреждение");
    EXPECT_EQ(CMessageBoxService::Shown()[0].sText,
              "Нельзя удалить зону установки, если \nв документе есть выделенные объекты!");
    ASSERT_TRUE(m_pSurface->GetView(0));

    // Without a selection the zone goes with its drawing; the row can then be picked again.
    m_pDoc->ClearSelection();
    CMessageBoxService::Clear();
    CDialogService::QueueAnswer(
        {kCaption, {{"pages", kPage}, {"views", "Главный"}}, {"#8013", "cancel"}});
    CECompPropertySheet sheet(&m_project, kCaption, nullptr, CECompPropertySheet::kSurfaceMode);
    Run(sheet);
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
    EXPECT_TRUE(sheet.IsChanged());
    EXPECT_FALSE(m_pSurface->GetView(0));
    EXPECT_FALSE(m_pDoc->Object(nDrawn));
    EXPECT_EQ(sheet.findChild<QTreeWidget*>("views")->topLevelItem(0)->text(1), "");
    EXPECT_EQ(sheet.findChild<QPushButton*>("cancel")->text(), "Закрыть");
    EXPECT_FALSE(sheet.findChild<QPushButton*>("removeZone")->isEnabled());
}

TEST_F(ProjectionViewsPage, TheButtonsFollowTheRowAndANewSurfaceHasNoList)
{
    ASSERT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pSheet), 1));
    CECompPropertySheet sheet(&m_project, kCaption, nullptr, CECompPropertySheet::kSurfaceMode);
    sheet.SetSurface(m_pSurface);
    CECompPage31Dlg& page = *sheet.GetViewsPage();
    page.Fill(m_pSurface);
    auto* pList = sheet.findChild<QTreeWidget*>("views");
    auto* pPick = sheet.findChild<QPushButton*>("pickZone");
    auto* pRemove = sheet.findChild<QPushButton*>("removeZone");
    ASSERT_EQ(pList->topLevelItemCount(), 6);
    EXPECT_EQ(pList->topLevelItem(5)->text(0), "Сзади");
    EXPECT_FALSE(pPick->isEnabled());
    EXPECT_FALSE(pRemove->isEnabled());
    pList->setCurrentItem(pList->topLevelItem(1));
    EXPECT_EQ(page.GetSelectedView(), m_pSurface->GetView(1));
    EXPECT_FALSE(pPick->isEnabled());
    EXPECT_TRUE(pRemove->isEnabled());
    pList->setCurrentItem(pList->topLevelItem(4));
    EXPECT_EQ(page.GetSelectedView(), nullptr);
    EXPECT_TRUE(pPick->isEnabled());
    EXPECT_FALSE(pRemove->isEnabled());

    page.Fill(nullptr);
    EXPECT_FALSE(pList->isEnabled());
    EXPECT_FALSE(pPick->isEnabled());

    CECompPropertySheet boxSheet(&m_project, "Свойства оболочки", nullptr,
                                 CECompPropertySheet::kEnclosureMode);
    EXPECT_FALSE(boxSheet.GetViewsPage());
    EXPECT_EQ(boxSheet.findChild<QTabWidget*>("pages")->count(), 1);
}

// Connection-diagram symbols placed on project sheets open in the real host: the symbol of one
// apparatus, the refusals on external-connection diagrams, the arrangements after a mounting
// surface and a layout sheet (nested apparatus, strips, apparatus without a symbol), the list
// placement, and the insertion command's component choice cancelled.

#include "main/placement/creators/ugoe4creator.h"

#include "main/enclosures/esurface.h"
#include "main/items/ugoe7container.h"
#include "main/placement/events/baseevent.h"
#include "main/project/sheete7.h"
#include "main/propdialogs/ugopropertiesdlg.h"
#include "main/settings/settingstable.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/tests/catalogtesting.h"
#include "main/symbols/tests/connectionsymbolfixture.h"
#include "main/symbols/ugoe7.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/application.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"
#include "testing/findchild.h"

#include <QLineEdit>

#include <QTemporaryDir>

namespace {

const QString kNoConnections = QStringLiteral(
    "Нельзя вставить монтажный вид!\nУ выбранных аппаратов отсутствуют внешние подключения!");

class UGOE4CreatorTest : public ConnectionSymbolFixture
{
protected:
    void SetUp() override
    {
        ConnectionSymbolFixture::SetUp();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        m_pSurface = AddTestSurface(m_project.GetEComponents(), 21, QStringLiteral("Панель"));
        m_pOther = AddTestSurface(m_project.GetEComponents(), 22, QStringLiteral("Дверь"));
        m_pLayout = dynamic_cast<CSheetE7*>(
            m_project.GetDocuments().CreateDocument(4)->AddSheet(QStringLiteral("Лист 1")));
        ASSERT_NE(m_pLayout, nullptr);
        auto pView = std::make_unique<CESurfView>(900, m_pLayout, m_pSurface, 1);
        m_pView = pView.get();
        ASSERT_TRUE(m_pSurface->AddView(nullptr, std::move(pView), 0));
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        ConnectionSymbolFixture::TearDown();
    }

    // Makes the sheet of the fixture's documents the active one, shown in a host document.
    void Activate(CGraphSheet* pSheet)
    {
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        ASSERT_TRUE(pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(pSheet);
        m_pSheet = pSheet;
    }
    CUGOE7* Image(CApparatus* pApparatus, CTerminal* pStrip, const CDPoint& at,
                  std::uint32_t nView = 1)
    {
        return m_project.GetUGOE7Container().CreateImage(pApparatus, pStrip, m_pLayout, nullptr, at,
                                                         nView, 0, std::int32_t(m_pView->GetID()));
    }
    CUGOE4* SymbolOf(const CApparatus* pApparatus)
    {
        std::vector<CUGOE4*> found;
        Symbols().GetUGOsOfApparatus(pApparatus->GetID(), found);
        return found.size() == 1 ? found.front() : nullptr;
    }
    static std::vector<QString> Warnings()
    {
        std::vector<QString> texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts.push_back(box.sText);
        return texts;
    }
    // An apparatus of a description of its own, with no connection-diagram symbol.
    CApparatus* WithoutSymbol(std::uint32_t nID, const char* pszCode)
    {
        CAppContainer& apparatus = m_project.GetAppContainer();
        CApparatus* pApparatus = apparatus.Add(CApparatus(
            nID, m_project.GetADContainer().Find(m_project.GetADContainer().AddNewDescription()),
            &apparatus));
        CBCO bco;
        bco.SetCodes(QString::fromLatin1(pszCode), QString());
        pApparatus->SetBCO(bco);
        return pApparatus;
    }
    static std::string Name(const CApparatus& apparatus)
    {
        return apparatus.GetFullBCO().GetFullText().toStdString();
    }

    CESurface* m_pSurface = nullptr;
    CESurface* m_pOther = nullptr;
    CSheetE7* m_pLayout = nullptr;
    CESurfView* m_pView = nullptr;
};

} // namespace

TEST_F(UGOE4CreatorTest, TheSymbolOfAnApparatusStandsAtThePointBoundDrawnAndJoinedToItsTemplate)
{
    CUGOE4Creator creator;
    const CDPoint at(40, 60);
    CUGOE4* pSymbol = creator.CreateForApparatus(m_pDoc, m_pSheet, m_pA1, nullptr,
                                                 kConnectionSymbolGuid, 0, QUuid(), &at, false);
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_FALSE(creator.HasNoSymbol());
    EXPECT_EQ(Symbols().Find(pSymbol->GetID()), pSymbol) << "stored in the project";
    EXPECT_EQ(pSymbol->GetApparatus(), m_pA1);
    EXPECT_EQ(XY(pSymbol->GetBasePoint()), XY(at));
    EXPECT_NE(m_pDoc->Object(pSymbol->GetReference()), nullptr) << "drawn";
    EXPECT_EQ(Text(*pSymbol, "З1"), "1");
    EXPECT_TRUE(Warnings().empty());

    // A template gives its designation flag and its texts.
    pSymbol->SetDesignationShown(false);
    pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_CLAMP_NUMBER, QStringLiteral("З1"),
                                  QStringLiteral("шаблон"), false);
    const CDPoint next(80, 60);
    CUGOE4* pCopy = creator.CreateForApparatus(m_pDoc, m_pSheet, m_pA2, pSymbol,
                                               kConnectionSymbolGuid, 0, QUuid(), &next, false);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_FALSE(pCopy->IsDesignationShown());
    EXPECT_EQ(Text(*pCopy, "З1"), "шаблон");

    // Without a symbol nothing is made and the creator says why.
    const std::size_t nSymbols = Symbols().GetCount();
    EXPECT_EQ(creator.CreateForApparatus(m_pDoc, m_pSheet, m_pA3, nullptr, QUuid(), 0, QUuid(), &at,
                                         false),
              nullptr);
    EXPECT_TRUE(creator.HasNoSymbol());
    EXPECT_EQ(Symbols().GetCount(), nSymbols);

    // A layout sheet takes no connection-diagram symbols.
    Activate(m_pLayout);
    EXPECT_EQ(creator.CreateForApparatus(m_pDoc, m_pLayout, m_pA3, nullptr, kConnectionSymbolGuid,
                                         0, QUuid(), &at, false),
              nullptr);
    EXPECT_FALSE(creator.HasNoSymbol());
    EXPECT_EQ(Warnings(),
              std::vector<QString>{QStringLiteral("Невозможно вставить УГО такого типа.")});
}

TEST_F(UGOE4CreatorTest, AnExternalConnectionDiagramTakesOnlyApparatusWiredBeyondTheirSurface)
{
    Activate(m_sheets[1]); // a wiring diagram: document kind 2
    m_pSurface->AddApparatus(m_pA1);
    m_pOther->AddApparatus(m_pA2);
    CUGOE4Creator creator;
    const CDPoint at(40, 60);
    const auto place = [&](bool bQuiet) {
        return creator.CreateForApparatus(m_pDoc, m_pSheet, m_pA1, nullptr, kConnectionSymbolGuid,
                                          0, QUuid(), &at, bQuiet);
    };
    EXPECT_EQ(place(true), nullptr);
    EXPECT_TRUE(Warnings().empty()) << "quiet";
    EXPECT_EQ(place(false), nullptr);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings().front(), QStringLiteral("Нельзя вставить монтажный вид!\nУ аппарата '") +
                                      m_pA1->GetFullBCO().GetFullText() +
                                      QStringLiteral("' отсутствуют внешние подключения!"));
    EXPECT_TRUE(Symbols().IsEmpty());

    // An arrangement of nothing but unwired apparatus says so once, for all of them.
    VXWin::CMessageBoxService::Clear();
    Image(m_pA1, nullptr, CDPoint(10, 10));
    creator.ArrangeFromSurface(*m_pSurface, 0);
    EXPECT_EQ(Warnings(), std::vector<QString>{kNoConnections});
    EXPECT_TRUE(Symbols().IsEmpty());

    // A wire to the apparatus on the other surface lets it in.
    Wire(m_pA1, "1", m_pA2, "1", AddNet(QStringLiteral("L1")));
    VXWin::CMessageBoxService::Clear();
    CUGOE4* pSymbol = place(false);
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(UGOE4CreatorTest, ASurfaceArrangementPlacesSymbolsNestedOnesToTheLeftAndTheStripsTable)
{
    // A1 carries A3 attached to its part; A4 has no connection-diagram symbol; A2 stands on
    // the surface but its image shows view 2, and another A2 image is marked.
    ASSERT_TRUE(m_pA3->SetAttachment(&Part(m_pA1)));
    CApparatus* pA4 = WithoutSymbol(4, "A4");
    for (CApparatus* pApparatus : {m_pA1, m_pA2, pA4})
        m_pSurface->AddApparatus(pApparatus);
    CTerminal* pStrip = m_project.GetTerminalContainer().CreateTerminal(m_pSurface, "XT1", false);
    ASSERT_NE(pStrip, nullptr);
    for (int n = 0; n < 2; ++n)
        m_project.GetClampContainer().CreateStripClampForPU(pStrip,
                                                            m_project.GetPUContainer().AddPU());
    Image(m_pA1, nullptr, CDPoint(100, 50));
    Image(pA4, nullptr, CDPoint(120, 50));
    Image(nullptr, pStrip, CDPoint(140, 50));
    Image(m_pA2, nullptr, CDPoint(160, 50), 2);
    Image(m_pA2, nullptr, CDPoint(160, 90))->SetTransientMark(true);
    // The images' base points span (100, 50) to (140, 50): the centre is (120, 50), about which
    // code 2 turns them by 90 degrees.
    CUGOE4Creator creator;
    creator.ArrangeFromSurface(*m_pSurface, 2);

    CUGOE4* pOuter = SymbolOf(m_pA1);
    CUGOE4* pNested = SymbolOf(m_pA3);
    ASSERT_NE(pOuter, nullptr);
    ASSERT_NE(pNested, nullptr);
    EXPECT_EQ(SymbolOf(m_pA2), nullptr) << "its images show another view, or are marked";
    EXPECT_EQ(Symbols().GetCount(), 2u);
    const CDPoint turned =
        CDPoint::TransformByOrientation(CDPoint(100, 50), 2, CDPoint(120, 50), true, 0);
    EXPECT_EQ(XY(pOuter->GetBasePoint()), XY(turned));
    pOuter->RecalcBounds(m_pDoc, true);
    pNested->RecalcBounds(m_pDoc, true);
    EXPECT_NEAR(pNested->GetBoxHigh().x, pOuter->GetBoxLow().x - 10.0, 0.011)
        << "the nested symbol ends 10 to the left of its outer one";
    EXPECT_NEAR(pNested->GetBasePoint().y, turned.y, 1e-9);
    EXPECT_NE(m_pDoc->Object(pNested->GetReference()), nullptr);

    const std::vector<CUGOTerminal*> tables = m_project.GetUGOTerminalContainer().GetTables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.front()->GetTerminal(), pStrip);
    EXPECT_EQ(tables.front()->GetSheet(), m_pSheet);
    EXPECT_NE(m_pDoc->Object(tables.front()->GetReference()), nullptr);

    EXPECT_EQ(
        Warnings(),
        std::vector<QString>{
            QStringLiteral("ВНИМАНИЕ! Для следующих аппаратов не назначены монтажные виды:\n") +
            pA4->GetFullBCO().GetFullText() + QStringLiteral("!")});
}

TEST_F(UGOE4CreatorTest, ALayoutSheetArrangementGivesNestedApparatusNoSymbolsOfTheirOwn)
{
    ASSERT_TRUE(m_pA3->SetAttachment(&Part(m_pA1)));
    CApparatus* pA4 = WithoutSymbol(4, "A4");
    CApparatus* pA5 = WithoutSymbol(5, "A5");
    Image(m_pA1, nullptr, CDPoint(100, 50));
    Image(m_pA2, nullptr, CDPoint(130, 70));
    Image(pA4, nullptr, CDPoint(110, 50));
    Image(pA5, nullptr, CDPoint(120, 50));
    CUGOE4Creator creator;
    creator.ArrangeFromLayoutSheet(*m_pLayout, 0);
    ASSERT_NE(SymbolOf(m_pA1), nullptr);
    ASSERT_NE(SymbolOf(m_pA2), nullptr);
    EXPECT_EQ(SymbolOf(m_pA3), nullptr);
    EXPECT_EQ(XY(SymbolOf(m_pA2)->GetBasePoint()), XY(CDPoint(130, 70)));
    EXPECT_EQ(Warnings(),
              std::vector<QString>{QStringLiteral("ВНИМАНИЕ! Для следующих аппаратов не назначены "
                                                  "монтажные виды:\n") +
                                   pA4->GetFullBCO().GetFullText() + QStringLiteral(", ") +
                                   pA5->GetFullBCO().GetFullText() + QStringLiteral("!")});
}

TEST_F(UGOE4CreatorTest, AListPlacesTheApparatusItNamesAndReportsEntriesWithoutPosition)
{
    const QString sA1 = m_pA1->GetFullBCO().GetFullText();
    const QString sA2 = m_pA2->GetFullBCO().GetFullText();
    ASSERT_NE(sA1, sA2);
    const std::vector<CUGOE4Creator::SListEntry> entries = {
        {sA1, CDPoint(30, 20)},
        {QStringLiteral("Z99"), CDPoint(50, 50)},
        {sA2, std::nullopt},
        {sA1 + QStringLiteral(" "), CDPoint(70, 20)},
    };
    QStringList unplaced = {QStringLiteral("before")};
    CUGOE4Creator creator;
    creator.PlaceFromList(4, CDPoint(40, 20), entries, unplaced);
    EXPECT_EQ(unplaced, (QStringList{QStringLiteral("before"), sA2}));
    ASSERT_EQ(Symbols().GetCount(), 1u) << "only the exact designation names an apparatus";
    CUGOE4* pSymbol = SymbolOf(m_pA1);
    ASSERT_NE(pSymbol, nullptr);
    // Code 4 turns by 180 degrees about the reference point.
    EXPECT_EQ(XY(pSymbol->GetBasePoint()), XY(CDPoint(50, 20)));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(UGOE4CreatorTest, AnInsertionWhoseComponentChoiceIsCancelledLeavesNoSymbol)
{
    QTemporaryDir dir;
    ASSERT_TRUE(OpenDemoCatalog(dir.filePath("components.db")));
    const std::size_t nObjects = m_pDoc->ObjectCount();
    const std::size_t nApparatus = m_project.GetAppContainer().GetCount();
    // New symbols stand turned by 90 degrees, and so does the phantom: the description's line
    // from (0, 0) to (10, 0) follows the cursor upright.
    WriteSetting(11, 2);
    bool bUpright = false;
    std::function<void(Draxon::IDrawingObject*)> scan = [&](Draxon::IDrawingObject* pObject) {
        const Draxon::CObjectData& data = pObject->Data();
        if (data.eType == Draxon::EObjType::Segment && data.points.size() == 2) {
            const QPointF d = data.points[1] - data.points[0];
            bUpright |= std::abs(d.x()) < 1e-6 && std::abs(std::abs(d.y()) - 10) < 1e-6;
        }
        for (Draxon::IDrawingObject* pChild : pObject->Children())
            scan(pChild);
    };
    Draxon::CApplication::Instance().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            scan(pObject);
        return QPointF(50, 40);
    });
    VXWin::CDialogService::QueueAnswer({"Выбор типа изделия", {}, {"cancel"}});
    CUGOE4Creator creator;
    EXPECT_EQ(creator.Create(m_pDoc, m_pSheet, kConnectionSymbolGuid, false, 0), nullptr);
    Draxon::CApplication::Instance().SetPointSource(nullptr);
    WriteSetting(11, 0);
    EXPECT_TRUE(bUpright) << "the phantom is turned as the symbol will be";
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u) << "the choice was offered";
    EXPECT_TRUE(Symbols().IsEmpty());
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "the symbol's drawing went with it";
    EXPECT_EQ(m_project.GetAppContainer().GetCount(), nApparatus);

    // A cancelled point asks for no component.
    Draxon::CApplication::Instance().QueuePointAnswer(std::nullopt);
    EXPECT_EQ(creator.Create(m_pDoc, m_pSheet, kConnectionSymbolGuid, false, 0), nullptr);
    EXPECT_TRUE(VXWin::CDialogService::Shown().size() == 1u);
    EXPECT_TRUE(Symbols().IsEmpty());
    CUGODBSave::Instance().Close();
}

TEST_F(UGOE4CreatorTest, ThePropertiesOfANewSymbolGiveItsApparatusTheCodeOrTakeBothBack)
{
    CApparatus* pApparatus = &AddApparatus(m_project, 8, QStringLiteral("A8"));
    CUGOE4Creator creator;
    const CDPoint at(40, 60);
    CUGOE4* pSymbol = creator.CreateForApparatus(m_pDoc, m_pSheet, pApparatus, nullptr,
                                                 kConnectionSymbolGuid, 0, QUuid(), &at, false);
    ASSERT_NE(pSymbol, nullptr);
    {
        CUGOPropertiesDlg properties(&m_project, nullptr, false, false, false);
        properties.SetUGO(pSymbol);
        properties.SetNewInsertion(true);
        VXWin::CDialogService::QueueAnswer({"Свойства аппарата", {{"designation", "KM7"}}, {"ok"}});
        ASSERT_EQ(properties.DoModal(), 1);
    }
    EXPECT_EQ(pApparatus->GetBCO().GetCode(), "KM7");
    EXPECT_EQ(pSymbol->GetBCOText(), pApparatus->GetFullBCO().GetText()) << "texts refreshed";

    const std::uint32_t nID = pSymbol->GetID();
    const std::uint32_t nApparatus = pApparatus->GetID();
    CUGOPropertiesDlg properties(&m_project, nullptr, false, false, false);
    properties.SetUGO(pSymbol);
    properties.SetNewInsertion(true);
    properties.OnInitDialog();
    EXPECT_EQ(VXTest::Find<QLineEdit>(properties, "designation")->text(), "KM7");
    VXWin::CDialogService::QueueAnswer({"Свойства аппарата", {}, {"cancel"}});
    ASSERT_EQ(properties.DoModal(), 2);
    EXPECT_EQ(Symbols().Find(nID), nullptr);
    EXPECT_EQ(m_project.GetAppContainer().Find(nApparatus), nullptr)
        << "the apparatus had no other symbol";
}

// Specification objects written from the views selected on a placement sheet, on the real host:
// the refusals, the main object with its leader and the accessories merged by type.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/cablecontainer.h"
#include "main/items/cdcontainer.h"
#include "main/items/ldcontainer.h"
#include "main/items/lugcontainer.h"
#include "main/project/sheete7.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/specobjects.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/win/messagebox.h"

namespace {

using Draxon::CSpecObject;
using VXWin::CMessageBoxService;
using VXWin::EMsgResult;

const QUuid kCableType("{5bec0000-0000-4000-8000-0000000000c1}");
const QUuid kLugType("{5bec0000-0000-4000-8000-0000000000c2}");
const QUuid kClampType("{5bec0000-0000-4000-8000-0000000000c3}");

class SpecObjects : public UGOE7Fixture
{
public:
    void SetUp() override
    {
        UGOE7Fixture::SetUp();
        CMessageBoxService::Clear();
        CAppDescription* pType = m_pApparatus->GetDescription();
        pType->m_strGroup = QStringLiteral("Реле");
        pType->m_strName = QStringLiteral("РП-21");
        pType->m_strDocumentName = QStringLiteral("ТУ 16-523");
        pType->m_nKind = 4;
        m_project.GetCDContainer().Add(Described<CCableDescription>(kCableType, "Кабель", 5));
        m_project.GetLDContainer().Add(Described<CLugDescription>(kLugType, "Наконечник", 4));
    }
    template <class D>
    static D Described(const QUuid& guid, const char* pszGroup, int nKind)
    {
        D description;
        description.SetGUID(guid);
        description.m_strGroup = QString::fromUtf8(pszGroup);
        description.m_strName = QStringLiteral("1,5");
        description.m_nKind = nKind;
        return description;
    }
    void TearDown() override
    {
        CMessageBoxService::Clear();
        UGOE7Fixture::TearDown();
    }

    // The refusal cases select through these.
    using UGOE7Fixture::m_pApparatus;
    using UGOE7Fixture::m_pStrip;
    using LayoutSheetFixture::m_project;


    CSheetE7& Sheet() { return static_cast<CSheetE7&>(*m_pSheet); }

    // A drawn and bound image of the apparatus (or strip), selected.
    CUGOE7& SelectImage(CApparatus* pApparatus, CTerminal* pStrip = nullptr)
    {
        CUGOE7& image = *Images().CreateImage(pApparatus, pStrip, m_pSheet, m_pViews,
                                              CDPoint(40.0 * double(++m_nPlaced), 0), 1, 0, 0);
        image.Draw(m_pDoc, true);
        m_pDoc->Select(m_pDoc->Object(image.GetReference()), true);
        return image;
    }
    void SelectSurfaceView()
    {
        CEBox* pBox = m_project.GetEComponents().AddBox(QStringLiteral("Шкаф"), {}, {}, {}, {});
        CESurface* pSurface = pBox->AddSurface(QStringLiteral("Панель"), {}, {}, {}, {});
        auto pView = std::make_unique<CESurfView>(1u, m_pSheet, nullptr, 1u);
        CPolylineObject contour;
        contour.m_points = {CDPoint(0, 50), CDPoint(10, 50), CDPoint(10, 60)};
        contour.SetClosed(true);
        pView->AddContour(std::move(contour));
        CESurfView* pRaw = pView.get();
        ASSERT_TRUE(pSurface->AddView(m_pDoc, std::move(pView), 0));
        m_pDoc->Select(m_pDoc->Object(pRaw->GetReference()), true);
    }
    Draxon::IDrawingObject* SelectSegment()
    {
        Draxon::IDrawingObject* pSegment = AddSegment();
        m_pDoc->Select(pSegment, true);
        return pSegment;
    }
    Draxon::IDrawingObject* AddSegment()
    {
        Draxon::CObjectData segment;
        segment.eType = Draxon::EObjType::Segment;
        segment.points = {QPointF(500, 500), QPointF(520, 500)};
        return m_pDoc->AddObject(segment);
    }

    std::vector<CSpecObject> Written()
    {
        if (dr2dSpecDescriptionCount(m_pDoc) == 0)
            return {};
        return dr2dSpecDescription(m_pDoc, dr2dActiveSpecDescription(m_pDoc)).objects;
    }
    static QString Column(const CSpecObject& object, std::int32_t nColumn)
    {
        const auto it = object.columns.find(nColumn);
        return it == object.columns.end() ? QStringLiteral("<none>") : it->second;
    }
    // A new leader from two points.
    void AnswerNewLeader()
    {
        CMessageBoxService::QueueAnswer(EMsgResult::Yes);
        TestHost().QueuePointAnswer(QPointF(300, 300));
        TestHost().QueuePointAnswer(QPointF(320, 310));
    }
    template <class C, class D>
    auto* Attach(C& container, D& descriptions, const QUuid& type, CCommonItemBase* pOwner)
    {
        auto* pItem = container.CreateItem(descriptions.Find(type));
        pItem->SetOwner(pOwner);
        return pItem;
    }
    CCable* AttachCable(CCommonItemBase* pOwner, double dLength)
    {
        CCable* pCable = Attach(m_project.GetCableContainer(), m_project.GetCDContainer(),
                                kCableType, pOwner);
        pCable->SetLength(dLength);
        return pCable;
    }
    CLug* AttachLug()
    {
        return Attach(m_project.GetLugContainer(), m_project.GetLDContainer(), kLugType,
                      m_pApparatus);
    }

    int m_nPlaced = 0;
};

struct RefusalCase
{
    const char* pszName;
    std::function<void(SpecObjects&)> select;
    QString sText;
};

const RefusalCase kRefusals[] = {
    {"nothing selected", [](SpecObjects&) {},
     QStringLiteral(
         "Для создания объекта спецификации\n должны быть выделены графические объекты")},
    {"plain drawing only", [](SpecObjects& t) { t.SelectSegment(); },
     QStringLiteral("Не указана графика вида аппарата или поверхности!")},
    {"an object of another library kind",
     [](SpecObjects& t) {
         t.SelectImage(t.m_pApparatus);
         SetLibraryAttribute(t.SelectSegment()->Reference(), 5, 0, 9, false);
     },
     QStringLiteral("Выбран недопустимый графический объект!")},
    {"views of two apparatus",
     [](SpecObjects& t) {
         t.SelectImage(t.m_pApparatus);
         t.SelectImage(&AddTestApparatus(t.m_project, 8, QStringLiteral("K2")));
     },
     QStringLiteral("Выбрана графика видов разных аппаратов!")},
    {"an apparatus view, then a surface view",
     [](SpecObjects& t) {
         t.SelectImage(t.m_pApparatus);
         t.SelectSurfaceView();
     },
     QStringLiteral("Нельзя вместе выбирать графику видов аппарата и поверхности!")},
    {"a surface view, then an apparatus view",
     [](SpecObjects& t) {
         t.SelectSurfaceView();
         t.SelectImage(t.m_pApparatus);
     },
     QStringLiteral("Нельзя вместе выбирать графику видов аппарата и поверхности!")},
    {"a strip of untyped clamps",
     [](SpecObjects& t) {
         for (int n = 1; n <= 3; ++n) {
             CClampContainer& clamps = t.m_project.GetClampContainer();
             CClamp* pClamp = clamps.Append(
                 CClamp(&clamps, t.m_project.GetNewID(CClampContainer::kIDKind)));
             pClamp->SetNumber(n);
             pClamp->SetTerminal(t.m_pStrip);
         }
         t.SelectImage(nullptr, t.m_pStrip);
     },
     QStringLiteral("Создание для общего вида клеммника объекта спецификации невозможно!\n"
                    "Для успешного выполнения операции выберите тип клеммника или его "
                    "клеммы из базы данных.")},
};

class SpecObjectRefusals : public SpecObjects, public ::testing::WithParamInterface<int>
{
};

TEST_P(SpecObjectRefusals, WriteNothing)
{
    const RefusalCase& c = kRefusals[GetParam()];
    SCOPED_TRACE(c.pszName);
    c.select(*this);
    CreateSpecObjectsFromSelection(Sheet(), m_pDoc);
    EXPECT_TRUE(Written().empty());
    const auto shown = CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, c.sText);
    EXPECT_EQ(shown[0].sCaption, QStringLiteral("Предупреждение"));
    EXPECT_EQ(shown[0].eIcon, VXWin::EMsgIcon::Warning);
}

INSTANTIATE_TEST_SUITE_P(Selections, SpecObjectRefusals,
                         ::testing::Range(0, int(std::size(kRefusals))));

TEST_F(SpecObjects, AnApparatusWritesItselfAndItsMergedAccessoriesUnderOneLeader)
{
    for (const double dLength : {2.5, 3.0, 1.5})
        AttachCable(m_pApparatus, dLength);
    CLug* pLug = nullptr;
    for (int i = 0; i < 4; ++i)
        pLug = AttachLug();
    // A cable on a lug of the apparatus is found through the lug.
    AttachCable(pLug, 1.0);
    // Two views of the one apparatus go together.
    SelectImage(m_pApparatus);
    SelectImage(m_pApparatus);
    AnswerNewLeader();
    CreateSpecObjectsFromSelection(Sheet(), m_pDoc);

    const std::vector<CSpecObject> written = Written();
    ASSERT_EQ(written.size(), 3u);
    const CSpecObject& main = written[0];
    EXPECT_EQ(main.nSection, 25);
    EXPECT_EQ(Column(main, Draxon::specName), QStringLiteral("Реле РП-21"));
    EXPECT_EQ(Column(main, Draxon::specDocument), QStringLiteral("ТУ 16-523"));
    EXPECT_EQ(Column(main, Draxon::specQuantity), QStringLiteral("<none>"));
    EXPECT_EQ(Column(main, Draxon::specFormat), QStringLiteral("<none>")) << "no form";
    EXPECT_EQ(Column(main, Draxon::specDesignation), m_pApparatus->GetFullBCO().GetFullText());
    EXPECT_FALSE(m_pApparatus->GetFullBCO().GetFullText().isEmpty());
    EXPECT_EQ(Column(main, Draxon::specPosition), QStringLiteral("1"));
    ASSERT_NE(main.nLeader, 0u);
    Draxon::IDrawingObject* pLeader = m_pDoc->Object(main.nLeader);
    ASSERT_TRUE(pLeader);
    EXPECT_EQ(pLeader->Type(), Draxon::EObjType::PositionLeader);
    EXPECT_EQ(pLeader->Data().sText, QStringLiteral("1"));

    const CSpecObject& cables = written[1];
    EXPECT_EQ(Column(cables, Draxon::specName), QStringLiteral("Кабель 1,5"));
    EXPECT_EQ(Column(cables, Draxon::specQuantity), QStringLiteral("8"));
    EXPECT_EQ(cables.nSection, 30);
    const CSpecObject& lugs = written[2];
    EXPECT_EQ(Column(lugs, Draxon::specQuantity), QStringLiteral("4"));
    for (const CSpecObject& object : written) {
        EXPECT_NE(object.nReference, 0u);
        EXPECT_EQ(object.nLeader, main.nLeader);
    }
    const auto shown = CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText,
              QStringLiteral("Создать новую линию выноски,\nиначе подключить существующую?"));
    EXPECT_EQ(shown[0].sCaption, QStringLiteral("Вопрос"));
}

TEST_F(SpecObjects, CablesOfSevenMetresAndFourLugs)
{
    for (const double dLength : {2.5, 3.0, 1.5})
        AttachCable(m_pApparatus, dLength);
    for (int i = 0; i < 4; ++i)
        AttachLug();
    SelectImage(m_pApparatus);
    // No leader: the user cancels pointing at one.
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    CreateSpecObjectsFromSelection(Sheet(), m_pDoc);
    const std::vector<CSpecObject> written = Written();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(Column(written[1], Draxon::specQuantity), QStringLiteral("7"));
    EXPECT_EQ(Column(written[2], Draxon::specQuantity), QStringLiteral("4"));
    for (const CSpecObject& object : written)
        EXPECT_EQ(object.nLeader, 0u);
    EXPECT_EQ(TestHost().Prompts().back(), QStringLiteral("Укажите линию выноски"));
}

TEST_F(SpecObjects, PointingAtALineThatIsNoLeaderAsksAgain)
{
    Draxon::CObjectData leader;
    leader.eType = Draxon::EObjType::PositionLeader;
    leader.points = {QPointF(200, 200), QPointF(220, 210)};
    const std::uint32_t nLeader = m_pDoc->AddObject(leader)->Reference();
    AddSegment();
    SelectImage(m_pApparatus);
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    TestHost().QueuePointAnswer(QPointF(510, 500));
    TestHost().QueuePointAnswer(QPointF(210, 205));
    CreateSpecObjectsFromSelection(Sheet(), m_pDoc);
    const std::vector<CSpecObject> written = Written();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].nLeader, nLeader);
    const auto shown = CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].sText, QStringLiteral("Объект не позиционная линия выноски!"));
    EXPECT_EQ(shown[1].sCaption, QStringLiteral("Ошибка"));
    EXPECT_EQ(shown[1].eIcon, VXWin::EMsgIcon::Error);

    // Selecting the leader again updates the object it carries instead of adding one.
    m_pDoc->Select(m_pDoc->Object(nLeader), true);
    m_pDoc->SetCurrentObject(nLeader);
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    CreateSpecObjectsFromSelection(Sheet(), m_pDoc);
    EXPECT_EQ(Written().size(), 1u);
}

TEST_F(SpecObjects, AStripOfTenClampsWritesItsFirstTypedClamp)
{
    CAppDescription clampType;
    clampType.SetGUID(kClampType);
    clampType.m_strGroup = QStringLiteral("Клемма");
    clampType.m_strName = QStringLiteral("ЗНИ-4");
    clampType.m_strDocumentForm = QStringLiteral("А4");
    clampType.m_nKind = 4;
    m_project.GetADContainer().AddWithReferences(clampType);
    CAppDescription* pClampType = m_project.GetADContainer().Find(kClampType);
    CClampContainer& clamps = m_project.GetClampContainer();
    CClamp* pFirst = nullptr;
    for (int n = 1; n <= 10; ++n) {
        CClamp* pClamp =
            clamps.Append(CClamp(&clamps, m_project.GetNewID(CClampContainer::kIDKind)));
        pClamp->SetNumber(n);
        pClamp->SetName(QString::number(n));
        pClamp->SetTerminal(m_pStrip);
        pClamp->SetDescription(pClampType);
        if (!pFirst)
            pFirst = pClamp;
    }
    SelectImage(nullptr, m_pStrip);
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    CreateSpecObjectsFromSelection(Sheet(), m_pDoc);
    const std::vector<CSpecObject> written = Written();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].nSection, 25);
    EXPECT_EQ(Column(written[0], Draxon::specName), QStringLiteral("Клемма ЗНИ-4"));
    EXPECT_EQ(Column(written[0], Draxon::specFormat), QStringLiteral("А4"));
    ASSERT_FALSE(pFirst->GetStripMark(true, true).isEmpty());
    EXPECT_EQ(Column(written[0], Draxon::specDesignation), pFirst->GetStripMark(true, true));
    // Without a per-clamp flag on the strip or its clamps the type counts once.
    EXPECT_EQ(Column(written[0], Draxon::specQuantity), QStringLiteral("1"));
}

} // namespace

#include "platform/draxon/application.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/document.h"
#include "platform/draxon/draxonobject.h"
#include "platform/draxon/tests/hostfixture.h"

using namespace Draxon;

namespace {

constexpr double kType = 142722316856.0;

CAttrParams Params(std::int32_t k2, std::int32_t k3, double dValue, QString sPassword = "pw")
{
    CAttrParams p;
    p.keys = {13698, k2, k3, 0};
    p.sPassword = std::move(sPassword);
    p.values = {QVariant(dValue)};
    p.visibility = {1};
    return p;
}

std::vector<std::uint32_t> Walk(IAttrIterator& it, std::vector<std::uint32_t>* pOwners = nullptr)
{
    std::vector<std::uint32_t> result;
    std::uint32_t nOwner = 0;
    for (std::uint32_t n = it.Move("F", &nOwner); n != 0; n = it.Move("N", &nOwner)) {
        result.push_back(n);
        if (pOwners)
            pOwners->push_back(nOwner);
    }
    return result;
}

} // namespace

class DraxonObjectTest : public CHostTest
{
protected:
    IDraxonObject& Api() { return CDraxonObject::Instance(); }
};

TEST_F(DraxonObjectTest, IteratorsMatchKeysWithZeroAsWildcard)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pA = pDoc->AddObject(Make(EObjType::Point, {{0, 0}}));
    IDrawingObject* pB = pDoc->AddObject(Make(EObjType::Point, {{1, 0}}));
    const std::uint32_t a1 = Api().CreateAttribute(pA->Reference(), Params(5, 0, 11), kType, "");
    const std::uint32_t b1 = Api().CreateAttribute(pB->Reference(), Params(5, 0, 12), kType, "");
    const std::uint32_t b2 = Api().CreateAttribute(pB->Reference(), Params(6, 2, 13), kType, "");
    const std::uint32_t bOther = Api().CreateAttribute(pB->Reference(), Params(5, 0, 14), 77.0, "");
    const std::uint32_t docAttr =
        Api().CreateAttribute(pDoc->Reference(), Params(9, 0, 1), kType, "");
    ASSERT_TRUE(a1 && b1 && b2 && bOther && docAttr);

    struct
    {
        const char* szName;
        std::uint32_t nObject;
        std::array<std::int32_t, 4> keys;
        double dType;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {"all of B of the type", pB->Reference(), {13698, 0, 0, 0}, kType, {b1, b2}},
        {"B any type", pB->Reference(), {0, 0, 0, 0}, 0, {b1, b2, bOther}},
        {"document, key 2 = 5", 0, {13698, 5, 0, 0}, kType, {a1, b1}},
        {"document, exact keys", 0, {13698, 6, 2, 0}, kType, {b2}},
        {"document, no match", 0, {13698, 6, 3, 0}, kType, {}},
        {"document itself", pDoc->Reference(), {0, 0, 0, 0}, kType, {docAttr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        auto it = Api().CreateAttrIterator(c.nObject, c.keys, c.dType);
        EXPECT_EQ(Walk(*it), c.expected);
    }
    std::vector<std::uint32_t> owners;
    auto it = Api().CreateAttrIterator(0, {13698, 5, 0, 0}, kType);
    Walk(*it, &owners);
    EXPECT_EQ(owners, (std::vector<std::uint32_t>{pA->Reference(), pB->Reference()}));
}

TEST_F(DraxonObjectTest, DeletingDuringIterationPassesOverTheDeleted)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pA = pDoc->AddObject(Make(EObjType::Point, {{0, 0}}));
    for (int i = 1; i <= 3; ++i)
        Api().CreateAttribute(pA->Reference(), Params(i, 0, i), kType, "");
    auto it = Api().CreateAttrIterator(pA->Reference(), {}, kType);
    int nDeleted = 0;
    for (std::uint32_t n = it->Move("F"); n != 0; n = it->Move("N"))
        nDeleted += Api().DeleteAttribute(pA->Reference(), n, "pw") ? 1 : 0;
    EXPECT_EQ(nDeleted, 3);
    EXPECT_EQ(Walk(*Api().CreateAttrIterator(pA->Reference(), {}, 0)).size(), 0u);
}

TEST_F(DraxonObjectTest, AttributeValuesReadBackExactly)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pA = pDoc->AddObject(Make(EObjType::Point, {{0, 0}}));
    for (double dValue : {0.0, 1.0, 4294967295.0}) {
        const std::uint32_t n =
            Api().CreateAttribute(pA->Reference(), Params(1, 0, dValue), kType, "VX.nxq");
        std::vector<QVariant> row;
        ASSERT_TRUE(Api().ReadAttributeRow(n, 0, row));
        EXPECT_EQ(static_cast<std::uint32_t>(row.at(0).toDouble()),
                  static_cast<std::uint32_t>(dValue));
        EXPECT_FALSE(Api().ReadAttributeRow(n, 1, row));
    }
    std::vector<QVariant> row;
    EXPECT_FALSE(Api().ReadAttributeRow(999999, 0, row));
}

TEST_F(DraxonObjectTest, CreationIsRefusedForUnknownObjectsAndUnstorableValues)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pA = pDoc->AddObject(Make(EObjType::Point, {{0, 0}}));
    EXPECT_EQ(Api().CreateAttribute(987654, Params(1, 0, 1), kType, ""), 0u);
    CAttrParams p = Params(1, 0, 1);
    p.values = {QVariant(QPointF(1, 2))};
    EXPECT_EQ(Api().CreateAttribute(pA->Reference(), p, kType, ""), 0u);
    p.values.clear();
    EXPECT_EQ(Api().CreateAttribute(pA->Reference(), p, kType, ""), 0u);
}

TEST_F(DraxonObjectTest, PasswordGuardsDeletionAndOwnerMustMatch)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pA = pDoc->AddObject(Make(EObjType::Point, {{0, 0}}));
    IDrawingObject* pB = pDoc->AddObject(Make(EObjType::Point, {{0, 0}}));
    const std::uint32_t n = Api().CreateAttribute(pA->Reference(), Params(1, 0, 1), kType, "");
    EXPECT_FALSE(Api().DeleteAttribute(pA->Reference(), n, ""));
    EXPECT_FALSE(Api().DeleteAttribute(pB->Reference(), n, "pw"));
    EXPECT_TRUE(Api().DeleteAttribute(pA->Reference(), n, "pw"));
    EXPECT_FALSE(Api().DeleteAttribute(pA->Reference(), n, "pw"));
}

TEST_F(DraxonObjectTest, TwoDimensionalCallsResolveReferencesAndMacroNames)
{
    IDocument* pDoc = NewSheet();
    CObjectData macro = Make(EObjType::Macro, {{0, 0}}, 0, "Voltrix");
    macro.sLibrary = "libVX.so";
    IDrawingObject* pMacro = pDoc->AddObject(macro);
    IDrawingObject* pPoint = pDoc->AddObject(Make(EObjType::Point, {{0, 0}}));

    EXPECT_EQ(dr2dReferenceToObject(pMacro->Reference(), 0)->AsDrawingObject(), pMacro);
    EXPECT_EQ(dr2dReferenceToObject(pDoc->Reference(), 0)->AsDocument(), pDoc);
    EXPECT_EQ(dr2dReferenceToObject(0, 0), nullptr);
    QString sFile, sName;
    ASSERT_TRUE(dr2dGetMacroLibrary(pMacro->Reference(), &sFile, &sName));
    EXPECT_EQ(sFile, "libVX.so");
    EXPECT_EQ(sName, "Voltrix");
    EXPECT_FALSE(dr2dGetMacroLibrary(pPoint->Reference(), &sFile, &sName));
    dr2dSetState(8, 1);
    EXPECT_EQ(App().State(8), 1);
}

TEST_F(DraxonObjectTest, RedrawOfTheActiveDocumentReportsTheWholeSheet)
{
    std::vector<std::optional<QRectF>> reports;
    CApplication::Instance().SetRedrawObserver(
        [&](const CDocument&, const std::optional<QRectF>& area) { reports.push_back(area); });
    dr2dRedrawActiveDocument();
    EXPECT_TRUE(reports.empty()) << "no document, nothing to redraw";
    NewSheet();
    reports.clear();
    dr2dRedrawActiveDocument();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports.front().has_value());
    CApplication::Instance().SetRedrawObserver(nullptr);
}

TEST_F(DraxonObjectTest, ActiveTwoDimensionalDocumentSkipsOtherKinds)
{
    IDocument* pSheet = NewSheet();
    EXPECT_EQ(Api().ActiveDocument2D(), pSheet);
    App().AddDocument(EDocKind::Specification);
    EXPECT_EQ(Api().ActiveDocument2D(), nullptr);
    EXPECT_TRUE(Api().EnableRedraw(0));
    EXPECT_FALSE(App().IsRedrawEnabled());
    EXPECT_FALSE(Api().EnableRedraw(1));
    EXPECT_TRUE(App().IsRedrawEnabled());
}

TEST_F(DraxonObjectTest, InputSwitchAnswersThePreviousStateAndBusyMeansAWaitingPointRequest)
{
    EXPECT_TRUE(Api().EnableInput(0));
    EXPECT_FALSE(Api().IsInputEnabled());
    EXPECT_FALSE(Api().EnableInput(1));
    EXPECT_TRUE(Api().IsInputEnabled());

    EXPECT_FALSE(Api().IsDocumentBusy());
    IDocument* pDoc = NewSheet();
    EXPECT_FALSE(Api().IsDocumentBusy());
    // Asked from inside a point request of the active document: busy.
    std::optional<bool> bBusyWhileAsked;
    App().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        bBusyWhileAsked = Api().IsDocumentBusy();
        return QPointF(1, 2);
    });
    QPointF point;
    ASSERT_TRUE(pDoc->RequestPoint("Укажите точку", point));
    App().SetPointSource(nullptr);
    EXPECT_EQ(bBusyWhileAsked, true);
    EXPECT_FALSE(Api().IsDocumentBusy());
}

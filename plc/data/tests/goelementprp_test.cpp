// Graphic symbols: the size object with its insert lines, the anchored primitives, the symbol's
// lists, their bytes at every archive version and their geometry when drawn into another size.
#include "archivebytes.h"

#include "libs/base/vg2error.h"
#include "platform/core/vxerror.h"
#include "plc/data/goelementprp.h"

#include <numbers>

using namespace ArchiveBytes;

namespace {

using GraphicsTest = ArchiveTest;

QByteArray u16(std::uint16_t nValue)
{
    return i32(nValue).left(2);
}

QByteArray f64(double dValue)
{
    QByteArray bytes(8, '\0');
    VXBytes::storeLE(dValue, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

// The common values of a primitive.
QByteArray common(std::uint16_t nType, std::uint32_t nColour, std::uint16_t nFix,
                  std::array<std::int32_t, 4> rect)
{
    return u16(nType) + u32(nColour) + u16(nFix) + i32(rect[0]) + i32(rect[1]) + i32(rect[2]) +
           i32(rect[3]);
}

// A 100 by 60 symbol with insert lines at 20 (both sides) and 40 (left).
CSizeGOElementPRP size100x60()
{
    CSizeGOElementPRP size(100, 60);
    size.AddLineVstav(20, LnVstavBoth);
    size.AddLineVstav(40, LnVstavLeft);
    return size;
}

RECT rectFromFix(const CGrPrim& prim, const CSizeGOElementPRP& own, const CSizeGOElementPRP& target)
{
    RECT r;
    prim.GetLimRectFromFixAbs(&own, &target, &r);
    return r;
}

} // namespace

TEST_F(GraphicsTest, SizeObjectStartsWithTopEdgeAndHeight)
{
    const CSizeGOElementPRP size;
    EXPECT_EQ(size.GetCntElemArrOffs(), 2);
    EXPECT_EQ(size.GetHeight(), 0);
    EXPECT_EQ(size.GetCntLineVstav(), 0);

    CSizeGOElementPRP sized = size100x60();
    EXPECT_EQ(sized.GetElemArrOffs(2), CSizeGOElementPRP::PackTypeOffs(LnVstavBoth, 20));
    EXPECT_EQ(sized.GetElemArrOffs(3), 0x01000028u);
    EXPECT_EQ(sized.GetElemArrOffs(4), 0u);
    EXPECT_EQ(sized.GetLineVstav(1), (_LINE_VSTAV{LnVstavLeft, 40}));
    EXPECT_EQ(sized.GetLineVstav(7), _LINE_VSTAV{});

    sized.AddLineVstav(300, LnVstavRight);
    EXPECT_EQ(sized.GetOffsLineVstav(2), 60);
    sized.SetLineVstav(0, 500);
    EXPECT_EQ(sized.GetLineVstav(0), (_LINE_VSTAV{LnVstavBoth, 60}));

    sized.Clear();
    EXPECT_EQ(sized.GetCntElemArrOffs(), 0);
    EXPECT_THROW(sized.GetHeight(), CVXError);
    EXPECT_THROW(sized.AddLineVstav(1, LnVstavBoth), CVXError);
    EXPECT_THROW(sized.SetSize(10, 10, false), CVXError);
    sized.ReInit();
    EXPECT_EQ(sized.GetCntElemArrOffs(), 2);
}

TEST_F(GraphicsTest, SizeRescalesOrLimitsInsertLines)
{
    CSizeGOElementPRP size = size100x60();
    size.SetSize(100, 120, true);
    EXPECT_EQ(size.GetOffsLineVstav(0), 40);
    EXPECT_EQ(size.GetOffsLineVstav(1), 80);
    EXPECT_EQ(size.GetTypeLineVstav(1), LnVstavLeft);
    size.SetSize(100, 60, false);
    EXPECT_EQ(size.GetOffsLineVstav(0), 40);
    EXPECT_EQ(size.GetOffsLineVstav(1), 60);
    EXPECT_EQ(size.GetTypeLineVstav(1), LnVstavLeft);
}

TEST_F(GraphicsTest, InsertLineSearchesAndShift)
{
    CSizeGOElementPRP size(100, 100);
    for (const std::uint16_t nOffs : {50, 20, 80, 20})
        size.AddLineVstav(nOffs, LnVstavBoth);
    std::uint16_t k = 99;
    EXPECT_TRUE(size.FindFirstLineVstavUP(&k));
    EXPECT_EQ(k, 1); // the first of the two at 20
    EXPECT_TRUE(size.FindNearLineVstavDOWN(1, &k));
    EXPECT_EQ(k, 0);
    EXPECT_TRUE(size.FindNearLineVstavUP(0, &k));
    EXPECT_EQ(k, 1);
    EXPECT_FALSE(size.FindNearLineVstavDOWN(2, &k));
    EXPECT_EQ(k, 0);

    // Line 0 (50) moves down by 40: the line at 80 follows, the height grows by 40.
    size.SetNewOffsLineVstavShift(0, 90);
    EXPECT_EQ(size.GetHeight(), 140);
    EXPECT_EQ(size.GetOffsLineVstav(0), 90);
    EXPECT_EQ(size.GetOffsLineVstav(2), 120);
    EXPECT_EQ(size.GetOffsLineVstav(1), 20);
    EXPECT_EQ(size.GetOffsLineVstav(3), 20);

    // Moving up by more than the offset puts the line at 0 and lowers the height by the delta.
    CSizeGOElementPRP small(10, 30);
    small.AddLineVstav(10, LnVstavRight);
    small.SetNewOffsLineVstavShift(0, 0);
    EXPECT_EQ(small.GetOffsLineVstav(0), 0);
    EXPECT_EQ(small.GetHeight(), 20);
    EXPECT_EQ(small.GetTypeLineVstav(0), LnVstavRight);
    EXPECT_THROW(small.SetNewOffsLineVstavShift(5, 3), CVXError);
}

TEST_F(GraphicsTest, SizeObjectBytesAndCountChecks)
{
    CSizeGOElementPRP size = size100x60();
    const QByteArray expected = u32(4) + u32(0) + u32(60) + u32(20) + u32(0x01000028) + u16(100);
    EXPECT_EQ(bytesOf(size), expected);
    EXPECT_EQ(roundTrip(size).GetAllLinesVstav(), size.GetAllLinesVstav());

    CSizeGOElementPRP empty;
    ASSERT_TRUE(read(empty, u32(0) + u16(7)));
    EXPECT_EQ(empty.GetCntElemArrOffs(), 0);
    EXPECT_EQ(empty.GetWidth(), 7);

    // A count above the limit, or above what the file holds, fails before any element.
    for (const std::uint32_t nCount : {102401u, 1000u}) {
        vg2Error::SetError(0);
        CSizeGOElementPRP bad;
        EXPECT_FALSE(read(bad, u32(nCount) + u32(0) + u32(60)));
        EXPECT_EQ(vg2Error::GetErrorCode(), vg2Error::Project) << nCount;
        EXPECT_EQ(bad.GetCntElemArrOffs(), 0);
    }
}

TEST_F(GraphicsTest, AnchorIsTheNearestLineAndTheFirstWinsATie)
{
    CSizeGOElementPRP size(100, 60);
    size.AddLineVstav(0, LnVstavBoth);  // element 2 at the top edge's offset
    size.AddLineVstav(30, LnVstavBoth); // element 3
    size.AddLineVstav(30, LnVstavLeft); // element 4, same offset
    CGrPrimLine line;
    EXPECT_EQ(line.FindNearLineFix(&size, 0), 0);  // top edge before insert line 0
    EXPECT_EQ(line.FindNearLineFix(&size, 28), 3); // first of the two at 30
    EXPECT_EQ(line.FindNearLineFix(&size, 15), 0); // equal distance: the lower index
    EXPECT_EQ(line.FindNearLineFix(&size, 50), 1); // bottom edge
    EXPECT_EQ(line.FindNearLineFix(&size, -9, 10), 0);
    CSizeGOElementPRP bare;
    bare.Clear();
    EXPECT_EQ(line.FindNearLineFix(&bare, 40), 0);

    CGOElementPRP symbol;
    symbol.GetSizeGO() = size100x60();
    symbol.AddLineAbsFix(10, 40, 10, 0, 0x123456);
    const CGrPrimLine& added = symbol.GetListLine().front();
    int x = 0, y = 0, dx = 0, dy = 0;
    added.GetLimRect(&x, &y, &dx, &dy);
    EXPECT_EQ((std::array{x, y, dx, dy}), (std::array{10, 40, 0, -40}));
    EXPECT_EQ(added.GetFixPrim(), 2); // nearest to 20: insert line 0
    EXPECT_EQ(added.GetColPrim(), 0x123456u);
}

TEST_F(GraphicsTest, PrimitivesFollowTheirAnchorIntoAnotherSize)
{
    const CSizeGOElementPRP own = size100x60();
    CSizeGOElementPRP target = own;
    target.SetNewOffsLineVstavShift(1, 90); // line 1 (40) down by 50, height 110

    CGrPrimRect bottom;
    bottom.SetFixLimRectAbs(&own, 5, 50, 25, 58); // nearest: the bottom edge (60)
    EXPECT_EQ(bottom.GetFixPrim(), 1);
    EXPECT_EQ(rectFromFix(bottom, own, target), (RECT{5, 100, 25, 108}));

    // A fix beyond the own size is placed by its nearest line, and stays stored.
    CGrPrimRect far;
    far.SetLimRectAbs(0, 38, 10, 42);
    far.SetFixPrim(9);
    EXPECT_EQ(rectFromFix(far, own, target), (RECT{0, 88, 10, 92}));
    EXPECT_EQ(far.GetFixPrim(), 9);

    // A fix beyond the target size leaves the primitive where it is.
    CSizeGOElementPRP shortTarget(100, 60);
    CGrPrimRect onLine;
    onLine.SetFixLimRectAbs(&own, 0, 38, 10, 42);
    EXPECT_EQ(onLine.GetFixPrim(), 3);
    EXPECT_EQ(rectFromFix(onLine, own, shortTarget), (RECT{0, 38, 10, 42}));

    // A vertical line between the two insert lines stretches by the 50 they moved apart.
    CGrPrimLine vertical;
    vertical.SetFixLimRectAbs(&own, 30, 20, 30, 40);
    RECT stretched;
    vertical.GetLimRectStretchVertAbs(&own, &target, &stretched.left, &stretched.top,
                                      &stretched.right, &stretched.bottom);
    EXPECT_EQ(stretched, (RECT{30, 20, 30, 90}));
    EXPECT_EQ(rectFromFix(vertical, own, target), (RECT{30, 20, 30, 40}));

    RECT untouched{1, 2, 3, 4};
    vertical.GetLimRectFromFixAbs(nullptr, &target, &untouched);
    EXPECT_EQ(untouched, (RECT{1, 2, 3, 4}));
}

TEST_F(GraphicsTest, PrimitiveBytesOfEveryKindAtVersion10)
{
    CGrPrimLine line;
    line.SetLimRect(1, 2, -3, 4);
    line.SetColPrim(0xAABBCC);
    line.SetFixPrim(2);
    EXPECT_EQ(bytesOf(line), common(1, 0xAABBCC, 2, {1, 2, -3, 4}));

    CGrPrimRect rect;
    rect.SetFill(true);
    EXPECT_EQ(bytesOf(rect), common(2, 0, 0, {0, 0, 0, 0}) + flag(true));

    CGrPrimCir cir;
    cir.SetRotationAngle(std::numbers::pi / 2);
    EXPECT_EQ(bytesOf(cir),
              common(3, 0, 0, {0, 0, 0, 0}) + flag(false) + f64(std::numbers::pi / 2));

    CGrPrimArc arc;
    arc.SetLimRect(10, 20, 30, 40);
    arc.SetBegPointAbs(40, 20);
    arc.SetEndPointDxDy(-1, 7);
    arc.SetRotationAngle(1.0);
    EXPECT_EQ(bytesOf(arc),
              common(4, 0, 0, {10, 20, 30, 40}) + i32(30) + i32(0) + i32(-1) + i32(7) + f64(1.0));

    CGrPrimTxt txt;
    txt.SetTypeTxt(TxtKeyRequested);
    txt.SetStrTxt(QStringLiteral("Я"));
    EXPECT_EQ(bytesOf(txt),
              common(5, 0, 0, {0, 0, 0, 0}) + u16(2) + str(QStringLiteral("Я")) + i32(10));

    CGrPrimFill fill;
    EXPECT_EQ(bytesOf(fill), common(6, 0, 0, {0, 0, 0, 0}) + i32(15));
}

TEST_F(GraphicsTest, VersionGatesOfAnglesAndFillKinds)
{
    const QByteArray cirBody = common(3, 0, 0, {0, 0, 4, 4}) + flag(true);
    const QByteArray fillBody = common(6, 0, 0, {1, 1, 0, 0});
    for (const std::uint32_t nVersion : {7u, 8u, 9u, 10u}) {
        SCOPED_TRACE(nVersion);
        const bool bAngle = nVersion >= 9;
        const bool bKind = nVersion >= 8;
        CGrPrimCir cir;
        ASSERT_TRUE(read(cir, cirBody + (bAngle ? f64(0.5) : QByteArray()), nVersion));
        EXPECT_EQ(cir.GetRotationAngle(), bAngle ? 0.5 : 0.0);
        EXPECT_TRUE(cir.GetFill());
        CGrPrimFill fill;
        ASSERT_TRUE(read(fill, fillBody + (bKind ? i32(3) : QByteArray()), nVersion));
        EXPECT_EQ(fill.GetTypet(), bKind ? 3 : 15);
    }
}

TEST_F(GraphicsTest, TextRectangleIsPutInOrderOnReading)
{
    CGrPrimTxt txt;
    ASSERT_TRUE(read(txt, common(5, 0, 0, {50, 30, -40, -20}) + u16(0) + str("ab") + i32(25)));
    RECT r;
    txt.GetLimRect(&r);
    EXPECT_EQ(r, (RECT{10, 10, 40, 20}));
    EXPECT_EQ(txt.GetStrTxt(), QStringLiteral("ab"));
    EXPECT_EQ(txt.GetHeightFont(), 25);

    CGOElementPRP symbol;
    symbol.GetSizeGO() = size100x60();
    symbol.AddTextAbsFix(50, 30, 10, 10, 0, TxtPlain, 10, "t");
    symbol.GetListTxt().front().GetLimRect(&r);
    EXPECT_EQ(r, (RECT{10, 10, 40, 20}));
}

TEST_F(GraphicsTest, SymbolBytesAtEveryVersionAndCountLimit)
{
    CGOElementPRP symbol;
    symbol.SetID(7);
    symbol.SetName(QStringLiteral("Контакт"));
    symbol.GetSizeGO() = CSizeGOElementPRP(20, 10);
    symbol.AddLineAbsFix(0, 5, 20, 5, 0);
    symbol.AddFillAbsFix(3, 3, 0xFF, 0);
    const QByteArray head = i32(7) + str(QStringLiteral("Контакт")) + u32(2) + u32(0) + u32(10) +
                            u16(20) + u32(1) + common(1, 0, 0, {0, 5, 20, 0}) + u32(0) + u32(0) +
                            u32(0) + u32(0);
    const QByteArray fills = u32(1) + common(6, 0xFF, 0, {3, 3, 0, 0}) + i32(0);
    EXPECT_EQ(bytesOf(symbol), head + fills);

    for (const std::uint32_t nVersion : {7u, 8u, 9u, 10u}) {
        SCOPED_TRACE(nVersion);
        CGOElementPRP copy;
        ASSERT_TRUE(read(copy, nVersion >= 8 ? head + fills : head, nVersion));
        EXPECT_EQ(copy.GetName(), QStringLiteral("Контакт"));
        EXPECT_EQ(copy.GetListLine().size(), 1u);
        EXPECT_EQ(copy.GetListFill().size(), nVersion >= 8 ? 1u : 0u);
    }

    vg2Error::SetError(0);
    CGOElementPRP bad;
    EXPECT_FALSE(read(bad, i32(1) + str("x") + u32(2) + u32(0) + u32(0) + u16(0) + u32(102401)));
    EXPECT_EQ(vg2Error::GetErrorCode(), vg2Error::Project);
    EXPECT_TRUE(bad.GetListLine().empty());
}

TEST_F(GraphicsTest, SetSizeRescalesAndReanchors)
{
    CGOElementPRP symbol;
    symbol.GetSizeGO() = CSizeGOElementPRP(100, 50);
    symbol.AddLineVstav(20, LnVstavBoth);
    symbol.AddRectAbsFix(10, 5, 30, 15, 0, false);
    symbol.AddArcAbsFix(0, 0, 10, 10, 10, 5, 5, 0, 0, 0.0);
    symbol.AddTextAbsFix(0, 30, 10, 40, 0, TxtPlain, 10, "x");

    symbol.SetSize(0, 100, true);
    EXPECT_EQ(symbol.GetSizeGO().GetWidth(), 100);

    symbol.SetSize(200, 100, true);
    EXPECT_EQ(symbol.GetSizeGO().GetOffsLineVstav(0), 40);
    RECT r;
    symbol.GetListRect().front().GetLimRectAbs(&r);
    EXPECT_EQ(r, (RECT{20, 10, 60, 30}));
    EXPECT_EQ(symbol.GetListRect().front().GetFixPrim(), 0);
    int bx = 0, by = 0;
    symbol.GetListArc().front().GetBegPointDxDy(&bx, &by);
    EXPECT_EQ(bx, 20);
    EXPECT_EQ(by, 10);
    EXPECT_EQ(symbol.GetListTxt().front().GetHeightFont(), 20);
    // Middle 70: the bottom edge (100) and the insert line (40) are equally near.
    EXPECT_EQ(symbol.GetListTxt().front().GetFixPrim(), 1);

    symbol.SetWidth(100);
    symbol.GetListRect().front().GetLimRectAbs(&r);
    EXPECT_EQ(r, (RECT{10, 10, 30, 30}));
    EXPECT_EQ(symbol.GetSizeGO().GetOffsLineVstav(0), 40);

    symbol.GetSizeGO().Clear();
    EXPECT_THROW(symbol.SetSize(10, 10, false), CVXError);
}

TEST_F(GraphicsTest, RemovingAnInsertLineReanchorsEveryPrimitive)
{
    CGOElementPRP symbol;
    symbol.GetSizeGO() = CSizeGOElementPRP(100, 100);
    symbol.AddLineVstav(30, LnVstavBoth);
    symbol.AddLineVstav(70, LnVstavBoth);
    symbol.AddLineAbsFix(0, 70, 100, 70, 0); // on insert line 1, element 3
    symbol.AddLineAbsFix(0, 30, 100, 30, 0); // on insert line 0, element 2
    ASSERT_EQ(symbol.GetListLine().front().GetFixPrim(), 3);

    symbol.DelLineVstav(0);
    // The line at 70 now sits on element 2; the one at 30 goes to the top edge (30 from it,
    // 40 from the remaining insert line).
    EXPECT_EQ(symbol.GetListLine().front().GetFixPrim(), 2);
    EXPECT_EQ(symbol.GetListLine().back().GetFixPrim(), 0);
}

TEST_F(GraphicsTest, DeletingAPrimitiveOfAnotherSymbolChangesNothing)
{
    CGOElementPRP first, second;
    first.AddRectAbsFix(0, 0, 1, 1, 0, false);
    second.AddRectAbsFix(0, 0, 1, 1, 0, false);
    first.DelRect(&second.GetListRect().front());
    first.DelRect(nullptr);
    EXPECT_EQ(first.GetListRect().size(), 1u);
    EXPECT_EQ(second.GetListRect().size(), 1u);
    first.DelRect(&first.GetListRect().front());
    EXPECT_TRUE(first.GetListRect().empty());

    second.SetID(3);
    CGOElementPRP copy = second;
    copy.GetListRect().front().SetColPrim(5);
    EXPECT_EQ(second.GetListRect().front().GetColPrim(), 0u);
    EXPECT_EQ(copy.GetID(), 3);
    copy.Clear();
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_TRUE(copy.GetListRect().empty());
    EXPECT_EQ(copy.GetSizeGO().GetCntElemArrOffs(), 2);
}

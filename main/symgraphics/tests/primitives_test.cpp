#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/tests/symtesting.h"

#include <gtest/gtest.h>

namespace {

QByteArray Written(const COneTypeObject& object)
{
    omemstream out;
    object.Write(out);
    return out.bytes();
}

std::unique_ptr<COneTypeObject> ReadBack(std::uint32_t nKind, const QByteArray& bytes,
                                         bool* pEnd = nullptr)
{
    auto p = CreateGraphicObject(nullptr, nKind);
    imemstream in(bytes);
    if (!p->Read(in, 5))
        return nullptr;
    if (pEnd)
        *pEnd = in.eof();
    return p;
}

// The shared head: flag, number, style, colour, hidden.
CBytes Head(std::uint32_t nId = 0)
{
    CBytes b;
    b.U8(0).U32(nId).I32(2).U32(0xFF0000).U8(0);
    return b;
}

} // namespace

TEST(PrimitivesTest, EveryKindRoundTripsClonesAndCompares)
{
    for (std::uint32_t nKind : kAllKinds) {
        SCOPED_TRACE(nKind);
        auto p = FilledObject(nKind);
        EXPECT_EQ(GetObjectKind(*p), nKind);
        bool bEnd = false;
        auto back = ReadBack(nKind, Written(*p), &bEnd);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(bEnd);
        EXPECT_TRUE(back->IsEqual(*p));
        EXPECT_EQ(Written(*back), Written(*p));
        auto clone = p->Clone();
        EXPECT_EQ(clone->GetType(), nKind);
        EXPECT_TRUE(clone->IsEqual(*p));
        EXPECT_EQ(Written(*clone), Written(*p));
        // A change of the geometry beyond the tolerance makes them differ.
        if (!clone->m_points.empty()) {
            clone->m_points[0].x += 0.001;
            EXPECT_FALSE(clone->IsEqual(*p));
        }
    }
}

TEST(PrimitivesTest, CodesWithoutAPrimitiveGiveNone)
{
    for (std::uint32_t nCode : {0u, 6u, 10u, 27u, 37u, 43u, 79u, 82u})
        EXPECT_EQ(CreateGraphicObject(nullptr, nCode), nullptr) << nCode;
}

TEST(PrimitivesTest, GoldenBytesOfTheSimpleKinds)
{
    // Kinds whose data are the points and numbers alone, with FilledObject's values.
    for (std::uint32_t nKind : kAllKinds) {
        if (nKind == GO_TEXT || nKind == GO_POLYLINE || nKind == GO_COLORFILL)
            continue;
        SCOPED_TRACE(nKind);
        auto p = FilledObject(nKind);
        CBytes b = Head();
        b.U32(std::uint32_t(p->m_points.size()));
        for (std::size_t i = 0; i < p->m_points.size(); ++i)
            b.F64(p->m_points[i].x).F64(p->m_points[i].y);
        b.U32(std::uint32_t(p->m_values.size()));
        for (double d : p->m_values)
            b.F64(d);
        EXPECT_EQ(Written(*p).toHex(), b.Bytes().toHex());
    }
    // A segment spelled out.
    CLineSegObject seg;
    seg.m_points = {CDPoint(1, 2), CDPoint(3, 4)};
    EXPECT_EQ(Written(seg).toHex(), QByteArray("00"
                                               "00000000"
                                               "01000000"
                                               "00000000"
                                               "00"
                                               "02000000"
                                               "000000000000f03f"
                                               "0000000000000040"
                                               "0000000000000840"
                                               "0000000000001040"
                                               "00000000"));
}

TEST(PrimitivesTest, GoldenBytesOfPolylineTextAndFill)
{
    CPolylineObject poly;
    poly.m_points = {CDPoint(0, 0), CDPoint(1, 0)};
    poly.SetClosed(true);
    poly.m_nStyle = 2;
    poly.m_nColour = 0xFF0000;
    CBytes pb = Head();
    pb.U32(2).F64(0).F64(0).F64(1).F64(0).U32(0).U8(1);
    EXPECT_EQ(Written(poly).toHex(), pb.Bytes().toHex());

    CTextObject text;
    text.m_nStyle = 2;
    text.m_nColour = 0xFF0000;
    text.SetAnchor(CDPoint(1, 1));
    text.m_lines = {{{QStringLiteral("Ая"), "N", 4}}};
    text.SetAngle(0, 45);
    text.SetAlign(0, 2);
    CBytes tb = Head();
    tb.U32(1).F64(1).F64(1).U32(0);
    tb.U32(1).U32(1).Text("\xc0\xff").Text("N").U32(4);
    tb.Text("GOST Type A").U8(0).U8(1).U8(0).F64(5).F64(3.5).F64(1).I32(0).U8(1);
    tb.F64(0).F64(0).F64(45).I32(2);
    for (int i = 1; i < 16; ++i)
        tb.F64(0).F64(0).F64(0).I32(0);
    EXPECT_EQ(Written(text).toHex(), tb.Bytes().toHex());

    CColorFillObject fill;
    fill.m_nStyle = 2;
    fill.m_nColour = 0xFF0000;
    auto circle = CreateContourObject(CT_CIRCLE);
    circle->m_points[0] = CDPoint(2, 3);
    circle->m_values[0] = 1;
    fill.m_contours.push_back(std::move(circle));
    CBytes fb = Head();
    fb.U32(0).U32(0).U32(1).U32(7).U32(1).F64(2).F64(3).U32(1).F64(1);
    EXPECT_EQ(Written(fill).toHex(), fb.Bytes().toHex());
}

TEST(PrimitivesTest, MalformedRecordsAreRefused)
{
    struct Case
    {
        const char* pszName;
        std::uint32_t nKind;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"circle without its radius", GO_CIRCLE, Head().U32(1).F64(0).F64(0).U32(0).Bytes()},
        {"segment with three points", GO_LINESEG,
         Head().U32(3).F64(0).F64(0).F64(0).F64(0).F64(0).F64(0).U32(0).Bytes()},
        {"count beyond the data", GO_POLYLINE, Head().U32(0x10000000).Bytes()},
        {"hidden byte not 0 or 1", GO_POINT,
         CBytes().U8(0).U32(0).I32(1).U32(0).U8(7).U32(1).F64(0).F64(0).U32(0).Bytes()},
        {"closed byte not 0 or 1", GO_POLYLINE, Head().U32(0).U32(0).U8(2).Bytes()},
        {"unknown contour", GO_COLORFILL, Head().U32(0).U32(0).U32(1).U32(8).U32(0).U32(0).Bytes()},
        {"text without its NUL", GO_TEXT,
         Head().U32(1).F64(0).F64(0).U32(0).U32(1).U32(1).Put('A').Put('B').Bytes()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadBack(c.nKind, c.bytes), nullptr) << c.pszName;
}

TEST(PrimitivesTest, RectangleAndCircleParametersAreAnswered)
{
    auto rect = CreateGraphicObject(nullptr, GO_RECTANGLE);
    static_cast<CRectangleObject&>(*rect).SetParameters(CDPoint(1, 1), 10, 20, 0, 1);
    double h = 0, w = 0;
    ASSERT_TRUE(GetObjectPlacementEx(*rect, h, w));
    EXPECT_EQ(h, 10);
    EXPECT_EQ(w, 20);
    auto circle = CreateGraphicObject(nullptr, GO_CIRCLE);
    static_cast<CCircleObject&>(*circle).SetParameters(CDPoint(0, 0), 4, 1);
    ASSERT_TRUE(GetObjectPlacementEx(*circle, h, w));
    EXPECT_EQ(h, 4);
    EXPECT_FALSE(GetObjectPlacementEx(CLineSegObject(), h, w));
}

TEST(PrimitivesTest, PolylineContainsPointsAndFindsSelfIntersections)
{
    CPolylineObject square;
    square.m_points = {CDPoint(0, 0), CDPoint(4, 0), CDPoint(4, 4), CDPoint(0, 4)};
    square.SetClosed(true);
    EXPECT_TRUE(square.ContainsPoint(CDPoint(2, 2)));
    EXPECT_FALSE(square.ContainsPoint(CDPoint(5, 2)));
    EXPECT_FALSE(square.IsSelfIntersecting());
    CPolylineObject two;
    two.m_points = {CDPoint(0, 0), CDPoint(4, 4)};
    EXPECT_FALSE(two.ContainsPoint(CDPoint(1, 1)));

    CPolylineObject bow; // a figure eight
    bow.m_points = {CDPoint(0, 0), CDPoint(4, 4), CDPoint(4, 0), CDPoint(0, 4)};
    EXPECT_TRUE(bow.IsSelfIntersecting());
    CPolylineObject triangle;
    triangle.m_points = {CDPoint(0, 0), CDPoint(4, 4), CDPoint(4, 0)};
    EXPECT_FALSE(triangle.IsSelfIntersecting());
}

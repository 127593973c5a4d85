#include "main/lines/linehoststyle.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A style of the kind named by the text in its 128-byte block; value, double and bytes around it
// are set so that their places in the record show.
CLineHostStyle Style(const char* szName, std::uint8_t nKind)
{
    CLineHostStyle style;
    std::memcpy(style.m_record.data(), szName, std::strlen(szName));
    const std::uint32_t nValue = 0x44332211;
    std::memcpy(style.m_record.data() + 128, &nValue, 4);
    const double d = 1.5;
    std::memcpy(style.m_record.data() + 132, &d, 8);
    style.m_record[140] = 0xAB;
    style.SetKind(nKind);
    // The closing byte is stored only by styles of elements.
    if (nKind != 0)
        style.m_record[146] = 0xCD;
    return style;
}

CLineStyleElement Element(std::uint8_t nKind)
{
    CLineStyleElement e;
    for (std::size_t i = 0; i < 4; ++i) {
        const double d = 10.0 + double(i); // doubles at 0, 8, 16, 24
        std::memcpy(e.record.data() + 8 * i, &d, 8);
    }
    e.record[32] = nKind;
    e.record[33] = 0xEE;
    return e;
}

QByteArray Saved(const CLineHostStyle& style)
{
    omemstream out;
    style.Save(out);
    return out.bytes();
}

CLineHostStyle Loaded(const QByteArray& bytes)
{
    imemstream in(bytes.constData(), std::size_t(bytes.size()));
    CLineHostStyle style;
    style.Load(in);
    EXPECT_EQ(in.remaining(), 0u);
    return style;
}

} // namespace

TEST(LineHostStyle, FixedPartIsWrittenValueKindBlockDoubleByte)
{
    const CLineHostStyle style = Style("plain", 0);
    const QByteArray bytes = Saved(style);
    QByteArray expected("\x11\x22\x33\x44\x00", 5);
    expected += QByteArray("plain") + QByteArray(123, '\0');
    const double d = 1.5;
    expected += QByteArray(reinterpret_cast<const char*>(&d), 8);
    expected += '\xAB';
    EXPECT_EQ(bytes, expected) << "kind 0: no elements, no closing byte";
    EXPECT_EQ(Loaded(bytes), style);
}

TEST(LineHostStyle, ElementsFollowTheFixedPartWithTheirPolylinesInStylesOfKind2)
{
    CLineHostStyle style = Style("drawn", 2);
    style.m_elements = {Element(0), Element(1)};
    style.m_elements[0].polylines[0] = {{CDPoint(0, 0), CDPoint(1, 2)}};
    style.m_elements[0].polylines[1] = {{}, {CDPoint(3, 4)}};
    const QByteArray bytes = Saved(style);

    imemstream in(bytes.constData(), std::size_t(bytes.size()));
    in.seekg(142);
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    EXPECT_EQ(nCount, 2u);
    for (const double dExpected : {12.0, 13.0, 11.0, 10.0}) {
        double d = 0;
        ReadValue(in, d);
        EXPECT_EQ(d, dExpected);
    }
    std::uint8_t nKind = 0xFF;
    ReadValue(in, nKind);
    EXPECT_EQ(nKind, 0);
    std::uint8_t nBlock = 0;
    ReadValue(in, nBlock);
    EXPECT_EQ(nBlock, 0xEE);
    in.seekg(in.tellg() + 127);
    std::uint32_t nPolylines = 0;
    ReadValue(in, nPolylines);
    EXPECT_EQ(nPolylines, 1u);
    // 2 points of the first list, then the second list of an empty polyline and one of a point;
    // the second element (kind 1) has no lists; the closing byte.
    EXPECT_EQ(in.remaining(), 4 + 32 + 4 + 4 + 4 + 16 + 161 + 1u);
    EXPECT_EQ(bytes.back(), '\xCD');
    EXPECT_EQ(Loaded(bytes), style);

    // In a style of kind 1 an element of kind 0 keeps no polylines.
    CLineHostStyle along = Style("along", 1);
    along.m_elements = {Element(0)};
    EXPECT_EQ(Saved(along).size(), 142 + 4 + 161 + 1);
    EXPECT_EQ(Loaded(Saved(along)), along);
}

TEST(LineHostStyle, UnknownKindsAndCountsBeyondTheBytesAreRefused)
{
    CLineHostStyle drawn = Style("drawn", 2);
    drawn.m_elements = {Element(0)};
    drawn.m_elements[0].polylines[0] = {{CDPoint(0, 0)}};
    const QByteArray good = Saved(drawn);
    QByteArray kind3 = good;
    kind3[4] = 3;
    QByteArray elements = good;
    elements[142] = 2; // two elements, bytes for one
    QByteArray points = good;
    points[142 + 4 + 161 + 4] = 9; // nine points, bytes for one
    const struct
    {
        const char* szName;
        QByteArray bytes;
    } cases[] = {
        {"kind 3", kind3},
        {"element count", elements},
        {"point count", points},
        {"cut short", good.left(good.size() - 1)},
        {"cut in the block", good.left(60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        imemstream in(c.bytes.constData(), std::size_t(c.bytes.size()));
        CLineHostStyle style;
        EXPECT_THROW(style.Load(in), CVXError);
    }
}

TEST(LineHostStyle, HostRegistersEachKindAndHandsTheRecordBack)
{
    CLineHostStyle plain = Style("test host plain", 0);
    CLineHostStyle along = Style("test host along", 1);
    along.m_elements = {Element(1), Element(0)};
    CLineHostStyle drawn = Style("test host drawn", 2);
    drawn.m_elements = {Element(0)};
    drawn.m_elements[0].polylines[1] = {{CDPoint(0.5, -1), CDPoint(2, 0)}};
    for (const CLineHostStyle* pStyle : {&plain, &along, &drawn}) {
        SCOPED_TRACE(int(pStyle->Kind()));
        const std::int32_t nStyle = pStyle->RegisterWithHost();
        EXPECT_GT(nStyle, 25);
        CLineHostStyle read;
        ASSERT_TRUE(read.ReadFromHost(nStyle));
        EXPECT_EQ(read, *pStyle);
        EXPECT_EQ(pStyle->RegisterWithHost(), nStyle) << "the same style keeps its number";
    }
    CLineHostStyle kind3 = Style("test host bad", 0);
    kind3.SetKind(3);
    EXPECT_EQ(kind3.RegisterWithHost(), 0);
    CLineHostStyle untouched = plain;
    EXPECT_FALSE(untouched.ReadFromHost(Draxon::kLastLibraryLineStyle));
    EXPECT_FALSE(untouched.ReadFromHost(3)) << "the host's own styles have no record";
    EXPECT_EQ(untouched, plain);
}

class LineHostStyleOfLineTest : public ::testing::Test
{
protected:
    LineHostStyleOfLineTest()
    {
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист 1"));
    }

    std::unique_ptr<CSimpleLine> NewLine()
    {
        return std::make_unique<CSimpleLine>(1, 5, m_pSheet, CDPoint(0, 0), CDPoint(10, 0),
                                             &m_project.GetLContainer());
    }

    // The line record after its kind tag, read back at the current version.
    std::unique_ptr<CSimpleLine> Load(const QByteArray& record)
    {
        auto pLine = NewLine();
        imemstream in(record.constData(), std::size_t(record.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        return pLine->Load(ls) ? std::move(pLine) : nullptr;
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
};

TEST_F(LineHostStyleOfLineTest, StyleAbove25TakesTheHostRecordAndALoadedStyleIsRegistered)
{
    const CLineHostStyle style = Style("test line style", 0);
    const std::int32_t nStyle = style.RegisterWithHost();
    auto pLine = NewLine();
    pLine->SetStyle(nStyle);
    EXPECT_TRUE(pLine->HasHostStyle());
    EXPECT_EQ(pLine->GetHostStyle(), style);
    pLine->SetStyle(3);
    EXPECT_FALSE(pLine->HasHostStyle());
    pLine->SetStyle(nStyle);

    // A project saved in another session names the style by that session's number; the loaded
    // line registers the record and takes the number this host gives it.
    omemstream out;
    pLine->Save(out);
    QByteArray record = out.bytes().mid(4);
    QByteArray stored(reinterpret_cast<const char*>(&nStyle), 4);
    stored += '\x01';
    stored += Saved(style);
    const qsizetype nAt = record.indexOf(stored);
    ASSERT_GE(nAt, 0);
    const std::int32_t nOther = 31000;
    record.replace(nAt, 4, QByteArray(reinterpret_cast<const char*>(&nOther), 4));
    auto pLoaded = Load(record);
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(pLoaded->GetLineStyle(), nStyle);
    EXPECT_EQ(pLoaded->GetHostStyle(), style);

    // A style the host does not know yet gets a number of its own.
    record[nAt + 10] = 'X'; // the first byte of the block, after number, flag, value, kind
    pLoaded = Load(record);
    ASSERT_TRUE(pLoaded);
    EXPECT_GT(pLoaded->GetLineStyle(), 25);
    EXPECT_NE(pLoaded->GetLineStyle(), nStyle);
    CLineHostStyle fromHost;
    ASSERT_TRUE(fromHost.ReadFromHost(pLoaded->GetLineStyle()));
    EXPECT_EQ(fromHost.m_record[0], 'X');
}

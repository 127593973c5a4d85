#include "main/nets/geometry/pointstream.h"

#include "main/entry/streams/streamvalues.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

QByteArray hex(const char* s)
{
    return QByteArray::fromHex(s);
}

std::uint64_t bits(double d)
{
    return std::bit_cast<std::uint64_t>(d);
}

// The bytes a short read leaves: the low nDelivered bytes from the source, the rest as before.
double spliced(double dBefore, double dSource, std::size_t nDelivered)
{
    if (nDelivered >= 8)
        return dSource;
    const std::uint64_t nMask = (std::uint64_t(1) << (8 * nDelivered)) - 1;
    return std::bit_cast<double>((bits(dBefore) & ~nMask) | (bits(dSource) & nMask));
}

} // namespace

TEST(PointStream, ExactBytes)
{
    omemstream out;
    WriteCDPoint(out, CDPoint(1.5, -2.0));
    EXPECT_EQ(out.bytes(), hex("000000000000f83f"
                               "00000000000000c0"));

    omemstream outID;
    WriteCDPointID(outID, CDPointID(CDPoint(1.5, -2.0), 0x01020304u));
    EXPECT_EQ(outID.bytes(), hex("000000000000f83f"
                                 "00000000000000c0"
                                 "04030201"));

    omemstream outList;
    WriteCDPointList(outList, {CDPoint(1.0, 0.0), CDPoint(0.0, 0.1)});
    EXPECT_EQ(outList.bytes(), hex("02000000"
                                   "000000000000f03f"
                                   "0000000000000000"
                                   "0000000000000000"
                                   "9a9999999999b93f"));

    omemstream outIDList;
    WriteCDPointIDList(outIDList, {});
    WriteCDPointIDList(outIDList, {CDPointID(CDPoint(0.0, 1.0), 0xFFFFFFFFu)});
    EXPECT_EQ(outIDList.bytes(), hex("00000000"
                                     "01000000"
                                     "0000000000000000"
                                     "000000000000f03f"
                                     "ffffffff"));
}

TEST(PointStream, RoundTripThroughAFile)
{
    const std::vector<CDPoint> points = {
        {-0.0, 1e300},
        {std::numeric_limits<double>::denorm_min(), -123456.789},
        {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()},
    };
    const std::vector<CDPointID> pointIDs = {
        {{1.25, -7.5}, 0}, {{0.01, 0.02}, 42}, {{-3, 3}, 0xFFFFFFFFu}};

    omemstream out;
    WriteCDPoint(out, CDPoint(12.34, -56.78));
    WriteCDPointID(out, CDPointID(CDPoint(-0.5, 0.25), 7));
    WriteCDPointList(out, points);
    WriteCDPointIDList(out, pointIDs);
    WriteValue(out, std::uint32_t(0xCAFEu)); // the record after the lists

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("points.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(out.bytes()), qint64(out.size()));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    imemstream in(file.readAll());
    ASSERT_EQ(in.size(), std::size_t(16 + 20 + 4 + 3 * 16 + 4 + 3 * 20 + 4));

    CDPoint point;
    CDPointID pointID;
    std::vector<CDPoint> pointsBack;
    std::vector<CDPointID> pointIDsBack;
    std::uint32_t nTrailer = 0;
    ReadCDPoint(in, point);
    ReadCDPointID(in, pointID);
    ReadCDPointList(in, pointsBack);
    ReadCDPointIDList(in, pointIDsBack);
    ReadValue(in, nTrailer);
    EXPECT_FALSE(in.fail());
    EXPECT_TRUE(in.eof());

    EXPECT_EQ(point.x, 12.34);
    EXPECT_EQ(point.y, -56.78);
    EXPECT_EQ(pointID.point.x, -0.5);
    EXPECT_EQ(pointID.point.y, 0.25);
    EXPECT_EQ(pointID.id, 7u);
    ASSERT_EQ(pointsBack.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(bits(pointsBack[i].x), bits(points[i].x)) << i;
        EXPECT_EQ(bits(pointsBack[i].y), bits(points[i].y)) << i;
    }
    ASSERT_EQ(pointIDsBack.size(), pointIDs.size());
    for (std::size_t i = 0; i < pointIDs.size(); ++i) {
        EXPECT_EQ(pointIDsBack[i].point.x, pointIDs[i].point.x) << i;
        EXPECT_EQ(pointIDsBack[i].point.y, pointIDs[i].point.y) << i;
        EXPECT_EQ(pointIDsBack[i].id, pointIDs[i].id) << i;
    }
    EXPECT_EQ(nTrailer, 0xCAFEu);
}

TEST(PointStream, ReadingAListReplacesItsItems)
{
    struct Case
    {
        std::vector<CDPoint> written;
    };
    const Case cases[] = {{{}}, {{{1, 2}, {3, 4}, {5, 6}}}};
    for (const auto& c : cases) {
        omemstream out;
        WriteCDPointList(out, c.written);
        imemstream in(out.bytes());
        std::vector<CDPoint> list = {{9, 9}, {8, 8}, {7, 7}, {6, 6}};
        ReadCDPointList(in, list);
        EXPECT_FALSE(in.fail());
        ASSERT_EQ(list.size(), c.written.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].x, c.written[i].x);
            EXPECT_EQ(list[i].y, c.written[i].y);
        }
    }
}

TEST(PointStream, TruncatedPointChangesOnlyDeliveredBytes)
{
    const CDPoint source(1.5, 0.1);
    const CDPoint before(7.0, 7.0);
    omemstream out;
    WriteCDPoint(out, source);
    for (const std::size_t nLeft : {0u, 3u, 8u, 12u, 15u}) {
        imemstream in(out.data(), nLeft);
        CDPoint point = before;
        ReadCDPoint(in, point);
        EXPECT_TRUE(in.fail()) << nLeft;
        const std::size_t nForX = std::min<std::size_t>(nLeft, 8);
        const std::size_t nForY = nLeft - nForX;
        EXPECT_EQ(bits(point.x), bits(spliced(before.x, source.x, nForX))) << nLeft;
        EXPECT_EQ(bits(point.y), bits(spliced(before.y, source.y, nForY))) << nLeft;
    }
}

TEST(PointStream, TruncatedPointIDKeepsWhatWasDelivered)
{
    omemstream out;
    WriteCDPointID(out, CDPointID(CDPoint(1.5, 0.1), 0x01020304u));
    struct Case
    {
        std::size_t nLeft;
        double y;
        std::uint32_t nID;
    };
    const Case cases[] = {
        {10, spliced(-1.0, 0.1, 2), 0xAAAAAAAAu},
        {16, 0.1, 0xAAAAAAAAu},
        {18, 0.1, 0xAAAA0304u},
    };
    for (const auto& c : cases) {
        imemstream in(out.data(), c.nLeft);
        CDPointID point(CDPoint(-1.0, -1.0), 0xAAAAAAAAu);
        ReadCDPointID(in, point);
        EXPECT_TRUE(in.fail()) << c.nLeft;
        EXPECT_EQ(point.point.x, 1.5) << c.nLeft;
        EXPECT_EQ(bits(point.point.y), bits(c.y)) << c.nLeft;
        EXPECT_EQ(point.id, c.nID) << c.nLeft;
    }
}

TEST(PointStream, TruncatedListsFailAndComeBackEmpty)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"count cut", hex("0300")},
        {"point cut", hex("03000000"
                          "000000000000f03f"
                          "0000000000000000"
                          "000000000000f03f")},
        {"huge count", hex("ffffffff"
                           "000000000000f03f"
                           "0000000000000000")},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        imemstream in(c.bytes);
        std::vector<CDPoint> list = {{1, 1}};
        ReadCDPointList(in, list);
        EXPECT_TRUE(in.fail()) << c.name;
        EXPECT_TRUE(list.empty()) << c.name;
        // Nothing is reserved beyond what the data could hold.
        EXPECT_LE(list.capacity(), std::size_t(c.bytes.size()) / 16 + 1) << c.name;

        imemstream inID(c.bytes);
        std::vector<CDPointID> listID = {CDPointID()};
        ReadCDPointIDList(inID, listID);
        EXPECT_TRUE(inID.fail()) << c.name;
        EXPECT_TRUE(listID.empty()) << c.name;
        EXPECT_LE(listID.capacity(), std::size_t(c.bytes.size()) / 20 + 1) << c.name;
    }
}

TEST(PointStream, RandomAndTruncatedInputNeverCrashes)
{
    std::mt19937 rng(2718);
    for (int nRound = 0; nRound < 400; ++nRound) {
        QByteArray bytes(int(rng() % 96), Qt::Uninitialized);
        for (auto& b : bytes)
            b = char(rng());
        imemstream in(bytes);
        CDPoint point;
        CDPointID pointID;
        std::vector<CDPoint> points;
        std::vector<CDPointID> pointIDs;
        ReadCDPointList(in, points);
        ReadCDPoint(in, point);
        ReadCDPointIDList(in, pointIDs);
        ReadCDPointID(in, pointID);
        EXPECT_LE(in.tellg(), in.size());
        EXPECT_LE(points.size() * 16, std::size_t(bytes.size()));
        EXPECT_LE(pointIDs.size() * 20, std::size_t(bytes.size()));
    }
}

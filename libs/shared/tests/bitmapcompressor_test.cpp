#include "libs/shared/bitmapcompressor.h"

#include "platform/core/littleendian.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

namespace {

QImage makeImage(int nWidth, int nHeight, const std::function<QRgb(int, int)>& colour)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            image.setPixel(x, y, colour(x, y));
    return image;
}

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

std::uint32_t field32(const QByteArray& bytes, int nOffset)
{
    return VXBytes::loadLE<std::uint32_t>(
        reinterpret_cast<const unsigned char*>(bytes.constData()) + nOffset);
}

std::uint16_t field16(const QByteArray& bytes, int nOffset)
{
    return VXBytes::loadLE<std::uint16_t>(
        reinterpret_cast<const unsigned char*>(bytes.constData()) + nOffset);
}

TEST(CBitmapCompressorTest, StoredBitmapIsRle8PackedDibThatRestoresExactly)
{
    QRandomGenerator rng(7);
    const QRgb palette[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 10, 10),
                            qRgb(0, 128, 255)};
    struct Case
    {
        const char* name;
        QImage image;
    };
    const Case cases[] = {
        {"solid 32x32", makeImage(32, 32, [](int, int) { return qRgb(10, 20, 30); })},
        {"noise 31x17", makeImage(31, 17, [&](int, int) { return palette[rng.bounded(4)]; })},
        {"long runs 600x3", makeImage(600, 3, [&](int x, int) { return palette[(x / 290) % 4]; })},
        {"alternating 1x5", makeImage(1, 5, [&](int, int y) { return palette[y % 2]; })},
        {"mixed 33x9",
         makeImage(33, 9, [&](int x, int y) { return x < 10 ? palette[y % 4] : palette[x % 3]; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBitmapCompressor holder;
        ASSERT_TRUE(holder.StoreBitmap(c.image));
        const QByteArray dib(reinterpret_cast<const char*>(holder.GetDIBits()), holder.GetSize());
        EXPECT_EQ(field32(dib, 0), 40u);
        EXPECT_EQ(field16(dib, 14), 8u);
        EXPECT_EQ(field32(dib, 16), CBitmapCompressor::BI_RLE8);
        EXPECT_EQ(field32(dib, 20), std::uint32_t(dib.size() - 1064));
        // Decoded by Qt's own reader, independent of our encoder.
        EXPECT_TRUE(samePixels(holder.RestoreBitmap(), c.image));
    }
}

TEST(CBitmapCompressorTest, EmptyHolderGivesNullOrPlaceholder)
{
    CBitmapCompressor holder;
    const std::uint8_t bytes[] = {1, 2, 3};
    holder.SetDIBits(bytes, 3);
    EXPECT_EQ(holder.GetSize(), 3u);
    holder.SetDIBits(bytes, 0);
    EXPECT_EQ(holder.GetSize(), 0u);
    EXPECT_EQ(holder.GetDIBits(), nullptr);
    EXPECT_TRUE(holder.RestoreBitmap().isNull());

    const QImage small = holder.RestoreBitmap(32, 32);
    ASSERT_EQ(small.size(), QSize(32, 32));
    EXPECT_EQ(small.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);

    // The notice is centred: its dark pixels spread evenly about the middle.
    const QImage wide = holder.RestoreBitmap(400, 60);
    int nLeft = 400, nRight = -1, nTop = 60, nBottom = -1;
    for (int y = 0; y < wide.height(); ++y)
        for (int x = 0; x < wide.width(); ++x)
            if (qGray(wide.pixel(x, y)) < 128) {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x);
                nTop = std::min(nTop, y);
                nBottom = std::max(nBottom, y);
            }
    ASSERT_GE(nRight, 0) << "no text drawn";
    EXPECT_NEAR(nLeft + nRight, 400, 8);
    EXPECT_NEAR(nTop + nBottom, 60, 12);
}

TEST(CBitmapCompressorTest, BitfieldsAndUnknownDepthsAreRefused)
{
    const QImage image = makeImage(4, 4, [](int, int) { return qRgb(1, 2, 3); });
    EXPECT_TRUE(CBitmapCompressor::DDBToDIB(image, CBitmapCompressor::BI_BITFIELDS, 32).isEmpty());
    EXPECT_TRUE(CBitmapCompressor::DDBToDIB(image, CBitmapCompressor::BI_RLE8, 24).isEmpty());
    EXPECT_TRUE(CBitmapCompressor::DDBToDIB(QImage(), CBitmapCompressor::BI_RGB, 24).isEmpty());
}

TEST(CBitmapCompressorTest, WrittenFileLoadsBackAsTheSameDib)
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("icon.bmp");
    const QImage image = makeImage(32, 32, [](int x, int y) { return qRgb(x * 8, y * 8, 0); });
    const QByteArray dib = CBitmapCompressor::DDBToDIB(image, CBitmapCompressor::BI_RGB, 8);
    ASSERT_EQ(CBitmapCompressor::WriteDIB(sPath, dib, 8), 1);
    EXPECT_EQ(QFileInfo(sPath).size(), 2102);

    CBitmapCompressor holder;
    ASSERT_EQ(holder.LoadBMP(sPath), 1);
    EXPECT_EQ(holder.GetSize(), 2088u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(holder.GetDIBits()), holder.GetSize()), dib);
    EXPECT_TRUE(samePixels(QImage(sPath), holder.RestoreBitmap()));
}

TEST(CBitmapCompressorTest, WriteDibPixelOffsetFollowsTheDepthArgument)
{
    QTemporaryDir dir;
    const QImage image = makeImage(8, 8, [](int x, int) { return qRgb(x, x, x); });
    struct Case
    {
        std::uint16_t nDibBits;
        int nArgument;
        std::uint32_t nOffset;
    };
    const Case cases[] = {{8, 8, 1078}, {8, 24, 54}, {24, 24, 54}};
    for (const Case& c : cases) {
        const QString sPath = dir.filePath(QString("f%1_%2.bmp").arg(c.nDibBits).arg(c.nArgument));
        const QByteArray dib =
            CBitmapCompressor::DDBToDIB(image, CBitmapCompressor::BI_RGB, c.nDibBits);
        ASSERT_EQ(CBitmapCompressor::WriteDIB(sPath, dib, c.nArgument), 1);
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.left(2), "BM");
        EXPECT_EQ(field32(bytes, 2), std::uint32_t(bytes.size()));
        EXPECT_EQ(field32(bytes, 10), c.nOffset) << c.nDibBits << "/" << c.nArgument;
    }
    EXPECT_EQ(CBitmapCompressor::WriteDIB(dir.filePath("none.bmp"), QByteArray(), 8), 0);
    EXPECT_EQ(CBitmapCompressor::WriteDIB(dir.filePath("no/such/dir.bmp"),
                                          CBitmapCompressor::DDBToDIB(image, 0, 24), 24),
              0);
}

TEST(CBitmapCompressorTest, LoadBmpRefusesBadFilesAndKeepsPreviousBytes)
{
    QTemporaryDir dir;
    const QImage image = makeImage(16, 16, [](int x, int y) { return qRgb(x, y, 9); });
    const QString sGood = dir.filePath("good.bmp");
    ASSERT_EQ(CBitmapCompressor::WriteDIB(
                  sGood, CBitmapCompressor::DDBToDIB(image, CBitmapCompressor::BI_RGB, 24), 24),
              1);
    QFile good(sGood);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();

    struct Case
    {
        const char* name;
        QByteArray content;
    };
    QByteArray wrongSignature = bytes;
    wrongSignature[0] = 'X';
    const Case cases[] = {
        {"wrong signature", wrongSignature},
        {"shorter than the file header", bytes.left(10)},
        {"pixels cut off", bytes.left(bytes.size() - 5)},
    };
    CBitmapCompressor holder;
    const std::uint8_t previous[] = {9, 8, 7};
    holder.SetDIBits(previous, 3);
    for (const Case& c : cases) {
        const QString sPath = dir.filePath("bad.bmp");
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        EXPECT_EQ(holder.LoadBMP(sPath), 0) << c.name;
        ASSERT_EQ(holder.GetSize(), 3u) << c.name;
        EXPECT_EQ(holder.GetDIBits()[0], 9) << c.name;
    }
    EXPECT_EQ(holder.LoadBMP(dir.filePath("missing.bmp")), 0);
}

// Every header field is checked against the bytes that follow it.
TEST(CBitmapCompressorTest, ForgedHeadersAreNotDecoded)
{
    const QImage image = makeImage(8, 8, [](int x, int y) { return qRgb(x * 30, y * 30, 0); });
    const QByteArray rgb8 = CBitmapCompressor::DDBToDIB(image, CBitmapCompressor::BI_RGB, 8);
    const QByteArray rle8 = CBitmapCompressor::DDBToDIB(image, CBitmapCompressor::BI_RLE8, 8);
    ASSERT_FALSE(CBitmapCompressor::DIBToDDB(rgb8).isNull());
    ASSERT_FALSE(CBitmapCompressor::DIBToDDB(rle8).isNull());

    auto with = [](QByteArray dib, int nOffset, std::uint32_t nValue, int nBytes) {
        auto* p = reinterpret_cast<unsigned char*>(dib.data()) + nOffset;
        if (nBytes == 2)
            VXBytes::storeLE<std::uint16_t>(std::uint16_t(nValue), p);
        else
            VXBytes::storeLE<std::uint32_t>(nValue, p);
        return dib;
    };
    struct Case
    {
        const char* name;
        QByteArray dib;
    };
    const Case cases[] = {
        {"header size beyond the data", with(rgb8, 0, 5000, 4)},
        {"header size too small", with(rgb8, 0, 12, 4)},
        {"zero width", with(rgb8, 4, 0, 4)},
        {"zero height", with(rgb8, 8, 0, 4)},
        {"huge area", with(with(rgb8, 4, 100000, 4), 8, 100000, 4)},
        {"two planes", with(rgb8, 12, 2, 2)},
        {"seven bits", with(rgb8, 14, 7, 2)},
        {"unknown compression", with(rgb8, 16, 9, 4)},
        {"RLE8 at 24 bits", with(rle8, 14, 24, 2)},
        {"more colours than the depth has", with(rgb8, 32, 300, 4)},
        {"wider than the pixels", with(rgb8, 4, 64, 4)},
        {"RLE image size beyond the data", with(rle8, 20, 100000, 4)},
        {"pixels cut off", rgb8.left(rgb8.size() - 1)},
        {"colour table cut off", rgb8.left(600)},
        {"header cut off", rgb8.left(39)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(CBitmapCompressor::DIBToDDB(c.dib).isNull()) << c.name;
}

} // namespace

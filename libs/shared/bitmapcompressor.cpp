#include "libs/shared/bitmapcompressor.h"

#include "platform/core/littleendian.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

#include <cstring>
#include <limits>
#include <optional>

namespace {

constexpr std::uint16_t kBitmapSignature = 0x4D42; // "BM"
// Far above any icon or picture of the database; keeps a forged header from costing memory.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 26;

struct SInfoHeader
{
    std::uint32_t nSize = 0;
    std::int32_t nWidth = 0;
    std::int32_t nHeight = 0;
    std::uint16_t nPlanes = 0;
    std::uint16_t nBitCount = 0;
    std::uint32_t nCompression = 0;
    std::uint32_t nSizeImage = 0;
    std::uint32_t nClrUsed = 0;
};

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

SInfoHeader readHeader(const QByteArray& dib)
{
    const unsigned char* p = bytesOf(dib);
    SInfoHeader h;
    h.nSize = VXBytes::loadLE<std::uint32_t>(p);
    h.nWidth = VXBytes::loadLE<std::int32_t>(p + 4);
    h.nHeight = VXBytes::loadLE<std::int32_t>(p + 8);
    h.nPlanes = VXBytes::loadLE<std::uint16_t>(p + 12);
    h.nBitCount = VXBytes::loadLE<std::uint16_t>(p + 14);
    h.nCompression = VXBytes::loadLE<std::uint32_t>(p + 16);
    h.nSizeImage = VXBytes::loadLE<std::uint32_t>(p + 20);
    h.nClrUsed = VXBytes::loadLE<std::uint32_t>(p + 32);
    return h;
}

std::int64_t rowBytes(std::int64_t nWidth, int nBitCount)
{
    return ((nWidth * nBitCount + 31) / 32) * 4;
}

// Offset of the pixels from the start of the packed DIB when every header field agrees with the
// bytes that are there; nothing otherwise.
std::optional<std::int64_t> checkedPixelOffset(const QByteArray& dib)
{
    if (dib.size() < CBitmapCompressor::INFO_HEADER_SIZE)
        return std::nullopt;
    const SInfoHeader h = readHeader(dib);
    if (h.nSize < std::uint32_t(CBitmapCompressor::INFO_HEADER_SIZE) ||
        h.nSize > std::uint32_t(dib.size()))
        return std::nullopt;
    if (h.nWidth <= 0 || h.nHeight == 0 || h.nHeight == std::numeric_limits<std::int32_t>::min() ||
        h.nPlanes != 1)
        return std::nullopt;
    const std::int64_t nRows = h.nHeight < 0 ? -std::int64_t(h.nHeight) : h.nHeight;
    if (std::int64_t(h.nWidth) * nRows > kMaxPixels)
        return std::nullopt;
    const int bpp = h.nBitCount;
    switch (h.nCompression) {
    case CBitmapCompressor::BI_RGB:
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
            return std::nullopt;
        break;
    case CBitmapCompressor::BI_RLE8:
        if (bpp != 8 || h.nHeight < 0)
            return std::nullopt;
        break;
    case CBitmapCompressor::BI_RLE4:
        if (bpp != 4 || h.nHeight < 0)
            return std::nullopt;
        break;
    case CBitmapCompressor::BI_BITFIELDS:
        if (bpp != 16 && bpp != 32)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    std::int64_t nColours = 0;
    if (bpp <= 8) {
        const std::int64_t nMax = std::int64_t(1) << bpp;
        if (h.nClrUsed > nMax)
            return std::nullopt;
        nColours = h.nClrUsed ? h.nClrUsed : nMax;
    } else {
        if (h.nClrUsed > 256)
            return std::nullopt;
        nColours = h.nClrUsed;
    }
    std::int64_t nOffset = h.nSize + 4 * nColours;
    if (h.nCompression == CBitmapCompressor::BI_BITFIELDS && h.nSize == 40)
        nOffset += 12; // the three colour masks follow a short header
    if (nOffset >= dib.size())
        return std::nullopt;
    const std::int64_t nLeft = dib.size() - nOffset;
    if (h.nCompression == CBitmapCompressor::BI_RGB ||
        h.nCompression == CBitmapCompressor::BI_BITFIELDS) {
        if (rowBytes(h.nWidth, bpp) * nRows > nLeft)
            return std::nullopt;
    } else if (h.nSizeImage > nLeft) {
        return std::nullopt;
    }
    return nOffset;
}

QByteArray fileHeader(std::uint32_t nFileSize, std::uint32_t nPixelOffset)
{
    QByteArray header(CBitmapCompressor::FILE_HEADER_SIZE, '\0');
    auto* p = reinterpret_cast<unsigned char*>(header.data());
    VXBytes::storeLE<std::uint16_t>(kBitmapSignature, p);
    VXBytes::storeLE<std::uint32_t>(nFileSize, p + 2);
    VXBytes::storeLE<std::uint32_t>(nPixelOffset, p + 10);
    return header;
}

// Run-length encoding of one row of 8-bit pixels: encoded runs, absolute runs of three or more
// literal pixels padded to a word, and the end-of-line mark.
void encodeRle8Row(const uchar* pRow, int nWidth, QByteArray& out)
{
    int i = 0;
    while (i < nWidth) {
        int nRun = 1;
        while (i + nRun < nWidth && nRun < 255 && pRow[i + nRun] == pRow[i])
            ++nRun;
        if (nRun >= 2) {
            out.append(char(nRun)).append(char(pRow[i]));
            i += nRun;
            continue;
        }
        // Collect literals up to the next pair of equal pixels.
        int nLit = 1;
        while (i + nLit < nWidth && nLit < 255 &&
               !(i + nLit + 1 < nWidth && pRow[i + nLit] == pRow[i + nLit + 1]))
            ++nLit;
        if (nLit < 3) {
            for (int k = 0; k < nLit; ++k)
                out.append(char(1)).append(char(pRow[i + k]));
        } else {
            out.append(char(0)).append(char(nLit));
            out.append(reinterpret_cast<const char*>(pRow + i), nLit);
            if (nLit % 2)
                out.append(char(0));
        }
        i += nLit;
    }
    out.append(char(0)).append(char(0));
}

} // namespace

const std::uint8_t* CBitmapCompressor::GetDIBits() const
{
    return m_dib.isEmpty() ? nullptr : reinterpret_cast<const std::uint8_t*>(m_dib.constData());
}

std::uint32_t CBitmapCompressor::GetSize() const
{
    return std::uint32_t(m_dib.size());
}

bool CBitmapCompressor::SetDIBits(const std::uint8_t* pBits, std::uint32_t nSize)
{
    if (!pBits || nSize == 0)
        m_dib.clear();
    else
        m_dib = QByteArray(reinterpret_cast<const char*>(pBits), qsizetype(nSize));
    return true;
}

bool CBitmapCompressor::StoreBitmap(const QImage& bitmap)
{
    m_dib = DDBToDIB(bitmap, BI_RLE8, 8);
    return !m_dib.isEmpty();
}

QImage CBitmapCompressor::RestoreBitmap() const
{
    if (m_dib.isEmpty())
        return {};
    return DIBToDDB(m_dib);
}

QImage CBitmapCompressor::RestoreBitmap(int nWidth, int nHeight) const
{
    QImage image = RestoreBitmap();
    if (!image.isNull() || nWidth <= 0 || nHeight <= 0)
        return image;
    QImage placeholder(nWidth, nHeight, QImage::Format_RGB32);
    placeholder.fill(Qt::white);
    QPainter painter(&placeholder);
    const QString sText = QStringLiteral("Изображение недоступно");
    const QFontMetrics metrics(painter.font());
    const int nTextWidth = metrics.horizontalAdvance(sText);
    const int nTextHeight = metrics.height();
    painter.setPen(Qt::black);
    painter.drawText(
        QRect((nWidth - nTextWidth) / 2, (nHeight - nTextHeight) / 2, nTextWidth, nTextHeight),
        Qt::AlignLeft | Qt::AlignTop, sText);
    return placeholder;
}

QByteArray CBitmapCompressor::DDBToDIB(const QImage& bitmap, std::uint32_t nCompression,
                                       std::uint16_t nBitsPerPixel)
{
    if (bitmap.isNull() || nCompression == BI_BITFIELDS)
        return {};
    const bool bRle = nCompression == BI_RLE8 && nBitsPerPixel == 8;
    const bool bRgb = nCompression == BI_RGB &&
                      (nBitsPerPixel == 8 || nBitsPerPixel == 24 || nBitsPerPixel == 32);
    if (!bRle && !bRgb)
        return {};
    const int nWidth = bitmap.width();
    const int nHeight = bitmap.height();
    const int nColours = nBitsPerPixel <= 8 ? 1 << nBitsPerPixel : 0;

    QImage source;
    if (nBitsPerPixel == 8)
        source =
            bitmap.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    else
        source = bitmap.convertToFormat(QImage::Format_RGB32);
    if (source.isNull())
        return {};

    QByteArray pixels;
    const qsizetype nRowBytes = rowBytes(nWidth, nBitsPerPixel);
    for (int y = nHeight - 1; y >= 0; --y) { // bottom-up rows
        const uchar* pLine = source.constScanLine(y);
        if (bRle) {
            encodeRle8Row(pLine, nWidth, pixels);
            continue;
        }
        QByteArray row(nRowBytes, '\0');
        auto* pOut = reinterpret_cast<unsigned char*>(row.data());
        if (nBitsPerPixel == 8) {
            std::memcpy(pOut, pLine, size_t(nWidth));
        } else {
            const auto* pRgb = reinterpret_cast<const QRgb*>(pLine);
            const int nStep = nBitsPerPixel / 8;
            for (int x = 0; x < nWidth; ++x) {
                pOut[x * nStep] = uchar(qBlue(pRgb[x]));
                pOut[x * nStep + 1] = uchar(qGreen(pRgb[x]));
                pOut[x * nStep + 2] = uchar(qRed(pRgb[x]));
            }
        }
        pixels += row;
    }
    if (bRle) {
        pixels.chop(2); // the last end-of-line becomes the end-of-bitmap mark
        pixels.append(char(0)).append(char(1));
    }

    QByteArray dib(INFO_HEADER_SIZE + 4 * nColours, '\0');
    auto* p = reinterpret_cast<unsigned char*>(dib.data());
    VXBytes::storeLE<std::uint32_t>(INFO_HEADER_SIZE, p);
    VXBytes::storeLE<std::int32_t>(nWidth, p + 4);
    VXBytes::storeLE<std::int32_t>(nHeight, p + 8);
    VXBytes::storeLE<std::uint16_t>(1, p + 12);
    VXBytes::storeLE<std::uint16_t>(nBitsPerPixel, p + 14);
    VXBytes::storeLE<std::uint32_t>(nCompression, p + 16);
    VXBytes::storeLE<std::uint32_t>(std::uint32_t(pixels.size()), p + 20);
    if (nColours) {
        const QList<QRgb> table = source.colorTable();
        for (int i = 0; i < nColours && i < table.size(); ++i) {
            unsigned char* pEntry = p + INFO_HEADER_SIZE + 4 * i;
            pEntry[0] = uchar(qBlue(table[i]));
            pEntry[1] = uchar(qGreen(table[i]));
            pEntry[2] = uchar(qRed(table[i]));
        }
    }
    return dib + pixels;
}

QImage CBitmapCompressor::DIBToDDB(const QByteArray& dib)
{
    const std::optional<std::int64_t> nOffset = checkedPixelOffset(dib);
    if (!nOffset)
        return {};
    // Qt's reader decodes every depth and compression once it sees a whole file.
    const QByteArray file = fileHeader(std::uint32_t(FILE_HEADER_SIZE + dib.size()),
                                       std::uint32_t(FILE_HEADER_SIZE + *nOffset)) +
                            dib;
    return QImage::fromData(file, "BMP");
}

int CBitmapCompressor::LoadBMP(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = file.readAll();
    if (data.size() < FILE_HEADER_SIZE || file.error() != QFileDevice::NoError)
        return 0;
    if (VXBytes::loadLE<std::uint16_t>(bytesOf(data)) != kBitmapSignature)
        return 0;
    const QByteArray dib = data.mid(FILE_HEADER_SIZE);
    if (!checkedPixelOffset(dib))
        return 0;
    m_dib = dib;
    return 1;
}

int CBitmapCompressor::WriteDIB(const QString& sPath, const QByteArray& dib, int nBitsPerPixel)
{
    if (dib.size() < INFO_HEADER_SIZE)
        return 0;
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    const SInfoHeader h = readHeader(dib);
    const std::uint32_t nColours = nBitsPerPixel <= 8 && h.nBitCount <= 8 ? 1u << h.nBitCount : 0u;
    const QByteArray header = fileHeader(std::uint32_t(FILE_HEADER_SIZE + dib.size()),
                                         FILE_HEADER_SIZE + h.nSize + 4 * nColours);
    if (file.write(header) != header.size() || file.write(dib) != dib.size())
        return 0;
    return file.flush() ? 1 : 0;
}

#pragma once

// One bitmap held as a packed device-independent bitmap: a 40-byte info header, the colour table
// and the pixels. This is the form in which symbol icons are stored in the component database,
// so the bytes are kept exactly as written.

#include "VX_Shared_export.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

class VX_SHARED_EXPORT CBitmapCompressor
{
public:
    // Compression codes of the info header.
    static constexpr std::uint32_t BI_RGB = 0;
    static constexpr std::uint32_t BI_RLE8 = 1;
    static constexpr std::uint32_t BI_RLE4 = 2;
    static constexpr std::uint32_t BI_BITFIELDS = 3;
    static constexpr int INFO_HEADER_SIZE = 40;
    static constexpr int FILE_HEADER_SIZE = 14;

    CBitmapCompressor() = default;
    CBitmapCompressor(const CBitmapCompressor&) = default;
    CBitmapCompressor& operator=(const CBitmapCompressor&) = default;
    virtual ~CBitmapCompressor() = default;

    // Null when empty.
    const std::uint8_t* GetDIBits() const;
    std::uint32_t GetSize() const;

    // A copy of the bytes; a count of 0 empties the holder.
    bool SetDIBits(const std::uint8_t* pBits, std::uint32_t nSize);
    // Re-encodes the bitmap as 8 bits per pixel, run-length encoded. On failure the holder is
    // left empty.
    bool StoreBitmap(const QImage& bitmap);
    // Null when the holder is empty or its bytes are not a bitmap.
    QImage RestoreBitmap() const;
    // As above, but a white placeholder with a centred notice instead of a null image.
    QImage RestoreBitmap(int nWidth, int nHeight) const;

    // Empty on a compression or depth that cannot be encoded (BI_BITFIELDS always).
    static QByteArray DDBToDIB(const QImage& bitmap, std::uint32_t nCompression,
                               std::uint16_t nBitsPerPixel);
    // Null for bytes whose header does not match what they hold.
    static QImage DIBToDDB(const QByteArray& dib);

    // 1 when the .bmp file was read into the holder; 0 leaves the holder as it was.
    int LoadBMP(const QString& sPath);
    // Writes a packed DIB as a .bmp file; 1 on success.
    static int WriteDIB(const QString& sPath, const QByteArray& dib, int nBitsPerPixel);

private:
    QByteArray m_dib;
};

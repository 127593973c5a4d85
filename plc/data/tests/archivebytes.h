#pragma once

// PLC archives written to and read from real files, and the bytes that records are expected to
// take in them.

#include "libs/base/vg2archive.h"
#include "libs/base/vg2filestream.h"
#include "platform/core/cp1251.h"
#include "platform/core/littleendian.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace ArchiveBytes {

constexpr int kHeaderSize = 281;

inline QByteArray i32(std::int32_t nValue)
{
    QByteArray bytes(4, '\0');
    VXBytes::storeLE(nValue, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

inline QByteArray u32(std::uint32_t nValue)
{
    return i32(static_cast<std::int32_t>(nValue));
}

inline QByteArray flag(bool bValue)
{
    return QByteArray(1, bValue ? '\1' : '\0');
}

// A string: its length, then each code-page byte sign-extended to 32 bits.
inline QByteArray str(const QString& sText)
{
    QByteArray bytes = i32(std::int32_t(sText.size()));
    for (const char ch : VXText::toCp1251(sText))
        bytes += i32(static_cast<signed char>(ch));
    return bytes;
}

inline QByteArray header(std::uint32_t nVersion)
{
    return str(QStringLiteral("VG2")) + QByteArray(256, '\0') + flag(false) + i32(0) +
           u32(nVersion);
}

} // namespace ArchiveBytes

class ArchiveTest : public ::testing::Test
{
protected:
    QString path(const QString& sName) const { return m_dir.filePath(sName); }

    // The bytes that fill writes after the header of an archive of version 10; empty when the
    // writing failed (fill's answer is in *pOk when given).
    QByteArray save(const std::function<bool(Cvg2Archive&)>& fill, bool* pOk = nullptr)
    {
        const QString sPath = path(QStringLiteral("out.vg2"));
        Cvg2FileStream stream;
        EXPECT_TRUE(stream.Open(sPath, false));
        bool bOk = false;
        {
            Cvg2Archive archive;
            std::uint32_t nVersion = 10;
            EXPECT_TRUE(archive.Open(&stream, &nVersion));
            bOk = fill(archive);
            EXPECT_TRUE(archive.Close());
        }
        if (pOk)
            *pOk = bOk;
        QFile file(sPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().mid(ArchiveBytes::kHeaderSize);
    }

    // Reads body from an archive of the version (from a file of the given name) with read.
    bool load(const QByteArray& body, const std::function<bool(Cvg2Archive&)>& read,
              std::uint32_t nVersion = 10, const QString& sName = QStringLiteral("in.vg2"))
    {
        QFile file(path(sName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ArchiveBytes::header(nVersion) + body);
        file.close();
        Cvg2FileStream stream;
        EXPECT_TRUE(stream.Open(file.fileName(), true));
        Cvg2Archive archive;
        std::uint32_t nRead = 0;
        EXPECT_TRUE(archive.Open(&stream, &nRead));
        return read(archive);
    }

    template <class T>
    QByteArray bytesOf(T& record)
    {
        bool bOk = false;
        const QByteArray bytes =
            save([&record](Cvg2Archive& ar) { return record.Serialize(ar); }, &bOk);
        EXPECT_TRUE(bOk);
        return bytes;
    }

    // A record read from body in an archive of the version.
    template <class T>
    bool read(T& record, const QByteArray& body, std::uint32_t nVersion = 10)
    {
        return load(
            body, [&record](Cvg2Archive& ar) { return record.Serialize(ar); }, nVersion);
    }

    // Written and read back into a fresh record.
    template <class T>
    T roundTrip(T& record)
    {
        T copy;
        EXPECT_TRUE(read(copy, bytesOf(record)));
        return copy;
    }

private:
    QTemporaryDir m_dir;
};

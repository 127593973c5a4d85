#pragma once

// Archives written to and read from real files in a temporary folder.

#include "libs/base/vg2archive.h"
#include "libs/base/vg2filestream.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class ArchiveFiles : public ::testing::Test
{
protected:
    QString path(const QString& sName) const { return m_dir.filePath(sName); }

    QString put(const QByteArray& bytes, const QString& sName = QStringLiteral("in.vg2")) const
    {
        QFile file(path(sName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray get(const QString& sPath)
    {
        QFile file(sPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Saves an archive of the given version with what fill writes and returns its bytes.
    QByteArray save(const std::function<void(Cvg2Archive&)>& fill, std::uint32_t nVersion = 10)
    {
        const QString sPath = path(QStringLiteral("out.vg2"));
        Cvg2FileStream stream;
        EXPECT_TRUE(stream.Open(sPath, false));
        {
            Cvg2Archive archive;
            EXPECT_TRUE(archive.Open(&stream, &nVersion));
            fill(archive);
            EXPECT_TRUE(archive.Close());
        }
        return get(sPath);
    }

    // Opens an archive on the bytes; read runs only when the header was accepted.
    bool load(const QByteArray& bytes, const std::function<void(Cvg2Archive&)>& read)
    {
        Cvg2FileStream stream;
        EXPECT_TRUE(stream.Open(put(bytes), true));
        Cvg2Archive archive;
        std::uint32_t nVersion = 0;
        if (!archive.Open(&stream, &nVersion))
            return false;
        read(archive);
        return true;
    }

    // The header of an empty archive of version 10.
    static QByteArray header()
    {
        return QByteArray::fromHex("03000000560000004700000032000000") + QByteArray(256, '\0') +
               QByteArray::fromHex("00"
                                   "00000000"
                                   "0a000000");
    }

private:
    QTemporaryDir m_dir;
};

#pragma once

// Files of the report library's tests: fixtures in tests/data, the shipped data model, and
// scratch files in a temporary folder.

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace VXReportTest {

inline QString DataPath(const QString& name)
{
    return QStringLiteral(VX_REPORT_TEST_DATA) + u'/' + name;
}

inline QString ModelPath()
{
    return QStringLiteral(VX_REPORT_MODEL_FILE);
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The form's "date" records the moment of saving; comparisons put a fixed text in its place.
inline QByteArray WithoutDate(QByteArray xml)
{
    static const QRegularExpression date(QStringLiteral(R"((<vxreportform[^>]* date=")[^"]*")"));
    return QString::fromUtf8(xml).replace(date, QStringLiteral(R"(\1SAVED")")).toUtf8();
}

class CScratch
{
public:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Path(name);
        WriteAll(path, bytes);
        return path;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace VXReportTest

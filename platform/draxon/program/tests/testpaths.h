#pragma once

#include <QCoreApplication>
#include <QString>

// The host program and the test library are built beside the tests.
inline QString BinaryPath(const QString& sName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + sName;
}

inline QString TestLibraryPath()
{
    return BinaryPath(QStringLiteral("libdraxontestlib.so"));
}

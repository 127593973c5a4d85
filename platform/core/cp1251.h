#pragma once

// The single-byte Windows-1251 code page of every stored text. Bytes 0x00-0x7F are ASCII;
// a character outside the code page is stored as '?'.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace VXText {

// One byte for one UTF-16 code unit; '?' when the character has no byte in the code page.
char toCp1251(QChar ch);
QChar fromCp1251(char byte);

QByteArray toCp1251(const QString& text);
QString fromCp1251(QByteArrayView bytes);

// Three-way comparison of two texts by their bytes in the code page, without converting them.
int compareCp1251(QStringView a, QStringView b);

} // namespace VXText

#include "main/entry/streams/streamvalues.h"

#include "platform/core/cp1251.h"

#include <array>

namespace {

std::array<unsigned char, 16> guidBytes(const QUuid& g)
{
    std::array<unsigned char, 16> b{};
    VXBytes::storeLE(std::uint32_t(g.data1), b.data());
    VXBytes::storeLE(std::uint16_t(g.data2), b.data() + 4);
    VXBytes::storeLE(std::uint16_t(g.data3), b.data() + 6);
    for (int i = 0; i < 8; ++i)
        b[8 + i] = g.data4[i];
    return b;
}

} // namespace

omemstream& WriteValue(omemstream& s, const QDateTime& value)
{
    const std::int64_t nSeconds = value.isValid() ? value.toSecsSinceEpoch() : 0;
    return WriteValue(s, nSeconds);
}

imemstream& ReadValue(imemstream& s, QDateTime& value)
{
    std::int64_t nSeconds = value.isValid() ? value.toSecsSinceEpoch() : 0;
    const std::size_t nBefore = s.tellg();
    ReadValue(s, nSeconds);
    if (s.tellg() != nBefore)
        value = QDateTime::fromSecsSinceEpoch(nSeconds, Qt::UTC);
    return s;
}

omemstream& WriteValue(omemstream& s, const QUuid& value)
{
    const auto b = guidBytes(value);
    s.write(b.data(), b.size());
    return s;
}

imemstream& ReadValue(imemstream& s, QUuid& value)
{
    auto b = guidBytes(value);
    if (s.read(b.data(), b.size()) == 0)
        return s;
    value.data1 = VXBytes::loadLE<std::uint32_t>(b.data());
    value.data2 = VXBytes::loadLE<std::uint16_t>(b.data() + 4);
    value.data3 = VXBytes::loadLE<std::uint16_t>(b.data() + 6);
    for (int i = 0; i < 8; ++i)
        value.data4[i] = b[8 + i];
    return s;
}

omemstream& WriteString(omemstream& s, const QString& text)
{
    QByteArray bytes = VXText::toCp1251(text);
    const qsizetype nNul = bytes.indexOf('\0');
    if (nNul >= 0)
        bytes.truncate(nNul);
    s.write(bytes.constData(), std::size_t(bytes.size()) + 1); // QByteArray keeps a trailing 0
    return s;
}

imemstream& ReadString(imemstream& s, QString& text)
{
    const QByteArrayView bytes = s.readUntil('\0');
    if (bytes.isEmpty()) {
        text.clear();
        return s;
    }
    // Most stored texts repeat what the target holds already (font names, defaults): those
    // are kept without a new string.
    const auto same = [&, held = QStringView(text)] {
        if (held.size() != bytes.size())
            return false;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (held[i] != VXText::fromCp1251(bytes[i]))
                return false;
        return true;
    };
    if (!same())
        text = VXText::fromCp1251(bytes);
    return s;
}

#include "libs/report/guid.h"

#include <QUuid>

#include <cstdlib>
#include <cstring>
#include <tuple>

namespace {

// One field as strtoul reads it in base 16, cut to the field's width by the caller.
unsigned long hexField(const QString& text, qsizetype nPos, qsizetype nLength)
{
    const QByteArray bytes = text.mid(nPos, nLength).toLatin1();
    return std::strtoul(bytes.constData(), nullptr, 16);
}

} // namespace

CGUID::CGUID(const char* text) : m_Guid(Parse(QString::fromLatin1(text ? text : ""))) {}

CGUID::CGUID(const QString& text) : m_Guid(Parse(text)) {}

CGUID::~CGUID() = default;

bool CGUID::IsEmpty() const
{
    return *this == CGUID();
}

bool CGUID::operator==(const CGUID& other) const
{
    return std::memcmp(&m_Guid, &other.m_Guid, sizeof(GUID)) == 0;
}

bool CGUID::operator<(const CGUID& other) const
{
    const GUID& a = m_Guid;
    const GUID& b = other.m_Guid;
    return std::tie(a.Data1, a.Data2, a.Data3, a.Data4[0], a.Data4[1], a.Data4[2], a.Data4[3],
                    a.Data4[4], a.Data4[5], a.Data4[6], a.Data4[7]) <
           std::tie(b.Data1, b.Data2, b.Data3, b.Data4[0], b.Data4[1], b.Data4[2], b.Data4[3],
                    b.Data4[4], b.Data4[5], b.Data4[6], b.Data4[7]);
}

CGUID& CGUID::operator=(const GUID& guid)
{
    m_Guid = guid;
    return *this;
}

CGUID& CGUID::operator=(const QString& text)
{
    m_Guid = Parse(text);
    return *this;
}

CGUID& CGUID::operator=(const char* text)
{
    m_Guid = Parse(QString::fromLatin1(text ? text : ""));
    return *this;
}

CGUID CGUID::GenerateGUID()
{
    const QUuid uuid = QUuid::createUuid();
    GUID guid;
    guid.Data1 = uuid.data1;
    guid.Data2 = uuid.data2;
    guid.Data3 = uuid.data3;
    std::memcpy(guid.Data4, uuid.data4, sizeof(guid.Data4));
    return CGUID(guid);
}

QString CGUID::GetStringValue32() const
{
    return GetStringValue36().remove(u'-');
}

QString CGUID::GetStringValue36() const
{
    const GUID& g = m_Guid;
    return QString::asprintf("%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", g.Data1, g.Data2,
                             g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                             g.Data4[5], g.Data4[6], g.Data4[7]);
}

QString CGUID::GetStringValue38() const
{
    return u'{' + GetStringValue36() + u'}';
}

bool CGUID::IsTextLength(const QString& text)
{
    return text.size() == 32 || text.size() == 36 || text.size() == 38;
}

CGUID::GUID CGUID::Parse(const QString& text)
{
    GUID guid;
    // Start of Data2, Data3 and of each byte of Data4, by text form.
    qsizetype nData2 = 0, nData3 = 0;
    qsizetype bytes[8] = {};
    qsizetype nShift = 0;
    if (text.size() == 32) {
        nData2 = 8;
        nData3 = 12;
        for (int i = 0; i < 8; ++i)
            bytes[i] = 16 + 2 * i;
    } else if (text.size() == 36 || text.size() == 38) {
        nShift = text.size() == 38 ? 1 : 0;
        nData2 = 9;
        nData3 = 14;
        const qsizetype dashed[8] = {19, 21, 24, 26, 28, 30, 32, 34};
        std::copy(std::begin(dashed), std::end(dashed), bytes);
    } else {
        return guid;
    }
    guid.Data1 = static_cast<std::uint32_t>(hexField(text, nShift, 8));
    guid.Data2 = static_cast<std::uint16_t>(hexField(text, nShift + nData2, 4));
    guid.Data3 = static_cast<std::uint16_t>(hexField(text, nShift + nData3, 4));
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = static_cast<std::uint8_t>(hexField(text, nShift + bytes[i], 2));
    return guid;
}

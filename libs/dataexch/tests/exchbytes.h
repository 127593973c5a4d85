#pragma once

// Builds expected exchange bytes field by field, written out independently of the archive.

#include <QByteArray>
#include <QDate>
#include <QTime>

#include <cstdint>
#include <cstring>

class CExchBytes
{
public:
    CExchBytes& i32(std::int32_t n)
    {
        const auto u = static_cast<std::uint32_t>(n);
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((u >> (8 * i)) & 0xFF));
        return *this;
    }
    CExchBytes& u8(std::uint8_t n)
    {
        m_bytes.append(char(n));
        return *this;
    }
    CExchBytes& f64(double d)
    {
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int i = 0; i < 8; ++i)
            m_bytes.append(char((u >> (8 * i)) & 0xFF));
        return *this;
    }
    // Single-byte text: each byte sign-extended to 32 bits.
    CExchBytes& str(const QByteArray& cp1251)
    {
        i32(std::int32_t(cp1251.size()));
        for (char c : cp1251)
            i32(static_cast<signed char>(c));
        return *this;
    }
    CExchBytes& date(QDate d, QTime t)
    {
        return i32(d.year())
            .i32(d.month())
            .i32(d.day())
            .i32(t.hour())
            .i32(t.minute())
            .i32(t.second());
    }
    CExchBytes& noDate()
    {
        for (int i = 0; i < 6; ++i)
            i32(-1);
        return *this;
    }
    CExchBytes& zeros(int n)
    {
        m_bytes.append(QByteArray(n, '\0'));
        return *this;
    }
    // Header with version 0.
    CExchBytes& header() { return str("EXCH").zeros(256).u8(0).i32(0).i32(0); }

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

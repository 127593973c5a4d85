#pragma once

// Identifier of a report form, with its 32-, 36- and 38-character text forms. A text of another
// length reads as the empty (all-zero) identifier.

#include "VX_Report_export.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class VX_REPORT_EXPORT CGUID
{
public:
    struct GUID
    {
        std::uint32_t Data1 = 0;
        std::uint16_t Data2 = 0;
        std::uint16_t Data3 = 0;
        std::uint8_t Data4[8] = {};
    };

    CGUID() = default;
    CGUID(const GUID& guid) : m_Guid(guid) {}
    CGUID(const CGUID& other) = default;
    explicit CGUID(const char* text);
    explicit CGUID(const QString& text);
    virtual ~CGUID();

    void Empty() { m_Guid = GUID(); }
    bool IsEmpty() const;

    bool operator==(const CGUID& other) const;
    bool operator!=(const CGUID& other) const { return !(*this == other); }
    bool operator==(const QString& text) const { return *this == CGUID(text); }
    bool operator!=(const QString& text) const { return !(*this == text); }
    bool operator==(const char* text) const { return *this == CGUID(text); }
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator<(const CGUID& other) const;

    CGUID& operator=(const CGUID& other) = default;
    CGUID& operator=(const GUID& guid);
    CGUID& operator=(const QString& text);
    CGUID& operator=(const char* text);

    static CGUID GenerateGUID();

    operator const GUID&() const { return m_Guid; }

    QString GetStringValue32() const;
    QString GetStringValue36() const;
    QString GetStringValue38() const;

    // Whether a text has one of the three lengths that a GUID text can have.
    static bool IsTextLength(const QString& text);

private:
    static GUID Parse(const QString& text);

    GUID m_Guid;
};

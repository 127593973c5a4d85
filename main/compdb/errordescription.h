#pragma once

// The problems that a long operation meets on its way, collected so that they are shown once,
// together, at its end. Most messages fill one of ten templates about nets, their routes and
// the clamps of apparatus; a "%" in a template is the place of the next given text.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class CErrorDescription
{
public:
    CErrorDescription() = default;
    virtual ~CErrorDescription() = default;

    // Appends template nNumber filled with the texts; a number outside 1..10 gives an empty
    // text but the entry is still added.
    void AddError(std::int32_t nNumber, const QStringList& texts = {});
    // Appends a free text under any code.
    void AddText(std::int32_t nCode, const QString& sText);
    // The text that AddError would store; nothing is stored.
    static QString FormatError(std::int32_t nNumber, const QStringList& texts = {});

    bool Contains(std::int32_t nCode, const QString& sText) const;
    bool GetAt(qsizetype nIndex, std::int32_t& nCode, QString& sText) const;
    qsizetype GetCount() const { return qsizetype(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }
    // The entries joined by blank lines, each followed by " (#NNNN)" when bWithCodes.
    QString GetText(bool bWithCodes) const;

private:
    struct SEntry
    {
        std::int32_t nCode;
        QString sText;
    };
    std::vector<SEntry> m_entries;
};

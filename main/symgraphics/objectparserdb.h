#pragma once

// Graphics with text fields: the meaning of each field name (its kind, or the attribute that
// fills it), the text fields with their clamp numbers and one prepared position per
// orientation code, and the hidden primitives.

#include "main/symgraphics/objectparser.h"
#include "main/symgraphics/textobject.h"

#include <QString>

#include <utility>

struct CTextFieldDef
{
    QString sKind; // the field's kind, e.g. "Номер зажима"
    QString sName; // the name under which values are stored
    std::uint32_t nNumber = 0;
    QString sText;
    CTextPlacements placements;
};

struct CFieldMeaning
{
    QString sName;
    QString sMeaning;
    bool operator==(const CFieldMeaning&) const = default;
};

using CTextPointList = std::vector<std::pair<QString, CDPoint>>;

class CObjectParserDB : public CObjectParser
{
public:
    // The field of that kind tied to the number; number 0 finds the first of the kind.
    const CTextFieldDef* FindTextField(const QString& sKind, std::uint32_t nNumber) const;
    CTextFieldDef* FindTextField(const QString& sKind, std::uint32_t nNumber);
    // The meaning stored for the field name (exact comparison), empty when none.
    QString GetFieldValue(const QString& sName) const;
    // Replaces the meaning, appends the pair when there is none, removes it for an empty one.
    void SetFieldValue(const QString& sName, const QString& sMeaning);
    // Makes the text primitive show the named field: its first item carries the name and a text
    // field of the name's meaning takes the text's placements.
    void SetFieldValue(CTextObject& text, const QString& sName);
    // The number of the first field of that name, 0 when none.
    std::uint32_t GetFieldNumber(const QString& sName) const;
    // The text of the field of that name tied to the number; a missing tie is made with the
    // default text. Number 0 removes the name's ties and answers the default.
    QString GetTextFieldText(const QString& sName, std::uint32_t nNumber, const QString& sDefault);
    // Removes the text fields tied to a clamp number.
    void RemoveTextFieldsOfNumber(std::uint32_t nNumber);
    // (name, position) of every text field for an orientation code.
    void FillTextPoints(CTextPointList& list, std::int32_t nCode) const;

    // Hidden graphics: marked primitives and their count.
    void MarkHidden(COneTypeObject& object);
    void UnmarkHidden(COneTypeObject& object);
    // Removes every hidden mark.
    void ClearHidden();
    std::int32_t GetHiddenCount() const { return static_cast<std::int32_t>(m_hidden.size()); }
    const std::vector<std::uint32_t>& Hidden() const { return m_hidden; }

    const std::vector<CFieldMeaning>& Meanings() const { return m_meanings; }
    std::vector<CFieldMeaning>& Meanings() { return m_meanings; }
    const std::vector<CTextFieldDef>& TextFields() const { return m_fields; }
    std::vector<CTextFieldDef>& TextFields() { return m_fields; }

    bool IsCompatible(const CObjectParser& other) const override;
    void Clear() override;
    bool ReadOwnData(imemstream& in, std::uint32_t nVersion) override;
    void WriteOwnData(omemstream& out) const override;

private:
    std::vector<CFieldMeaning> m_meanings;
    std::vector<CTextFieldDef> m_fields;
    std::vector<std::uint32_t> m_hidden;
};

#pragma once

// The reference designation of an apparatus, of the apparatus part a symbol shows and of the
// other designated items: position code with its number, second code, six qualifying fields,
// ordinal number, prefix and suffix per kind, and two composed texts kept up to date.

#include <QString>

#include <array>
#include <cstdint>

struct CProjectLoadStruct;
class omemstream;

class CBCO
{
public:
    // Positions 0 to 2 are the upper fields, written before the code; 3 to 5 the lower ones.
    static constexpr int kFieldCount = 6;
    static constexpr int kUpperFieldCount = 3;

    // The kind of a field says its prefix and suffix; its position says where it is written.
    struct SField
    {
        QString m_strText;
        bool m_bVisible = false;
        std::int32_t m_nKind = 0;
        bool operator==(const SField&) const = default;
    };

    CBCO();
    CBCO(const CBCO&) = default;
    CBCO& operator=(const CBCO&) = default;
    // Sorting moves designations; a copy would touch every text's share count.
    CBCO(CBCO&&) noexcept = default;
    CBCO& operator=(CBCO&&) noexcept = default;
    virtual ~CBCO();

    // The display text; empty when the designation is hidden, unless forced.
    QString GetText(bool bForce = false) const;
    // The display text of positions 0 to 4, after the code its code text or the bare code.
    QString GetTextWithoutLastField(bool bUseCodeText) const;
    // Code, second code and the visible ordinal number.
    QString GetCodeText() const;
    const QString& GetFullText() const noexcept { return m_strFullText; }
    // Every field with the code and the ordinal number, always: designations told apart.
    const QString& GetIndexedText() const noexcept { return m_strIndexedText; }
    QString GetUpperFieldsText() const;
    // The full text with the upper positions the project's list of elements shows.
    QString GetListText() const;
    QString GetLetters() const;
    std::int32_t GetNumber() const;

    const QString& GetCode() const noexcept { return m_strCode; }
    const QString& GetSecondCode() const noexcept { return m_strSecondCode; }
    std::int32_t GetOrdinalNumber() const noexcept { return m_nOrdinalNumber; }
    bool IsVisible() const noexcept { return m_bVisible; }
    bool IsOrdinalNumberVisible() const noexcept { return m_bOrdinalNumberVisible; }
    const SField& GetField(int nPosition) const { return m_fields.at(std::size_t(nPosition)); }
    const QString& GetPrefix(int nKind) const { return m_prefixes.at(std::size_t(nKind)); }
    const QString& GetSuffix(int nKind) const { return m_suffixes.at(std::size_t(nKind)); }

    // False, and nothing changes, for a kind outside 0 to 5.
    bool SetField(int nPosition, const SField& field);
    void SetVisible(bool bVisible) noexcept { m_bVisible = bVisible; }
    void SetOrdinalNumberVisible(bool bVisible) noexcept { m_bOrdinalNumberVisible = bVisible; }
    void SetPrefixAndSuffix(int nKind, const QString& strPrefix, const QString& strSuffix);

    void SetCodes(const QString& strCode, const QString& strSecondCode);
    void SetSecondCode(const QString& strSecondCode);
    // Returns the previous ordinal number.
    std::int32_t SetOrdinalNumber(std::int32_t nNumber);
    void IncrementNumber();
    void SetCodeNumber(std::int32_t nNumber);
    // Letters and number, then the old code's tail from its first "-".
    void SetCodeLettersAndNumber(const QString& strLetters, std::int32_t nNumber);
    // Empties the lower fields, the ordinal number and the second code; shows the designation.
    void Clear();
    void AssignKeepNumber(const CBCO& other);
    // Texts and kinds of the upper fields, the code and the second code.
    void CopyUpperFields(const CBCO& other);
    // Partial copies; their callers update the composed texts afterwards.
    void CopyLowerFieldTexts(const CBCO& other);
    void CopyFieldVisibility(const CBCO& other);
    void CopyFieldTexts(const CBCO& other);

    void Update();
    void UpdateFullText();
    void UpdateIndexedText();

    // Every stored field equal; the composed texts are not compared.
    bool IsEqual(const CBCO& other) const;
    // Same texts, prefixes and suffixes per kind and the same code letters and number.
    bool IsSameDesignation(const CBCO& other) const;
    // Device, functional group, constructive designation, code letters, code number (as a
    // number), function, contact, address.
    bool IsLess(const CBCO& other) const;
    bool IsCodeValid() const;

    // Reads the record to its end; false on a short stream or a field kind outside 0 to 5, and
    // the designation is then unchanged.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

private:
    // Prefix, text and suffix of the field at the position; nothing for an empty text.
    QString Piece(int nPosition) const;
    // The text of the first field of the kind.
    const QString& TextOfKind(int nKind) const;
    QString ComposeFullText(const bool* pUpperShown) const;
    // Where each kind stands, which kinds have a text and how the code splits; kept beside the
    // code so that sorting reads one place of each designation.
    void UpdateSortKey();
    QStringView GetCodeLetters() const { return QStringView(m_strCode).left(m_nCodeLetters); }

    // The first bytes of each kind's text and of the code's letters: most comparisons end here.
    std::array<std::uint32_t, kFieldCount> m_kindKeys{};
    std::uint32_t m_nLettersKey = 0;
    std::int32_t m_nCodeLetters = 0;
    std::int32_t m_nCodeNumber = 0;
    std::array<std::int8_t, kFieldCount> m_kindPositions{};
    std::uint8_t m_nFilledKinds = 0;
    // Kinds whose text, and whether the letters, fit whole into their key.
    std::uint8_t m_nWholeKeyKinds = 0;
    bool m_bLettersInKey = false;
    QString m_strCode;
    QString m_strSecondCode;
    std::array<SField, kFieldCount> m_fields;
    bool m_bVisible = false;
    std::int32_t m_nOrdinalNumber = 0;
    bool m_bOrdinalNumberVisible = false;
    std::array<QString, kFieldCount> m_prefixes;
    std::array<QString, kFieldCount> m_suffixes;
    QString m_strFullText;
    QString m_strIndexedText;
};

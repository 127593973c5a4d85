#pragma once

// The text-field values of a symbol drawn from a description, one per field name (wire types
// may share a name with a value of another kind). The holder decides each value's kind and
// visibility from the field's kind in the description and the display settings of the symbol's
// document, and fills missing values when a description is set or a stream is loaded.

#include "main/items/textfields/textfieldvaluedb.h"
#include "main/symbols/holders/textfieldowner.h"
#include "main/symgraphics/pointpairrecord.h"
#include "platform/core/cp1251.h"

#include <map>
#include <vector>

class CObjectParserDB;
struct CTextFieldDef;
namespace Draxon {
class IDocument;
}

// Field names in the order of their Windows-1251 bytes, as they are saved.
struct CCp1251NameLess
{
    bool operator()(const QString& a, const QString& b) const
    {
        const int n = VXText::compareCp1251(a, b);
        return n != 0 ? n < 0 : a < b;
    }
};

class CTFHolderDB
{
public:
    using ValueMap = std::multimap<QString, CTextFieldValueDB, CCp1251NameLess>;
    using KindMap = std::multimap<std::int32_t, CTextFieldValueDB>;

    CTFHolderDB() = default;
    CTFHolderDB(const CTFHolderDB&) = delete;
    // Both maps are replaced; the owner stays.
    CTFHolderDB& operator=(const CTFHolderDB& other);

    virtual void OnValueChanged(CTextFieldValueDB& value, bool bOnlyIfChanged);
    virtual ~CTFHolderDB() = default;
    ITextFieldOwner* GetOwner() const { return m_pOwner; }
    // Set by the symbol or view right after it built the holder.
    void SetOwner(ITextFieldOwner* pOwner) { m_pOwner = pOwner; }
    // The text fields of the owner's description; null without an owner or description.
    const CObjectParserDB* GetParser() const;

    const ValueMap& GetValues() const { return m_values; }
    const KindMap& GetKindSnapshot() const { return m_snapshot; }
    // The values by name for a drawing request; the pointers live as long as the values.
    void FillValueMap(CTextFieldValueMap& map);

    CTextFieldValueDB* FindValue(const QString& sFieldName);
    CTextFieldValueDB* FindValueOfKind(const QString& sFieldName, std::int32_t nKind);
    // Kind 6 addresses the wire type of the name, any other kind the first value of the name.
    // A value whose kind stays keeps its visibility and display flags.
    CTextFieldValueDB* SetValue(std::int32_t nKind, const QString& sFieldName, const QString& sText,
                                bool bOnlyIfChanged);
    CTextFieldValueDB* SetValueWithVisibility(const QString& sFieldName, const QString& sText,
                                              std::int32_t nKind, bool bVisible);
    void SetVisibleByName(const QString& sFieldName, bool bVisible);
    void SetVisibleByNameAndKind(const QString& sFieldName, bool bVisible, std::int32_t nKind);
    // Values of the name are searched past the first only while they are address references
    // or wire types.
    bool HasChangedValue(const QString& sFieldName) const;
    bool TextFieldNeedsRedraw(const CTextFieldDef& field) const;

    // Special fields of the description are emptied, ordinary ones made when missing.
    void CompleteFromDescription();
    // Drops the values of fields the description does not know and makes the missing special
    // ones.
    void ReconcileWithDescription();
    // Database fields become ordinary empty ones; every name that ever held one is emptied.
    void ClearDatabaseFields();

    // Both draw only while the owner's sheet is the host's active graphic sheet, each text in
    // place of its drawn object. Fixed texts (fields without a value) are redrawn only when the
    // document's symbol font is marked changed; the values of the other fields lose their
    // changed marks.
    void RedrawFixedTexts(Draxon::IDocument* pDocument, const CTextPointList& textPoints,
                          std::int32_t nOrientation);
    void RedrawChangedTexts(Draxon::IDocument* pDocument, const CTextPointList& textPoints,
                            std::int32_t nOrientation);

    // A damaged record throws and leaves the holder as it was.
    void Load(imemstream& in, std::uint32_t nVersion);
    void Save(omemstream& out) const;

private:
    struct CDisplay
    {
        bool bVisible = true;
        bool bAddressShown = false;
        bool bWireTypeShown = false;
    };
    CDisplay DisplayOfKind(std::int32_t nKind) const;
    std::int32_t ReadDisplaySetting(std::int32_t nID) const;
    bool IsOwnerOnActiveSheet() const;
    void RedrawTexts(Draxon::IDocument* pDocument, const CTextPointList& textPoints,
                     std::int32_t nOrientation, const std::vector<std::size_t>& fields);

    ITextFieldOwner* m_pOwner = nullptr;
    ValueMap m_values;
    KindMap m_snapshot;
};

// The value kind of a description field of that clamp-field kind.
std::int32_t ValueKindOfFieldKind(std::uint32_t nFieldKind);

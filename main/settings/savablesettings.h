#pragma once

// Settings object: typed parameters addressed by slot (integers, texts, 16-byte values, text
// styles), each slot with the id that says where its value is kept, plus the twelve designation
// symbols. Tracks whether it was changed since the last Save and whether it was loaded.

#include "main/settings/fontsettings.h"

#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class CSavableSettings
{
public:
    static constexpr int kSymbolCount = 6;

    CSavableSettings() = default;
    CSavableSettings(const CSavableSettings&) = default;
    // Copies the four lists (ids and values) and sets both flags; the designation symbols stay.
    CSavableSettings& operator=(const CSavableSettings& other);
    virtual ~CSavableSettings() = default;

    // Replaces the four lists; new values are zero, empty or default styles. Clears both flags.
    void SetLists(std::span<const std::int32_t> intIDs, std::span<const std::int32_t> stringIDs,
                  std::span<const std::int32_t> binaryIDs, std::span<const std::int32_t> fontIDs);

    virtual void Save() { m_bModified = false; }
    virtual void Load() { m_bLoaded = true; }
    void ResetApplyFlags();
    // Takes the values of the slots that both objects have, slot by slot; ids and flags stay.
    void CopyValues(const CSavableSettings& other);

    int GetIntCount() const { return int(m_intValues.size()); }
    int GetStringCount() const { return int(m_stringValues.size()); }
    int GetBinaryCount() const { return int(m_binaryValues.size()); }
    int GetFontCount() const { return int(m_fontValues.size()); }

    // A slot outside its list reads as the empty value (0, "", the null GUID, the default
    // style); setting it changes nothing.
    std::int32_t GetIntID(int nSlot) const;
    std::int32_t GetStringID(int nSlot) const;
    std::int32_t GetBinaryID(int nSlot) const;
    std::int32_t GetFontID(int nSlot) const;

    std::int32_t GetIntValue(int nSlot) const;
    // The first integer slot with this id, -1 when there is none.
    int FindIntSlot(std::int32_t nID) const;
    // Marks the object changed only when the value differs.
    void SetIntValue(int nSlot, std::int32_t nValue);
    QString GetStringValue(int nSlot) const;
    void SetStringValue(int nSlot, const QString& sValue);
    const QUuid& GetBinaryValue(int nSlot) const;
    // Marks the object changed only when the value differs.
    void SetBinaryValue(int nSlot, const QUuid& value);
    const CFontSettings& GetFontValue(int nSlot) const;
    // Outside the list: a default style of its own that no read sees.
    CFontSettings& FontValue(int nSlot);
    void SetFontValue(int nSlot, const CFontSettings& value);

    // The symbols written before and after the parts of a reference designation: device,
    // functional group, location, function, contact, address. Outside 0 to 5 as the slots.
    QString& SymbolBefore(int nIndex);
    QString& SymbolAfter(int nIndex);
    const QString& SymbolBefore(int nIndex) const;
    const QString& SymbolAfter(int nIndex) const;

    bool IsModified() const { return m_bModified; }
    bool IsLoaded() const { return m_bLoaded; }
    void SetModified(bool bModified) { m_bModified = bModified; }
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }

    // Model-stream form: each list as a 32-bit count and its values, then the six symbols
    // before and the six after.
    void WriteValues(omemstream& out) const;
    // Reads the counted lists; of each the first as many values as the object has are kept and
    // the rest are read and dropped. The symbols are read when bWithSymbols is set. Returns the
    // number of texts that the stream held.
    std::uint32_t ReadValues(imemstream& in, std::uint32_t nVersion, bool bWithSymbols);

protected:
    std::vector<std::int32_t> m_intIDs;
    std::vector<std::int32_t> m_stringIDs;
    std::vector<std::int32_t> m_binaryIDs;
    std::vector<std::int32_t> m_fontIDs;
    std::vector<std::int32_t> m_intValues;
    std::vector<QString> m_stringValues;
    std::array<QString, kSymbolCount> m_symbolsBefore{"=", "#", "+", "", ":", "("};
    std::array<QString, kSymbolCount> m_symbolsAfter{"", "", "", "", "", ")"};
    std::vector<QUuid> m_binaryValues;
    std::vector<CFontSettings> m_fontValues;
    bool m_bModified = false;
    bool m_bLoaded = false;

private:
    void IndexIntIDs();

    // Integer slot by id: settings are read by id for every line and symbol of a project.
    std::unordered_map<std::int32_t, int> m_intSlotByID;
    // What the writable accessors hand out for a slot outside its list.
    CFontSettings m_outsideFont;
    QString m_outsideSymbol;
};

#pragma once

// While a sheet's connection-diagram symbols are refreshed together, what every clamp of every
// symbol would read again is read once: the document's display settings, the designation of
// each apparatus at a wire's far end and the document font of each field of a description.

#include "main/nets/realconnectionbase.h"
#include "main/settings/fontsettings.h"

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

class CGraphSheet;
class CObjectParserDB;
class CPart;

struct CUGOE4SheetSettings
{
    bool bAddress = false;
    bool bClampNames = false;
    bool bWireTypes = false;
    // The project's designation form asks for full designations.
    bool bDesignation = false;
    std::int32_t nDocumentKind = 0;
};

class CUGOE4RefreshScope
{
public:
    explicit CUGOE4RefreshScope(CGraphSheet& sheet);
    ~CUGOE4RefreshScope();
    CUGOE4RefreshScope(const CUGOE4RefreshScope&) = delete;
    CUGOE4RefreshScope& operator=(const CUGOE4RefreshScope&) = delete;

    // The scope open for the sheet, or null.
    static CUGOE4RefreshScope* Of(const CGraphSheet* pSheet);

    const CUGOE4SheetSettings& GetSettings() const noexcept { return m_settings; }
    // A symbol's clamp texts, once made within the scope, stay as they are until it closes:
    // nothing the scope covers changes wires or designations.
    bool AreClampTextsFresh(const void* pSymbol) const { return m_fresh.contains(pSymbol); }
    void SetClampTextsFresh(const void* pSymbol) { m_fresh.insert(pSymbol); }
    // Appends the far end as the address link shows it.
    void AppendFarEndText(QString& sText, const CRealConnectionBase::CCOA& end);
    // The field's document font for values of the description's fields (null: none to give),
    // found by the lookup the first time it is asked for.
    template <class Lookup>
    const CFontSettings* FieldStyle(const CObjectParserDB* pParser, const QString& sField,
                                    bool bOnlyIfChanged, Lookup&& lookup)
    {
        const auto [it, bNew] = m_styles.try_emplace(CStyleKey{pParser, sField, bOnlyIfChanged});
        if (bNew)
            it->second = lookup();
        return it->second ? &*it->second : nullptr;
    }

private:
    struct CStyleKey
    {
        const CObjectParserDB* pParser;
        QString sField;
        bool bOnlyIfChanged;
        bool operator==(const CStyleKey&) const = default;
    };
    struct CStyleKeyHash
    {
        std::size_t operator()(const CStyleKey& key) const
        {
            return qHashMulti(0, key.pParser, key.sField, key.bOnlyIfChanged);
        }
    };

    CGraphSheet& m_sheet;
    CUGOE4SheetSettings m_settings;
    std::unordered_map<const CPart*, QString> m_designations;
    std::unordered_set<const void*> m_fresh;
    std::unordered_map<CStyleKey, std::optional<CFontSettings>, CStyleKeyHash> m_styles;
    CUGOE4RefreshScope* m_pOuter = nullptr;
};

// The settings as the sheet's document and project hold them now.
CUGOE4SheetSettings ReadUGOE4SheetSettings(CGraphSheet& sheet);

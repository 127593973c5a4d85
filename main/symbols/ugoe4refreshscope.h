#pragma once

// While a sheet's connection-diagram symbols are refreshed together, what every clamp of every
// symbol would read again is read once: the document's display settings and the designation of
// each apparatus at a wire's far end.

#include "main/nets/realconnectionbase.h"

#include <QString>

#include <cstdint>
#include <unordered_map>

class CGraphSheet;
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
    // The far end as the address link shows it.
    QString FarEndText(const CRealConnectionBase::CCOA& end);

private:
    CGraphSheet& m_sheet;
    CUGOE4SheetSettings m_settings;
    std::unordered_map<const CPart*, QString> m_designations;
    CUGOE4RefreshScope* m_pOuter = nullptr;
};

// The settings as the sheet's document and project hold them now.
CUGOE4SheetSettings ReadUGOE4SheetSettings(CGraphSheet& sheet);

#include "main/project/sheete4.h"

#include "main/entry/host/libraryattributes.h"
#include "main/project/documente4.h"
#include "main/project/project.h"
#include "main/project/sheetrequests.h"
#include "main/symbols/crossrefmarkredraw.h"
#include "main/terminals/ugoterminalcontainer.h"

namespace {

// Streams from this version keep the cord marks' anchors.
constexpr std::uint32_t kCordMarkAnchorVersion = 284;

} // namespace

CSheetE4::CSheetE4(CDocumentE4* pDocument, std::uint32_t nID, QString sName, bool bOpen)
    : CSchemeSheet(pDocument, nID, std::move(sName), bOpen)
{
}

void CSheetE4::OnDocumentOpened(Draxon::IDocument* pDocument)
{
    StampFromDocument();
    // Tables deleted while the sheet was closed leave the model with their drawings.
    if (CProject* pProject = GetProject()) {
        CUGOTerminalContainer& tables = pProject->GetUGOTerminalContainer();
        for (const CRegisteredObject& entry : GetRegistered())
            if (entry.m_nKind == kTerminalTableKind && !tables.GetTables().empty())
                tables.EraseTable(std::uint32_t(entry.m_nObjectID));
    }
    DeleteRegisteredObjectsOfKind(kTerminalTableKind);
    DeletePendingObjects();
    RefreshSheet(pDocument);
    ResetHostObjectCache();
}

void CSheetE4::RefreshSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    RefreshConnectionSheet(pDocument, false);
    CProject* pProject = GetProject();
    if (!pProject || !pDocument)
        return;
    CCrossRefUGOContainer& symbols = pProject->GetCrossRefContainer();
    RedrawCordMarks(symbols, pDocument, this, ECordMarks::All);
    // A project never loaded is of the current version.
    const std::uint32_t nVersion = pProject->GetLoadedVersion();
    if (!m_bCordMarksRedrawn && nVersion != 0 && nVersion < kCordMarkAnchorVersion) {
        RedrawCordMarks(symbols, pDocument, this, ECordMarks::All);
        m_bCordMarksRedrawn = true;
    }
}

void CSheetE4::RedrawSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    if (CProject* pProject = GetProject())
        pProject->RedrawSheetSymbols(this, false);
    RedrawConnectionSheet(pDocument);
}

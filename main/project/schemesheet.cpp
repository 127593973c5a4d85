#include "main/project/schemesheet.h"

#include "main/lines/documentsetting.h"
#include "main/project/documentbase.h"
#include "main/project/documentstamp.h"
#include "main/project/project.h"
#include "main/settings/fontsettings.h"
#include "main/symbols/crossrefmarkredraw.h"
#include "main/terminals/terminalcontainer.h"

#include <QDateTime>

namespace {

// The text styles of the marks: the cable's number and type, the names of hops within one
// surface and between two.
constexpr int kCableNumberStyle = 14;
constexpr int kCableTypeStyle = 26;
constexpr int kInnerCordStyle = 24;
constexpr int kOuterCordStyle = 25;

} // namespace

CSchemeSheet::CSchemeSheet(CDocumentBase* pDocument, std::uint32_t nID, QString sName, bool bOpen)
    : CGraphSheet(pDocument->GetProject(), nID, std::move(sName), bOpen)
{
    SetDocument(pDocument);
    SetCreated(QDateTime::currentSecsSinceEpoch());
}

CSchemeSheet::CSchemeSheet(const CSchemeSheet& other) : CGraphSheet(other)
{
    SetDocument(other.GetDocument());
    SetCreated(other.GetCreated());
}

void CSchemeSheet::StampFromDocument()
{
    ::StampFromDocument(*this, GetCreated());
}

void CSchemeSheet::RefreshTerminalTablesForStyles(Draxon::IDocument* pDocument)
{
    CProject* pProject = GetProject();
    if (!pProject || !IsTerminalStylesChanged())
        return;
    pProject->GetTerminalContainer().RefreshUGOTerminal(pDocument, this);
    SetTerminalStylesChanged(false);
}

void CSchemeSheet::ApplyTerminalTableStyles(Draxon::IDocument* pDocument)
{
    CProject* pProject = GetProject();
    if (!pProject || !IsTerminalStylesChanged())
        return;
    pProject->GetTerminalContainer().RefreshUGOTerminalTextStyles(pDocument, this);
    SetTerminalStylesChanged(false);
}

void CSchemeSheet::RefreshConnectionSheet(Draxon::IDocument* pDocument, bool bRedrawProjectSymbols)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    CUGOE4Container& symbols = pProject->GetUGOE4Container();
    symbols.RedrawPendingOnSheet(pDocument, this);
    if (pDocument) {
        pProject->GetPContainer().RedrawCrossRefsOnActiveSheet(pDocument);
        pProject->GetLContainer().GetHelp().RedrawChangedLines(pDocument, this);
    }
    symbols.RefreshAll();
    if (bRedrawProjectSymbols)
        pProject->RedrawSheetSymbols(nullptr, false);
    RefreshTerminalTablesForStyles(GetDocument2D());
    if (pDocument) {
        pProject->GetPContainer().RedrawPointSymbols(pDocument, this);
        RedrawCableMarksOnSheet(pProject->GetCrossRefContainer(), pDocument, this);
    }
}

void CSchemeSheet::RedrawConnectionSheet(Draxon::IDocument* pDocument)
{
    CProject* pProject = GetProject();
    if (!pProject || !pDocument)
        return;
    pProject->GetPContainer().RedrawCurrentSheetLinks(pDocument);
    pProject->GetLContainer().GetHelp().DrawLines(pDocument, this);
    pProject->GetPContainer().RedrawPointSymbols(pDocument, this);
    // The marks whose text styles the settings changed.
    CCrossRefUGOContainer& symbols = pProject->GetCrossRefContainer();
    const auto changed = [this](int nStyle) {
        return GetSheetTextStyle(this, nStyle).m_bApplyToExisting;
    };
    if (changed(kCableNumberStyle))
        RedrawCableMarksOnSheet(symbols, pDocument, this);
    if (changed(kCableTypeStyle))
        RedrawCableMarksOnSheet(symbols, pDocument, this);
    if (changed(kInnerCordStyle))
        RedrawCordMarks(symbols, pDocument, this, ECordMarks::Within);
    if (changed(kOuterCordStyle))
        RedrawCordMarks(symbols, pDocument, this, ECordMarks::Between);
    ApplyTerminalTableStyles(pDocument);
}

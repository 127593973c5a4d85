#include "main/project/sheete3.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/documente3.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheetrequests.h"
#include "main/entry/host/cda.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/win/windowmessages.h"

CSheetE3::CSheetE3(CDocumentE3* pDocument, std::uint32_t nID, QString sName, bool /*bOpen*/)
    : CSchemeSheet(pDocument, nID, std::move(sName), false)
{
    SetExtracted(false);
}

CSheetE3::CSheetE3(const CSheetE3& other)
    : CSchemeSheet(other), m_nMergeLinesPending(other.m_nMergeLinesPending)
{
    SetOpen(false);
    SetExtracted(false);
}

void CSheetE3::Save(omemstream& out) const
{
    CSchemeSheet::Save(out);
    WriteValue(out, m_nMergeLinesPending);
}

bool CSheetE3::Load(CProjectLoadStruct& ls)
{
    const bool bRead = CSchemeSheet::Load(ls);
    if (ls.m_nVersion >= kMergeLinesVersion)
        ReadValue(ls.m_stream, m_nMergeLinesPending);
    return bRead && !ls.m_stream.fail();
}

void CSheetE3::OnDocumentOpened(Draxon::IDocument* pDocument)
{
    StampFromDocument();
    DeletePendingObjects();
    RefreshSheet(pDocument);
}

void CSheetE3::RefreshSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    CProject* pProject = GetProject();
    if (!pProject || !pDocument)
        return;
    pProject->RedrawSheetSymbols(nullptr, false);
    CPContainer& points = pProject->GetPContainer();
    CLContainer& lines = pProject->GetLContainer();
    points.RedrawCrossRefsOnActiveSheet(pDocument);
    lines.GetHelp().RedrawChangedLines(pDocument, this);
    // Clamp symbols whose node lost its clamps go; the others follow their nodes' clamps.
    CUGOClampContainer& clamps = pProject->GetUGOClampContainer();
    const std::size_t nRemoved = clamps.DeleteOrphanUGOClamps(pDocument, this);
    clamps.RedrawOnSheet(pDocument, this, {});
    lines.DrawCalculatedLines(GetDocument2D(), this);
    points.RedrawPointSymbols(pDocument, this);
    // Lines deleted while the sheet was closed, or removed clamp objects, leave pairs of
    // collinear lines at free points; a merged point takes its waiting dot with it.
    if (m_nMergeLinesPending != 0 || nRemoved > 0) {
        points.MergeCollinearLinesAtFreePoints(pDocument, this);
        m_nMergeLinesPending = 0;
    }
    // Strips that table editing left for deletion go now, before their tables are redrawn.
    if (!pProject->TerminalsToDelete().empty())
        VXWin::SendMessage(
            GetDraxonMainWindow(),
            VXWin::RegisterWindowMessage(QStringLiteral("WM_DETETE_EDIT_UGO_TERMINAL")), 0, 0);
    RefreshTerminalTablesForStyles(GetDocument2D());
}

void CSheetE3::RedrawSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    CProject* pProject = GetProject();
    if (!pProject || !pDocument)
        return;
    pProject->RedrawSheetSymbols(nullptr, false);
    CPContainer& points = pProject->GetPContainer();
    CLContainer& lines = pProject->GetLContainer();
    points.RedrawCurrentSheetLinks(pDocument);
    lines.GetHelp().DrawLines(pDocument, this);
    CUGOClampContainer& clamps = pProject->GetUGOClampContainer();
    ApplyTerminalTableStyles(pDocument);
    clamps.DeleteOrphanUGOClamps(pDocument, this);
    clamps.ApplyLabelStyle(pDocument, this);
    lines.DrawCalculatedLines(GetDocument2D(), this);
    points.RedrawPointSymbols(pDocument, this);
}

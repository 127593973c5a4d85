#include "main/project/sheete3.h"

#include "main/project/project.h"
#include "main/terminals/ugoclampcontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/documente3.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheetrequests.h"
#include "main/terminals/ugoclampcontainer.h"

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
    // Clamp symbols whose node lost its clamps go; the others follow their nodes' clamps.
    if (CProject* pProject = GetProject(); pProject && pDocument) {
        CUGOClampContainer& clamps = pProject->GetUGOClampContainer();
        const std::size_t nRemoved = clamps.DeleteOrphanUGOClamps(pDocument, this);
        clamps.RedrawOnSheet(pDocument, this, {});
        pProject->GetLContainer().DrawCalculatedLines(GetDocument2D(), this);
        // Lines deleted while the sheet was closed, or removed clamp objects, leave pairs of
        // collinear lines at free points.
        if (m_nMergeLinesPending != 0 || nRemoved > 0) {
            pProject->GetPContainer().MergeCollinearLinesAtFreePoints(pDocument, this);
            m_nMergeLinesPending = 0;
        }
    }
}

void CSheetE3::RedrawSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    if (CProject* pProject = GetProject(); pProject && pDocument) {
        CUGOClampContainer& clamps = pProject->GetUGOClampContainer();
        clamps.DeleteOrphanUGOClamps(pDocument, this);
        clamps.ApplyLabelStyle(pDocument, this);
        pProject->GetLContainer().DrawCalculatedLines(GetDocument2D(), this);
    }
}

#include "main/project/graphsheet.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"

CGraphSheet::CGraphSheet(CProject* pProject, std::uint32_t nID, QString sName, bool bOpen)
    : CSheetBase(pProject, nID, std::move(sName), bOpen)
{
}

CGraphSheet::CGraphSheet(const CGraphSheet& other)
    : CSheetBase(other), m_pendingDeletes(other.m_pendingDeletes), m_registered(other.m_registered),
      m_layers(other.m_layers), m_bSettingsChanged(other.m_bSettingsChanged),
      m_bTerminalStylesChanged(other.m_bTerminalStylesChanged), m_formats(other.m_formats),
      m_sheetNumbers(other.m_sheetNumbers), m_nFormatCount(other.m_nFormatCount),
      m_bWarnNumbering(other.m_bWarnNumbering), m_textEntries(other.m_textEntries)
{
}

CGraphSheet::~CGraphSheet() = default;

// First cut: the host side follows.
bool CGraphSheet::OpenSheet()
{
    return false;
}
bool CGraphSheet::ExtractSheet()
{
    return false;
}
bool CGraphSheet::IsDocumentActive() const
{
    return false;
}
bool CGraphSheet::IsDocumentModified() const
{
    return false;
}
bool CGraphSheet::CloseSheet()
{
    return false;
}
void CGraphSheet::SaveSheet() {}
void CGraphSheet::RemoveSheetFile() {}
bool CGraphSheet::CreateSheet()
{
    return false;
}
void CGraphSheet::Save(omemstream& out) const
{
    CSheetBase::Save(out);
}
bool CGraphSheet::Load(CProjectLoadStruct& ls)
{
    return CSheetBase::Load(ls);
}
bool CGraphSheet::BindHostDocument()
{
    return false;
}
bool CGraphSheet::WriteDocumentID(std::uint32_t)
{
    return false;
}
void CGraphSheet::ReadStamp(imemstream&) {}
void CGraphSheet::WriteStamp(omemstream&) {}
bool CGraphSheet::AcceptsKind(int) const
{
    return false;
}
void CGraphSheet::OnDocumentOpened(Draxon::IDocument*) {}
void CGraphSheet::RefreshSheet(Draxon::IDocument*) {}
void CGraphSheet::RedrawSheet(Draxon::IDocument*) {}
const CRegisteredObject& CGraphSheet::RegisterObject(std::int32_t nObjectID, std::int32_t nKind,
                                                     std::int32_t nSubKey)
{
    m_registered.push_back({nObjectID, nKind, nSubKey});
    return m_registered.back();
}
void CGraphSheet::DeletePendingObjects() {}
void CGraphSheet::DeleteRegisteredObjectsOfKind(std::int32_t) {}
bool CGraphSheet::UpdateFormats()
{
    return false;
}
const CFormatRect* CGraphSheet::GetFormatRect(int) const
{
    return nullptr;
}
int CGraphSheet::FindViewAtPoint(const QPointF&) const
{
    return -1;
}
int CGraphSheet::FindFormatByX(double) const
{
    return m_nFormatCount;
}
int CGraphSheet::GetLayoutSheet(int)
{
    return -1;
}
int CGraphSheet::AddLayoutSheet()
{
    return -1;
}
const CFormatRect& CGraphSheet::GetDrawingArea(int)
{
    static CFormatRect area;
    return area;
}
bool CGraphSheet::AdoptEventFormats()
{
    return false;
}
void CGraphSheet::SetStampCell(int, int, QStringList) {}
QString CGraphSheet::GetStampCellTextAt(int, int)
{
    return {};
}
QString CGraphSheet::GetSheetNumberText(int)
{
    return {};
}
bool CGraphSheet::RefreshSheetNumbers()
{
    return false;
}
QString CGraphSheet::GetViewName(int) const
{
    return {};
}
void CGraphSheet::SyncModelWithGraphics() {}
bool CGraphSheet::ConvertDocument()
{
    return false;
}
int ApplyGridSetting()
{
    return 0;
}
CFormatRect FormatSize(std::int32_t, bool, std::int32_t, double)
{
    return {};
}

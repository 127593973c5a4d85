#include "main/project/sheetbase.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hosthelpers.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/fontsettings.h"

#include <QFileInfo>

CSheetBase::CSheetBase(CProject* pProject, std::uint32_t nID, QString sName, bool bOpen)
    : m_nID(nID), m_pProject(pProject), m_sName(std::move(sName)), m_bOpen(bOpen), m_storage()
{
}

CSheetBase::CSheetBase(const CSheetBase& other)
    : m_nID(other.m_nID), m_pProject(other.m_pProject), m_pDocument(other.m_pDocument),
      m_sName(other.m_sName), m_sFileStem(other.m_sFileStem), m_bOpen(other.m_bOpen)
{
}

CSheetBase::~CSheetBase() = default;

std::uint32_t CSheetBase::GetDocumentID() const
{
    const CDocumentBase* pDoc = GetDocument();
    return pDoc ? pDoc->GetID() : 0;
}

bool CSheetBase::IsSameSheet(const CSheetBase& other) const
{
    if (GetID() != other.GetID() || GetDocumentID() != other.GetDocumentID())
        return false;
    const CProject* pMine = GetProject();
    const CProject* pTheirs = other.GetProject();
    if (!pMine || !pTheirs)
        return pMine == pTheirs;
    return pMine->GetProjectNumber() == pTheirs->GetProjectNumber();
}

const QString& CSheetBase::RecomputeFilePath()
{
    m_sFilePath = m_pProject ? m_pProject->GetProjectFile().GetSheetFilePath(*this) : QString();
    return m_sFilePath;
}

void CSheetBase::Save(omemstream& out) const
{
    WriteValue(out, GetID());
    WriteString(out, m_sFilePath);
    WriteString(out, m_sFormatName);
    WriteString(out, m_sName);
    WriteString(out, m_sNumberText);
    WriteValue(out, m_nCreated);
}

bool CSheetBase::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nID = 0;
    ReadValue(in, nID);
    SetID(nID);
    // The stored path is kept only to be written back; files are always found in the
    // project's working folder.
    ReadString(in, m_sFilePath);
    ReadString(in, m_sFormatName);
    ReadString(in, m_sName);
    ReadString(in, m_sNumberText);
    if (ls.m_nVersion < kOwnCreationTimeVersion) {
        const CDocumentBase* pDoc = GetDocument();
        m_nCreated = pDoc ? pDoc->GetDate().toSecsSinceEpoch() : 0;
    } else {
        ReadValue(in, m_nCreated);
    }
    return !in.fail();
}

void CSheetBase::BindDocuments(Draxon::IDocument* pDocument)
{
    m_pHostDocument = pDocument;
    m_pDocument2D = pDocument;
}

void CSheetBase::ReleaseDocuments()
{
    m_storage.Detach();
    m_pHostDocument = nullptr;
    m_pDocument2D = nullptr;
    m_nStampSheet = -1;
}

// First cut: the host side follows.
QString CSheetBase::UpdateFormatName()
{
    return m_sFormatName;
}
Draxon::IDocument* CSheetBase::FindOwnDocument() const
{
    return m_pHostDocument;
}
QStringList CSheetBase::SplitStampLines(const QString& sFirst, const QString& sSecond)
{
    QStringList lines;
    for (const QString* pText : {&sFirst, &sSecond})
        if (!pText->isEmpty() && *pText != QStringLiteral(" "))
            lines += pText->split('\\', Qt::SkipEmptyParts);
    return lines;
}
QStringList CSheetBase::GetStampCellLines(int, int) const
{
    return {};
}
QString CSheetBase::GetStampCellText(int, int) const
{
    return {};
}
bool CSheetBase::GetStampCellFont(int, CFontSettings&, int) const
{
    return false;
}
void CSheetBase::SetStampCellLines(int, QStringList, int) {}
std::int32_t CSheetBase::GetStampNumber() const
{
    return -1;
}
double CSheetBase::StampTextHeight(int, bool)
{
    return 0;
}

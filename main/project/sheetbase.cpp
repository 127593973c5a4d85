#include "main/project/sheetbase.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hosthelpers.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/projectmanagerstate.h"
#include "main/project/tablesheet.h"
#include "main/settings/fontsettings.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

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

namespace {

// Height budget of a stamp cell in millimetres: n lines share it.
constexpr double kCellHeight = 20.0;
constexpr double kLineShrink = 0.1;
constexpr double kDefaultHeight = 3.5;

} // namespace

Draxon::IDocument* CSheetBase::FindOwnDocument() const
{
    if (m_pHostDocument && m_pHostDocument->IsOpen())
        return m_pHostDocument;
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    if (!pApp || !m_pProject)
        return nullptr;
    const QString sPath = m_pProject->GetProjectFile().GetSheetFilePath(*this);
    if (sPath.isEmpty())
        return nullptr;
    const QString sAbsolute = QFileInfo(sPath).absoluteFilePath();
    for (int i = 0; i < pApp->DocumentCount(); ++i) {
        Draxon::IDocument* pDoc = pApp->Document(i);
        if (pDoc && pDoc->IsOpen() && pDoc->PathName() == sAbsolute)
            return pDoc;
    }
    return nullptr;
}

std::uint32_t CSheetBase::MarkHostDocument(std::uint32_t nReference) const
{
    if (nReference == 0) {
        Draxon::IDocument* pOwn = FindOwnDocument();
        nReference = pOwn ? pOwn->Reference() : 0;
    }
    if (nReference == 0)
        return 0;
    DeleteAllAttributes(nReference);
    SetLibraryAttribute(nReference, kDocumentAttributeKind, 0, GetDocumentID(), false);
    return nReference;
}

bool CSheetBase::CloseOwnDocument(Draxon::IDocument* pDoc)
{
    if (!pDoc) {
        SetOpen(false);
        ReleaseDocuments();
        return false;
    }
    // Unsaved changes go to the working file first; closing never drops them.
    if (pDoc->IsModified() && !CProjectManagerState::Instance().IsHidden())
        SaveSheet();
    if (!pDoc->IsActive())
        pDoc->Activate();
    pDoc->Close();
    if (pDoc->IsOpen())
        return false;
    SetOpen(false);
    ReleaseDocuments();
    // The working file goes once the project file holds what it holds.
    if (!IsDocumentChanged()) {
        const QString sPath = RecomputeFilePath();
        QFile::remove(sPath);
        QFile::remove(sPath + '1');
        SetExtracted(false);
    }
    CProjectContainer& container = CProjectContainer::Instance();
    if (container.GetActiveSheet() == this)
        container.SetActiveSheet(nullptr);
    return true;
}

QString CSheetBase::UpdateFormatName()
{
    // The sheet's own document, not whichever the host shows.
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (pDoc && pDoc->LayoutSheetCount() > 0)
        m_sFormatName = QStringLiteral("A%1").arg(pDoc->LayoutFormat(0).nFormat);
    return m_sFormatName;
}

QStringList CSheetBase::SplitStampLines(const QString& sFirst, const QString& sSecond)
{
    QStringList lines;
    for (const QString* pText : {&sFirst, &sSecond})
        if (!pText->isEmpty() && *pText != QStringLiteral(" "))
            lines += pText->split('\\', Qt::SkipEmptyParts);
    return lines;
}

QStringList CSheetBase::GetStampCellLines(int nCell, int nSheet) const
{
    QStringList lines;
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (!pDoc)
        return lines;
    for (const Draxon::CStampLine& line : pDoc->StampText(nSheet, nCell))
        for (const Draxon::CStampItem& item : line)
            if (!item.sText.isEmpty())
                lines.append(UnescapeHostText(item.sText));
    return lines;
}

QString CSheetBase::GetStampCellText(int nCell, int nSheet) const
{
    return GetStampCellLines(nCell, nSheet).join('\n');
}

bool CSheetBase::GetStampCellFont(int nCell, CFontSettings& font, int nSheet) const
{
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (!pDoc || nSheet < 0 || nSheet >= pDoc->LayoutSheetCount())
        return false;
    // An empty cell answers with the host's default item.
    const Draxon::CStampText text = pDoc->StampText(nSheet, nCell);
    Draxon::CStampItem item;
    if (!text.empty() && !text.front().empty())
        item = text.front().front();
    font.m_sFontName = item.sFont;
    font.m_dHeight = item.dHeight;
    font.m_dNarrowing = item.dNarrowing;
    font.m_nColor = std::int32_t(item.nColour);
    font.m_bBold = item.bBold;
    font.m_bItalic = item.bItalic;
    font.m_bUnderline = item.bUnderline;
    return true;
}

double CSheetBase::StampTextHeight(int nLines, bool bTableSheet)
{
    if (nLines <= 0 || (!bTableSheet && nLines == 1))
        return 0;
    const double dHeight = kCellHeight / nLines - kLineShrink * nLines;
    if (dHeight > kDefaultHeight)
        return 0;
    // The shrink term would make the height of many lines zero or negative; half the cell's
    // budget per line keeps it positive and the lines inside the cell.
    return std::max(dHeight, kCellHeight / 2 / nLines);
}

void CSheetBase::SetStampCellLines(int nCell, QStringList lines, int nSheet)
{
    if (lines.isEmpty())
        return;
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (!pDoc || nSheet < 0 || nSheet >= pDoc->LayoutSheetCount())
        return;
    if (GetStampCellLines(nCell, nSheet) == lines)
        return;
    CFontSettings font;
    GetStampCellFont(nCell, font, nSheet);
    const double dHeight =
        StampTextHeight(int(lines.size()), dynamic_cast<const CTableSheet*>(this) != nullptr);
    Draxon::CStampLine line;
    for (const QString& sLine : lines) {
        Draxon::CStampItem item;
        item.sText = EscapeHostText(sLine, true);
        item.sFont = font.m_sFontName;
        item.dHeight = dHeight > 0 ? dHeight : font.m_dHeight;
        item.dNarrowing = font.m_dNarrowing;
        item.nColour = std::uint32_t(font.m_nColor);
        item.bBold = font.m_bBold;
        item.bItalic = font.m_bItalic;
        item.bUnderline = font.m_bUnderline;
        line.push_back(item);
    }
    pDoc->SetStampText(nSheet, nCell, {line});
}

std::int32_t CSheetBase::GetStampNumber() const
{
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (!pDoc || m_nStampSheet < 0 || m_nStampSheet >= pDoc->LayoutSheetCount())
        return -1;
    return pDoc->Numbering().nFirst + m_nStampSheet;
}

#include "main/project/tablesheet.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/undorecorder.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

struct SProjectManagerState
{
    bool m_bOpen = false;
    bool m_bExport = false;
};

SProjectManagerState g_projectManager;

constexpr std::int32_t kDocumentAttributeKind = 9;
// The cells of the title-block record after cell 1 (0: reserved, written empty).
constexpr std::array<int, 13> kStampCells = {2, 0, 0, 9, 40, 10, 110, 111, 112, 113, 114, 115, 130};
constexpr int kUnrestoredCell = 112;

void warn(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning);
}

// Table documents are not drawings: the host's active document of any kind.
Draxon::IDocument* activeDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

QString withExtension(const QString& sPath, const QString& sExtension)
{
    const qsizetype nDot = sPath.lastIndexOf('.');
    return (nDot < 0 ? sPath : sPath.left(nDot)) + sExtension;
}

} // namespace

void CTableSheet::SetProjectManagerState(bool bOpen, bool bExport)
{
    g_projectManager = {bOpen, bExport};
}

bool CTableSheet::PrepareFile()
{
    CProject* pProject = GetProject();
    QString sPath;
    if (!pProject || !pProject->GetProjectFile().PrepareSheetFile(*this, sPath))
        return false;
    SetPath(sPath);
    SetFilePresent(true);
    return true;
}

void CTableSheet::RemoveFile()
{
    if (!GetPath().isEmpty())
        QFile::remove(GetPath());
    SetFilePresent(false);
}

bool CTableSheet::Open()
{
    CProject* pProject = GetProject();
    if (CUndoRecorder::Instance().IsBusy() && pProject) {
        // The undo restore has written the kept document there already.
        SetPath(pProject->GetProjectFile().GetSheetFilePath(*this));
    } else if (!PrepareFile()) {
        warn(QStringLiteral("Невозможно открыть лист %1.\nВозможно диск переполнен, защищен от "
                            "записи или у вас недостаточно прав доступа!")
                 .arg(GetName()));
        return false;
    }
    const bool bExport = g_projectManager.m_bOpen && g_projectManager.m_bExport;
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDoc = nullptr;
    try {
        pDoc = pApp ? pApp->OpenDocument(GetPath(), !bExport) : nullptr;
    } catch (const CVXError&) {
        pDoc = nullptr;
    }
    if (!pDoc) {
        warn(QStringLiteral("Не могу открыть лист ") + GetPath());
        return false;
    }
    m_pHostDocument = pDoc;
    SetOpen(true);
    if (bExport) {
        Save();
        Close();
        return true;
    }
    std::int32_t nKind = 0;
    const std::uint32_t nBound = GetLibraryAttribute(pDoc->Reference(), &nKind);
    if (nKind != kDocumentAttributeKind || nBound != GetID())
        BindDocument(pDoc->Reference());
    AfterOpen();
    CProjectContainer::Instance().SetActiveSheet(this);
    return true;
}

void CTableSheet::Save()
{
    if (!m_pHostDocument && !AttachActiveDocument())
        return;
    Draxon::IDocument* pDoc = m_pHostDocument;
    if (!pDoc->IsModified())
        pDoc->SetModified(true);
    if (GetPath().isEmpty() && GetProject())
        SetPath(GetProject()->GetProjectFile().GetSheetFilePath(*this));
    const QString sOld = withExtension(GetPath(), QStringLiteral(".old"));
    const QString sBak = withExtension(GetPath(), QStringLiteral(".bak"));
    QFile::remove(sOld);
    if (g_projectManager.m_bOpen && !g_projectManager.m_bExport) {
        pDoc->SaveAs(GetPath());
        SetEdited(true);
    } else {
        DeleteAllAttributes(pDoc->Reference());
        pDoc->SaveAs(withExtension(GetPath(), QStringLiteral(".exp")));
    }
    QFile::remove(sBak);
    QFile::remove(sOld);
}

bool CTableSheet::Close()
{
    SetOpen(false);
    if (!m_pHostDocument && !AttachActiveDocument())
        return false;
    m_pHostDocument->Close();
    m_pHostDocument = nullptr;
    QFile::remove(GetPath());
    QFile::remove(GetPath() + '1');
    CProjectContainer& container = CProjectContainer::Instance();
    if (container.GetActiveSheet() == this)
        container.SetActiveSheet(nullptr);
    return true;
}

bool CTableSheet::IsModified() const
{
    return m_pHostDocument && m_pHostDocument->IsModified();
}

bool CTableSheet::AttachActiveDocument()
{
    m_pHostDocument = activeDocument();
    return m_pHostDocument != nullptr;
}

bool CTableSheet::BindDocument(std::uint32_t nReference)
{
    if (nReference == 0) {
        Draxon::IDocument* pDoc = activeDocument();
        nReference = pDoc ? pDoc->Reference() : 0;
    }
    if (nReference == 0)
        return false;
    DeleteAllAttributes(nReference);
    const CDocumentBase* pOwner = GetDocument();
    SetLibraryAttribute(nReference, kDocumentAttributeKind, 0, pOwner ? pOwner->GetID() : 0, false);
    return true;
}

void CTableSheet::WriteStamp(omemstream& out) const
{
    Draxon::IDocument* pDoc = activeDocument();
    const auto cell = [pDoc](int nCell) { return pDoc ? pDoc->StampCell(nCell) : QString(); };
    const QStringList lines = cell(1).split('\n');
    QStringList first;
    QStringList second;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        (first.join(QString()).contains('.') ? second : first).append(lines[i]);
    second.append(lines.back());
    WriteString(out, first.join('\\'));
    WriteString(out, second.join('\\'));
    for (const int nCell : kStampCells)
        WriteString(out, nCell ? cell(nCell) : QString());
}

void CTableSheet::ReadStamp(imemstream& in) const
{
    QString sFirst;
    QString sSecond;
    ReadString(in, sFirst);
    ReadString(in, sSecond);
    std::array<QString, kStampCells.size()> texts;
    for (QString& sText : texts)
        ReadString(in, sText);
    if (in.fail())
        return;
    Draxon::IDocument* pDoc = activeDocument();
    QStringList lines;
    BuildStampLines(lines, sFirst, sSecond);
    SetStampCell(pDoc, 1, lines);
    for (std::size_t i = 0; i < kStampCells.size(); ++i) {
        if (kStampCells[i] == 0 || kStampCells[i] == kUnrestoredCell)
            continue;
        BuildStampLines(lines, texts[i], QString());
        SetStampCell(pDoc, kStampCells[i], lines);
    }
}

void BuildStampLines(QStringList& lines, const QString& sFirst, const QString& sSecond)
{
    lines.clear();
    for (const QString* pText : {&sFirst, &sSecond})
        if (!pText->isEmpty() && *pText != QStringLiteral(" "))
            lines += pText->split('\\', Qt::SkipEmptyParts);
}

void SetStampCell(Draxon::IDocument* pDocument, int nCell, const QStringList& lines)
{
    if (!pDocument || lines.isEmpty())
        return;
    const QString sText = lines.join('\n');
    if (pDocument->StampCell(nCell) != sText)
        pDocument->SetStampCell(nCell, sText);
}

QString& WrapTextLines(QString& sText, int nWidth)
{
    sText = sText.trimmed();
    if (nWidth >= sText.size() || !sText.contains(' '))
        return sText;
    qsizetype b = 0;
    while (nWidth < sText.size() - b) {
        const qsizetype nTarget = b + nWidth;
        qsizetype nBest = -1;
        for (qsizetype p = b + 1; p < sText.size(); ++p) {
            if (sText[p] != ' ')
                continue;
            if (nBest < 0 || std::abs(p - nTarget) < std::abs(nBest - nTarget))
                nBest = p;
            if (p > nTarget)
                break;
        }
        if (nBest < 0)
            break;
        sText[nBest] = '\n';
        b = nBest + 2;
    }
    return sText;
}

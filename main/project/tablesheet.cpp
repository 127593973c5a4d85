#include "main/project/tablesheet.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hosthelpers.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectmanagerstate.h"
#include "main/project/undorecorder.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

// The cells of the title-block record after cell 1 (0: reserved, written empty).
constexpr std::array<int, 13> kStampCells = {2, 0, 0, 9, 40, 10, 110, 111, 112, 113, 114, 115, 130};
constexpr int kUnrestoredCell = 112;

void warn(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning);
}

QString withExtension(const QString& sPath, const QString& sExtension)
{
    const qsizetype nDot = sPath.lastIndexOf('.');
    return (nDot < 0 ? sPath : sPath.left(nDot)) + sExtension;
}

} // namespace

void CTableSheet::SetProjectManagerState(bool bOpen, bool bExport)
{
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = bOpen;
    state.m_nHiddenMode = bExport ? 1 : 0;
}

bool CTableSheet::ExtractSheet()
{
    CProject* pProject = GetProject();
    // A working file that holds changes the project file does not have yet stays as it is.
    if (IsExtracted() && IsDocumentChanged() && QFileInfo::exists(RecomputeFilePath()))
        return true;
    QString sPath;
    if (!pProject || !pProject->GetProjectFile().PrepareSheetFile(*this, sPath))
        return false;
    SetFilePath(sPath);
    SetExtracted(true);
    return true;
}

void CTableSheet::RemoveSheetFile()
{
    const QString sPath = RecomputeFilePath();
    if (!sPath.isEmpty())
        QFile::remove(sPath);
    SetExtracted(false);
}

bool CTableSheet::OpenSheet()
{
    CProject* pProject = GetProject();
    if (CUndoRecorder::Instance().IsBusy() && pProject) {
        // The undo restore has written the kept document there already.
        SetFilePath(pProject->GetProjectFile().GetSheetFilePath(*this));
    } else if (!ExtractSheet()) {
        warn(QStringLiteral("Невозможно открыть лист %1.\nВозможно диск переполнен, защищен от "
                            "записи или у вас недостаточно прав доступа!")
                 .arg(GetName()));
        return false;
    }
    const bool bExport = CProjectManagerState::Instance().IsHidden();
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    CProjectManagerState::Instance().MarkAttachPending();
    Draxon::IDocument* pDoc = nullptr;
    try {
        pDoc = pApp ? pApp->OpenDocument(GetFilePath(), !bExport) : nullptr;
    } catch (const CVXError&) {
        pDoc = nullptr;
    }
    if (!pDoc) {
        warn(QStringLiteral("Не могу открыть лист ") + GetFilePath());
        return false;
    }
    BindDocuments(pDoc);
    SetOpen(true);
    if (bExport) {
        SaveSheet();
        CloseSheet();
        return true;
    }
    std::int32_t nKind = 0;
    const std::uint32_t nBound = GetLibraryAttribute(pDoc->Reference(), &nKind);
    if (nKind != kDocumentAttributeKind || nBound != GetID())
        WriteDocumentID(pDoc->Reference());
    AfterOpen();
    CProjectContainer::Instance().SetActiveSheet(this);
    return true;
}

void CTableSheet::SaveSheet()
{
    if (!GetHostDocument() && !BindHostDocument())
        return;
    Draxon::IDocument* pDoc = GetHostDocument();
    if (!pDoc->IsModified())
        pDoc->SetModified(true);
    // Always the working-folder path, whatever path the sheet kept.
    RecomputeFilePath();
    const QString sOld = withExtension(GetFilePath(), QStringLiteral(".old"));
    const QString sBak = withExtension(GetFilePath(), QStringLiteral(".bak"));
    QFile::remove(sOld);
    const CProjectManagerState& state = CProjectManagerState::Instance();
    if (state.m_bExists && state.m_nHiddenMode == 0) {
        pDoc->SaveAs(GetFilePath());
        SetEdited(true);
    } else {
        DeleteAllAttributes(pDoc->Reference());
        pDoc->SaveAs(withExtension(GetFilePath(), QStringLiteral(".exp")));
    }
    QFile::remove(sBak);
    QFile::remove(sOld);
}

bool CTableSheet::CloseSheet()
{
    return CloseOwnDocument(FindOwnDocument());
}

bool CTableSheet::IsDocumentModified() const
{
    return GetHostDocument() && GetHostDocument()->IsModified();
}

bool CTableSheet::BindHostDocument()
{
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (pDoc)
        BindDocuments(pDoc);
    return pDoc != nullptr;
}

bool CTableSheet::WriteDocumentID(std::uint32_t nReference)
{
    return MarkHostDocument(nReference) != 0;
}

void CTableSheet::WriteStamp(omemstream& out)
{
    Draxon::IDocument* pDoc = FindOwnDocument();
    const auto cell = [pDoc](int nCell) {
        return pDoc ? UnescapeHostText(pDoc->StampCell(nCell)) : QString();
    };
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

void CTableSheet::ReadStamp(imemstream& in)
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
    Draxon::IDocument* pDoc = FindOwnDocument();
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
    // Document texts go into host texts escaped, as every host text of the library.
    QStringList escaped;
    for (const QString& sLine : lines)
        escaped.append(EscapeHostText(sLine, true));
    const QString sText = escaped.join('\n');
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

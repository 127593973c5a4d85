#include "main/project/graphsheet.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/projectmanagerstate.h"
#include "main/project/undorecorder.h"
#include "main/settings/settingstable.h"
#include "main/settings/simpleprogress.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"
#include "platform/win/newfile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace {

// Pending entries of this kind have no drawing of their own to delete.
constexpr std::int32_t kNoDrawingKind = 3;
constexpr int kRecoverySetting = 61;
constexpr int kGridSetting = 64;
// The first stream version that stores the zone and view texts of clamp symbols.
constexpr std::uint32_t kZoneTextVersion = 289;
constexpr int kSheetNumberCell = 7;
// The cells that follow the number in a stamp record.
constexpr int kTextCells[] = {8, 9, 40, 10, 110, 111, 112, 113, 114, 115, 130};

// Short and long side of the formats A0 to A5 in millimetres.
constexpr double kPaper[6][2] = {{841, 1189}, {594, 841}, {420, 594},
                                 {297, 420},  {210, 297}, {148, 210}};

VXWin::EMsgResult warn(const QString& sText, VXWin::EMsgButtons eButtons = VXWin::EMsgButtons::Ok)
{
    return VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), eButtons,
                                           VXWin::EMsgIcon::Warning);
}

// The path without its extension: up to the last dot, empty when there is none.
QString stemOf(const QString& sPath)
{
    const qsizetype nDot = sPath.lastIndexOf('.');
    return nDot < 0 ? QString() : sPath.left(nDot);
}

void removeIfPresent(const QString& sPath)
{
    if (QFileInfo::exists(sPath))
        QFile::remove(sPath);
}

// The leading decimal number of a text, as the C run-time reads it; 0 when there is none.
std::int32_t leadingNumber(const QString& sText)
{
    qsizetype i = 0;
    while (i < sText.size() && sText[i].isSpace())
        ++i;
    bool bNegative = false;
    if (i < sText.size() && (sText[i] == '-' || sText[i] == '+'))
        bNegative = sText[i++] == '-';
    std::int64_t n = 0;
    for (; i < sText.size() && sText[i] >= '0' && sText[i] <= '9' && n < 0x7FFFFFFF; ++i)
        n = n * 10 + (sText[i].unicode() - '0');
    n = std::min<std::int64_t>(n, 0x7FFFFFFF);
    return std::int32_t(bNegative ? -n : n);
}

template <class T>
bool readCount(imemstream& in, std::uint32_t& nCount, std::size_t nMinSize)
{
    ReadValue(in, nCount);
    return !in.fail() && nCount <= in.remaining() / nMinSize;
}

} // namespace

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

// ---- working file ----

bool CGraphSheet::ExtractSheet()
{
    CProject* pProject = GetProject();
    if (!pProject)
        return false;
    const QString sPath = RecomputeFilePath();
    // A working file that holds changes the project file does not have yet stays as it is.
    if (IsExtracted() && IsDocumentChanged() && QFileInfo::exists(sPath))
        return true;
    QString sExtracted;
    if (!pProject->GetProjectFile().ExtractSheet(*this, sExtracted))
        return false;
    SetExtracted(true);
    return true;
}

void CGraphSheet::RemoveSheetFile()
{
    removeIfPresent(RecomputeFilePath());
    SetExtracted(false);
}

void CGraphSheet::TakeReplacementFile()
{
    CProjectManagerState& state = CProjectManagerState::Instance();
    if (state.m_sReplacementFile.isEmpty())
        return;
    // The replacement is copied beside the working file and renamed over it in one step:
    // whatever fails, the working file or its whole replacement is there.
    VXWin::CNewFile file(GetFilePath());
    if (!file.Open() || !file.CopyFrom(state.m_sReplacementFile) || !file.Commit())
        warn(QStringLiteral("Невозможно заменить файл листа \"%1\".\n%2")
                 .arg(GetFilePath(), file.ErrorString()));
    state.m_sReplacementFile.clear();
}

// ---- opening and creating ----

bool CGraphSheet::OpenSheet()
{
    CUndoRecorder& undo = CUndoRecorder::Instance();
    const bool bRestoring = undo.IsBusy();
    if (bRestoring) {
        // The undo restore has written the kept document there already.
        RecomputeFilePath();
    } else {
        undo.Clear();
        if (!ExtractSheet()) {
            warn(QStringLiteral("Невозможно открыть лист %1.\nВозможно диск переполнен, защищен "
                                "от записи или у вас недостаточно прав доступа!")
                     .arg(GetName()));
            return false;
        }
    }
    CProjectManagerState& state = CProjectManagerState::Instance();
    if (state.m_bExists) {
        state.UpdateVisibleDocuments();
        TakeReplacementFile();
        if (state.m_bPromptBeforeOpen)
            VXWin::CMessageBoxService::Show(QStringLiteral("Для открытия листа нажмите 'OK'?"),
                                            QStringLiteral("Переключить режим Ctrl+Shft+R"),
                                            VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
    }
    const bool bHidden = state.IsHidden();
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    CProjectManagerState::Instance().MarkAttachPending();
    Draxon::IDocument* pDoc = nullptr;
    try {
        pDoc = pApp ? pApp->OpenDocument(GetFilePath(), !bHidden) : nullptr;
    } catch (const CVXError&) {
        pDoc = nullptr;
    }
    if (!pDoc)
        return ReportOpenFailure();

    SetOpen(true);
    BindDocuments(pDoc);
    BindHostDocument();
    CProjectContainer::Instance().SetActiveSheet(this);
    const std::uint32_t nReference = pDoc->Reference();
    std::uint32_t nKey = 0;
    std::uint32_t nKey2 = 0;
    std::uint32_t nStored = 0;
    GetStorage().GetKeys(nReference, nKey, nKey2, nStored);
    if (nStored == 0 || GetDocumentLibraryID(nReference) != GetDocumentID()) {
        WriteDocumentID(nReference);
        if (nStored == 0)
            ConvertDocument();
    }
    OnDocumentOpened(pDoc);
    UpdateFormats();
    // Older streams kept no zone and view texts with their clamp symbols.
    if (CProject* pProject = GetProject();
        pProject && pProject->GetLoadedVersion() < kZoneTextVersion)
        pProject->GetUGOClampContainer().RefreshSheetTexts(pDoc, this);
    if (bHidden) {
        SaveSheet();
        CloseSheet();
        return true;
    }
    ApplyGridSetting();
    return true;
}

bool CGraphSheet::ReportOpenFailure()
{
    const CDocumentBase* pDoc = GetDocument();
    const int nType = pDoc ? pDoc->GetType() : -1;
    if ((nType == 0 || nType == 1) && GetSetting(kRecoverySetting) != 0) {
        const auto eAnswer =
            warn(QStringLiteral("Невозможно открыть лист %1. Выполнить восстановление?")
                     .arg(GetFilePath()),
                 VXWin::EMsgButtons::YesNo);
        return eAnswer == VXWin::EMsgResult::Yes && CreateSheet();
    }
    warn(QStringLiteral("Невозможно открыть лист %1.").arg(GetFilePath()));
    return false;
}

bool CGraphSheet::CreateSheet()
{
    if (RecomputeFilePath().isEmpty())
        return false;
    CProjectManagerState::Instance().UpdateVisibleDocuments();
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDoc =
        pApp ? pApp->AddDocument(Draxon::EDocKind::Sheet, GetHidden() == 0) : nullptr;
    if (!pDoc)
        return false;
    pDoc->SetInformation(QStringLiteral("Название проекта: %1").arg(GetName()));
    const int nView = pDoc->AddView(Draxon::CViewData{0, QStringLiteral("Вид 1"), {0, 0}, 1, 0});
    pDoc->SetActiveView(nView);

    SetOpen(true);
    BindDocuments(pDoc);
    BindHostDocument();
    CProjectContainer::Instance().SetActiveSheet(this);
    WriteDocumentID(pDoc->Reference());
    OnDocumentOpened(pDoc);
    UpdateFormats();
    ApplyGridSetting();
    return true;
}

bool CGraphSheet::BindHostDocument()
{
    // The sheet's own document, found by its working file when not bound yet.
    Draxon::IDocument* pOwn = FindOwnDocument();
    if (!pOwn) {
        ReleaseDocuments();
        return false;
    }
    if (GetHostDocument() != pOwn || GetDocument2D() != pOwn)
        BindDocuments(pOwn);
    GetStorage().Attach(pOwn, true);
    SetStampSheet(0);
    return true;
}

Draxon::IDocument* CGraphSheet::BoundDocument()
{
    Draxon::IDocument* pDoc = GetHostDocument();
    if (pDoc && pDoc->IsOpen())
        return pDoc;
    return BindHostDocument() ? GetHostDocument() : nullptr;
}

bool CGraphSheet::WriteDocumentID(std::uint32_t nReference)
{
    nReference = MarkHostDocument(nReference);
    if (nReference == 0)
        return false;
    // Recorded in this sheet's own index, whichever sheet is current.
    GetStorage().SetEntry(nReference, kDocumentAttributeKind, 0, GetDocumentID());
    return true;
}

bool CGraphSheet::ConvertDocument()
{
    Draxon::IDocument* pDoc = GetHostDocument();
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    if (!pDoc || !GetDocument2D() || !pApi)
        return false;
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    if (pApp && pApp->ActiveDocument() != pDoc)
        pDoc->Activate();
    auto pIterator =
        pApi->CreateAttrIterator(0, {kLibraryAttributeKey, 0, 0, 0}, kLibraryAttributeType);
    std::uint32_t nOwner = 0;
    std::int32_t nCount = 0;
    for (std::uint32_t nAttr = pIterator->Move(QStringLiteral("F"), &nOwner); nAttr != 0;
         nAttr = pIterator->Move(QStringLiteral("N"), &nOwner))
        ++nCount;
    // An old document may hold many objects: the window shows how far the conversion got.
    std::optional<CSimpleProgress> progress;
    if (nCount > 0) {
        progress.emplace(pApp ? pApp->MainWindow() : 0);
        progress->SetText(progress->GetCaption(),
                          QStringLiteral("Преобразование документа Voltrix ..."));
        progress->SetRange(nCount);
        progress->Show();
    }
    std::int32_t nDone = 0;
    for (std::uint32_t nAttr = pIterator->Move(QStringLiteral("F"), &nOwner); nAttr != 0;
         nAttr = pIterator->Move(QStringLiteral("N"), &nOwner)) {
        if (progress)
            progress->SetPos(++nDone);
        Draxon::IDrawingObject* pOwner = pDoc->Object(nOwner);
        std::vector<QVariant> values;
        if (!pOwner || pOwner->Type() != Draxon::EObjType::Macro ||
            !pApi->ReadAttributeRow(nAttr, 0, values) || values.empty())
            continue;
        std::array<std::int32_t, 4> keys{};
        double dType = 0;
        if (pApi->ReadAttributeKeys(nAttr, keys, dType))
            GetStorage().SetEntry(nOwner, keys[1], keys[2], std::uint32_t(values[0].toDouble()));
    }
    return true;
}

// ---- state, saving and closing ----

bool CGraphSheet::IsDocumentActive() const
{
    Draxon::IDocument* pDoc = GetHostDocument();
    return pDoc && pDoc->IsOpen() && pDoc->IsActive();
}

bool CGraphSheet::IsDocumentModified() const
{
    Draxon::IDocument* pDoc = GetHostDocument();
    return pDoc && pDoc->IsOpen() && pDoc->IsModified();
}

void CGraphSheet::SaveSheet()
{
    // This sheet's document, never whichever document the host shows.
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (!pDoc)
        return;
    if (!pDoc->IsActive())
        pDoc->Activate();
    const QString sPath = RecomputeFilePath();
    const QString sStem = stemOf(sPath);
    removeIfPresent(sStem + QStringLiteral(".old"));
    if (CProjectManagerState::Instance().IsHidden()) {
        // The export copy is a plain drawing; the working file stays as it is.
        DeleteAllAttributes(pDoc->Reference());
        DetachLibraryObjects();
        pDoc->SaveAs(sStem + QStringLiteral(".exp"));
    } else {
        if (GetDocumentLibraryID(pDoc->Reference()) != GetDocumentID())
            WriteDocumentID(pDoc->Reference());
        pDoc->SaveAs(sPath);
        SetExtracted(true);
        SetEdited(true);
    }
    removeIfPresent(sStem + QStringLiteral(".bak"));
    removeIfPresent(sStem + QStringLiteral(".old"));
}

bool CGraphSheet::CloseSheet()
{
    CUndoRecorder& undo = CUndoRecorder::Instance();
    if (!undo.IsBusy())
        undo.Clear();
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (pDoc)
        UpdateFormats();
    return CloseOwnDocument(pDoc);
}

// ---- kinds ----

bool CGraphSheet::AcceptsKind(int /*nKind*/) const
{
    return false;
}

void CGraphSheet::OnDocumentOpened(Draxon::IDocument* /*pDocument*/) {}

void CGraphSheet::RefreshSheet(Draxon::IDocument* /*pDocument*/) {}

void CGraphSheet::RedrawSheet(Draxon::IDocument* /*pDocument*/) {}

// ---- drawings to delete ----

const CRegisteredObject& CGraphSheet::RegisterObject(std::int32_t nObjectID, std::int32_t nKind,
                                                     std::int32_t nSubKey)
{
    const CRegisteredObject entry{nObjectID, nKind, nSubKey};
    for (const CRegisteredObject& known : m_registered)
        if (known == entry)
            return known;
    m_pendingDeletes.push_back(entry);
    m_registered.push_back(entry);
    return m_registered.back();
}

void CGraphSheet::DeleteDrawing(const CRegisteredObject& entry)
{
    if (const std::uint32_t nObject =
            FindHostObject(entry.m_nKind, entry.m_nSubKey, std::uint32_t(entry.m_nObjectID), false))
        CheckDraxonObjectState(nObject);
}

void CGraphSheet::DeletePendingObjects()
{
    while (!m_pendingDeletes.empty()) {
        const CRegisteredObject entry = m_pendingDeletes.front();
        m_pendingDeletes.pop_front();
        if (entry.m_nKind != kNoDrawingKind)
            DeleteDrawing(entry);
    }
}

void CGraphSheet::DeleteRegisteredObjectsOfKind(std::int32_t nKind)
{
    while (!m_registered.empty()) {
        const CRegisteredObject entry = m_registered.front();
        m_registered.pop_front();
        if (entry.m_nKind == nKind)
            DeleteDrawing(entry);
    }
}

// ---- stream ----

void CGraphSheet::Save(omemstream& out) const
{
    CSheetBase::Save(out);
    WriteValue(out, std::uint32_t(m_pendingDeletes.size()));
    for (const CRegisteredObject& entry : m_pendingDeletes) {
        WriteValue(out, entry.m_nObjectID);
        WriteValue(out, entry.m_nKind);
        WriteValue(out, entry.m_nSubKey);
    }
    m_layers.Save(out);
    WriteValue(out, std::uint32_t(m_formats.size()));
    for (const CFormatRect& rect : m_formats) {
        WriteValue(out, rect.m_dLeft);
        WriteValue(out, rect.m_dTop);
        WriteValue(out, rect.m_dRight);
        WriteValue(out, rect.m_dBottom);
    }
    WriteValue(out, std::uint32_t(m_sheetNumbers.size()));
    for (const QString& sNumber : m_sheetNumbers)
        WriteString(out, sNumber);
    WriteValue(out, m_nFormatCount);
    WriteValue(out, std::uint8_t(m_bSettingsChanged ? 1 : 0));
}

bool CGraphSheet::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t nVersion = ls.m_nVersion;
    if (!CSheetBase::Load(ls))
        return false;
    // Counts are checked against what is left before anything is taken in.
    std::uint32_t nCount = 0;
    if (!readCount<CRegisteredObject>(in, nCount, 12))
        return false;
    std::list<CRegisteredObject> pending;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        CRegisteredObject entry;
        ReadValue(in, entry.m_nObjectID);
        ReadValue(in, entry.m_nKind);
        ReadValue(in, entry.m_nSubKey);
        pending.push_back(entry);
    }
    CLayers layers;
    layers.Load(in, nVersion);
    std::vector<CFormatRect> formats;
    if (nVersion >= kFormatsVersion) {
        if (!readCount<CFormatRect>(in, nCount, 32))
            return false;
        formats.resize(nCount);
        for (CFormatRect& rect : formats) {
            ReadValue(in, rect.m_dLeft);
            ReadValue(in, rect.m_dTop);
            ReadValue(in, rect.m_dRight);
            ReadValue(in, rect.m_dBottom);
        }
    }
    QStringList numbers;
    std::int32_t nFormatCount = m_nFormatCount;
    if (nVersion >= kSheetNumbersVersion) {
        if (!readCount<QString>(in, nCount, 1))
            return false;
        for (std::uint32_t i = 0; i < nCount; ++i) {
            QString sNumber;
            ReadString(in, sNumber);
            numbers.append(sNumber);
        }
        ReadValue(in, nFormatCount);
    }
    std::uint8_t nSettingsChanged = m_bSettingsChanged ? 1 : 0;
    if (nVersion >= kSettingsChangedVersion)
        ReadValue(in, nSettingsChanged);
    if (in.fail())
        return false;
    m_pendingDeletes.splice(m_pendingDeletes.end(), pending);
    m_layers = layers;
    m_formats = std::move(formats);
    m_sheetNumbers = numbers;
    m_nFormatCount = nFormatCount;
    m_bSettingsChanged = nSettingsChanged != 0;
    return true;
}

// ---- layout sheets ----

CFormatRect FormatSize(std::int32_t nFormat, bool bVertical, std::int32_t nMultiplicity,
                       double dScale)
{
    if (nFormat < 0 || nFormat > 5 || !(dScale > 0))
        return {};
    const double a = kPaper[nFormat][0];
    const double b = kPaper[nFormat][1];
    double dWidth = 0;
    double dHeight = 0;
    if (nMultiplicity == 1) {
        dWidth = bVertical ? a : b;
        dHeight = bVertical ? b : a;
    } else {
        dWidth = bVertical ? b : nMultiplicity * a;
        dHeight = bVertical ? nMultiplicity * a : b;
    }
    return {0, dHeight / dScale, dWidth / dScale, 0};
}

bool CGraphSheet::UpdateFormats()
{
    Draxon::IDocument* pDoc = BoundDocument();
    if (!pDoc || !RefreshSheetNumbers())
        return false;
    m_formats.clear();
    const int nCount = pDoc->LayoutSheetCount();
    if (nCount == 0)
        return false;
    const double dScale = pDoc->ViewScale(pDoc->ActiveView());
    double dSum = 0;
    for (int i = 0; i < nCount; ++i) {
        const Draxon::CSheetFormat format = pDoc->LayoutFormat(i);
        CFormatRect rect;
        if (format.nFormat == Draxon::kUserFormat)
            rect = {0, format.dHeight / dScale, format.dWidth / dScale, 0};
        else
            rect = FormatSize(format.nFormat, format.bVertical, format.nMultiplicity, dScale);
        m_formats.push_back(
            {rect.m_dLeft + dSum, rect.m_dTop, rect.m_dRight + dSum, rect.m_dBottom});
        dSum += rect.m_dRight - rect.m_dLeft;
    }
    return true;
}

std::vector<CFormatRect>& EventSheetRectangles()
{
    static std::vector<CFormatRect> rectangles;
    return rectangles;
}

bool CGraphSheet::AdoptEventFormats()
{
    Draxon::IDocument* pDoc = BoundDocument();
    if (!pDoc || !RefreshSheetNumbers())
        return false;
    m_formats = EventSheetRectangles();
    return true;
}

const CFormatRect* CGraphSheet::GetFormatRect(int nIndex) const
{
    return nIndex >= 0 && std::size_t(nIndex) < m_formats.size() ? &m_formats[std::size_t(nIndex)]
                                                                 : nullptr;
}

int CGraphSheet::FindViewAtPoint(const QPointF& point) const
{
    for (int i = 0; i < m_nFormatCount && std::size_t(i) < m_formats.size(); ++i) {
        const CFormatRect& r = m_formats[std::size_t(i)];
        if (r.m_dLeft <= point.x() && point.x() <= r.m_dRight && r.m_dBottom <= point.y() &&
            point.y() <= r.m_dTop)
            return i;
    }
    return -1;
}

int CGraphSheet::FindFormatByX(double dX) const
{
    for (int i = 0; i < m_nFormatCount && std::size_t(i) < m_formats.size(); ++i) {
        const CFormatRect& r = m_formats[std::size_t(i)];
        if (r.m_dLeft <= dX && dX <= r.m_dRight)
            return i;
    }
    return m_nFormatCount;
}

int CGraphSheet::GetLayoutSheet(int nIndex)
{
    Draxon::IDocument* pDoc = BoundDocument();
    return pDoc && nIndex >= 0 && nIndex < pDoc->LayoutSheetCount() ? nIndex : -1;
}

int CGraphSheet::AddLayoutSheet()
{
    Draxon::IDocument* pDoc = BoundDocument();
    if (!pDoc)
        return -1;
    const int nLast = pDoc->LayoutSheetCount() - 1;
    const int nIndex =
        pDoc->AddLayoutSheet(nLast >= 0 ? pDoc->LayoutFormat(nLast) : Draxon::CSheetFormat());
    UpdateFormats();
    return nIndex;
}

const CFormatRect& CGraphSheet::GetDrawingArea(int nIndex)
{
    static CFormatRect area;
    area = {};
    Draxon::IDocument* pDoc = BoundDocument();
    if (!pDoc || !GetFormatRect(nIndex))
        return area;
    CFormatRect r = *GetFormatRect(nIndex);
    const auto inside = [](double v, double lo, double hi) { return lo < v && v < hi; };
    for (const QRectF& box : pDoc->StampBoxes(nIndex)) {
        const double x1 = box.left();
        const double x2 = box.right();
        const double y1 = box.top(); // the lower edge: y grows upwards
        const double y2 = box.bottom();
        const double L = r.m_dLeft;
        const double T = r.m_dTop;
        const double R = r.m_dRight;
        const double B = r.m_dBottom;
        const bool bCorner =
            (inside(x1, L, R) || inside(x2, L, R)) && (inside(y1, B, T) || inside(y2, B, T));
        const bool bAcross = x2 >= R && L >= x1 && (inside(y1, B, T) || inside(y2, B, T));
        const bool bUpDown = y2 >= T && y1 <= B && inside(x1, L, R);
        if (!bCorner && !bAcross && !bUpDown)
            continue;
        const double dLeft = inside(x1, L, R) ? (T - B) * (x1 - L) : 0;
        const double dRight = inside(x2, L, R) ? (R - x2) * (T - B) : 0;
        const double dUpper = inside(y2, B, T) ? (T - y2) * (R - L) : 0;
        const double dLower = inside(y1, B, T) ? (y1 - B) * (R - L) : 0;
        if (dLeft > dRight && dLeft > dUpper && dLeft > dLower)
            r.m_dRight = x1;
        else if (dRight > dLeft && dRight > dUpper && dRight > dLower)
            r.m_dLeft = x2;
        else if (dUpper > dLeft && dUpper > dRight && dUpper > dLower)
            r.m_dBottom = y2;
        else if (dLower > dLeft && dLower > dRight && dLower > dUpper)
            r.m_dTop = y1;
    }
    r.m_dTop = std::floor(r.m_dTop + 0.5);
    area = r;
    return area;
}

// ---- stamp ----

void CGraphSheet::SetStampCell(int nSheet, int nCell, QStringList lines)
{
    if (nSheet < 0 || nSheet >= m_nFormatCount)
        return;
    SetStampSheet(nSheet);
    SetStampCellLines(nCell, std::move(lines), nSheet);
}

QString CGraphSheet::GetStampCellTextAt(int nCell, int nSheet)
{
    if (!BoundDocument())
        return QString();
    QString sText;
    if (nSheet >= 0 && nSheet < m_nFormatCount) {
        SetStampSheet(nSheet);
        sText = GetStampCellText(nCell, nSheet);
    }
    SetStampSheet(0);
    return sText;
}

QString CGraphSheet::GetSheetNumberText(int nSheet)
{
    if (nSheet < 0 || nSheet >= m_nFormatCount)
        return QString();
    return GetStampCellTextAt(kSheetNumberCell, nSheet);
}

bool CGraphSheet::RefreshSheetNumbers()
{
    // The sheet's own document, not the host's active one.
    Draxon::IDocument* pDoc = FindOwnDocument();
    if (!pDoc)
        return false;
    m_sheetNumbers.clear();
    if (pDoc->Kind() == Draxon::EDocKind::Fragment) {
        m_nFormatCount = 0;
        return true;
    }
    m_nFormatCount = pDoc->LayoutSheetCount();
    for (int i = 0; i < m_nFormatCount; ++i)
        m_sheetNumbers.append(GetSheetNumberText(i));
    return true;
}

QString CGraphSheet::GetViewName(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_sheetNumbers.size() ? m_sheetNumbers[nIndex] : QString();
}

void CGraphSheet::WriteStamp(omemstream& out)
{
    const QStringList nameLines = GetStampCellLines(1, 0);
    QStringList first;
    QStringList second;
    for (qsizetype i = 0; i + 1 < nameLines.size(); ++i)
        (first.join(QString()).contains('.') ? second : first).append(nameLines[i]);
    if (!nameLines.isEmpty())
        second.append(nameLines.back());
    WriteString(out, first.join('\\'));
    WriteString(out, second.join('\\'));
    // Lines of a cell travel separated by backslashes, as they are read back.
    WriteString(out, GetStampCellLines(2, 0).join('\\'));
    WriteString(out, GetStampCellLines(kSheetNumberCell, 0).join('\\'));
    for (const int nCell : kTextCells)
        WriteString(out, GetStampCellLines(nCell, 0).join('\\'));
}

void CGraphSheet::ReadStamp(imemstream& in)
{
    QString sFirst;
    QString sSecond;
    QString sDesignation;
    QString sNumber;
    ReadString(in, sFirst);
    ReadString(in, sSecond);
    ReadString(in, sDesignation);
    ReadString(in, sNumber);
    std::array<QString, std::size(kTextCells)> texts;
    for (QString& sText : texts)
        ReadString(in, sText);
    if (in.fail())
        return;
    Draxon::IDocument* pDoc = BoundDocument();
    if (!pDoc)
        return;
    const int nSheets = pDoc->LayoutSheetCount();
    if (nSheets == 0)
        return;
    const std::int32_t nMode = pDoc->LayoutFormat(0).nNumberMode;
    const auto setAll = [&](int nCell, const QStringList& lines) {
        for (int k = 0; k < nSheets; ++k)
            SetStampCellLines(nCell, lines, k);
    };
    setAll(1, SplitStampLines(sFirst, sSecond));
    setAll(2, SplitStampLines(sDesignation, QString()));
    const std::int32_t nValue = leadingNumber(sNumber);
    if (nValue > 0) {
        Draxon::CNumbering numbering = pDoc->Numbering();
        if (numbering.bAutomatic) {
            numbering.nFirst = nValue;
            pDoc->SetNumbering(numbering);
            m_sheetNumbers.clear();
            for (int k = 0; k < nSheets; ++k) {
                const QString sText = k == 0 ? sNumber : QString::number(nValue + k);
                m_sheetNumbers.append(sText);
                if (nMode == 2)
                    SetStampCellLines(kSheetNumberCell, {sText}, k);
            }
        } else if (m_bWarnNumbering) {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("Для изменения № листа, включите опцию\n\rАвтоматическая "
                               "нумерация листов\n\rдля текущего чертежа в параметрах Draxon."),
                QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        }
    }
    m_bWarnNumbering = false;
    for (std::size_t i = 0; i < texts.size(); ++i)
        setAll(kTextCells[i], SplitStampLines(texts[i], QString()));
}

// ---- grid ----

int ApplyGridSetting()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    if (!pApp || !pApp->IsCommandEnabled(CGraphSheet::kGridCommand))
        return 0;
    const bool bWanted = GetSetting(kGridSetting) == 1;
    if (pApp->IsCommandOn(CGraphSheet::kGridCommand) != bWanted)
        pApp->RunHostCommand(CGraphSheet::kGridCommand);
    return 0;
}

// The document's listeners and the user's operations that tell them: closing, deleting the
// selection, editing the stamp and the layout sheets.

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"

namespace Draxon {

namespace {

bool IsGraphic(EDocKind eKind)
{
    return eKind == EDocKind::Sheet || eKind == EDocKind::Fragment;
}

constexpr std::int32_t kClosing = 1;
constexpr std::int32_t kAboutToDelete = 2;
constexpr std::int32_t kDeleting = 3;
constexpr std::int32_t kOperationStarts = 16;
constexpr std::int32_t kOperationEnds = 17;
constexpr std::int32_t kChanged = 18;
constexpr std::int32_t kSheetAdded = 1;
constexpr std::int32_t kSheetFormatChanged = 2;
constexpr std::int32_t kNumberingChanged = 3;
constexpr std::int32_t kSheetsLaidOut = 8;
constexpr std::int32_t kStampEdited = 2;

} // namespace

IConnectionPoints* CDocument::FrameEvents(int nFrame)
{
    return nFrame >= 0 && nFrame < FrameCount() ? &m_frameSinks : nullptr;
}

IConnectionPoints* CDocument::ObjectEvents(std::int32_t nType)
{
    if (!IsGraphic(m_eKind) || (nType != 0 && !IsKnownObjType(nType)))
        return nullptr;
    std::unique_ptr<CEventSinks>& pSinks = m_objectSinks[nType];
    if (!pSinks)
        pSinks = std::make_unique<CEventSinks>(std::vector<QUuid>{kObject2DEventIid});
    return pSinks.get();
}

IConnectionPoints* CDocument::LayoutSheetEvents()
{
    return IsGraphic(m_eKind) ? &m_layoutSinks : nullptr;
}

IConnectionPoints* CDocument::StampEvents()
{
    return IsGraphic(m_eKind) ? &m_stampSinks : nullptr;
}

bool CDocument::LayoutSheetExtent(int nSheet, std::array<double, 6>& corners) const
{
    if (!IsGraphic(m_eKind) || nSheet < 0 || nSheet >= LayoutSheetCount())
        return false;
    const QSizeF size = FormatPaperSize(m_layouts[std::size_t(nSheet)].format);
    const double dLeft = LayoutLeft(nSheet);
    corners = {dLeft, 0, 0, dLeft + size.width(), size.height(), 0};
    return true;
}

bool CDocument::FireObjectEvent(std::int32_t nDispId, std::uint32_t nReference, std::int32_t nType)
{
    bool bGoOn = true;
    for (const std::int32_t nHeard : {std::int32_t(0), nType}) {
        const auto it = m_objectSinks.find(nHeard);
        if (it != m_objectSinks.end() &&
            !it->second->Fire(kObject2DEventIid, nDispId, {nReference}))
            bGoOn = false;
        if (nType == 0)
            break;
    }
    return bGoOn;
}

bool CDocument::FireObjectEvent(std::int32_t nDispId, const IDrawingObject& object)
{
    return FireObjectEvent(nDispId, object.Reference(), std::int32_t(object.Type()));
}

bool CDocument::RequestClose()
{
    RequireOpen();
    if (!FireDocumentEvent(kClosing, {}))
        return false;
    // A listener may have closed the document itself meanwhile.
    return !m_bOpen || Close();
}

std::size_t CDocument::DeleteSelected()
{
    RequireGraphic();
    if (m_selectionOrder.empty())
        return 0;
    FireObjectEvent(kOperationStarts, 0, 0);
    // Every object is asked first, so that what the libraries' external objects find selected
    // is what goes.
    const std::vector<std::uint32_t> asked = m_selectionOrder;
    for (const std::uint32_t nReference : asked) {
        // A listener may have deselected or deleted objects while it was asked about others.
        CDrawObject* pObject = FindObject(nReference);
        if (!pObject || !pObject->Exists() || !IsSelected(nReference))
            continue;
        if (!FireObjectEvent(kAboutToDelete, *pObject) && FindObject(nReference))
            Select(pObject, false);
    }
    // Each library object's external object hears of it before anything goes, objects inside
    // others too.
    const std::vector<std::uint32_t> going = m_selectionOrder;
    for (const std::uint32_t nReference : going) {
        CDrawObject* pObject = FindObject(nReference);
        if (!pObject || !pObject->Exists())
            continue;
        FireObjectEvent(kDeleting, *pObject);
        if (pObject->Exists())
            CallExternalObject(*pObject, &ILibExternalObject::DeleteObjects);
    }
    std::size_t nDeleted = 0;
    for (const std::uint32_t nReference : going) {
        CDrawObject* pObject = FindObject(nReference);
        if (pObject && pObject->Exists() && pObject->Delete())
            ++nDeleted;
    }
    if (nDeleted > 0)
        FireObjectEvent(kChanged, 0, 0);
    FireObjectEvent(kOperationEnds, 0, 0);
    return nDeleted;
}

void CDocument::EditStampCell(std::int32_t nCell, const QString& sText)
{
    RequireGraphic();
    const QString sOld = StampCell(nCell);
    SetStampCell(nCell, sText);
    m_stampSinks.Fire(kStampEventIid, kStampEdited, {sOld != StampCell(nCell)});
}

void CDocument::FireLayoutEvent(std::int32_t nDispId, int nSheet)
{
    m_layoutSinks.Fire(kLayoutSheetsEventIid, nDispId, {nSheet});
    m_frameSinks.Fire(kDocumentFrameEventIid, kSheetsLaidOut,
                      {QVariant::fromValue<IDocument*>(this)});
}

int CDocument::InsertLayoutSheet(const CSheetFormat& format)
{
    const int nSheet = AddLayoutSheet(format);
    FireLayoutEvent(kSheetAdded, nSheet);
    return nSheet;
}

void CDocument::ChangeLayoutFormat(int nSheet, const CSheetFormat& format)
{
    SetLayoutFormat(nSheet, format);
    FireLayoutEvent(kSheetFormatChanged, nSheet);
}

void CDocument::ChangeNumbering(const CNumbering& numbering)
{
    SetNumbering(numbering);
    FireLayoutEvent(kNumberingChanged, -1);
}

} // namespace Draxon

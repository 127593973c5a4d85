#include "platform/draxon/document.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/documentfile.h"
#include "platform/draxon/pointrequest.h"
#include "platform/draxon/sheetrenderer.h"
#include "platform/draxon/sheetzones.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Draxon {

namespace {

bool IsGraphic(EDocKind eKind)
{
    return eKind == EDocKind::Sheet || eKind == EDocKind::Fragment;
}

void RequireValidFont(const CStampItem& item)
{
    if (!(item.dHeight > 0) || !std::isfinite(item.dHeight) || !(item.dNarrowing > 0) ||
        !std::isfinite(item.dNarrowing))
        throw CVXError(errHostArgument, QStringLiteral("Недопустимый шрифт текста"));
}

} // namespace

CDocument::CDocument(CApplication* pApplication, std::uint32_t nReference, EDocKind eKind)
    : m_pApplication(pApplication), m_nReference(nReference), m_eKind(eKind)
{
    if (!IsKnownDocKind(static_cast<std::int32_t>(eKind)))
        throw CVXError(
            errHostArgument,
            QStringLiteral("Неизвестный тип документа: %1").arg(static_cast<int>(eKind)));
    m_views.push_back(CViewData{0, QStringLiteral("Системный вид"), {}, 1, 0});
    m_layers.push_back(CLayerData{0, QStringLiteral("Системный слой"), 0xFF000000, true});
    m_sUntitled = QStringLiteral("Документ %1").arg(nReference);
    m_layouts.emplace_back();
}

CDocument::~CDocument() = default;

QString CDocument::Name() const
{
    return m_sPath.isEmpty() ? m_sUntitled : QFileInfo(m_sPath).fileName();
}

void CDocument::RequireOpen() const
{
    if (!m_bOpen)
        throw CVXError(errHostState, QStringLiteral("Документ закрыт"));
}

void CDocument::RequireGraphic() const
{
    RequireOpen();
    if (!IsGraphic(m_eKind))
        throw CVXError(errHostArgument,
                       QStringLiteral("Документ этого типа не содержит графических объектов"));
}

void CDocument::Save()
{
    if (m_sPath.isEmpty())
        throw CVXError(errHostFile, QStringLiteral("Не задано имя файла документа"));
    SaveAs(m_sPath);
}

void CDocument::SaveAs(const QString& sPath)
{
    RequireOpen();
    const QString sAbsolute = QFileInfo(sPath).absoluteFilePath();
    CDocumentFile::Save(*this, sAbsolute);
    m_sPath = sAbsolute;
    m_bModified = false;
}

bool CDocument::Close()
{
    if (!m_bOpen)
        return false;
    // The user's active document stays while a command waits for a point in it; hidden
    // documents are the libraries' scratch and go when they are done with.
    if (m_bVisible && m_pApplication->IsWaitingForPoint() &&
        m_pApplication->ActiveDocument() == this)
        return false;
    // Listeners let go of the document first (event 2).
    m_documentSinks.Fire(kDocumentEventIid, 2, {});
    // Everything goes at once: only the application's index needs to forget each reference.
    auto forget = [this](auto& self, CDrawObject* pObject) -> void {
        for (auto& pChild : pObject->ChildList())
            self(self, pChild.get());
        m_pApplication->UnregisterObject(pObject->Reference());
        pObject->MarkGone();
    };
    for (auto& [nRef, pObject] : m_objects)
        forget(forget, pObject.get());
    for (const auto& [nRef, attribute] : m_attributes.All())
        m_pApplication->UnregisterAttribute(nRef);
    m_pApplication->UnregisterObject(m_nReference);
    m_objects.clear();
    m_deleted.clear();
    m_selection.clear();
    m_selectionOrder.clear();
    m_nCurrentObject = 0;
    m_highlighted.clear();
    m_attributes.Clear();
    m_storages.Clear();
    m_bOpen = false;
    m_pApplication->DocumentClosed(this);
    return true;
}

VXWin::HWnd CDocument::FrameWindow(int nIndex) const
{
    return nIndex == 0 && FrameCount() > 0 ? m_hFrameWindow : 0;
}

bool CDocument::IsActive() const
{
    return m_bOpen && m_pApplication->ActiveDocument() == this;
}

void CDocument::Activate()
{
    RequireOpen();
    m_pApplication->SetActiveDocument(this);
}

void CDocument::SetInformation(const QString& sText)
{
    RequireOpen();
    m_sInformation = sText;
    m_bModified = true;
}

QSizeF CDocument::SheetSize() const
{
    double dWidth = 0;
    double dHeight = 0;
    for (const CLayout& layout : m_layouts) {
        const QSizeF size = FormatPaperSize(layout.format);
        dWidth += size.width();
        dHeight = std::max(dHeight, size.height());
    }
    return {dWidth, dHeight};
}

void CDocument::SetSheetSize(const QSizeF& size)
{
    if (!(size.width() > 0 && size.height() > 0 && std::isfinite(size.width()) &&
          std::isfinite(size.height())))
        throw CVXError(errHostArgument, QStringLiteral("Недопустимый формат листа"));
    CSheetFormat format = m_layouts.front().format;
    format.nMultiplicity = 1;
    bool bStandard = false;
    for (std::int32_t n = 0; n < kUserFormat && !bStandard; ++n)
        for (const bool bVertical : {false, true}) {
            format.nFormat = n;
            format.bVertical = bVertical;
            if (FormatPaperSize(format) == size) {
                bStandard = true;
                break;
            }
        }
    if (!bStandard) {
        format.nFormat = kUserFormat;
        format.bVertical = false;
        format.dWidth = size.width();
        format.dHeight = size.height();
    }
    m_layouts.front().format = format;
    m_bModified = true;
    ReportRedraw();
}

void CDocument::RequireLayout(int nSheet) const
{
    if (nSheet < 0 || nSheet >= LayoutSheetCount())
        throw CVXError(errHostArgument, QStringLiteral("Нет листа с индексом %1").arg(nSheet));
}

CSheetFormat CDocument::LayoutFormat(int nSheet) const
{
    RequireLayout(nSheet);
    return m_layouts[static_cast<std::size_t>(nSheet)].format;
}

void CDocument::SetLayoutFormat(int nSheet, const CSheetFormat& format)
{
    RequireOpen();
    RequireLayout(nSheet);
    if (!IsValidFormat(format))
        throw CVXError(errHostArgument, QStringLiteral("Недопустимый формат листа"));
    m_layouts[static_cast<std::size_t>(nSheet)].format = format;
    m_bModified = true;
    ReportRedraw();
}

int CDocument::AddLayoutSheet(const CSheetFormat& format)
{
    RequireGraphic();
    if (!IsValidFormat(format))
        throw CVXError(errHostArgument, QStringLiteral("Недопустимый формат листа"));
    m_layouts.push_back(CLayout{format, {}});
    m_bModified = true;
    ReportRedraw();
    return LayoutSheetCount() - 1;
}

void CDocument::SetNumbering(const CNumbering& numbering)
{
    RequireOpen();
    m_numbering = numbering;
    m_bModified = true;
}

double CDocument::LayoutLeft(int nSheet) const
{
    double dLeft = 0;
    for (int i = 0; i < nSheet && i < LayoutSheetCount(); ++i)
        dLeft += FormatPaperSize(m_layouts[static_cast<std::size_t>(i)].format).width();
    return dLeft;
}

CViewData CDocument::View(int nIndex) const
{
    if (nIndex < 0 || nIndex >= ViewCount())
        throw CVXError(errHostArgument, QStringLiteral("Нет вида с индексом %1").arg(nIndex));
    return m_views[static_cast<std::size_t>(nIndex)];
}

int CDocument::AddView(const CViewData& view)
{
    RequireGraphic();
    if (!(view.dScale > 0) || !std::isfinite(view.dScale) || !std::isfinite(view.dAngle) ||
        !std::isfinite(view.origin.x()) || !std::isfinite(view.origin.y()))
        throw CVXError(errHostArgument, QStringLiteral("Недопустимые параметры вида"));
    CViewData added = view;
    std::int32_t nMax = 0;
    for (const CViewData& v : m_views)
        nMax = std::max(nMax, v.nNumber);
    added.nNumber = nMax + 1;
    m_views.push_back(added);
    GeometryChanged(nullptr);
    m_bModified = true;
    return added.nNumber;
}

void CDocument::SetActiveView(std::int32_t nNumber)
{
    if (!HasView(nNumber))
        throw CVXError(errHostArgument, QStringLiteral("Нет вида с номером %1").arg(nNumber));
    m_nActiveView = nNumber;
}

double CDocument::ViewScale(std::int32_t nNumber) const
{
    for (const CViewData& v : m_views)
        if (v.nNumber == nNumber)
            return v.dScale;
    return 1.0;
}

QPointF CDocument::ViewToSheet(std::int32_t nView, const QPointF& point) const
{
    if (!HasView(nView))
        throw CVXError(errHostArgument, QStringLiteral("Нет вида с номером %1").arg(nView));
    return ViewTransform(nView).map(point);
}

QPointF CDocument::SheetToView(std::int32_t nView, const QPointF& point) const
{
    if (!HasView(nView))
        throw CVXError(errHostArgument, QStringLiteral("Нет вида с номером %1").arg(nView));
    // A view's scale is positive, so its transform is always invertible.
    return ViewTransform(nView).inverted().map(point);
}

QTransform CDocument::ViewTransform(std::int32_t nView) const
{
    QTransform t;
    for (const CViewData& v : m_views)
        if (v.nNumber == nView) {
            t.translate(v.origin.x(), v.origin.y());
            t.rotate(v.dAngle);
            t.scale(v.dScale, v.dScale);
            break;
        }
    return t;
}

CLayerData CDocument::Layer(int nIndex) const
{
    if (nIndex < 0 || nIndex >= LayerCount())
        throw CVXError(errHostArgument, QStringLiteral("Нет слоя с индексом %1").arg(nIndex));
    return m_layers[static_cast<std::size_t>(nIndex)];
}

void CDocument::SetLayer(const CLayerData& layer)
{
    RequireGraphic();
    m_bModified = true;
    ReportRedraw();
    for (CLayerData& l : m_layers)
        if (l.nNumber == layer.nNumber) {
            l = layer;
            return;
        }
    m_layers.push_back(layer);
}

void CDocument::SetCurrentLayer(std::int32_t nNumber)
{
    RequireGraphic();
    if (std::none_of(m_layers.begin(), m_layers.end(),
                     [&](const CLayerData& l) { return l.nNumber == nNumber; }))
        throw CVXError(errHostArgument, QStringLiteral("Нет слоя с номером %1").arg(nNumber));
    m_nCurrentLayer = nNumber;
    m_bModified = true;
}

bool CDocument::HasView(std::int32_t nView) const
{
    return std::any_of(m_views.begin(), m_views.end(),
                       [&](const CViewData& v) { return v.nNumber == nView; });
}

bool CDocument::IsLayerVisible(std::int32_t nLayer) const
{
    for (const CLayerData& l : m_layers)
        if (l.nNumber == nLayer)
            return l.bVisible;
    return true;
}

IDrawingObject* CDocument::AddObject(const CObjectData& data, IDrawingObject* pParent)
{
    RequireGraphic();
    CDrawObject* pOwner = nullptr;
    if (pParent) {
        pOwner = FindObject(pParent->Reference());
        if (!pOwner || !pOwner->Exists() ||
            (pOwner->Type() != EObjType::Macro && pOwner->Type() != EObjType::Group))
            throw CVXError(
                errHostArgument,
                QStringLiteral("Владелец объекта не является макрообъектом или группой"));
        int nDepth = 1;
        for (const CDrawObject* p = pOwner; p->ParentObject(); p = p->ParentObject())
            ++nDepth;
        if (nDepth >= kMaxObjectNesting)
            throw CVXError(errHostArgument,
                           QStringLiteral("Слишком глубокая вложенность объектов"));
    }
    CObjectData copy = data;
    copy.nView = pOwner ? pOwner->Data().nView : (data.nView < 0 ? m_nActiveView : data.nView);
    if (!pOwner && !HasView(copy.nView))
        throw CVXError(errHostArgument, QStringLiteral("Нет вида с номером %1").arg(copy.nView));
    if (copy.eType == EObjType::Table)
        copy.table.FitToText();
    ValidateObjectData(copy);
    CDrawObject* pObject = LoadObject(std::move(copy), pOwner);
    m_pApplication->RegisterObject(pObject);
    m_bModified = true;
    ReportRedraw(pObject->BoundingBox());
    return pObject;
}

CDrawObject* CDocument::LoadObject(CObjectData data, CDrawObject* pParent)
{
    const std::uint32_t nRef = m_pApplication->NewReference();
    auto pObject = std::make_unique<CDrawObject>(this, nRef, std::move(data), pParent);
    CDrawObject* pRaw = pObject.get();
    if (pParent)
        pParent->ChildList().push_back(std::move(pObject));
    else
        m_objects.emplace(nRef, std::move(pObject));
    GeometryChanged(pRaw);
    return pRaw;
}

void CDocument::Register()
{
    m_pApplication->ReserveIndex(m_objects.size(), m_attributes.Count());
    m_pApplication->RegisterObject(this);
    auto registerTree = [this](auto& self, CDrawObject* pObject) -> void {
        m_pApplication->RegisterObject(pObject);
        for (auto& pChild : pObject->ChildList())
            self(self, pChild.get());
    };
    for (auto& [nRef, pObject] : m_objects)
        registerTree(registerTree, pObject.get());
    for (const auto& [nRef, attribute] : m_attributes.All())
        m_pApplication->RegisterAttribute(nRef, this);
}

CDrawObject* CDocument::FindObject(std::uint32_t nReference) const
{
    IHostObject* pHost = m_pApplication->ObjectByReference(nReference);
    IDrawingObject* pDrawing = pHost ? pHost->AsDrawingObject() : nullptr;
    auto* pObject = static_cast<CDrawObject*>(pDrawing);
    return pObject && pObject->OwnerDocument() == this ? pObject : nullptr;
}

IDrawingObject* CDocument::Object(std::uint32_t nReference)
{
    return FindObject(nReference);
}

std::vector<IDrawingObject*> CDocument::Objects(std::int32_t nView, bool bAnyType, EObjType eType)
{
    std::vector<IDrawingObject*> result;
    result.reserve(m_objects.size());
    for (auto& [nRef, pObject] : m_objects)
        if ((nView < 0 || pObject->Data().nView == nView) && (bAnyType || pObject->Type() == eType))
            result.push_back(pObject.get());
    return result;
}

CObjectGrid& CDocument::CurrentGrid()
{
    if (m_grid.NeedsRebuild()) {
        std::vector<std::pair<std::uint32_t, QRectF>> boxes;
        boxes.reserve(m_objects.size());
        for (const auto& [nRef, pObject] : m_objects)
            boxes.emplace_back(nRef, pObject->BoundingBox());
        m_grid.Rebuild(boxes);
    }
    return m_grid;
}

bool CDocument::GridBox(std::uint32_t nReference, QRectF& box) const
{
    const auto it = m_objects.find(nReference);
    if (it == m_objects.end())
        return false;
    box = it->second->BoundingBox();
    return true;
}

IDrawingObject* CDocument::NearestObject(const QPointF& point, double dMaxDistance)
{
    const std::uint32_t nBest =
        CurrentGrid().Nearest(point, dMaxDistance, [this](std::uint32_t nRef, QRectF& box) {
            return GridBox(nRef, box);
        });
    return nBest != 0 ? FindObject(nBest) : nullptr;
}

void CDocument::GeometryChanged(const CDrawObject* pObject)
{
    if (!pObject) {
        m_grid.Invalidate();
        return;
    }
    while (pObject->ParentObject())
        pObject = pObject->ParentObject();
    m_grid.MarkDirty(pObject->Reference());
}

bool CDocument::ObjectRectangle(std::uint32_t nReference, CHostRect& rect) const
{
    const CDrawObject* pObject = FindObject(nReference);
    if (!pObject)
        return false;
    const QRectF box = pObject->BoundingBox();
    // QRectF's top is the smaller y: on the sheet that is the lower edge.
    rect.lowerLeft = box.topLeft();
    rect.upperRight = box.bottomRight();
    return true;
}

QString CDocument::ZoneText(const QPointF& point, std::int32_t& nCount) const
{
    nCount = -1;
    if (!m_bOpen || m_eKind != EDocKind::Sheet)
        return {};
    nCount = 0;
    for (int i = 0; i < LayoutSheetCount(); ++i) {
        const QRectF paper(QPointF(LayoutLeft(i), 0),
                           FormatPaperSize(m_layouts[static_cast<std::size_t>(i)].format));
        const QString sZone = FrameZone(FormatFrame(paper), point);
        if (!sZone.isEmpty()) {
            nCount = 1;
            return sZone;
        }
    }
    return {};
}

void CDocument::Unregister(CDrawObject* pObject)
{
    for (auto& pChild : pObject->ChildList())
        Unregister(pChild.get());
    const std::uint32_t nRef = pObject->Reference();
    for (std::uint32_t nAttr : m_attributes.Match(nRef, {}, 0, 0))
        m_pApplication->UnregisterAttribute(nAttr);
    m_attributes.RemoveOwner(nRef);
    m_storages.RemoveOwner(nRef);
    if (m_selection.erase(nRef) > 0)
        std::erase(m_selectionOrder, nRef);
    if (m_nCurrentObject == nRef)
        m_nCurrentObject = 0;
    m_highlighted.erase(nRef);
    m_pApplication->UnregisterObject(nRef);
    pObject->MarkGone();
}

bool CDocument::DeleteObject(CDrawObject* pObject)
{
    ReportRedraw(pObject->BoundingBox());
    GeometryChanged(pObject);
    Unregister(pObject);
    if (CDrawObject* pParent = pObject->ParentObject()) {
        auto& siblings = pParent->ChildList();
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& p) { return p.get() == pObject; });
        m_deleted.push_back(std::move(*it));
        siblings.erase(it);
    } else {
        auto it = m_objects.find(pObject->Reference());
        m_deleted.push_back(std::move(it->second));
        m_objects.erase(it);
    }
    m_bModified = true;
    return true;
}

std::vector<IDrawingObject*> CDocument::Selection()
{
    std::vector<IDrawingObject*> result;
    for (std::uint32_t nRef : m_selectionOrder)
        if (CDrawObject* pObject = FindObject(nRef))
            result.push_back(pObject);
    return result;
}

void CDocument::Select(IDrawingObject* pObject, bool bSelect)
{
    if (!pObject || !FindObject(pObject->Reference()))
        throw CVXError(errHostArgument, QStringLiteral("Объект не принадлежит документу"));
    const std::uint32_t nRef = pObject->Reference();
    const bool bChanged = bSelect ? m_selection.insert(nRef).second : m_selection.erase(nRef) > 0;
    if (bChanged && bSelect)
        m_selectionOrder.push_back(nRef);
    else if (bChanged)
        std::erase(m_selectionOrder, nRef);
    if (bSelect)
        m_nCurrentObject = pObject->Reference();
    if (bChanged) {
        ReportRedraw(pObject->BoundingBox());
        m_selectionSinks.Fire(kSelectMngEventIid, bSelect ? 1 : 2, {pObject->Reference()});
    }
}

void CDocument::SetCurrentObject(std::uint32_t nReference)
{
    if (nReference != 0 && !FindObject(nReference))
        throw CVXError(errHostArgument, QStringLiteral("Объект не принадлежит документу"));
    m_nCurrentObject = nReference;
}

void CDocument::ClearSelection()
{
    for (std::uint32_t nRef : m_selection)
        if (const CDrawObject* pObject = FindObject(nRef))
            ReportRedraw(pObject->BoundingBox());
    const bool bHadSelection = !m_selection.empty();
    m_selection.clear();
    m_selectionOrder.clear();
    if (bHadSelection)
        m_selectionSinks.Fire(kSelectMngEventIid, 3, {});
}

IConnectionPoints* CDocument::SelectionManager()
{
    return IsGraphic(m_eKind) ? &m_selectionSinks : nullptr;
}

bool CDocument::ApplyToolBarSet(const QString& sName)
{
    if (!IsGraphic(m_eKind))
        return false;
    m_sToolBarSet = sName;
    return true;
}

void CDocument::ReportRedraw(const std::optional<QRectF>& area) const
{
    // A box of a horizontal or vertical line has no height or width: give it some.
    constexpr double kReach = 0.5;
    if (m_bOpen)
        m_pApplication->ReportRedraw(
            *this,
            area ? std::optional(area->adjusted(-kReach, -kReach, kReach, kReach)) : std::nullopt);
}

void CDocument::Highlight(IDrawingObject* pObject, bool bOn)
{
    if (!pObject || !FindObject(pObject->Reference()))
        throw CVXError(errHostArgument, QStringLiteral("Объект не принадлежит документу"));
    if (bOn)
        m_highlighted.insert(pObject->Reference());
    else
        m_highlighted.erase(pObject->Reference());
}

std::vector<IDrawingObject*> CDocument::HighlightedObjects()
{
    std::vector<IDrawingObject*> result;
    for (std::uint32_t nRef : m_highlighted)
        if (CDrawObject* pObject = FindObject(nRef))
            result.push_back(pObject);
    return result;
}

bool CDocument::RequestPoint(const QString& sPrompt, QPointF& point)
{
    RequireGraphic();
    return m_pApplication->AskPoint(sPrompt, point);
}

std::unique_ptr<IPointRequest> CDocument::NewPointRequest()
{
    RequireGraphic();
    return std::make_unique<CPointRequest>(*m_pApplication, *this);
}

QString CDocument::StampCell(std::int32_t nCell) const
{
    QStringList lines;
    for (const CStampLine& line : StampText(0, nCell)) {
        QString sLine;
        for (const CStampItem& item : line)
            sLine += item.sText;
        lines.append(sLine);
    }
    return lines.join('\n');
}

void CDocument::SetStampCell(std::int32_t nCell, const QString& sText)
{
    // The lines keep the font of the cell's first item.
    CStampItem font;
    const CStampText old = StampText(0, nCell);
    if (!old.empty() && !old.front().empty())
        font = old.front().front();
    CStampText text;
    if (!sText.isEmpty())
        for (const QString& sLine : sText.split('\n')) {
            CStampItem item = font;
            item.sText = sLine;
            text.push_back({item});
        }
    SetStampText(0, nCell, text);
}

CStampText CDocument::StampText(int nSheet, std::int32_t nCell) const
{
    if (nSheet < 0 || nSheet >= LayoutSheetCount())
        return {};
    const auto& stamp = m_layouts[static_cast<std::size_t>(nSheet)].stamp;
    auto it = stamp.find(nCell);
    return it == stamp.end() ? CStampText() : it->second;
}

void CDocument::SetStampText(int nSheet, std::int32_t nCell, const CStampText& text)
{
    RequireOpen();
    RequireLayout(nSheet);
    for (const CStampLine& line : text)
        for (const CStampItem& item : line)
            RequireValidFont(item);
    auto& stamp = m_layouts[static_cast<std::size_t>(nSheet)].stamp;
    if (text.empty())
        stamp.erase(nCell);
    else
        stamp[nCell] = text;
    m_bModified = true;
}

std::vector<QRectF> CDocument::StampBoxes(int nSheet) const
{
    // The main stamp of 185 x 55 mm stands in the lower right corner inside a 5 mm margin;
    // a sheet too small for it has none.
    constexpr double kWidth = 185;
    constexpr double kHeight = 55;
    constexpr double kMargin = 5;
    if (nSheet < 0 || nSheet >= LayoutSheetCount() || !IsGraphic(m_eKind))
        return {};
    const QSizeF size = FormatPaperSize(m_layouts[static_cast<std::size_t>(nSheet)].format);
    if (size.width() < kWidth + 2 * kMargin || size.height() < kHeight + 2 * kMargin)
        return {};
    const double dRight = LayoutLeft(nSheet) + size.width() - kMargin;
    return {QRectF(QPointF(dRight - kWidth, kMargin), QPointF(dRight, kMargin + kHeight))};
}

void CDocument::SetRequirements(const CRequirementsText& text)
{
    RequireOpen();
    if (!HasRequirements())
        throw CVXError(errHostArgument,
                       QStringLiteral("Технические требования есть только у чертежа"));
    for (const CRequirementLine& line : text)
        for (const CRequirementItem& item : line.items)
            RequireValidFont(item.text);
    m_requirements = text;
    m_bModified = true;
    ReportRedraw();
}

QString CDocument::TableCell(int nRow, int nColumn) const
{
    if (nRow < 0 || nRow >= TableRowCount() || nColumn < 0)
        return {};
    const auto& row = m_table[static_cast<std::size_t>(nRow)];
    return static_cast<std::size_t>(nColumn) < row.size() ? row[static_cast<std::size_t>(nColumn)]
                                                          : QString();
}

void CDocument::SetTableCell(int nRow, int nColumn, const QString& sText)
{
    RequireOpen();
    if (m_eKind != EDocKind::Specification)
        throw CVXError(errHostArgument, QStringLiteral("Таблица есть только у спецификации"));
    // Bounded so that a stray index cannot allocate without limit.
    if (nRow < 0 || nColumn < 0 || nRow >= 100000 || nColumn >= 1000)
        throw CVXError(errHostArgument, QStringLiteral("Недопустимая ячейка таблицы"));
    if (static_cast<std::size_t>(nRow) >= m_table.size())
        m_table.resize(static_cast<std::size_t>(nRow) + 1);
    auto& row = m_table[static_cast<std::size_t>(nRow)];
    if (static_cast<std::size_t>(nColumn) >= row.size())
        row.resize(static_cast<std::size_t>(nColumn) + 1);
    row[static_cast<std::size_t>(nColumn)] = sText;
    m_bModified = true;
    ReportRedraw();
}

void CDocument::RenderSvg(const QString& sPath)
{
    RequireOpen();
    CSheetRenderer(*this).WriteSvg(sPath);
}

void CDocument::RenderPng(const QString& sPath, int nDotsPerInch)
{
    RequireOpen();
    CSheetRenderer(*this).WritePng(sPath, nDotsPerInch);
}

void CDocument::RenderPdf(const QString& sPath)
{
    RequireOpen();
    CSheetRenderer(*this).WritePdf(sPath);
}

void CDocument::SavePicture(const QString& sPath, const CPictureParams& params)
{
    RequireGraphic();
    CSheetRenderer(*this).WritePicture(sPath, params);
}

void CDocument::ReplaceViews(std::vector<CViewData> views, std::int32_t nActive)
{
    m_views = std::move(views);
    m_nActiveView = nActive;
}

void CDocument::ReplaceLayers(std::vector<CLayerData> layers)
{
    m_layers = std::move(layers);
}

} // namespace Draxon

#include "main/symbols/esurfview.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/graphsheet.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/layoutmacro.h"
#include "main/symbols/zonepartition.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/objectparsere7.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

using namespace Draxon;

namespace {

COutline Placed(const COutline& outline, const CDPoint& point)
{
    COutline placed;
    placed.reserve(outline.size());
    for (const CDPoint& p : outline)
        placed.push_back(p + point);
    return placed;
}

// The library's invisible layer of the sheet, made sure to exist with its name; 0 without sheet.
std::int32_t EnsureInvisibleLayer(CGraphSheet* pSheet, IDocument* pDocument)
{
    if (!pSheet)
        return 0;
    const std::int32_t nLayer = pSheet->GetLayers().GetViewLayer(pDocument, CLayers::kInvisible);
    pSheet->GetLayers().SetViewLayerName(pDocument, CLayers::kInvisible);
    return nLayer;
}

void ResetInvisibleLayer(CGraphSheet* pSheet, IDocument* pDocument)
{
    if (pSheet)
        pSheet->GetLayers().ResetViewLayer(pDocument, CLayers::kInvisible);
}

} // namespace

CESurfView::CESurfView(std::uint32_t nID, CGraphSheet* pSheet, CESurface* pSurface,
                       std::uint32_t nViewNumber)
    : CMacroObject(kKind, nID, pSheet), m_pSurface(pSurface), m_nViewNumber(nViewNumber)
{
}

CESurfView::CESurfView(const CESurfView& other)
    : CMacroObject(other), m_contours(other.m_contours), m_bShown(other.m_bShown),
      m_pZonePartition(other.m_pZonePartition
                           ? std::make_unique<CZonePartition>(*other.m_pZonePartition)
                           : nullptr),
      m_pSurface(other.m_pSurface), m_nViewNumber(other.m_nViewNumber),
      m_highlightCopies(other.m_highlightCopies), m_bSelected(other.m_bSelected)
{
}

CESurfView::~CESurfView() = default;

void CESurfView::SetZonePartition(std::unique_ptr<CZonePartition> pPartition)
{
    m_pZonePartition = std::move(pPartition);
}

std::unique_ptr<CZonePartition> CESurfView::TakeZonePartition()
{
    return std::move(m_pZonePartition);
}

void CESurfView::AddContour(CPolylineObject&& contour)
{
    m_contours.push_back(std::move(contour));
}

std::uint32_t CESurfView::Draw(IDocument* pDocument, bool bBind)
{
    return DrawLayoutMacro(*this, pDocument, bBind, [&](std::uint32_t nGroup) {
        if (m_bShown)
            for (CPolylineObject& contour : m_contours)
                DrawGraphicObject(contour, pDocument, pDocument->Object(nGroup));
    });
}

std::uint32_t CESurfView::Redraw(IDocument* pDocument)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    const std::uint32_t nReference = GetReference();
    IDrawingObject* pMacro = RequireHostMacro(nReference);
    const std::int32_t nInvisible = EnsureInvisibleLayer(m_pSheet, pDocument);
    PlaceHostMacro(pMacro, m_Point, 0);
    ClearMacroSubObjects(nReference);
    if (m_bShown)
        for (CPolylineObject& contour : m_contours)
            DrawGraphicObject(contour, pDocument, pMacro);
    PlaceHostMacro(pMacro, m_Point, m_bShown ? 0 : nInvisible);
    ResetInvisibleLayer(m_pSheet, pDocument);
    return nReference;
}

const CPolylineObject* CESurfView::FindContourAt(const CDPoint& point) const
{
    const CDPoint local = ToLocal(point);
    for (const CPolylineObject& contour : m_contours)
        if (contour.ContainsPoint(local))
            return &contour;
    return nullptr;
}

std::vector<const CPolylineObject*> CESurfView::ContoursUnder(const COutline& outline,
                                                              const CDPoint& point) const
{
    const COutline placed = Placed(outline, point);
    std::vector<const CPolylineObject*> found;
    for (const CPolylineObject& contour : m_contours)
        if (OutlinesIntersect(placed, contour.m_points, 0.0) ||
            OutlineInsideContour(contour.m_points, placed, 0.0))
            found.push_back(&contour);
    return found;
}

std::vector<const CPolylineObject*>
CESurfView::FindContoursUnderOutline(const CObjectParserE7& view, const CDPoint& point) const
{
    if (!view.m_pZone)
        return {};
    return ContoursUnder(view.m_pZone->m_points, point);
}

std::vector<const CPolylineObject*> CESurfView::FindOverlappedContours(const COutline& outline,
                                                                       const CDPoint& point) const
{
    return ContoursUnder(outline, point);
}

void CESurfView::Highlight(IDocument* pDocument)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    if (m_bShown) {
        if (m_bSelected)
            return;
        pDocument->Select(RequireHostMacro(GetReference()), true);
        m_bSelected = true;
        return;
    }
    if (!m_highlightCopies.empty())
        return;
    IDrawingObject* pMacro = RequireHostMacro(GetReference());
    EnsureInvisibleLayer(m_pSheet, pDocument);
    PlaceHostMacro(pMacro, m_Point, 0);
    ResetInvisibleLayer(m_pSheet, pDocument);
    for (CPolylineObject& contour : m_contours)
        if (const std::uint32_t nCopy = DrawGraphicObject(contour, pDocument, pMacro))
            m_highlightCopies.push_back(nCopy);
    for (const std::uint32_t nCopy : m_highlightCopies)
        pDocument->Select(pDocument->Object(nCopy), true);
}

bool CESurfView::Unhighlight(IDocument* pDocument)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    if (m_bShown) {
        if (m_bSelected) {
            pDocument->Select(RequireHostMacro(GetReference()), false);
            m_bSelected = false;
        }
        return false;
    }
    if (m_highlightCopies.empty())
        return false;
    bool bDeleted = false;
    for (const std::uint32_t nCopy : m_highlightCopies) {
        IDrawingObject* pCopy = HostDrawingObject(nCopy);
        bDeleted = pCopy && pCopy->Delete();
    }
    m_highlightCopies.clear();
    IDrawingObject* pMacro = RequireHostMacro(GetReference());
    PlaceHostMacro(pMacro, m_Point, EnsureInvisibleLayer(m_pSheet, pDocument));
    ResetInvisibleLayer(m_pSheet, pDocument);
    return bDeleted;
}

void CESurfView::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteValue(out, std::uint32_t(m_contours.size()));
    for (const CPolylineObject& contour : m_contours)
        contour.Write(out);
    WriteValue(out, m_nViewNumber);
    WriteValue(out, std::uint32_t(m_pZonePartition ? 1 : 0));
    if (m_pZonePartition)
        m_pZonePartition->Save(out);
    WriteValue(out, std::uint32_t(m_bShown ? 1 : 0));
}

bool CESurfView::Load(CProjectLoadStruct& ls)
{
    if (!LoadBase(ls))
        return false;
    imemstream& in = ls.m_stream;
    std::uint32_t nContours = 0;
    ReadValue(in, nContours);
    if (in.fail())
        return false;
    for (std::uint32_t i = 0; i < nContours; ++i) {
        // Each contour reads itself from what is left; a short stream fails the read.
        CPolylineObject& contour = m_contours.emplace_back();
        if (!contour.Read(in, ls.m_nVersion))
            return false;
    }
    ReadValue(in, m_nViewNumber);
    std::uint32_t nPartition = 0;
    ReadValue(in, nPartition);
    if (in.fail())
        return false;
    if (nPartition != 0) {
        auto pPartition = std::make_unique<CZonePartition>(0, nullptr);
        if (!pPartition->Load(ls))
            return false;
        m_pZonePartition = std::move(pPartition);
    }
    if (ls.m_nVersion >= kShownVersion) {
        std::uint32_t nShown = 1;
        ReadValue(in, nShown);
        m_bShown = nShown != 0;
    }
    return !in.fail();
}

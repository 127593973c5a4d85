#pragma once

// The view of a mounting surface on a layout sheet: the closed contours of its installation zone
// as seen in one projection, with an optional zone partition. Placement of apparatus views asks
// it which contour lies under a point or an outline and lets it highlight itself.

#include "main/lines/macroobject.h"
#include "main/symgraphics/outline.h"
#include "main/symgraphics/polylineobject.h"

#include <memory>
#include <vector>

class CESurface;
class CObjectParserE7;
class CZonePartition;

class CESurfView : public CMacroObject
{
public:
    static constexpr std::int32_t kKind = 21;
    // Stream version from which the shown flag is stored.
    static constexpr std::uint32_t kShownVersion = 141;

    CESurfView(std::uint32_t nID, CGraphSheet* pSheet, CESurface* pSurface,
               std::uint32_t nViewNumber);
    // A deep copy: contours and the zone partition with its axes.
    CESurfView(const CESurfView& other);
    CESurfView& operator=(const CESurfView&) = delete;
    ~CESurfView() override;

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Empties the existing host macro object and fills it again; its reference.
    std::uint32_t Redraw(Draxon::IDocument* pDocument);
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override { return Redraw(pDocument); }
    // The host never moves a surface view: both do nothing.
    void SyncFromHost(Draxon::IDocument*, std::uint32_t) override {}
    void UpdatePlacement(Draxon::IDocument*, std::uint32_t) override {}

    // Takes over the polyline's points.
    void AddContour(CPolylineObject&& contour);
    const std::vector<CPolylineObject>& GetContours() const { return m_contours; }
    // The first contour that contains the sheet point, or null.
    const CPolylineObject* FindContourAt(const CDPoint& point) const;
    // Contours that the view's unturned outline placed at the point crosses or lies inside.
    std::vector<const CPolylineObject*> FindContoursUnderOutline(const CObjectParserE7& view,
                                                                 const CDPoint& point) const;
    // The same with an outline already turned.
    std::vector<const CPolylineObject*> FindOverlappedContours(const COutline& outline,
                                                               const CDPoint& point) const;

    void Highlight(Draxon::IDocument* pDocument);
    // True when highlight copies were deleted and the last deletion found its object.
    bool Unhighlight(Draxon::IDocument* pDocument);

    void Save(omemstream& out) const;
    bool Load(CProjectLoadStruct& ls);

    bool IsShown() const { return m_bShown; }
    void SetShown(bool bShown) { m_bShown = bShown; }
    bool IsSelected() const { return m_bSelected; }
    const std::vector<std::uint32_t>& GetHighlightCopies() const { return m_highlightCopies; }
    CZonePartition* GetZonePartition() const { return m_pZonePartition.get(); }
    void SetZonePartition(std::unique_ptr<CZonePartition> pPartition);
    std::unique_ptr<CZonePartition> TakeZonePartition();
    CESurface* GetSurface() const { return m_pSurface; }
    void SetSurface(CESurface* pSurface) { m_pSurface = pSurface; }
    std::uint32_t GetViewNumber() const { return m_nViewNumber; }
    void SetViewNumber(std::uint32_t nViewNumber) { m_nViewNumber = nViewNumber; }

private:
    std::vector<const CPolylineObject*> ContoursUnder(const COutline& outline,
                                                      const CDPoint& point) const;

    std::vector<CPolylineObject> m_contours;
    bool m_bShown = true;
    std::unique_ptr<CZonePartition> m_pZonePartition;
    CESurface* m_pSurface;
    std::uint32_t m_nViewNumber;
    std::vector<std::uint32_t> m_highlightCopies;
    bool m_bSelected = false;
};

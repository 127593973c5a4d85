// Building the graph of a potential node: laid out in two columns at every level, or rebuilt at
// its saved places; and saving the layout back.

#include "libs/geditor/ui/geditorwnd.h"

#include "libs/geditor/box.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/surface.h"
#include "libs/geditor/terminal.h"

#include <QPainter>

#include <algorithm>
#include <optional>

namespace VX_GEditor {

namespace {

using Built = std::vector<std::unique_ptr<CGObject>>;

// The last item of the left (odd) and of the right (even) column within one parent.
struct SColumns
{
    std::optional<CRect> left;
    std::optional<CRect> right;

    void Keep(int n, const CRect& rect) { (n % 2 == 1 ? left : right) = rect; }
};

CRect At(const CPoint& topLeft, const CSize& size)
{
    return CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy);
}

// Boxes and surfaces: a new row below the taller item of the previous row, or beside the left
// item of the row.
CPoint PlaceInRow(int n, const SColumns& c, const CPoint& origin, int margin)
{
    if (n == 1 || !c.left) {
        return CPoint(origin.x + margin, origin.y + margin);
    }
    const CRect& l = *c.left;
    if (n % 2 == 0) {
        return CPoint(l.right + margin, l.top);
    }
    const bool leftTaller = !c.right || l.bottom > c.right->bottom;
    return CPoint(l.left, l.top + (leftTaller ? l.Height() : c.right->Height()) + margin);
}

// Devices: two independent columns.
CPoint PlaceDevice(int n, const SColumns& c, const CPoint& origin, int margin)
{
    if (n == 1 || !c.left) {
        return CPoint(origin.x + margin, origin.y + margin);
    }
    if (n == 2 || (n % 2 == 0 && !c.right)) {
        return CPoint(c.left->right + margin, c.left->top);
    }
    const CRect& above = n % 2 == 1 ? *c.left : *c.right;
    return CPoint(above.left, above.bottom + margin);
}

// The parent's right and bottom from its contents, with the margin.
void GrowTo(CRect& parent, const std::vector<CRect>& contents, int margin)
{
    int right = 0;
    int bottom = 0;
    for (const CRect& r : contents) {
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
    }
    parent.right = right + margin;
    parent.bottom = bottom + margin;
}

template <typename Shape>
Shape* Add(Built& built, std::unique_ptr<Shape> shape)
{
    Shape* raw = shape.get();
    built.push_back(std::move(shape));
    return raw;
}

} // namespace

void CGEditorWnd::BeginGraph()
{
    m_sizeScroll = CSize();
    m_sizeZoom = CSize();
    m_sizeNegative = CSize();
    ClearObjects();
    m_mapApparatus.clear();
}

void CGEditorWnd::AppendBuilt(Built& built)
{
    for (auto pos = built.rbegin(); pos != built.rend(); ++pos) {
        m_objects.Add(pos->release());
    }
    built.clear();
}

CGApparatus* CGEditorWnd::CreateApparatus(QPainter* pDC, const QString& name, bool bApparatus,
                                          const CRect& rect,
                                          const std::list<Element::ElementClamp>& clamps)
{
    CGApparatusClamps collection;
    for (const Element::ElementClamp& clamp : clamps) {
        collection.Add(
            std::make_shared<CGApparatusClamp>(clamp.strName, clamp.nNumber, clamp.bGroupClamp));
    }
    std::unique_ptr<CGApparatus> shape =
        bApparatus ? std::make_unique<CGApparatus>(NextID(), name, CRectObject{rect}, collection)
                   : std::make_unique<CGTerminal>(NextID(), name, CRectObject{rect}, collection);
    shape->RecalcRect(pDC, name);
    shape->InitRectClamps(pDC);
    m_mapApparatus.try_emplace(name, shape.get());
    return shape.release();
}

void CGEditorWnd::InitGraphObjects(const Element::MapElementBox& boxes)
{
    BeginGraph();
    QImage image;
    std::unique_ptr<QPainter> dc = BeginMeasure(image);
    const int RI = CGDrawMng::m_nIndentRect;
    const int BI = CGDrawMng::m_nIndentRectBox;
    const int SI = CGDrawMng::m_nIndentRectSurf;
    Built built;
    SColumns boxColumns;
    int nBox = 0;
    for (const auto& [boxName, surfaces] : boxes) {
        ++nBox;
        const CPoint boxAt = PlaceInRow(nBox, boxColumns, CPoint(), RI);
        SColumns surfaceColumns;
        std::vector<CRect> surfaceRects;
        int nSurface = 0;
        for (const auto& [surfaceName, devices] : surfaces) {
            ++nSurface;
            const CPoint surfaceAt = PlaceInRow(nSurface, surfaceColumns, boxAt, BI);
            SColumns deviceColumns;
            std::vector<CRect> deviceRects;
            int nDevice = 0;
            for (const auto& [deviceName, device] : devices) {
                ++nDevice;
                const CPoint at = PlaceDevice(nDevice, deviceColumns, surfaceAt, SI);
                CGApparatus* shape =
                    Add(built, std::unique_ptr<CGApparatus>(CreateApparatus(
                                   dc.get(), deviceName, device.bApparatus,
                                   At(at, CGDrawMng::m_SizeApparatus), device.listClamps)));
                deviceColumns.Keep(nDevice, shape->GetRect().rect);
                deviceRects.push_back(shape->GetRect().rect);
            }
            CRect surfaceRect = At(surfaceAt, CSize());
            GrowTo(surfaceRect, deviceRects, SI);
            CGSurface* surface = Add(built, std::make_unique<CGSurface>(NextID(), surfaceName,
                                                                        CRectObject{surfaceRect}));
            surface->RecalcRect(dc.get(), surfaceName);
            surfaceColumns.Keep(nSurface, surface->GetRect().rect);
            surfaceRects.push_back(surface->GetRect().rect);
        }
        CRect boxRect = At(boxAt, CSize());
        GrowTo(boxRect, surfaceRects, BI);
        CGBox* box = Add(built, std::make_unique<CGBox>(NextID(), boxName, CRectObject{boxRect}));
        box->RecalcRect(dc.get(), boxName);
        boxColumns.Keep(nBox, box->GetRect().rect);
    }
    dc.reset();
    AppendBuilt(built);
    ShowAllGObjects();
}

void CGEditorWnd::InitRectGraphObjects(const GDataPU& data)
{
    BeginGraph();
    m_dataPU = data;
    QImage image;
    std::unique_ptr<QPainter> dc = BeginMeasure(image);
    const int RI = CGDrawMng::m_nIndentRect;
    const int BI = CGDrawMng::m_nIndentRectBox;
    const int SI = CGDrawMng::m_nIndentRectSurf;
    Built built;
    SColumns boxColumns;
    bool anyBoxPlaced = false;
    int nBox = 0;
    for (const GDataPUBox& boxData : data.listBoxes) {
        ++nBox;
        // A container placed here keeps the size of what it was placed from until it is sized.
        const auto placed = [](int n, const SColumns& c, const CPoint& origin, int margin,
                               const CSize& parentSize) {
            const CSize size =
                (n == 1 || !c.left) ? parentSize : CSize(c.left->Width(), c.left->Height());
            return At(PlaceInRow(n, c, origin, margin), size);
        };
        const bool boxAuto = boxData.rect.top == kNotPlaced;
        anyBoxPlaced = anyBoxPlaced || boxAuto;
        CRect boxRect = boxAuto ? placed(nBox, boxColumns, CPoint(), RI, CSize()) : boxData.rect;
        SColumns surfaceColumns;
        std::vector<CRect> surfaceRects;
        bool lastSurfaceHadPlaced = false;
        int nSurface = 0;
        for (const GDataPUSurface& surfaceData : boxData.listSurfaces) {
            ++nSurface;
            CRect surfaceRect = surfaceData.rect.top == kNotPlaced
                                    ? placed(nSurface, surfaceColumns, boxRect.TopLeft(), BI,
                                             CSize(boxRect.Width(), boxRect.Height()))
                                    : surfaceData.rect;
            SColumns deviceColumns;
            std::vector<CRect> deviceRects;
            bool devicePlaced = false;
            int nDevice = 0;
            for (const GDataPUApparatus& deviceData : surfaceData.listApparatus) {
                ++nDevice;
                CRect rect = deviceData.rect;
                if (rect.top == kNotPlaced) {
                    devicePlaced = true;
                    rect = At(PlaceDevice(nDevice, deviceColumns, surfaceRect.TopLeft(), SI),
                              CGDrawMng::m_SizeApparatus);
                }
                deviceColumns.Keep(nDevice, rect);
                deviceRects.push_back(rect);
                Add(built, std::unique_ptr<CGApparatus>(
                               CreateApparatus(dc.get(), deviceData.strName, deviceData.bApparatus,
                                               rect, deviceData.listClamps)));
            }
            if (devicePlaced) {
                GrowTo(surfaceRect, deviceRects, SI);
            }
            lastSurfaceHadPlaced = devicePlaced;
            surfaceColumns.Keep(nSurface, surfaceRect);
            surfaceRects.push_back(surfaceRect);
            CGSurface* surface =
                Add(built, std::make_unique<CGSurface>(NextID(), surfaceData.strName,
                                                       CRectObject{surfaceRect}));
            surface->RecalcRect(dc.get(), surfaceData.strName);
        }
        if (anyBoxPlaced || lastSurfaceHadPlaced) {
            GrowTo(boxRect, surfaceRects, BI);
        }
        boxColumns.Keep(nBox, boxRect);
        CGBox* box =
            Add(built, std::make_unique<CGBox>(NextID(), boxData.strName, CRectObject{boxRect}));
        box->RecalcRect(dc.get(), boxData.strName);
    }
    dc.reset();
    AppendBuilt(built);
    m_fScale = data.fScale;
    m_bRedraw = true;
    CalcArea();
    update();
    m_sizeScroll = data.sizeScroll;
    m_sizeZoom = data.sizeZoom;
    CalcArea();
}

CGObject* CGEditorWnd::GetNameParentObject(CGObject* pObject, QString& name)
{
    if (!pObject) {
        return nullptr;
    }
    unsigned long parentKind = 0;
    switch (pObject->GetKind()) {
    case GK_SURFACE:
        parentKind = GK_BOX;
        break;
    case GK_APPARATUS:
    case GK_TERMINAL:
        parentKind = GK_SURFACE;
        break;
    default:
        return nullptr;
    }
    const CRect& r = pObject->GetRect().rect;
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        if (obj->GetKind() != parentKind) {
            continue;
        }
        const CRect& p = obj->GetRect().rect;
        if (p.PtInRect(r.TopLeft()) && p.PtInRect(r.BottomRight())) {
            name = parentKind == GK_BOX ? static_cast<CGBox*>(obj)->GetName()
                                        : static_cast<CGSurface*>(obj)->GetName();
            return obj;
        }
    }
    return nullptr;
}

GDataPU CGEditorWnd::GetRectGObject()
{
    m_dataPU.listBoxes.clear();
    for (CGObject* obj : ObjectsSnapshot()) {
        QString boxName;
        QString surfaceName;
        QString deviceName;
        bool bApparatus = true;
        const unsigned long kind = obj->GetKind();
        if (kind == GK_BOX) {
            boxName = static_cast<CGBox*>(obj)->GetName();
        } else if (kind == GK_SURFACE) {
            surfaceName = static_cast<CGSurface*>(obj)->GetName();
            GetNameParentObject(obj, boxName);
        } else if (kind == GK_APPARATUS || kind == GK_TERMINAL) {
            deviceName = static_cast<CGApparatus*>(obj)->GetName();
            bApparatus = kind != GK_TERMINAL;
            if (CGObject* surface = GetNameParentObject(obj, surfaceName)) {
                GetNameParentObject(surface, boxName);
            }
        } else {
            continue;
        }
        if (boxName.isEmpty()) {
            continue;
        }
        const CRect& rect = obj->GetRect().rect;
        const GDataPUApparatus device{rect, bApparatus, deviceName, {}};
        auto box = std::find_if(m_dataPU.listBoxes.begin(), m_dataPU.listBoxes.end(),
                                [&](const GDataPUBox& b) { return b.strName == boxName; });
        if (box == m_dataPU.listBoxes.end()) {
            GDataPUBox record{rect, boxName, {}};
            if (!surfaceName.isEmpty()) {
                GDataPUSurface surface{rect, surfaceName, {}};
                if (!deviceName.isEmpty()) {
                    surface.listApparatus.push_back(device);
                }
                record.listSurfaces.push_back(surface);
            }
            m_dataPU.listBoxes.push_back(record);
            continue;
        }
        if (surfaceName.isEmpty()) {
            continue;
        }
        auto surface =
            std::find_if(box->listSurfaces.begin(), box->listSurfaces.end(),
                         [&](const GDataPUSurface& s) { return s.strName == surfaceName; });
        if (surface == box->listSurfaces.end()) {
            GDataPUSurface record{rect, surfaceName, {}};
            if (!deviceName.isEmpty()) {
                record.listApparatus.push_back(device);
            }
            box->listSurfaces.push_back(record);
            continue;
        }
        if (deviceName.isEmpty()) {
            continue;
        }
        const bool known =
            std::any_of(surface->listApparatus.begin(), surface->listApparatus.end(),
                        [&](const GDataPUApparatus& a) { return a.strName == deviceName; });
        if (!known) {
            surface->listApparatus.push_back(device);
        }
    }
    m_dataPU.fScale = m_fScale;
    m_dataPU.sizeScroll = m_sizeScroll;
    m_dataPU.sizeZoom = m_sizeZoom;
    return m_dataPU;
}

} // namespace VX_GEditor

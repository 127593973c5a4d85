#pragma once

// The graph editor window: shows one potential node's boxes, surfaces, devices and the wires
// between clamps; the user zooms, pans, selects, moves, resizes and re-routes wires, and the
// owner (the parent of the parent window) reads the connections back.

#include "libs/geditor/apparatus.h"
#include "libs/geditor/dataconnection.h"
#include "libs/geditor/element.h"
#include "libs/geditor/linkobjects.h"
#include "libs/geditor/objects.h"
#include "libs/geditor/selobjects.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace VX_GEditor {

using GDataConnections = std::list<CGDataConnection>;

class VX_GEDITOR_EXPORT CGEditorWnd : public QWidget
{
public:
    explicit CGEditorWnd(QWidget* pParent = nullptr);
    ~CGEditorWnd() override;

    void SetDwID(std::uint32_t dwID) { m_dwID = dwID; }
    bool IsObjects();
    void ClearObjects();

    void InitGraphObjects(const Element::MapElementBox& boxes);
    void InitRectGraphObjects(const GDataPU& data);
    GDataPU GetRectGObject();

    void InitGraphConnections(const GDataConnections& connections, bool bVisibleBCO);
    bool IsRefreshConnections();
    void ResetDataConnections();
    void ShowAllGObjects();

    CGObjects& GetObjects() { return m_objects; }
    CGSelObjects& GetSelObjects() { return m_selObjects; }
    CGSelObjects& GetChildObjects() { return m_childObjects; }
    CGLinkObjects& GetLinkObjects() { return m_linkObjects; }
    double GetScale() const { return m_fScale; }
    void SetScale(double scale, bool bRedraw);
    CSize GetScrollOffset() const { return m_sizeScroll; }
    CSize GetZoomOffset() const { return m_sizeZoom; }
    CSize GetNegativeOffset() const { return m_sizeNegative; }
    CSize GetAreaSize() const { return m_sizeArea; }
    COLORREF GetBackColor() const { return m_clrBack; }
    void SetBackColor(COLORREF color) { m_clrBack = color; }
    void SetRedraw(bool bRedraw) { m_bRedraw = bRedraw; }
    bool GetRefreshConnection() const { return m_bRefreshConnection; }
    void SetRefreshConnection(bool bRefresh) { m_bRefreshConnection = bRefresh; }
    bool IsTracking() const { return m_bTracking; }

    static bool CompareDataConnections(const GDataConnections& a, const GDataConnections& b);
    void CreateDataConnections(GDataConnections& list);
    static bool SyncDataConnectionsID(GDataConnections& a, GDataConnections& b);

    void CalcArea();
    void DrawGrid(QPainter* pDC, const CRect& rc, COLORREF color, double scale);
    void SendMTMessageSelected();

    // The owner's connections as handed over, then as accepted; and as drawn now.
    GDataConnections m_listDataConnections;
    GDataConnections m_listConnections;

protected:
    virtual void OnDraw(QPainter* pDC);
    virtual void OnObjectMove(CGSelObjects* pSelection);
    virtual bool OnObjectMoving(CGSelObjects* pSelection);
    virtual void OnObjectSelect(CGSelObjects* pSelection);
    virtual bool OnObjectSelecting(CGSelObjects* pSelection);
    virtual void OnObjectSize(CGObject* pObject);
    virtual bool OnObjectSizing(CGObject* pObject);

    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

    void RecalcSetScale();

    std::int64_t OnWMUserMTGSelectEvent(std::uint64_t wParam, std::int64_t lParam);
    std::int64_t OnWMUserGUnSelectEvent(std::uint64_t wParam, std::int64_t lParam);

    CGObject* GetHitTestObject(const CPoint& point, long* pCode);
    CGObject* GetHitTestSelectedObject(const CPoint& point, long* pCode);
    CGObject* GetTestObject(const CRectObject& rect, unsigned long kind);
    CGObject* GetParentObject(const CPoint& point, unsigned long kind);
    std::uint64_t GetCountSelectedObjectKind(unsigned long kind);
    bool IsGeneralParentObject(const CPoint& point);
    bool IsRectOutsideSizeParent(const CPoint& point);
    bool IsRectInsideSizeChildren(const CPoint& point);
    bool IsIntersectRect(CGObject* pObject, const CRectObject& rect);
    bool IsOutsideMinSizes(CGObject* pObject, const CRectObject& rect);
    void CreateChildObjects(CGObject* pObject);
    void CreateLinkedObjects(CGObject* pObject);
    void OnTrack(const CPoint& point);
    void RecalcRectLinkObjects(CSize shift);
    void ShiftChildObjects(const CSize& shift);
    CGObject* GetNameParentObject(CGObject* pObject, QString& name);

private:
    void OnLButtonDown(Qt::KeyboardModifiers keys, const CPoint& point);
    void OnLButtonUp();
    void OnMButtonDown(const CPoint& point);
    void OnMButtonUp();
    void OnSetCursor(const CPoint& point);
    void OnDragCompleted(const CPoint& point);
    void StartTracking();
    void StopTracking();
    void EndRubberBand(bool bComplete);
    void DrawRubberBand();

    CGApparatus* FindApparatus(const QString& name);
    std::uint32_t NextID() { return static_cast<std::uint32_t>(++m_nLastID); }
    void BeginGraph();
    void AppendBuilt(std::vector<std::unique_ptr<CGObject>>& built);
    CGApparatus* CreateApparatus(QPainter* pDC, const QString& name, bool bApparatus,
                                 const CRect& rect, const std::list<Element::ElementClamp>& clamps);
    std::vector<CGObject*> ObjectsSnapshot();

    // Drawing point of a client point, and the offset between the two.
    CSize Offset() const;
    CPoint ToDrawing(const CPoint& point) const
    {
        return {point.x + Offset().cx, point.y + Offset().cy};
    }
    CRectObject ToClient(CGObject* pObject, const CRectObject& rect) const;
    // Tracking outlines and lit clamps go onto the picture on screen, drawn in XOR.
    void DrawOutline(CGObject* pObject, const CRectObject& rect);
    void EnsureScreenImage();
    std::unique_ptr<QPainter> BeginMeasure(QImage& image) const;

    GDataPU m_dataPU;
    std::uint32_t m_dwID = 0;
    int m_nLastID = 1;
    bool m_bRefreshConnection = false;
    QWidget* m_pParentWnd = nullptr;
    CSize m_sizeScroll;
    CSize m_sizeZoom;
    CSize m_sizeNegative;
    bool m_bRedraw = false;
    std::map<std::uint32_t, CRectObject> m_mapTrackRects;
    CRectObject m_rectTrackBound;
    std::map<std::uint32_t, CRectObject> m_mapLinkRects;
    std::map<std::uint32_t, CRectObject> m_mapLinkRectsTracked;
    bool m_bTracking = false;
    CGApparatus* m_pLightApparatus = nullptr;
    std::map<QString, CGApparatus*> m_mapApparatus;
    COLORREF m_clrBack = RGB(182, 206, 243);
    bool m_bPanning = false;
    double m_fScale = 1.0;
    QCursor m_hCursorConnect;
    CGObjects m_objects;
    CGSelObjects m_selObjects;
    CGSelObjects m_childObjects;
    CGLinkObjects m_linkObjects;
    CPoint m_ptStart;
    CPoint m_ptPanStart;
    CSize m_sizeArea;
    double m_fGridStep = 10.0;
    bool m_bGrid = true;

    // The rubber band of a click on empty space: client corners while it runs.
    bool m_bRubberBand = false;
    CPoint m_ptBandStart;
    CPoint m_ptBandEnd;
    // What the window shows; outlines are drawn onto it between full paints.
    QImage m_imageScreen;
};

} // namespace VX_GEditor

#pragma once

// The base of every shape of the graph editor. Shapes keep model units (32-bit integers) and draw
// in device units: model × scale, truncated toward zero.

#include "libs/geditor/rectobject.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class QPainter;

namespace VX_GEditor {

// Part of a shape under a point; the same codes name the markers and what a drag changes.
enum GHitTest : long
{
    HT_NONE = 0,
    HT_BODY = 1,
    HT_TOPLEFT = 2,
    HT_TOP = 3,
    HT_TOPRIGHT = 4,
    HT_RIGHT = 5,
    HT_BOTTOMRIGHT = 6,
    HT_BOTTOM = 7,
    HT_BOTTOMLEFT = 8,
    HT_LEFT = 9,
    HT_START = 10,
    HT_END = 11,
    HT_MIDDLE = 12,
    HT_CENTER = 13,
};

// What a shape is, without run-time type information.
enum GKind : unsigned long
{
    GK_MACRO = 0,
    GK_LINE = 1,
    GK_ARC = 2,
    GK_RECTANGLE = 3,
    GK_TEXT = 4,
    GK_BOX = 6,
    GK_SURFACE = 7,
    GK_APPARATUS = 8,
    GK_TERMINAL = 9,
    GK_CONNECTION = 10,
};

// Pen of a rectangle's border or of a line.
enum GLineStyle : std::int32_t
{
    GLS_NONE = 0,
    GLS_SOLID = 1,
    GLS_BOLD = 2,
    GLS_DASH = 3,
    GLS_DOT = 4,
};

class VX_GEDITOR_EXPORT CGObject
{
public:
    CGObject() = default;
    CGObject(const CGObject&) = default;
    CGObject& operator=(const CGObject&) = default;
    virtual ~CGObject() = default;

    // Mode 0 draws the shape, 1 the shape and its markers, 2 only the tracking outline.
    virtual void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) = 0;
    // Draws the shape's own geometry at the scale.
    virtual void Draw(QPainter* pDC, long mode, double scale, COLORREF color);
    virtual unsigned long GetKind() const = 0;
    virtual long HitTest(const CPoint& point, double scale) const = 0;
    virtual void DrawSelection(QPainter* pDC, const CRectObject& rect) = 0;
    virtual CRect GetRectMarker(unsigned long code, const CRectObject& rect) const = 0;
    virtual bool HitInRect(const CRectObject& rect, double scale) const = 0;
    // The geometry (model units) the shape would get if the drag begun at ptStart (device units
    // of the drawing) stood at ptCurrent + sizeScroll. *pHitTest of -1 is first found by HitTest.
    virtual CRectObject GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                                CSize sizeScroll, long* pHitTest) const = 0;
    virtual const CRectObject& GetRect() const = 0;
    virtual CRectObject CalcRectScale(CRectObject rect, double scale) const = 0;
    virtual void SetRect(const CRectObject& rect) = 0;
    virtual void DrawTrackerRect(QPainter* pDC, const CRectObject& rect) = 0;
    virtual CRectObject GetRectHook(unsigned long code, const CRectObject& rect) const = 0;
    virtual bool RecalcRect(QPainter* pDC, const QString& text) = 0;
    virtual CSize GetMinSizes() = 0;

    COLORREF GetColor() const { return m_clrColor; }
    void SetColor(COLORREF color) { m_clrColor = color; }
    std::uint64_t GetData() const { return m_nData; }
    void SetData(std::uint64_t data) { m_nData = data; }
    std::uint32_t GetID() const { return m_nID; }
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    int GetMarkerSize() const { return m_nMarkerSize; }
    void SetMarkerSize(int size) { m_nMarkerSize = size; }

protected:
    // The Draw modes for a shape whose drawing differs only in whether it is selected.
    template <class DrawShape>
    void DrawByMode(QPainter* pDC, const CRectObject& rect, long mode, DrawShape drawShape)
    {
        switch (mode) {
        case 0:
            drawShape(false);
            break;
        case 1:
            drawShape(true);
            DrawSelection(pDC, rect);
            break;
        case 2:
            DrawTrackerRect(pDC, rect);
            break;
        default:
            break;
        }
    }
    // The first of the markers under the point, each hit one pixel past its right and bottom.
    long HitMarker(const CPoint& point, const CRectObject& rect,
                   std::initializer_list<unsigned long> codes) const;
    // The markers with the current pen and brush, one pixel larger on every side.
    void DrawMarkers(QPainter* pDC, const CRectObject& rect,
                     std::initializer_list<unsigned long> codes) const;
    // Finds the part a drag holds on its first call (*pHitTest of -1); false when it holds none.
    bool StartDrag(double scale, const CPoint& ptStart, long* pHitTest) const;
    // The drag's current point in model units.
    static CPoint DragPoint(double scale, const CPoint& ptCurrent, CSize sizeScroll);
    // Puts the start (top left) or the end (bottom right) of a line-like shape at the point.
    static void MoveEnd(long code, const CPoint& point, CRect& rect);
    // How far the drag has moved, in model units.
    static CSize DragOffset(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                            CSize sizeScroll);

    bool m_bReadOnly = false;
    COLORREF m_clrColor = 0;
    std::uint64_t m_nData = 0;
    std::uint32_t m_nID = 0;
    int m_nMarkerSize = 5;
};

// Model to device: each coordinate times the scale, truncated toward zero.
inline int ScaleCoord(int value, double scale)
{
    return static_cast<int>(value * scale);
}

} // namespace VX_GEditor

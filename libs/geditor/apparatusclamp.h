#pragma once

#include "libs/geditor/geometry.h"

#include "VX_GEditor_export.h"

#include <QString>

#include <cstdint>
#include <memory>

class QPainter;

namespace VX_GEditor {

// One clamp of a device shape. Clamps are shared between the collections that hold them (copies
// of a clamp collection refer to the same clamps), so a clamp lives as long as one holds it.
class VX_GEDITOR_EXPORT CGApparatusClamp : public std::enable_shared_from_this<CGApparatusClamp>
{
public:
    CGApparatusClamp() = default;
    CGApparatusClamp(const QString& name, int number, bool groupClamp);
    // The shared-ownership link is never copied: a copy is a clamp of its own.
    CGApparatusClamp(const CGApparatusClamp&) = default;
    CGApparatusClamp& operator=(const CGApparatusClamp&) = default;
    virtual ~CGApparatusClamp() = default;

    std::uint64_t GetData() const { return m_nData; }
    void SetData(std::uint64_t data) { m_nData = data; }
    int GetNumber() const { return m_nNumber; }
    void SetNumber(int number) { m_nNumber = number; }
    const QString& GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    bool GetGroupClamp() const { return m_bGroupClamp; }
    void SetGroupClamp(bool group) { m_bGroupClamp = group; }
    // Where connections attach: the middle of the bottom edge, in model units.
    const CPoint& GetPoint() const { return m_ptPoint; }
    void SetPoint(const CPoint& point) { m_ptPoint = point; }
    // The rectangle of the last layout, in device units of that layout's scale.
    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    CSize& GetSizeTextClamp() { return m_sizeText; }
    const CSize& GetSizeTextClamp() const { return m_sizeText; }

    // Measures the name in the painter's font; at least 15 wide.
    void CalcSizeTextClamp(QPainter* pDC);
    // Paints the clamp's rectangle orange with the current pen.
    void LightClamp(QPainter* pDC) const;

private:
    std::uint64_t m_nData = 0;
    int m_nNumber = 0;
    QString m_strName;
    bool m_bGroupClamp = false;
    CPoint m_ptPoint;
    CRect m_rect;
    CSize m_sizeText;
};

// The orange of a clamp under a dragged connection end.
constexpr COLORREF kLitClampColor = 0x379BFF;

} // namespace VX_GEditor

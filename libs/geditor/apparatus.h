#pragma once

#include "libs/geditor/apparatusclamps.h"
#include "libs/geditor/rectangle.h"
#include "libs/geditor/textparam.h"

namespace VX_GEditor {

// A device: a rectangle with its name (or OP text) at the top left and its clamps in a row
// centred along its bottom edge; group clamps are joined by jumpers.
class VX_GEDITOR_EXPORT CGApparatus : public CGRectangle
{
public:
    CGApparatus() = default;
    // Shares the clamps of the given collection; the caller may keep or drop its collection.
    CGApparatus(std::uint32_t id, const QString& name, const CRectObject& rect,
                const CGApparatusClamps& clamps);
    CGApparatus(const CGApparatus&) = default;
    CGApparatus& operator=(const CGApparatus&) = default;
    ~CGApparatus() override = default;

    void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) override;
    void Draw(QPainter* pDC, long state, double scale, COLORREF colour) override;
    unsigned long GetKind() const override { return GK_APPARATUS; }
    CSize GetMinSizes() override;

    // Measures the clamp names in the painter's font and lays them out at scale 1.
    void InitRectClamps(QPainter* pDC);
    // Widens the device when its clamps need it and lays the clamp row out under it.
    void RecalcRectApparatus(const CRect& rect, int widthClamps, double scale);
    // True when the device point lies in a clamp's rectangle of the last layout.
    bool HitTestClamp(const CPoint& point, double scale) const;
    // The first clamp whose rectangle meets rect, both moved back by offset (rect in place).
    CGApparatusClamp* GetApparatusClamp(CRectObject& rect, CSize offset);
    void LightClampApparatus(QPainter* pDC, CRectObject& rect, CSize offset, double scale);
    void UnLightClampsApparatus(QPainter* pDC, CSize offset, double scale);
    void DrawJumpers(QPainter* pDC, double scale);

    const QString& GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    void SetOPName(const QString& name) { m_strOPName = name; }
    CGTextParam& GetTextParam() { return m_textParam; }
    CGApparatusClamps& GetApparatusClamps() { return m_clamps; }

private:
    void DrawClampNormal(QPainter* pDC, const CGApparatusClamp& clamp, const CRect& rect,
                         double scale);

    CGApparatusClamps m_clamps;
    QString m_strName;
    QString m_strOPName;
    CGTextParam m_textParam;
    CGTextParam m_textParamClamp;
};

} // namespace VX_GEditor

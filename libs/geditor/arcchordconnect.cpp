#include "libs/geditor/arcchordconnect.h"

namespace VX_GEditor {

CGArcChordConnect::CGArcChordConnect(std::uint32_t id, const CRectObject& rect, CGApparatus* from,
                                     int numberFrom, const QString& clampFrom, CGApparatus* to,
                                     int numberTo, const QString& clampTo)
    : CGArcChord(id, rect), CGConnection(from, numberFrom, clampFrom, to, numberTo, clampTo)
{
}

void CGArcChordConnect::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    CGArcChord::Draw(pDC, rect, mode, color);
}

void CGArcChordConnect::Draw(QPainter* pDC, long mode, double scale, COLORREF color)
{
    if (!pDC) {
        return;
    }
    const CRectObject r = CalcRectScale(GetRect(), scale);
    m_dScale = scale;
    Draw(pDC, r, mode, color);
}

} // namespace VX_GEditor

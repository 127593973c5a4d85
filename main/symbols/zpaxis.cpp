#include "main/symbols/zpaxis.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/layoutmacro.h"

namespace {

constexpr std::int32_t kAxisLineStyle = 7;
constexpr double kAxisLength = 30.0;
constexpr double kArrowLength = 5.0;
constexpr double kArrowHalfWidth = 1.0;

CFontSettings LabelStyle()
{
    CFontSettings font;
    font.m_bItalic = false;
    font.m_dHeight = 5.0;
    return font;
}

} // namespace

CZPAxis::CZPAxis(std::uint32_t nID, CGraphSheet* pSheet, CZonePartition* pOwner)
    : CMacroObject(kKind, nID, pSheet), m_pOwner(pOwner)
{
}

void CZPAxis::DrawContent(Draxon::IDocument* pDocument, std::uint32_t nGroup) const
{
    const CDPoint o = m_Origin;
    const CDPoint xEnd = o + CDPoint(kAxisLength, 0);
    const CDPoint yEnd = o + CDPoint(0, kAxisLength);
    const double dBase = kAxisLength - kArrowLength;
    const auto segment = [&](const CDPoint& from, const CDPoint& to) {
        AddLayoutSegment(pDocument, nGroup, from, to, kAxisLineStyle);
    };
    segment(o, xEnd);
    segment(o, yEnd);
    segment(o + CDPoint(dBase, kArrowHalfWidth), xEnd);
    segment(o + CDPoint(dBase, -kArrowHalfWidth), xEnd);
    segment(o + CDPoint(dBase, kArrowHalfWidth), o + CDPoint(dBase, -kArrowHalfWidth));
    segment(o + CDPoint(-kArrowHalfWidth, dBase), yEnd);
    segment(o + CDPoint(kArrowHalfWidth, dBase), yEnd);
    segment(o + CDPoint(-kArrowHalfWidth, dBase), o + CDPoint(kArrowHalfWidth, dBase));
    const CFontSettings style = LabelStyle();
    AddLayoutText(pDocument, nGroup, QStringLiteral("X"), o + CDPoint(26, 4), style);
    AddLayoutText(pDocument, nGroup, QStringLiteral("Y"), o + CDPoint(4, 26), style);
}

std::uint32_t CZPAxis::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    return DrawLayoutMacro(*this, pDocument, bBind,
                           [&](std::uint32_t nGroup) { DrawContent(pDocument, nGroup); });
}

std::uint32_t CZPAxis::Redraw(Draxon::IDocument* pDocument)
{
    return RedrawLayoutMacro(*this, pDocument,
                             [&](std::uint32_t nGroup) { DrawContent(pDocument, nGroup); });
}

void CZPAxis::SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
}

void CZPAxis::UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    SyncFromHost(pDocument, nReference);
}

int CZPAxis::GetHotPoint(int nIndex, double& x, double& y, QString& sText) const
{
    if (nIndex != 0)
        return 0;
    x = m_Origin.x;
    y = m_Origin.y;
    sText = QStringLiteral("0");
    return 1;
}

int CZPAxis::GetHotPointText(int nIndex, QString& sText) const
{
    if (nIndex != 0)
        return 0;
    const CDPoint at = ToSheet(m_Origin);
    sText = QString::asprintf("X:%.3f,Y:%.3f", at.x, at.y);
    return 1;
}

int CZPAxis::SetHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point)
{
    if (nIndex != 0)
        return 0;
    m_Origin = point;
    Redraw(pDocument);
    return 1;
}

void CZPAxis::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteValue(out, m_Origin.x);
    WriteValue(out, m_Origin.y);
}

bool CZPAxis::Load(CProjectLoadStruct& ls)
{
    if (!LoadBase(ls))
        return false;
    CDPoint origin;
    ReadValue(ls.m_stream, origin.x);
    ReadValue(ls.m_stream, origin.y);
    if (ls.m_stream.fail())
        return false;
    m_Origin = origin;
    return true;
}

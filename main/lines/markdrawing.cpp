#include "main/lines/markdrawing.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/linebase.h"
#include "main/lines/linetext.h"
#include "main/nets/geometry/geometry.h"
#include "platform/draxon/idocument.h"

#include <array>
#include <cmath>
#include <numbers>

namespace MarkDrawing {

std::uint32_t NewMacro(Draxon::IDocument* pDocument, const CDPoint& at)
{
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(at.x, at.y)};
    Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
    pMacro->Update();
    return pMacro->Reference();
}

void PlaceMacro(std::uint32_t nReference, const CDPoint& at)
{
    Draxon::IDrawingObject* pMacro = HostDrawingObject(nReference);
    if (!pMacro)
        return;
    Draxon::CObjectData data = pMacro->Data();
    data.points = {QPointF(at.x, at.y)};
    data.dAngle = 0;
    pMacro->SetData(data);
    pMacro->Update();
}

CGroup::CGroup(Draxon::IDocument* pDocument, std::uint32_t nMacro)
    : m_pDocument(pDocument), m_pMacro(pDocument ? pDocument->Object(nMacro) : nullptr)
{
    if (m_pMacro)
        m_pGroup = pDocument->Object(CMacroObject::AddDrawingGroup(pDocument, nMacro));
}

CGroup::~CGroup()
{
    if (m_pGroup)
        m_pGroup->Update();
    if (m_pMacro)
        m_pMacro->Update();
}

void CGroup::Segment(const CDPoint& a, const CDPoint& b)
{
    Draxon::CObjectData data;
    data.eType = Draxon::EObjType::Segment;
    data.points = {QPointF(a.x, a.y), QPointF(b.x, b.y)};
    data.style.nLineStyle = 1;
    m_pDocument->AddObject(data, m_pGroup)->Update();
}

void CGroup::Arc(const CDPoint& centre, double dRadius, const CDPoint& start, const CDPoint& end)
{
    Draxon::CObjectData data;
    data.eType = Draxon::EObjType::Arc;
    data.points = {QPointF(centre.x, centre.y), QPointF(start.x, start.y), QPointF(end.x, end.y)};
    data.dRadius = dRadius;
    data.style.nLineStyle = 1;
    m_pDocument->AddObject(data, m_pGroup)->Update();
}

void AddSegment(Draxon::IDocument* pDocument, std::uint32_t nMacro, const CDPoint& a,
                const CDPoint& b)
{
    Draxon::CObjectData data;
    data.eType = Draxon::EObjType::Segment;
    data.points = {QPointF(a.x, a.y), QPointF(b.x, b.y)};
    data.style.nLineStyle = 1;
    pDocument->AddObject(data, pDocument->Object(nMacro))->Update();
}

CDPoint RotateDegrees(const CDPoint& p, double dDegrees, const CDPoint& centre)
{
    return CDPoint::RotateAbout(p, dDegrees * std::numbers::pi / 180.0, centre);
}

double DirectionToFarEnd(const CLineBase& line, const CDPoint& at)
{
    const CDPoint d = line.GetEnd() - at;
    const CDPoint& far =
        d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED ? line.GetStart() : line.GetEnd();
    return GetDirectionAngle(at.x, at.y, far.x, far.y);
}

double SnapAngle(double dDegrees)
{
    double a = std::fmod(dDegrees, 360.0);
    if (a < 0)
        a += 360.0;
    static constexpr std::array<double, 5> kQuarters = {0, 90, 180, 270, 360};
    double dBest = kQuarters[0];
    for (const double q : kQuarters)
        if (std::abs(a - q) < std::abs(a - dBest))
            dBest = q;
    return dBest == 360.0 ? 0.0 : dBest;
}

std::uint32_t ReplaceText(Draxon::IDocument* pDocument, const CMacroObject& mark,
                          std::uint32_t nMacro, CTextFieldValuePoint& text, double dAngle,
                          std::int32_t nAlign, std::uint32_t nValue)
{
    if (!pDocument || nMacro == 0)
        return 0;
    const std::uint32_t nOld = mark.FindSubObjectByAttribute(
        nMacro, std::int32_t(Draxon::EObjType::Text), CCrossRefUGO::kTextKey, nValue);
    const std::uint32_t nText = ReplaceLineText(pDocument, nOld, text, dAngle, nAlign, nMacro);
    text.ClearChanged();
    if (nText == 0)
        return 0;
    SetLibraryAttribute(nText, CCrossRefUGO::kTextKey, std::int32_t(mark.GetID()), nValue, false);
    HostDrawingObject(nMacro)->Update();
    return nText;
}

} // namespace MarkDrawing

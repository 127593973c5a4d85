#include "main/lines/cablemarkspecsymb.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatusmarking.h"
#include "main/items/cable.h"
#include "main/items/cablecontainer.h"
#include "main/items/cabledescription.h"
#include "main/lines/linebase.h"
#include "main/lines/linetext.h"
#include "main/lines/markdrawing.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/draxon/idocument.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t kDesignationStyle = 14;
constexpr std::int32_t kTypeStyle = 26;
constexpr std::uint32_t kStraightLengthVersion = 286;

} // namespace

CCableMarkSpecSymb::CCableMarkSpecSymb(std::uint32_t nID, CGraphSheet* pSheet,
                                       const CDPoint& anchor, std::int32_t nOrientation,
                                       double dRadius, bool bTypeVisible)
    : CSpecSymbWithPoint(nID, pSheet, kCableMark), m_dRadius(dRadius), m_bTypeVisible(bTypeVisible)
{
    SetOrientation(nOrientation);
    SetAnchor(anchor);
}

CCable* CCableMarkSpecSymb::FindCable() const
{
    CProject* pProject = GetProject();
    return pProject && m_nCableID != -1
               ? pProject->GetCableContainer().Find(std::uint32_t(m_nCableID))
               : nullptr;
}

void CCableMarkSpecSymb::PlaceTexts()
{
    const std::vector<CLineBase*> groupLines = GroupLinesAtAnchor();
    if (groupLines.empty())
        return;
    const CDPoint& at = *GetAttachPoint();
    double e = MarkDrawing::DirectionToFarEnd(*groupLines.front(), at);
    if (groupLines.size() > 1) {
        if (e == 180.0)
            e = 0.0;
        else if (e == 90.0)
            e = 270.0;
    }
    m_Designation.SetPosition(CDPoint(0, -1.5));
    const CDPoint p = MarkDrawing::RotateDegrees(CDPoint(m_dRadius, 0), e, CDPoint());
    CDPoint offset;
    double dSwing = 3.0;
    if (e == 0.0 || e == 90.0 || e == 180.0 || e == 270.0) {
        const bool bForward = e == 0.0 || e == 90.0;
        const bool bHorizontal = e == 0.0 || e == 180.0;
        const double d = bForward ? 1.5 : -1.5;
        offset = bHorizontal ? CDPoint(d, 0) : CDPoint(0, d);
        dSwing = bForward ? 10.0 : -10.0;
        m_dTypeAngle = bHorizontal ? 0.0 : 90.0;
        m_nTypeAlign = bForward ? 0 : 2;
    }
    m_TypeText.SetPosition(MarkDrawing::RotateDegrees(p + offset, dSwing, CDPoint()));
}

void CCableMarkSpecSymb::DrawOutline(Draxon::IDocument* pDocument, std::uint32_t nMacro)
{
    MarkDrawing::CGroup group(pDocument, nMacro);
    if (!group)
        return;
    const double r = m_dRadius;
    const double h = m_dStraight / 2;
    const auto turned = [this](double x, double y) {
        return MarkDrawing::RotateDegrees(CDPoint(x, y), m_dMarkAngle, CDPoint());
    };
    const CDPoint c1 = turned(-h, 0);
    const CDPoint c2 = turned(h, 0);
    const CDPoint a1 = turned(-h, r);
    const CDPoint b1 = turned(h, r);
    const CDPoint a2 = turned(-h, -r);
    const CDPoint b2 = turned(h, -r);
    // Both half circles bulge outwards: the host's arcs run counter-clockwise.
    group.Arc(c1, r, a1, a2);
    group.Arc(c2, r, b2, b1);
    const CDPoint d = c1 - c2;
    if (d.x * d.x + d.y * d.y > 4e-8) {
        group.Segment(a1, b1);
        group.Segment(a2, b2);
    }
}

std::uint32_t CCableMarkSpecSymb::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    return DrawMark(pDocument, bBind);
}

std::uint32_t CCableMarkSpecSymb::Rebuild(Draxon::IDocument* pDocument)
{
    return RebuildMark(pDocument);
}

void CCableMarkSpecSymb::MarkTextsMoved()
{
    m_Designation.SetMoved(true);
    m_TypeText.SetMoved(true);
}

bool CCableMarkSpecSymb::DrawTexts(Draxon::IDocument* pDocument)
{
    const CCable* pCable = FindCable();
    if (!pCable)
        return false;
    m_Designation.SetText(pCable->GetNumber());
    ApplyLineTextStyle(GetSheet(), kDesignationStyle, m_Designation);
    m_Designation.SetVisible(true);
    const std::uint32_t nReference = GetReference();
    MarkDrawing::ReplaceText(pDocument, *this, nReference, m_Designation, m_dMarkAngle, 1, 0);
    m_TypeText.SetText(pCable->GetDescription() ? pCable->GetDescription()->GetName() : QString());
    ApplyLineTextStyle(GetSheet(), kTypeStyle, m_TypeText);
    m_TypeText.SetVisible(m_bTypeVisible);
    if (MarkDrawing::ReplaceText(pDocument, *this, nReference, m_TypeText, m_dTypeAngle,
                                 m_nTypeAlign, 1)) {
        m_dTypeLength = MeasureText(m_TypeText.GetText(), m_TypeText.GetStyle());
        if (m_nTypeAlign != 0)
            m_dTypeLength = -m_dTypeLength;
    }
    return true;
}

bool CCableMarkSpecSymb::GetHotPoint(int nIndex, CDPoint& point, QString& sText,
                                     std::int32_t* pCursor)
{
    const CDPoint o = ToLocal(*GetAttachPoint());
    const double r = m_dRadius;
    const double h = m_dStraight / 2;
    switch (nIndex) {
    case 0:
        point = m_Designation.GetPosition();
        break;
    case 1:
        point = MarkDrawing::RotateDegrees(
            MarkDrawing::RotateDegrees(o + CDPoint(0, -r), -45.0, o) + CDPoint(-h, 0), m_dMarkAngle,
            o);
        break;
    case 2:
        point = m_TypeText.GetPosition();
        break;
    case 3:
        point = MarkDrawing::RotateDegrees(m_TypeText.GetPosition() + CDPoint(m_dTypeLength, 0),
                                           m_dTypeAngle, m_TypeText.GetPosition());
        break;
    case 4:
        point = MarkDrawing::RotateDegrees(o + CDPoint(h + r, 0), m_dMarkAngle, o);
        break;
    default:
        return false;
    }
    sText.clear();
    if (pCursor && (nIndex == 1 || nIndex == 3))
        *pCursor = kRotateCursor;
    return true;
}

bool CCableMarkSpecSymb::GetHotPointCaption(int nIndex, QString& sCaption) const
{
    switch (nIndex) {
    case 0:
    case 2:
        sCaption = QStringLiteral("Переместить текст");
        return true;
    case 1:
        sCaption = QStringLiteral("Повернуть символ");
        return true;
    case 3:
        sCaption = QStringLiteral("Повернуть текст");
        return true;
    case 4:
        sCaption = QStringLiteral("Деформировать символ");
        return true;
    default:
        return false;
    }
}

bool CCableMarkSpecSymb::MoveHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& p)
{
    switch (nIndex) {
    case 0:
        m_Designation.SetPosition(p);
        Rebuild(pDocument);
        return true;
    case 1: {
        const double a =
            MarkDrawing::SnapAngle(std::atan2(p.y, p.x) * 180.0 / std::numbers::pi + 135.0);
        if (a != m_dMarkAngle) {
            m_Designation.SetPosition(MarkDrawing::RotateDegrees(m_Designation.GetPosition(),
                                                                 a - m_dMarkAngle, CDPoint()));
            m_dMarkAngle = a;
            Rebuild(pDocument);
            RebuildGroupLines(pDocument);
        }
        return true;
    }
    case 2: {
        const CDPoint& q = m_TypeText.GetPosition();
        const bool bHorizontal = m_dTypeAngle == 0.0 || m_dTypeAngle == 180.0;
        const bool bVertical = m_dTypeAngle == 90.0 || m_dTypeAngle == 270.0;
        if (((q.x > 0) != (p.x > 0) && bHorizontal) || ((q.y > 0) != (p.y > 0) && bVertical))
            m_nTypeAlign = m_nTypeAlign == 0 ? 2 : 0;
        m_TypeText.SetPosition(p);
        Rebuild(pDocument);
        return true;
    }
    case 3: {
        const CDPoint d = p - m_TypeText.GetPosition();
        double a = std::atan2(d.y, d.x) * 180.0 / std::numbers::pi;
        if (m_nTypeAlign != 0)
            a -= 180.0;
        a = MarkDrawing::SnapAngle(a);
        if (a != m_dTypeAngle) {
            m_dTypeAngle = a;
            Rebuild(pDocument);
        }
        return true;
    }
    case 4: {
        const double d =
            std::max(MarkDrawing::RotateDegrees(p, -m_dMarkAngle, CDPoint()).x, m_dRadius);
        if (2 * (d - m_dRadius) != m_dStraight) {
            m_dStraight = 2 * (d - m_dRadius);
            Rebuild(pDocument);
            RebuildGroupLines(pDocument);
        }
        return true;
    }
    default:
        return false;
    }
}

void CCableMarkSpecSymb::RebuildGroupLines(Draxon::IDocument* pDocument)
{
    for (CLineBase* pLine : GroupLinesAtAnchor())
        pLine->Redraw(pDocument);
}

double CCableMarkSpecSymb::GetHalfExtent(bool bAlongY) const
{
    const bool bLong = bAlongY ? m_dMarkAngle == 90.0 || m_dMarkAngle == 270.0
                               : m_dMarkAngle == 0.0 || m_dMarkAngle == 180.0;
    return bLong ? m_dRadius + m_dStraight / 2 : m_dRadius;
}

void CCableMarkSpecSymb::Save(omemstream& out) const
{
    CSpecSymbWithPoint::Save(out);
    WriteValue(out, m_nCableID);
    m_Designation.Save(out);
    WriteValue(out, m_dMarkAngle);
    WriteValue(out, m_nReserved);
    m_TypeText.Save(out);
    WriteValue(out, m_dTypeAngle);
    WriteValue(out, m_nTypeAlign);
    WriteValue(out, m_dRadius);
    WriteValue(out, m_bTypeVisible);
    WriteValue(out, m_dStraight);
}

bool CCableMarkSpecSymb::Load(CProjectLoadStruct& ls)
{
    if (!CSpecSymbWithPoint::Load(ls))
        return false;
    imemstream& in = ls.m_stream;
    ReadValue(in, m_nCableID);
    if (in.fail() || in.remaining() == 0)
        return false;
    m_Designation.Load(in, ls.m_nVersion);
    ReadValue(in, m_dMarkAngle);
    ReadValue(in, m_nReserved);
    if (in.fail() || in.remaining() == 0)
        return false;
    m_TypeText.Load(in, ls.m_nVersion);
    ReadValue(in, m_dTypeAngle);
    ReadValue(in, m_nTypeAlign);
    ReadValue(in, m_dRadius);
    std::uint8_t nVisible = 0;
    ReadValue(in, nVisible);
    if (ls.m_nVersion >= kStraightLengthVersion)
        ReadValue(in, m_dStraight);
    if (in.fail())
        return false;
    m_bTypeVisible = nVisible != 0;
    return true;
}

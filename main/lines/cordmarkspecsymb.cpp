#include "main/lines/cordmarkspecsymb.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/linetext.h"
#include "main/lines/markdrawing.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/tracesurface.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/draxon/idocument.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t kInnerStyle = 24;
constexpr std::int32_t kOuterStyle = 25;
// Streams from this version keep the anchor and the shelf; older ones keep less and less text.
constexpr std::uint32_t kAnchorVersion = 284;
constexpr std::uint32_t kTextVersion = 247;
constexpr std::uint32_t kHopIDVersion = 256;
constexpr double kBareShelf = 4.0;

CTraceSurface* FindHop(CProject* pProject, std::int32_t nID)
{
    return pProject && nID != -1 ? pProject->GetTraceSurfaceContainer().FindByID(std::uint32_t(nID))
                                 : nullptr;
}

} // namespace

CCordMarkSpecSymb::CCordMarkSpecSymb(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& anchor,
                                     std::int32_t nOrientation)
    : CSpecSymbWithPoint(nID, pSheet, kCordMark)
{
    SetOrientation(nOrientation);
    SetAnchor(anchor);
}

void CCordMarkSpecSymb::ResetShelf()
{
    m_Shelf = MarkDrawing::RotateDegrees(CDPoint(10, 0), 60.0, CDPoint());
    m_Text.SetPosition(m_Shelf + CDPoint(0, 1));
}

void CCordMarkSpecSymb::DrawOutline(Draxon::IDocument* pDocument, std::uint32_t nMacro)
{
    MarkDrawing::CGroup group(pDocument, nMacro);
    if (!group)
        return;
    if (m_Text.GetText().isEmpty())
        group.Segment(m_Shelf, m_Shelf + CDPoint(m_Shelf.x < 0 ? -kBareShelf : kBareShelf, 0));
    group.Segment(CDPoint(), m_Shelf);
}

std::uint32_t CCordMarkSpecSymb::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    return DrawMark(pDocument, bBind);
}

std::uint32_t CCordMarkSpecSymb::Rebuild(Draxon::IDocument* pDocument)
{
    return RebuildMark(pDocument);
}

void CCordMarkSpecSymb::MarkTextsMoved()
{
    m_Text.SetMoved(true);
}

bool CCordMarkSpecSymb::DrawTexts(Draxon::IDocument* pDocument)
{
    const CTraceSurface* pHop = FindHop(GetProject(), m_nHopID);
    if (!pHop)
        return false;
    m_Text.SetText(pHop->GetName());
    ApplyLineTextStyle(GetSheet(), pHop->IsBetween() ? kOuterStyle : kInnerStyle, m_Text);
    m_Text.SetVisible(true);
    const std::uint32_t nReference = GetReference();
    if (MarkDrawing::ReplaceText(pDocument, *this, nReference, m_Text, m_dTextAngle, m_nTextAlign,
                                 0)) {
        m_dTextLength = MeasureText(m_Text.GetText(), m_Text.GetStyle());
        if (m_Shelf.x < 0)
            m_dTextLength = -m_dTextLength;
        MarkDrawing::AddSegment(pDocument, nReference, m_Shelf,
                                m_Shelf + CDPoint(m_dTextLength, 0));
    }
    return true;
}

bool CCordMarkSpecSymb::GetHotPoint(int nIndex, CDPoint& point, QString& sText,
                                    std::int32_t* pCursor)
{
    const CDPoint& at = m_Text.GetPosition();
    switch (nIndex) {
    case 0:
        point = at;
        break;
    case 1:
        point = MarkDrawing::RotateDegrees(at + CDPoint(m_dTextLength, 0), m_dTextAngle, at);
        if (pCursor)
            *pCursor = kRotateCursor;
        break;
    case 2:
        point = m_Shelf;
        break;
    default:
        return false;
    }
    sText.clear();
    return true;
}

bool CCordMarkSpecSymb::GetHotPointCaption(int nIndex, QString& sCaption) const
{
    switch (nIndex) {
    case 0:
        sCaption = QStringLiteral("Переместить текст");
        return true;
    case 1:
        sCaption = QStringLiteral("Повернуть текст");
        return true;
    case 2:
        sCaption = QStringLiteral("Переместить полку");
        return true;
    default:
        return false;
    }
}

bool CCordMarkSpecSymb::MoveHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& p)
{
    switch (nIndex) {
    case 0:
        m_Text.SetPosition(p);
        Rebuild(pDocument);
        return true;
    case 1: {
        const CDPoint d = p - m_Text.GetPosition();
        double a = std::atan2(d.y, d.x) * 180.0 / std::numbers::pi;
        if (m_nTextAlign != 0)
            a -= 180.0;
        a = MarkDrawing::SnapAngle(a);
        if (a != m_dTextAngle) {
            m_dTextAngle = a;
            Rebuild(pDocument);
        }
        return true;
    }
    case 2: {
        CDPoint offset = m_Text.GetPosition() - m_Shelf;
        if ((m_Shelf.x > 0) != (p.x > 0)) {
            offset.x = -offset.x;
            const double h = m_Text.GetStyle().m_dHeight;
            if (m_dTextAngle == 90.0)
                offset.x += h;
            else if (m_dTextAngle == 270.0)
                offset.x -= h;
            else
                m_nTextAlign = m_nTextAlign == 0 ? 2 : 0;
        }
        m_Shelf = p;
        m_Text.SetPosition(p + offset);
        Rebuild(pDocument);
        return true;
    }
    default:
        return false;
    }
}

void CCordMarkSpecSymb::Save(omemstream& out) const
{
    CSpecSymbWithPoint::Save(out);
    WriteValue(out, m_nHopID);
    m_Text.Save(out);
    WriteValue(out, m_dTextAngle);
    WriteValue(out, m_nTextAlign);
    WriteCDPoint(out, m_Shelf);
}

bool CCordMarkSpecSymb::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    if (ls.m_nVersion >= kAnchorVersion) {
        if (!CSpecSymbWithPoint::Load(ls))
            return false;
        ReadValue(in, m_nHopID);
        if (in.fail() || in.remaining() == 0)
            return false;
        m_Text.Load(in, ls.m_nVersion);
        ReadValue(in, m_dTextAngle);
        ReadValue(in, m_nTextAlign);
        ReadCDPoint(in, m_Shelf);
        return !in.fail();
    }
    if (!CCrossRefUGOSpecSymb::Load(ls))
        return false;
    SetAnchor(*CCrossRefUGOSpecSymb::GetAttachPoint());
    if (ls.m_nVersion >= kTextVersion) {
        if (in.remaining() == 0)
            return false;
        m_Text.Load(in, ls.m_nVersion);
    }
    if (ls.m_nVersion >= kHopIDVersion) {
        ReadValue(in, m_nHopID);
        if (const CTraceSurface* pHop = FindHop(ls.m_pProject, m_nHopID))
            m_Text.SetText(pHop->GetName());
    } else if (!m_Text.GetText().isEmpty() && ls.m_pProject) {
        for (const CTraceSurface& hop : ls.m_pProject->GetTraceSurfaceContainer())
            if (hop.GetName() == m_Text.GetText())
                m_nHopID = std::int32_t(hop.GetID());
    }
    if (in.fail())
        return false;
    ResetShelf();
    return true;
}

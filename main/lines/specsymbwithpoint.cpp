#include "main/lines/specsymbwithpoint.h"

#include "main/entry/host/hostobjects.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/markdrawing.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/fontsettings.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/draxon/idocument.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

CConPoint* CSpecSymbWithPoint::PointAtAnchor() const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return nullptr;
    CDPoint at = m_AttachPoint;
    CPointQuery query;
    InitPointQuery(query, m_pSheet, &at, false, nullptr, false, false, false, false, false);
    pProject->GetPContainer().FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    return pPoint;
}

std::vector<CLineBase*> CSpecSymbWithPoint::GroupLinesAtAnchor() const
{
    std::vector<CLineBase*> groupLines;
    if (const CConPoint* pPoint = PointAtAnchor())
        std::copy_if(pPoint->GetLines().begin(), pPoint->GetLines().end(),
                     std::back_inserter(groupLines),
                     [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kGroup; });
    return groupLines;
}

CLineBase* CSpecSymbWithPoint::GroupLineAtAnchor() const
{
    const std::vector<CLineBase*> groupLines = GroupLinesAtAnchor();
    return groupLines.empty() ? nullptr : groupLines.front();
}

CLineBase* CSpecSymbWithPoint::GetLine() const
{
    CLineBase* pLine = GroupLineAtAnchor();
    return pLine ? pLine : CCrossRefUGOSpecSymb::GetLine();
}

bool CSpecSymbWithPoint::HasLine() const
{
    return GroupLineAtAnchor() != nullptr;
}

bool CSpecSymbWithPoint::IsOnLine(const CLineBase* pLine) const
{
    const CConPoint* pPoint = PointAtAnchor();
    if (!pLine || !pPoint || !pPoint->GetSpecialSymbol() ||
        pPoint->GetSpecialSymbol()->GetID() != GetID())
        return false;
    return std::any_of(
        pPoint->GetLines().begin(), pPoint->GetLines().end(), [pLine](const CLineBase* p) {
            return p->GetLineKind() == CLineBase::kGroup && p->GetID() == pLine->GetID();
        });
}

void CSpecSymbWithPoint::Save(omemstream& out) const
{
    CCrossRefUGOSpecSymb::Save(out);
    WriteCDPoint(out, m_AttachPoint);
}

bool CSpecSymbWithPoint::Load(CProjectLoadStruct& ls)
{
    if (!CCrossRefUGOSpecSymb::Load(ls))
        return false;
    CDPoint anchor;
    ReadCDPoint(ls.m_stream, anchor);
    if (ls.m_stream.fail())
        return false;
    SetAnchor(anchor);
    return true;
}

void CSpecSymbWithPoint::SetAnchor(const CDPoint& point)
{
    m_AttachPoint = point;
    m_AttachPoint.Round(0);
}

std::uint32_t CSpecSymbWithPoint::SetAnchorAndRebuild(Draxon::IDocument* pDocument,
                                                      const CDPoint& point)
{
    SetAnchor(point);
    return Rebuild(pDocument);
}

CDPoint CSpecSymbWithPoint::GetHostPlacementPoint(std::uint32_t nReference) const
{
    const Draxon::IDrawingObject* pObject =
        HostDrawingObject(nReference == std::uint32_t(-1) ? GetReference() : nReference);
    if (!pObject || pObject->Data().points.empty())
        return CDPoint();
    const QPointF at = pObject->Data().points.front();
    return CDPoint(at.x(), at.y());
}

bool CSpecSymbWithPoint::FollowEditedLine(std::uint32_t nReference)
{
    CProject* pProject = GetProject();
    const CConPoint* pPoint =
        pProject ? pProject->GetPContainer().FindPointOfSpecSymbol(this) : nullptr;
    if (!pPoint || std::none_of(pPoint->GetLines().begin(), pPoint->GetLines().end(),
                                [](const CLineBase* p) { return p->m_bEditing; }))
        return false;
    SetAnchor(GetHostPlacementPoint(nReference));
    m_nRelink = 1;
    return true;
}

void CSpecSymbWithPoint::Relink(Draxon::IDocument* pDocument)
{
    ReadHostPlacement(GetReference());
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    pProject->GetCrossRefContainer().RemoveDuplicateMarks(pDocument, this);
    CPContainer& points = pProject->GetPContainer();
    for (CConPoint* pPoint : points.GetPointsOfSpecSymbol(this)) {
        points.ReleaseSpecSymbolPoint(pDocument, pPoint);
        points.AddPointAt(pDocument, m_pSheet, m_AttachPoint, false, false);
        if (CLineBase* pLine = LineToLinkAt(*pProject))
            points.ConnectLineToSpecSymbol(pDocument, pLine, this);
        Rebuild(pDocument);
    }
}

CLineBase* CSpecSymbWithPoint::LineToLinkAt(CProject& project) const
{
    if (const CConPoint* pAt = PointAtAnchor())
        return pAt->GetLines().empty() ? nullptr : pAt->GetLines().front();
    // A single line runs on through the anchor: no point stands there until the mark cuts it.
    std::vector<CLineBase*> lines;
    CDPoint at = m_AttachPoint;
    project.GetLContainer().GetLinesThroughPoint(m_pSheet, at, lines);
    const auto it = std::find_if(lines.begin(), lines.end(), [](const CLineBase* p) {
        return p->GetLineKind() == CLineBase::kGroup;
    });
    return it == lines.end() ? nullptr : *it;
}

QFont CSpecSymbWithPoint::CreateStyleFont(const CFontSettings& style)
{
    QFont font(style.m_sFontName);
    font.setPixelSize(std::max(1, int(style.m_dHeight * 10)));
    font.setBold(style.m_bBold);
    font.setItalic(style.m_bItalic);
    font.setUnderline(style.m_bUnderline);
    return font;
}

double CSpecSymbWithPoint::MeasureText(const QString& sText, const CFontSettings& style)
{
    return QFontMetricsF(CreateStyleFont(style)).horizontalAdvance(sText) * 1.6 / 10.0;
}

std::uint32_t CSpecSymbWithPoint::DrawMark(Draxon::IDocument* pDocument, bool bBind)
{
    if (!pDocument)
        return 0;
    UpdateMacroObjectFromHost(pDocument);
    const std::uint32_t nReference = MarkDrawing::NewMacro(pDocument, *GetAttachPoint());
    DrawOutline(pDocument, nReference);
    ReadHostPlacement(nReference);
    if (bBind)
        BindHostObject(nReference);
    DrawTexts(pDocument);
    return nReference;
}

std::uint32_t CSpecSymbWithPoint::RebuildMark(Draxon::IDocument* pDocument)
{
    const std::uint32_t nReference = GetReference();
    if (nReference == 0 || !pDocument)
        return 0;
    ClearMacroSubObjects(nReference);
    MarkDrawing::PlaceMacro(nReference, *GetAttachPoint());
    DrawOutline(pDocument, nReference);
    UpdateHostObject(pDocument, nReference, true);
    MarkTextsMoved();
    DrawTexts(pDocument);
    ReadHostPlacement(nReference);
    return nReference;
}

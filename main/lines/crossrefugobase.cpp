#include "main/lines/crossrefugobase.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/markdrawing.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/draxon/idocument.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

struct Stroke
{
    double x1, y1, x2, y2;
};

// Ground: the stem and three bars of falling width, by orientation.
constexpr std::array<std::array<Stroke, 4>, 4> kGroundStrokes = {{
    {{{0, 0, 5, 0}, {5, 2.5, 5, -2.5}, {6, 1.5, 6, -1.5}, {7, 0.5, 7, -0.5}}},
    {{{0, 0, 0, 5}, {-2.5, 5, 2.5, 5}, {-1.5, 6, 1.5, 6}, {-0.5, 7, 0.5, 7}}},
    {{{0, 0, -5, 0}, {-5, 2.5, -5, -2.5}, {-6, 1.5, -6, -1.5}, {-7, 0.5, -7, -0.5}}},
    {{{0, 0, 0, -5}, {-2.5, -5, 2.5, -5}, {-1.5, -6, 1.5, -6}, {-0.5, -7, 0.5, -7}}},
}};
// Chassis: the stem and the bar (drawn in line style 7).
constexpr std::array<std::array<Stroke, 2>, 4> kChassisStrokes = {{
    {{{0, 0, 4, 0}, {4, 2, 4, -2}}},
    {{{0, 0, 0, 4}, {-2, 4, 2, 4}}},
    {{{0, 0, -4, 0}, {-4, 2, -4, -2}}},
    {{{0, 0, 0, -4}, {-2, -4, 2, -4}}},
}};
constexpr std::int32_t kChassisBarStyle = 7;

void AddSegment(Draxon::IDocument* pDocument, Draxon::IDrawingObject* pParent, const CDPoint& a,
                const CDPoint& b, std::int32_t nStyle)
{
    Draxon::CObjectData segment;
    segment.eType = Draxon::EObjType::Segment;
    segment.points = {QPointF(a.x, a.y), QPointF(b.x, b.y)};
    segment.style.nLineStyle = nStyle;
    pDocument->AddObject(segment, pParent)->Update();
}

// The quarter nearest to the angle; ties go to the earlier quarter, and a full turn is 0.
std::int32_t NearestQuarter(double dRadians)
{
    const double pi = std::numbers::pi;
    std::int32_t nBest = 0;
    double dBest = std::min(std::abs(dRadians), 2 * pi);
    for (int i = 1; i <= 4; ++i) {
        const double d = std::abs(dRadians - i * pi / 2);
        if (d < dBest) {
            dBest = d;
            nBest = i % 4;
        }
    }
    return nBest;
}

} // namespace

const CDPoint* CCrossRefUGOBase::GetAttachPoint() const
{
    if (!m_pLine)
        return &m_AttachPoint;
    return m_nLineEnd ? &m_pLine->GetStart() : &m_pLine->GetEnd();
}

bool CCrossRefUGOBase::IsOnLine(const CLineBase* pLine) const
{
    return m_pLine && pLine && m_pLine->GetID() == pLine->GetID();
}

CProject* CCrossRefUGOBase::GetProject() const
{
    return m_pSheet ? m_pSheet->GetProject() : nullptr;
}

void CCrossRefUGOBase::CopyLineFrom(const CCrossRefUGOBase& other)
{
    m_nLineEnd = other.m_nLineEnd;
    if (!other.m_pLine)
        return;
    CProject* pProject = GetProject();
    SetLine(pProject ? pProject->GetLContainer().FindLine(other.m_pLine->GetID()) : nullptr);
}

void CCrossRefUGOBase::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteValue(out, m_nLineEnd);
    WriteValue(out, m_pLine ? m_pLine->GetID() : std::uint32_t(0));
}

bool CCrossRefUGOBase::Load(CProjectLoadStruct& ls)
{
    if (!LoadBase(ls))
        return false;
    std::uint32_t nLineID = 0;
    ReadValue(ls.m_stream, m_nLineEnd);
    ReadValue(ls.m_stream, nLineID);
    if (ls.m_stream.fail())
        return false;
    SetLine(nLineID && ls.m_pProject ? ls.m_pProject->GetLContainer().FindLine(nLineID) : nullptr);
    return true;
}

std::uint32_t CCrossRefUGOSpecSymb::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (!pDocument)
        return 0;
    UpdateMacroObjectFromHost(pDocument);
    const std::uint32_t nReference = MarkDrawing::NewMacro(pDocument, m_Point);
    DrawContent(pDocument, nReference);
    ReadHostPlacement(nReference);
    if (bBind)
        BindHostObject(nReference);
    UpdateHostObject(pDocument, nReference, false);
    return nReference;
}

std::uint32_t CCrossRefUGOSpecSymb::Rebuild(Draxon::IDocument* pDocument)
{
    const std::uint32_t nReference = GetReference();
    if (nReference == 0 || !pDocument)
        return 0;
    ClearMacroSubObjects(nReference);
    UpdateHostObject(pDocument, nReference, false);
    DrawContent(pDocument, nReference);
    UpdateHostObject(pDocument, nReference, true);
    return nReference;
}

void CCrossRefUGOSpecSymb::DrawContent(Draxon::IDocument* pDocument, std::uint32_t nMacro)
{
    const std::uint32_t nGroup = AddDrawingGroup(pDocument, nMacro);
    Draxon::IDrawingObject* pGroup = pDocument->Object(nGroup);
    if (!pGroup)
        return;
    const CDPoint at = ToLocal(*GetAttachPoint());
    const auto draw = [&](const Stroke& s, std::int32_t nStyle) {
        AddSegment(pDocument, pGroup, at + CDPoint(s.x1, s.y1), at + CDPoint(s.x2, s.y2), nStyle);
    };
    const std::size_t nOrientation = std::size_t(m_nOrientation & 3);
    if (GetSymbolKind() == kGround)
        for (const Stroke& s : kGroundStrokes[nOrientation])
            draw(s, 1);
    else if (GetSymbolKind() == kChassis) {
        draw(kChassisStrokes[nOrientation][0], 1);
        draw(kChassisStrokes[nOrientation][1], kChassisBarStyle);
    }
    pGroup->Update();
    pDocument->Object(nMacro)->Update();
}

void CCrossRefUGOSpecSymb::SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    ReadHostPlacement(nReference == std::uint32_t(-1) ? GetReference() : nReference);
}

void CCrossRefUGOSpecSymb::UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    SyncFromHost(pDocument, nReference);
}

bool CCrossRefUGOSpecSymb::GetHotPoint(int nIndex, CDPoint& point, QString& sText,
                                       std::int32_t* pCursor)
{
    const CDPoint at = ToLocal(*GetAttachPoint());
    if (nIndex == 0) {
        point = at;
        sText = QStringLiteral("0");
        return true;
    }
    if (nIndex != 1)
        return false;
    const double d = GetSymbolKind() == kGround ? 5.0 : 4.0;
    static constexpr std::array<std::array<double, 2>, 4> kDirections = {
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const auto& dir = kDirections[std::size_t(m_nOrientation & 3)];
    point = at + CDPoint(d * dir[0], d * dir[1]);
    sText.clear();
    if (pCursor)
        *pCursor = kRotateCursor;
    return true;
}

bool CCrossRefUGOSpecSymb::GetHotPointCaption(int nIndex, QString& sCaption) const
{
    if (nIndex == 0)
        sCaption = QStringLiteral("Центр поворота");
    else if (nIndex == 1)
        sCaption = QStringLiteral("Повернуть");
    else
        return false;
    return true;
}

bool CCrossRefUGOSpecSymb::MoveHotPoint(Draxon::IDocument* pDocument, int nIndex,
                                        const CDPoint& point)
{
    if (nIndex == 0)
        return true;
    if (nIndex != 1)
        return false;
    const CDPoint v = point - ToLocal(*GetAttachPoint());
    double dTheta = std::atan2(v.y, v.x);
    if (dTheta < 0)
        dTheta += 2 * std::numbers::pi;
    const std::int32_t nOrientation = NearestQuarter(dTheta);
    if (nOrientation != m_nOrientation) {
        m_nOrientation = nOrientation;
        Rebuild(pDocument);
    }
    return true;
}

void CCrossRefUGOBase::MoveBy(Draxon::IDocument* pDocument, const CDPoint& offset)
{
    const std::uint32_t nReference = GetReference();
    if (!m_bEditing)
        if (Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
            pObject && !pObject->Data().points.empty()) {
            Draxon::CObjectData data = pObject->Data();
            data.points.front() += QPointF(offset.x, offset.y);
            pObject->SetData(data);
            pObject->Update();
        }
    UpdatePlacement(pDocument, nReference);
}

void CCrossRefUGOSpecSymb::Save(omemstream& out) const
{
    CCrossRefUGOBase::Save(out);
    WriteValue(out, m_nOrientation);
    WriteValue(out, GetSymbolKind());
}

bool CCrossRefUGOSpecSymb::Load(CProjectLoadStruct& ls)
{
    if (!CCrossRefUGOBase::Load(ls))
        return false;
    std::int32_t nKind = 0;
    ReadValue(ls.m_stream, m_nOrientation);
    ReadValue(ls.m_stream, nKind);
    if (ls.m_stream.fail())
        return false;
    SetSymbolKind(nKind);
    return true;
}

#include "main/placement/creators/phantomrequest.h"

#include "platform/draxon/idocument.h"

namespace {

// The phantom group rides along with the cursor.
constexpr std::int32_t kCarriedPhantom = 1;

QPointF ToHost(const CDPoint& point)
{
    return QPointF(point.x, point.y);
}

Draxon::IDrawingObject* DrawPhantom(Draxon::IDocument* pDocument,
                                    const std::vector<SPhantomStroke>& phantom)
{
    Draxon::CObjectData group;
    group.eType = Draxon::EObjType::Group;
    group.points = {QPointF(0, 0)};
    group.sText = QStringLiteral("1");
    group.props[0] = 1;
    Draxon::IDrawingObject* pGroup = pDocument->AddObject(group);
    if (!pGroup)
        return nullptr;
    for (const SPhantomStroke& stroke : phantom) {
        Draxon::CObjectData data;
        data.style.nLineStyle = stroke.nStyle;
        for (const CDPoint& point : stroke.points)
            data.points.push_back(ToHost(point));
        switch (stroke.eKind) {
        case SPhantomStroke::EKind::Segment:
            data.eType = Draxon::EObjType::Segment;
            break;
        case SPhantomStroke::EKind::Circle:
            data.eType = Draxon::EObjType::Circle;
            data.dRadius = stroke.dRadius;
            break;
        case SPhantomStroke::EKind::Outline:
            data.eType = Draxon::EObjType::Polyline;
            data.bClosed = true;
            break;
        }
        if (Draxon::IDrawingObject* pStroke = pDocument->AddObject(data, pGroup))
            pStroke->Update();
    }
    pGroup->Update();
    return pGroup;
}

} // namespace

SPhantomStroke SPhantomStroke::Segment(const CDPoint& a, const CDPoint& b, std::int32_t nStyle)
{
    return SPhantomStroke{EKind::Segment, {a, b}, 0.0, nStyle};
}

SPhantomStroke SPhantomStroke::Circle(const CDPoint& centre, double dRadius, std::int32_t nStyle)
{
    return SPhantomStroke{EKind::Circle, {centre}, dRadius, nStyle};
}

SPhantomStroke SPhantomStroke::Outline(std::vector<CDPoint> points, std::int32_t nStyle)
{
    return SPhantomStroke{EKind::Outline, std::move(points), 0.0, nStyle};
}

CPhantomPointRequest::CPhantomPointRequest(Draxon::IDocument* pDocument,
                                           const std::vector<SPhantomStroke>& phantom)
    : m_request(pDocument)
{
    m_request.SetPhantom(kCarriedPhantom, DrawPhantom(pDocument, phantom));
}

bool CPhantomPointRequest::Start(const QString& sPrompt)
{
    // The phantom alone follows the cursor: no cursor callback.
    m_bStarted = m_request.Start(sPrompt, false, nullptr);
    return m_bStarted;
}

bool CPhantomPointRequest::Next(CDPoint& point)
{
    return m_bStarted && m_request.Run(point);
}

bool CPhantomPointRequest::AskOnce(Draxon::IDocument* pDocument,
                                   const std::vector<SPhantomStroke>& phantom,
                                   const QString& sPrompt, CDPoint& point)
{
    if (!pDocument)
        return false;
    CPhantomPointRequest request(pDocument, phantom);
    return request.Start(sPrompt) && request.Next(point);
}

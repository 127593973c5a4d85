#include "main/placement/creators/mctablepointcreator.h"

#include "main/placement/creators/insertingsignal.h"

namespace {

constexpr std::int32_t kOutlineStyle = 0;
constexpr double kWidth = 30.0;
constexpr double kHeight = 20.0;

SPhantomStroke Side(double x1, double y1, double x2, double y2)
{
    return SPhantomStroke::Segment(CDPoint(x1, y1), CDPoint(x2, y2), kOutlineStyle);
}

} // namespace

CMCTablePointCreator::CMCTablePointCreator() = default;

CMCTablePointCreator::~CMCTablePointCreator() = default;

std::vector<SPhantomStroke> CMCTablePointCreator::PhantomShape()
{
    return {Side(0, 0, kWidth, 0), Side(0, -kHeight, kWidth, -kHeight), Side(0, 0, 0, -kHeight),
            Side(kWidth, 0, kWidth, -kHeight)};
}

bool CMCTablePointCreator::GetTablePoint(Draxon::IDocument* pDocument, const QString& sPrompt,
                                         const CDPoint& referencePoint, CDPoint& position)
{
    m_ReferencePoint = referencePoint;
    if (!pDocument)
        return false;
    CPhantomPointRequest request(pDocument, PhantomShape());
    const CInsertingSignal inserting;
    // Without a process nothing was asked: no point is made up.
    if (!request.Start(sPrompt))
        return false;
    // A cancel is counted and the point asked again; no click is made up for the host either.
    for (int nCancels = 0;;) {
        CDPoint point;
        if (request.Next(point)) {
            position = point;
            return true;
        }
        if (++nCancels > kMaxCancels)
            return false;
    }
}

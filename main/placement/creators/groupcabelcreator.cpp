#include "main/placement/creators/groupcabelcreator.h"

#include "main/symbols/groupcabel.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/draxontypes.h"

#include <numbers>

namespace {

constexpr double kTwistTilt = -15.0 * std::numbers::pi / 180.0;

} // namespace

std::vector<SPhantomStroke> CGroupCabelCreator::Phantom(std::int32_t nKind)
{
    if (nKind != CGroupCabel::kTwist)
        return {SPhantomStroke::Circle(CDPoint(0, 0), 2.0, 4)};
    const CDPoint origin(0, 0);
    const auto tilt = [&](double x, double y) {
        return CDPoint::RotateAbout(CDPoint(x, y), kTwistTilt, origin);
    };
    const CDPoint a = tilt(0, -5), b = tilt(0, 5), c = tilt(5, 5), d = tilt(-5, -5);
    return {SPhantomStroke::Segment(a, b, 1), SPhantomStroke::Segment(a, d, 1),
            SPhantomStroke::Segment(b, c, 1)};
}

bool CGroupCabelCreator::RequestPoint(Draxon::IDocument* pDocument, QString sPrompt,
                                      CGraphSheet* /*pSheet*/, std::int32_t nKind, CDPoint& point)
{
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа запроса точки"));
    point = CDPoint(0, 0);
    return CPhantomPointRequest::AskOnce(pDocument, Phantom(nKind), sPrompt, point);
}

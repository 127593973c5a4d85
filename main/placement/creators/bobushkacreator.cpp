#include "main/placement/creators/bobushkacreator.h"

#include <cmath>

namespace {

constexpr double kInnerRadius = 3.0;

// The chord of the inner circle cut by the 45-degree line through (0, c).
SPhantomStroke Chord(double c)
{
    const double root = std::sqrt(2.0 * kInnerRadius * kInnerRadius - c * c);
    const double t1 = (-c - root) / 2.0;
    const double t2 = (-c + root) / 2.0;
    return SPhantomStroke::Segment(CDPoint(t1, c + t1), CDPoint(t2, c + t2), 1);
}

} // namespace

std::vector<SPhantomStroke> CBobushkaCreator::Phantom()
{
    return {SPhantomStroke::Circle(CDPoint(0, 0), 5.0, 1),
            SPhantomStroke::Circle(CDPoint(0, 0), kInnerRadius, 1), Chord(0.5), Chord(-0.5)};
}

bool CBobushkaCreator::RequestPoint(Draxon::IDocument* pDocument, QString sPrompt, CDPoint& point)
{
    return CPhantomPointRequest::AskOnce(pDocument, Phantom(), sPrompt, point);
}

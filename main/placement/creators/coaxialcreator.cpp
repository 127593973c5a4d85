#include "main/placement/creators/coaxialcreator.h"

std::vector<SPhantomStroke> CCoaxialCreator::Phantom()
{
    return {SPhantomStroke::Circle(CDPoint(0, 0), 3.0, 1),
            SPhantomStroke::Segment(CDPoint(-3, -3), CDPoint(3, -3), 7)};
}

bool CCoaxialCreator::RequestPoint(Draxon::IDocument* pDocument, QString sPrompt, CDPoint& point)
{
    return CPhantomPointRequest::AskOnce(pDocument, Phantom(), sPrompt, point);
}

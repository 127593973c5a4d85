#include "main/placement/creators/plankacreator.h"

std::vector<SPhantomStroke> CPlankaCreator::Phantom()
{
    // The bar's outline: 10 by 10 from the base point (0, -5).
    return {SPhantomStroke::Outline(
        {CDPoint(0, -5), CDPoint(10, -5), CDPoint(10, 5), CDPoint(0, 5)}, 1)};
}

bool CPlankaCreator::RequestPoint(Draxon::IDocument* pDocument, QString sPrompt, CDPoint& point)
{
    return CPhantomPointRequest::AskOnce(pDocument, Phantom(), sPrompt, point);
}

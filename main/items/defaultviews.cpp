#include "main/items/defaultviews.h"

#include "main/items/appe7description.h"
#include "main/items/description/commonitemdescription.h"
#include "main/symgraphics/primitives.h"

#include <memory>

namespace {

// The reference points of view n for an outline a wide and b high.
std::pair<CDPoint, CDPoint> ReferencePoints(int nView, double a, double b)
{
    switch (nView) {
    case 2:
        return {CDPoint(0, b / 2), CDPoint(a, b / 2)};
    case 3:
        return {CDPoint(a, b / 2), CDPoint(0, b / 2)};
    case 4:
        return {CDPoint(a / 2, b), CDPoint(a / 2, 0)};
    case 5:
        return {CDPoint(a / 2, 0), CDPoint(a / 2, b)};
    default:
        return {CDPoint(a / 2, b / 2), CDPoint(a / 2, b / 2)};
    }
}

} // namespace

bool AddDefaultViews(const CCommonItemDescription& dimensions, CAppE7Description& views)
{
    bool bAdded = false;
    for (int n = 1; n <= 6; ++n) {
        if (views.GetView(std::uint32_t(n)))
            continue;
        double a = 0, b = 0, c = 0;
        if (!dimensions.GetViewSize(n, a, b, c))
            continue;
        CObjectParserE7 view{std::uint32_t(n)};
        if (c > 0) {
            auto pCircle = std::make_unique<CCircleObject>();
            pCircle->SetParameters(CDPoint(0, 0), c / 2, 0);
            view.AddObject(std::move(pCircle));
        } else {
            auto pRectangle = std::make_unique<CRectangleObject>();
            pRectangle->SetParameters(CDPoint(0, 0), b, a, 0, 0);
            view.AddObject(std::move(pRectangle));
            const auto [first, second] = ReferencePoints(n, a, b);
            view.m_base1 = first;
            view.m_nBase1Set = 1;
            view.m_base2 = second;
            view.m_nBase2Set = 1;
        }
        view.m_nFlags =
            std::int32_t(CObjectParserE7::kGeneratedBit | CObjectParserE7::kProtectedBit);
        views.AddView(view, std::uint32_t(n));
        bAdded = true;
    }
    return bAdded;
}

#include "main/placement/collectors/textpointsugo.h"

#include "main/placement/collectors/notyet.h"

bool CTextPointsUGO::SeparateCoincidentPoints()
{
    ThrowNotYet("CTextPointsUGO::SeparateCoincidentPoints");
}

CDPointID& CTextPointsUGO::GetTextPoint(std::size_t /*nIndex*/)
{
    ThrowNotYet("CTextPointsUGO::GetTextPoint");
}

void CTextPointsUGO::MoveTextPoint(Draxon::IDocument* /*pDocument*/, std::uint32_t /*nMacro*/,
                                   std::size_t /*nIndex*/, const CDPoint& /*point*/)
{
    ThrowNotYet("CTextPointsUGO::MoveTextPoint");
}

std::size_t CTextPointsUGO::GetTextPointCount() const
{
    ThrowNotYet("CTextPointsUGO::GetTextPointCount");
}

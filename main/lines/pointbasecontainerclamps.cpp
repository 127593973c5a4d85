// The symbol clamps under connection points, as the node texts ask for them.

#include "main/lines/pointbasecontainer.h"

#include "main/nets/conpoint.h"
#include "main/placement/collectors/ugopointsbase.h"
#include "main/project/graphsheet.h"
#include "main/symbols/ugoe3.h"
#include "main/symgraphics/objectparserdb.h"
#include "main/tables/clampfieldkinds.h"

#include <cmath>

namespace {

// Clamp positions on the sheet, as lines end on them.
constexpr std::int32_t kClampMode = 3;
constexpr std::size_t kChannelAddressKind = 2;

// To two decimals.
CDPoint Rounded(CDPoint point)
{
    point.Round(0);
    return point;
}

// The number of the symbol's first clamp lying at the point; 0 when none does.
std::int32_t ClampAt(CUGOE3& symbol, const CDPoint& point, bool bRounded)
{
    const std::unique_ptr<CUGOPointsBase> pCollector = symbol.CreatePointCollector();
    if (!pCollector)
        return 0;
    std::vector<CDPointID> clamps;
    for (const CDPointID& clamp : pCollector->GetPoints(clamps, kClampMode))
        if (bRounded ? Rounded(clamp.point).Coincides(Rounded(point))
                     : clamp.point.Coincides(point))
            return std::int32_t(clamp.id);
    return 0;
}

} // namespace

CConPoint* CPointBaseContainer::FindSymbolPointAt(const CSheetBase* pSheet,
                                                  const CDPoint& point) const
{
    for (const auto& pItem : m_items) {
        auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
        if (pPoint && pPoint->HasSymbol() && pPoint->GetPoint(0).Coincides(point) &&
            (!pSheet || (pPoint->GetSheet(0) && pPoint->GetSheet(0)->IsSameSheet(*pSheet))))
            return pPoint;
    }
    return nullptr;
}

std::optional<CPointBaseContainer::CSymbolClamp>
CPointBaseContainer::GetSymbolClampAt(const CSheetBase* pSheet, const CDPoint& point) const
{
    const CConPoint* pPoint = pSheet ? FindSymbolPointAt(pSheet, point) : nullptr;
    auto* pSymbol = pPoint ? dynamic_cast<CUGOE3*>(pPoint->GetSymbol()) : nullptr;
    const std::int32_t nClamp = pSymbol ? ClampAt(*pSymbol, pPoint->GetPoint(0), true) : 0;
    if (nClamp == 0)
        return std::nullopt;
    const std::vector<QUuid> keys = pSymbol->GetClampKeys(nClamp);
    return CSymbolClamp{pSymbol, nClamp, keys.empty() ? QUuid() : keys.back()};
}

QString CPointBaseContainer::GetClampChannelAddressAt(const CDPoint& point,
                                                      const CSheetBase* pSheet) const
{
    const CConPoint* pPoint = FindSymbolPointAt(pSheet, point);
    auto* pSymbol = pPoint ? dynamic_cast<CUGOE3*>(pPoint->GetSymbol()) : nullptr;
    const CObjectParserDB* pParser = pSymbol ? pSymbol->GetTextFieldParser() : nullptr;
    const std::int32_t nClamp = pParser ? ClampAt(*pSymbol, point, false) : 0;
    const CTextFieldDef* pField =
        nClamp != 0 ? pParser->FindTextField(ClampFieldKinds()[kChannelAddressKind].sName,
                                             std::uint32_t(nClamp))
                    : nullptr;
    const CTextFieldValueDB* pValue =
        pField ? pSymbol->GetHolder().FindValue(pField->sName) : nullptr;
    return pValue ? pValue->GetText() : QString();
}

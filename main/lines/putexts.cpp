#include "main/lines/putexts.h"

#include "main/lines/pcontainer.h"
#include "main/lines/punetwork.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/holders/tfholderdb.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symgraphics/objectparserdb.h"
#include "main/tables/clampfieldkinds.h"

#include <algorithm>
#include <vector>

namespace {

// The field of the clamp's address reference shows this text, or nothing.
QString AddressReferenceOf(CUGOE3& symbol, std::int32_t nClamp)
{
    static const QString sAddressKind = ClampFieldKinds()[3].sName;
    const CObjectParserDB* pParser = symbol.GetTextFieldParser();
    const CTextFieldDef* pField =
        pParser ? pParser->FindTextField(sAddressKind, std::uint32_t(nClamp)) : nullptr;
    const CTextFieldValueDB* pValue =
        pField ? symbol.GetHolder().FindValue(pField->sName) : nullptr;
    return pValue ? pValue->GetText() : QString();
}

} // namespace

void RefreshPUTexts(CProject& project, CPU& node)
{
    const auto* pActive =
        dynamic_cast<const CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    if (!pActive)
        return;
    CPUNetwork network;
    project.GetPContainer().CollectPUNetwork(network, &node);
    std::vector<CClampEnd> ends;
    for (const CPUNetwork::CSymbolClamp& entry : network.m_symbolClamps)
        if (entry.nSymbolKind == CUGOE3::kKindIndex)
            if (CUGOE3* pSymbol = project.GetUGOE3Container().Find(entry.nSymbolID))
                ends.push_back({pSymbol, entry.nClamp});
    for (const CClampEnd& end : ends) {
        const CGraphSheet* pSheet = end.pSymbol->GetSheet();
        if (!pSheet || !pSheet->IsSameSheet(*pActive))
            continue;
        const QString sShown = AddressReferenceOf(*end.pSymbol, end.nClamp);
        const bool bNamesOtherClamp =
            !sShown.isEmpty() && std::ranges::any_of(ends, [&](const CClampEnd& other) {
                return (other.pSymbol != end.pSymbol || other.nClamp != end.nClamp) &&
                       other.pSymbol->GetClampFullName(other.nClamp, true) == sShown;
            });
        if (!bNamesOtherClamp)
            end.pSymbol->RefreshAddressReference(ends, end.nClamp);
    }
}

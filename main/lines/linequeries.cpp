#include "main/lines/linequeries.h"

#include "main/lines/crossrefugobase.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/project/project.h"

CPU* LineNode(const CLineBase* pLine)
{
    const CLWire* pWire = pLine ? pLine->GetLastWire() : nullptr;
    return pWire ? pWire->m_pPU : nullptr;
}

int ProjectIntSetting(CProject* pProject, int nID)
{
    const auto& values = pProject->GetSettings().m_values;
    for (int i = 0; i < values.GetIntCount(); ++i)
        if (values.GetIntID(i) == nID)
            return values.GetIntValue(i);
    return 0;
}

const CCrossRefUGOBase* SpecialSymbolAt(const CLineConnection* pEnd)
{
    if (auto* pSpec = dynamic_cast<const CLCSpecSymb*>(pEnd))
        return pSpec->GetSymbol();
    if (auto* pPoint = dynamic_cast<const CConPoint*>(pEnd))
        return pPoint->GetSpecialSymbol();
    return nullptr;
}

bool CompareByGroupNumber(const CLineBase* a, const CLineBase* b)
{
    const auto number = [](const CLineBase* p) {
        const auto* pSimple = dynamic_cast<const CSimpleLine*>(p);
        return pSimple ? pSimple->GetEndTextNumber() : -1;
    };
    return number(a) < number(b);
}

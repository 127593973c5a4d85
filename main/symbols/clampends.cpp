#include "main/symbols/clampends.h"

#include "main/symbols/ugoe3.h"

bool ClampRefLess(const CClampEnd& a, const CClampEnd& b)
{
    const CBCO& da = a.pSymbol->GetDesignation();
    const CBCO& db = b.pSymbol->GetDesignation();
    if (da.IsLess(db))
        return true;
    if (db.IsLess(da) || !da.IsEqual(db))
        return false;
    return std::uint32_t(a.nClamp) < std::uint32_t(b.nClamp);
}

bool ClampRefEquals(const CSymbolClampRef& a, const CSymbolClampRef& b)
{
    return a.pSymbol->GetID() == b.pSymbol->GetID() && a.nClamp == b.nClamp && a.guid == b.guid;
}

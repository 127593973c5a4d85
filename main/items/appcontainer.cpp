#include "main/items/appcontainer.h"

#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"

#include <unordered_set>

void CAppContainer::Erase(iterator pos)
{
    CApparatus& apparatus = *pos;
    // Only the apparatus's own symbols: those of apparatus attached to it keep theirs.
    for (CUGOBase* pSymbol : apparatus.GetUGOs(0, false, true))
        if (pSymbol->GetSymbolType() == CUGOBase::kCircuitSymbol)
            static_cast<CUGOE3*>(pSymbol)->SetApparatus(nullptr, nullptr, false);
    if (CProject* pProject = GetOwner())
        pProject->GetRCContainer().RemoveApparatus(apparatus);
    for (CApparatus* pNested : apparatus.GetDirectlyNestedApparatus())
        pNested->SetAttachment(nullptr);
    CCommonItemContainer::Erase(pos);
}

bool CAppContainer::LoadItem(CProjectLoadStruct& ls)
{
    // The record is read into the stored apparatus: its parts must point at their own apparatus.
    CApparatus* pApparatus = Add(CApparatus(0, nullptr, this));
    if (pApparatus->Load(ls))
        return true;
    Erase(std::prev(end()));
    return false;
}

CApparatus* CAppContainer::FindByBCOText(const QString& strText)
{
    for (CApparatus& apparatus : *this)
        if (apparatus.GetFullBCO().GetFullText() == strText)
            return &apparatus;
    return nullptr;
}

QString CAppContainer::GetUniqueBCOText(const QString& strPrefix)
{
    // One pass collects the designations; the candidates are then looked up.
    std::unordered_set<QString> taken;
    for (const CApparatus& apparatus : *this)
        taken.insert(apparatus.GetFullBCO().GetFullText());
    const bool bEndsWithDigit =
        !strPrefix.isEmpty() && strPrefix.back() >= u'0' && strPrefix.back() <= u'9';
    QString strCandidate = bEndsWithDigit ? strPrefix : strPrefix + u'1';
    for (int n = bEndsWithDigit ? 1 : 2; taken.contains(strCandidate); ++n)
        strCandidate = strPrefix + QString::number(n);
    return strCandidate;
}

bool CAppContainer::IsDescriptionShared(const CApparatus& item) const
{
    const CAppDescription* pDescription = item.GetDescription();
    if (!pDescription)
        return false;
    for (const CApparatus& apparatus : *this)
        if ((apparatus.GetKind() != item.GetKind() || apparatus.GetID() != item.GetID()) &&
            apparatus.GetDescription() &&
            apparatus.GetDescription()->GetGUID() == pDescription->GetGUID())
            return true;
    return false;
}

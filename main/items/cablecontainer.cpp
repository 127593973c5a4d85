#include "main/items/cablecontainer.h"

#include "libs/shared/sorting.h"
#include "main/items/descriptionupdate.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/project/project.h"

QString CCableContainer::NewNumber()
{
    QString strPrefix =
        GetOwner() ? GetOwner()->GetSettings().m_values.GetStringValue(21) : QString();
    const QString strTemplate = strPrefix;
    int nStart = CSorting::GetNumber(strTemplate, strPrefix);
    if (nStart == 0)
        nStart = 1;
    RefreshNumbers();
    if (!m_bFreeValid || strPrefix != m_strFreePrefix || nStart != m_nFreeStart) {
        m_strFreePrefix = strPrefix;
        m_nFreeStart = nStart;
        m_nNextFree = nStart;
        m_bFreeValid = true;
    }
    for (int n = m_nNextFree;; ++n) {
        QString strNumber = QString::asprintf("%d", n).prepend(strPrefix);
        if (!m_numbers.contains(strNumber)) {
            m_nNextFree = n;
            return strNumber;
        }
    }
}

bool CCableContainer::NumberExists(const QString& strNumber)
{
    RefreshNumbers();
    return m_numbers.contains(strNumber);
}

void CCableContainer::RefreshNumbers()
{
    if (m_bNumbersValid && m_nNumbered == GetCount())
        return;
    m_numbers.clear();
    for (const CCable& cable : *this)
        ++m_numbers[cable.GetNumber()];
    m_nNumbered = GetCount();
    m_bNumbersValid = true;
    m_bFreeValid = false;
}

CCable* CCableContainer::FindByNumber(const QString& strNumber)
{
    for (CCable& cable : *this)
        if (cable.GetNumber() == strNumber)
            return &cable;
    return nullptr;
}

CCable* CCableContainer::CreateItem(CCableDescription* pDescription)
{
    // The new cable's number joins an index that was complete without it.
    CCable* pCable = CNonAppItemContainer::CreateItem(pDescription);
    if (pCable && m_bNumbersValid && m_nNumbered + 1 == GetCount()) {
        ++m_numbers[pCable->GetNumber()];
        m_nNumbered = GetCount();
    }
    return pCable;
}

namespace {

// The wire's core becomes nCoreID and its cable gives the old core back. Only a cable of several
// cores counts its cores, and no such cable keeps a core here.
void ReplaceCore(CRealConnectionBase& wire, std::int32_t nCoreID)
{
    if (CCable* pCable = wire.GetCable(); pCable && wire.GetCoreID() != 0)
        pCable->RemoveWire(wire.GetCoreID());
    wire.SetCoreID(nCoreID);
}

} // namespace

void CCableContainer::UpdateDescriptionsFromDB(std::vector<ItemChangeRecord>& changes)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    const auto takeOver = [pProject](CCableDescription& held, const CCableDescription& fresh,
                                     const ItemChangeRecord& record) {
        const bool bSingleCore = held.GetCoreCount() == 1 && fresh.GetCoreCount() == 1;
        held.UpdateFrom(fresh);
        if ((record.m_nChanges & 0x200) == 0)
            return;
        const auto reset = [&](auto& wires) {
            for (CRealConnectionBase& wire : wires) {
                if (wire.GetCableDescriptionGuid() != held.GetGUID())
                    continue;
                const CCable* pCable = wire.GetCable();
                const bool bKeepOnlyCore = bSingleCore && pCable && !pCable->HasSeveralCores();
                ReplaceCore(wire, bKeepOnlyCore ? held.GetCoreList().front()->m_nID : 0);
            }
        };
        CRCContainer& wires = pProject->GetRCContainer();
        reset(wires.GetAA());
        reset(wires.GetAT());
        reset(wires.GetTT());
    };
    ::UpdateDescriptionsFromDB<CCableDescription>(
        pProject->GetCDContainer(), ItemChangeRecord::kCable, true, changes,
        [](const CCableDescription& held, const CCableDescription& fresh, std::uint32_t& nChanges) {
            return held.IsSameAs(fresh, nChanges);
        },
        takeOver);
}

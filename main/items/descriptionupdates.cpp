// The updates of the lug, other-item and sheath descriptions from the component database.

#include "main/items/descriptionupdate.h"
#include "main/items/lugcontainer.h"
#include "main/items/oicontainer.h"
#include "main/items/sheathcontainer.h"
#include "main/project/project.h"

void CSheathContainer::UpdateDescriptionsFromDB(std::vector<ItemChangeRecord>& changes)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    ::UpdateDescriptionsFromDB<CSheathDescription>(
        pProject->GetSDContainer(), ItemChangeRecord::kHarnessSheath, true, changes,
        [](const CSheathDescription& held, const CSheathDescription& fresh,
           std::uint32_t& nChanges) { return held.IsSameAs(fresh, nChanges); },
        [](CSheathDescription& held, const CSheathDescription& fresh, const ItemChangeRecord&) {
            held.UpdateFrom(fresh);
        });
}

void CLugContainer::UpdateDescriptionsFromDB(std::vector<ItemChangeRecord>& changes)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    // Lugs are reported under the other items.
    ::UpdateDescriptionsFromDB<CLugDescription>(
        pProject->GetLDContainer(), ItemChangeRecord::kOtherItem, false, changes,
        [](const CLugDescription& held, const CLugDescription& fresh, std::uint32_t& nChanges) {
            return held.IsSameAs(fresh, nChanges);
        },
        [](CLugDescription& held, const CLugDescription& fresh, const ItemChangeRecord&) {
            held.UpdateFrom(fresh);
        });
}

void COIContainer::UpdateDescriptionsFromDB(std::vector<ItemChangeRecord>& changes)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    ::UpdateDescriptionsFromDB<COIDescription>(
        pProject->GetOIDContainer(), ItemChangeRecord::kOtherItem, true, changes,
        [](const COIDescription& held, const COIDescription& fresh, std::uint32_t& nChanges) {
            return held.Compare(fresh, nChanges);
        },
        [](COIDescription& held, const COIDescription& fresh, const ItemChangeRecord&) {
            held.CopyData(fresh);
        });
}

#include "main/symbols/ue3dcontainer.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/container/nameddescriptions.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

void CUE3DContainer::AddIfMissing(const CUGOE3Description& description)
{
    if (!Find(description.GetGUID()))
        Add(description);
}

int CUE3DContainer::LoadDescription(const QUuid& guid)
{
    if (Find(guid))
        return 0;
    CUGOE3Description description;
    const int nCode = CUGODBSave::Instance().LoadUGO(guid, description);
    if (nCode == 0)
        Add(description);
    return nCode;
}

void CUE3DContainer::RefreshFromDatabase(const std::function<SDescriptionUse(const QUuid&)>& use,
                                         std::vector<QUuid>& refreshed, std::vector<QUuid>& kept)
{
    refreshed.clear();
    kept.clear();
    for (CUGOE3Description& stored : *this) {
        CUGOE3Description fresh;
        if (CUGODBSave::Instance().LoadUGO(stored.GetGUID(), fresh) != 0 ||
            stored.IsSameAs(fresh, false))
            continue;
        const SDescriptionUse inUse = use(stored.GetGUID());
        const auto& numbers = inUse.clampNumbers;
        const bool bFits =
            stored.CanReplaceBy(fresh) &&
            (numbers.empty() || (stored.KeepsClampPlaces(fresh, numbers) &&
                                 fresh.m_bSinglePotential == stored.m_bSinglePotential));
        if (inUse.bUsed && !bFits) {
            kept.push_back(stored.GetGUID());
            continue;
        }
        refreshed.push_back(stored.GetGUID());
        fresh.SetUseCount(stored.GetUseCount());
        stored = fresh;
        stored.SetRefreshed(true);
    }
}

void CUE3DContainer::Save(omemstream& out) const
{
    SaveNamedDescriptions(*this, out);
}

bool CUE3DContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // Every description takes more than one byte, so a larger count can only be damage.
    if (in.fail() || nCount > in.remaining())
        return false;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        // Read in place, saving a copy of every graphic object: the description enters under the
        // zero GUID and its record re-keys it. One that does not read is taken out again.
        CUGOE3Description* pDescription = Add(CUGOE3Description());
        QString strName;
        ReadString(in, strName);
        pDescription->SetName(strName);
        if (in.fail() || !pDescription->Load(in, false)) {
            Erase(std::prev(end()));
            return false;
        }
    }
    return true;
}

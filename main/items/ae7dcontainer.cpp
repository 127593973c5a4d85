#include "main/items/ae7dcontainer.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/adcontainer.h"
#include "main/items/container/nameddescriptions.h"
#include "main/items/ugoe7container.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <algorithm>

CAppE7Description* CAE7DContainer::Add(const CAppE7Description& description)
{
    if (CAppE7Description* pHeld = Find(description.GetGUID()))
        return pHeld;
    return CCommonContainer::Add(description);
}

int CAE7DContainer::LoadFromDB(const QUuid& guid)
{
    if (Find(guid))
        return 0;
    CAppE7Description description;
    const int nCode = CUGODBSave::Instance().LoadE7UGO(guid, description);
    if (nCode == 0)
        Add(description);
    return nCode;
}

bool CAE7DContainer::RemoveIfUnused(const QUuid& guid)
{
    const iterator pos = FindPos(guid);
    if (pos == end())
        return true;
    // Every layout image of an apparatus description counts, not only the last one, so that no
    // named description is lost.
    if (CProject* pProject = GetOwner()) {
        if (!pProject->GetUGOE7Container().GetUGOsByViewDescription(guid, 0).empty())
            return false;
        for (const CAppDescription& description : pProject->GetADContainer())
            if (std::any_of(
                    description.GetLayoutImages().begin(), description.GetLayoutImages().end(),
                    [&](const CUGOInAppDescription& image) { return image.m_symbol == guid; }))
                return false;
    }
    Erase(pos);
    return true;
}

void CAE7DContainer::Save(omemstream& out) const
{
    SaveNamedDescriptions(*this, out);
}

bool CAE7DContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // Every description takes more than one byte, so a larger count can only be damage.
    if (in.fail() || nCount > in.remaining())
        return false;
    // Read aside: a description the container holds already stays as it is.
    for (std::uint32_t i = 0; i < nCount; ++i) {
        CAppE7Description description;
        QString strName;
        ReadString(in, strName);
        description.SetName(strName);
        if (in.fail() || !description.Load(in, false))
            return false;
        Add(description);
    }
    return true;
}

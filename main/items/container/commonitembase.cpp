#include "main/items/container/commonitembase.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"

bool CCommonItemBase::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nID = 0;
    ReadValue(ls.m_stream, nID);
    if (ls.m_stream.fail())
        return false;
    SetID(nID);
    return true;
}

void CCommonItemBase::Save(omemstream& out) const
{
    WriteValue(out, GetID());
}

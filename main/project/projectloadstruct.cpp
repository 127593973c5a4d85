#include "main/project/projectloadstruct.h"

#include "main/settings/simpleprogress.h"

std::uint32_t GetProgressPos(const CProjectLoadStruct& ls)
{
    return ls.m_pProgress ? std::uint32_t(ls.m_pProgress->GetPos()) : 0;
}

void SetProgressPos(CProjectLoadStruct& ls, std::uint32_t nPos)
{
    if (ls.m_pProgress)
        ls.m_pProgress->SetPos(std::int32_t(nPos));
}

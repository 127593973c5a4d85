#include "main/project/projectloadstruct.h"

#include "main/project/project.h"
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

CSheetBase* FindLoadSheet(CProjectLoadStruct& ls, std::uint32_t nSheetID)
{
    if (!ls.m_pProject)
        return nullptr;
    if (const auto it = ls.m_sheets.find(nSheetID); it != ls.m_sheets.end())
        return it->second;
    CSheetBase* pSheet = ls.m_pProject->FindSheet(nSheetID);
    if (pSheet)
        ls.m_sheets.emplace(nSheetID, pSheet);
    return pSheet;
}

#include "main/terminals/ugoterminal.h"

#include "main/project/project.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"

CUGOTerminal::CUGOTerminal(std::uint32_t nID, CSheetBase* pSheet, const CDPoint& origin)
    : m_nID(nID), m_pSheet(pSheet), m_origin(origin)
{
}

QStringList CUGOTerminal::GetVisibleCaptions() const
{
    QStringList captions;
    if (!m_pGraph)
        return captions;
    for (const auto& column : m_pGraph->m_format.m_header.m_columns) {
        if (column.m_bVisible)
            captions.append(column.m_strCaption);
    }
    return captions;
}

CUGOTerminal* CUGOTerminalContainer::CreateTable(CSheetBase* pSheet, const CDPoint& point,
                                                 const std::array<bool, 4>& flags)
{
    const std::uint32_t nID = GetOwner()->GetNewID(CUGOTerminal::kKind);
    CUGOTerminal* pTable = Add(nID, std::make_unique<CUGOTerminal>(nID, pSheet, point));
    pTable->m_flags = flags;
    return pTable;
}

std::vector<CUGOTerminal*> CUGOTerminalContainer::GetTables() const
{
    std::vector<CUGOTerminal*> tables;
    tables.reserve(GetHeldCount());
    for (const auto& [nID, pTable] : GetHeld())
        tables.push_back(pTable.get());
    return tables;
}

#include "main/entry/pendingwork.h"

CPendingWork& CPendingWork::Instance()
{
    static CPendingWork table;
    return table;
}

std::uint64_t CPendingWork::Add(std::any work)
{
    m_work.emplace(++m_nLastId, std::move(work));
    return m_nLastId;
}

std::any CPendingWork::Take(std::uint64_t nId)
{
    const auto found = m_work.find(nId);
    if (found == m_work.end())
        return {};
    std::any work = std::move(found->second);
    m_work.erase(found);
    return work;
}

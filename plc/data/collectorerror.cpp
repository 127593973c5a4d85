#include "plc/data/collectorerror.h"

CCollectorError::CCollectorError(const CCollectorError& other) : m_listError(other.m_listError)
{
    RebuildIndex();
}

CCollectorError& CCollectorError::operator=(const CCollectorError& other)
{
    if (this == &other)
        return *this;
    m_listError = other.m_listError;
    RebuildIndex();
    return *this;
}

CCollectorError::~CCollectorError() = default;

CCollectorError::SKey CCollectorError::KeyOf(std::int32_t nGroup, std::int32_t nLevel,
                                             const QString& sMessage)
{
    return {qHashMulti(0, nGroup, nLevel, sMessage), nGroup, nLevel, &sMessage};
}

bool CCollectorError::AddError(TYPE_GROUP_ERROR nGroup, TYPE_LEVEL_ERROR nLevel,
                               const QString& sMessage, const CNavigationError& navigation)
{
    SKey key = KeyOf(nGroup, nLevel, sMessage);
    if (m_index.contains(key))
        return false;
    auto pError = std::make_unique<CElementERROR>();
    pError->m_nGroup = nGroup;
    pError->m_nLevel = nLevel;
    pError->m_sMessage = sMessage;
    pError->m_navigation = navigation;
    key.pMessage = &pError->m_sMessage;
    m_index.insert(key);
    m_listError.push_back(std::move(pError));
    return true;
}

void CCollectorError::RemoveAllError()
{
    m_listError.RemoveAll();
    m_index.clear();
}

void CCollectorError::RemoveAllErrorThisGroup(TYPE_GROUP_ERROR nGroup, const QString& sNode)
{
    bool bRemoved = false;
    for (auto it = m_listError.begin(); it != m_listError.end();) {
        const CElementERROR& error = **it;
        if (error.m_nGroup == nGroup && (sNode.isEmpty() || sNode == error.m_navigation.m_sNode)) {
            it = m_listError.erase(it);
            bRemoved = true;
        } else {
            ++it;
        }
    }
    if (bRemoved)
        RebuildIndex();
}

bool CCollectorError::Serialize(Cvg2Archive& ar)
{
    const bool bOk = m_listError.Serialize(ar);
    if (ar.IsLoading())
        RebuildIndex();
    return bOk;
}

void CCollectorError::RebuildIndex()
{
    m_index.clear();
    m_index.reserve(qsizetype(m_listError.size()));
    for (const auto& pError : m_listError)
        m_index.insert(KeyOf(pError->m_nGroup, pError->m_nLevel, pError->m_sMessage));
}

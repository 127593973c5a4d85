#include "plc/data/collectorerror.h"

CCollectorError::CCollectorError(const CCollectorError& other)
    : m_listError(other.m_listError), m_index(other.m_index)
{
}

CCollectorError& CCollectorError::operator=(const CCollectorError& other)
{
    m_listError = other.m_listError;
    m_index = other.m_index;
    return *this;
}

CCollectorError::~CCollectorError() = default;

CCollectorError::SKey CCollectorError::KeyOf(const CElementERROR& error)
{
    return {error.m_nGroup, error.m_nLevel, error.m_sMessage};
}

bool CCollectorError::AddError(TYPE_GROUP_ERROR nGroup, TYPE_LEVEL_ERROR nLevel,
                               const QString& sMessage, const CNavigationError& navigation)
{
    int& nCount = m_index[SKey{nGroup, nLevel, sMessage}];
    if (nCount > 0)
        return false;
    auto pError = std::make_unique<CElementERROR>();
    pError->m_nGroup = nGroup;
    pError->m_nLevel = nLevel;
    pError->m_sMessage = sMessage;
    pError->m_navigation = navigation;
    m_listError.push_back(std::move(pError));
    nCount = 1;
    return true;
}

void CCollectorError::RemoveAllError()
{
    m_listError.RemoveAll();
    m_index.clear();
}

void CCollectorError::RemoveAllErrorThisGroup(TYPE_GROUP_ERROR nGroup, const QString& sNode)
{
    for (auto it = m_listError.begin(); it != m_listError.end();) {
        const CElementERROR& error = **it;
        if (error.m_nGroup == nGroup && (sNode.isEmpty() || sNode == error.m_navigation.m_sNode)) {
            Unindex(error);
            it = m_listError.erase(it);
        } else {
            ++it;
        }
    }
}

void CCollectorError::Unindex(const CElementERROR& error)
{
    const auto it = m_index.find(KeyOf(error));
    if (it != m_index.end() && --it.value() == 0)
        m_index.erase(it);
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
        ++m_index[KeyOf(*pError)];
}

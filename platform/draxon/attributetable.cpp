#include "platform/draxon/attributetable.h"

#include <QCryptographicHash>

#include <algorithm>

namespace Draxon {

QByteArray HashAttributePassword(const QString& sPassword)
{
    if (sPassword.isEmpty())
        return {};
    // Libraries pass one password over and over: the last hash is shared, not recomputed.
    static QString s_sLast;
    static QByteArray s_lastHash;
    if (sPassword != s_sLast || s_lastHash.isEmpty()) {
        s_lastHash = QCryptographicHash::hash(sPassword.toUtf8(), QCryptographicHash::Sha256);
        s_sLast = sPassword;
    }
    return s_lastHash;
}

void CAttributeTable::Insert(CAttribute attribute)
{
    const std::uint32_t nRef = attribute.nReference;
    // References grow, so every insertion goes to the end.
    auto& owned = m_byOwner[attribute.nOwner];
    if (owned.empty() || owned.back() < nRef)
        owned.push_back(nRef);
    else
        owned.insert(std::lower_bound(owned.begin(), owned.end(), nRef), nRef);
    auto& keyed = m_byKeys[{attribute.keys[0], attribute.keys[1], attribute.keys[2]}];
    keyed.insert(keyed.end(), nRef);
    const auto it = m_attributes.insert_or_assign(m_attributes.end(), nRef, std::move(attribute));
    m_byReference[nRef] = &it->second;
}

const CAttribute* CAttributeTable::Find(std::uint32_t nReference) const
{
    const auto it = m_byReference.find(nReference);
    return it == m_byReference.end() ? nullptr : it->second;
}

bool CAttributeTable::Remove(std::uint32_t nReference)
{
    auto it = m_attributes.find(nReference);
    if (it == m_attributes.end())
        return false;
    const CAttribute& a = it->second;
    auto owner = m_byOwner.find(a.nOwner);
    std::erase(owner->second, nReference);
    if (owner->second.empty())
        m_byOwner.erase(owner);
    auto keyed = m_byKeys.find({a.keys[0], a.keys[1], a.keys[2]});
    keyed->second.erase(nReference);
    if (keyed->second.empty())
        m_byKeys.erase(keyed);
    m_byReference.erase(nReference);
    m_attributes.erase(it);
    return true;
}

void CAttributeTable::RemoveOwner(std::uint32_t nOwner)
{
    auto owner = m_byOwner.find(nOwner);
    if (owner == m_byOwner.end())
        return;
    const std::vector<std::uint32_t> refs = owner->second;
    for (std::uint32_t nRef : refs)
        Remove(nRef);
}

bool CAttributeTable::Matches(const CAttribute& a, const std::array<std::int32_t, 4>& keys,
                              double dType)
{
    for (std::size_t i = 0; i < 4; ++i)
        if (keys[i] != 0 && keys[i] != a.keys[i])
            return false;
    return dType == 0 || dType == a.dType;
}

std::vector<std::uint32_t> CAttributeTable::Match(std::uint32_t nOwner,
                                                  const std::array<std::int32_t, 4>& keys,
                                                  double dType, std::uint32_t nExcludeOwner) const
{
    std::vector<std::uint32_t> result;
    auto take = [&](std::uint32_t nRef) {
        const CAttribute& a = *m_byReference.at(nRef);
        if (Matches(a, keys, dType) && (nOwner != 0 || a.nOwner != nExcludeOwner))
            result.push_back(nRef);
    };
    if (nOwner != 0) {
        auto owner = m_byOwner.find(nOwner);
        if (owner != m_byOwner.end())
            for (std::uint32_t nRef : owner->second)
                take(nRef);
    } else if (keys[0] != 0 && keys[1] != 0 && keys[2] != 0) {
        auto keyed = m_byKeys.find({keys[0], keys[1], keys[2]});
        if (keyed != m_byKeys.end())
            for (std::uint32_t nRef : keyed->second)
                take(nRef);
    } else {
        for (const auto& [nRef, a] : m_attributes)
            take(nRef);
    }
    return result;
}

void CAttributeTable::Clear()
{
    m_attributes.clear();
    m_byReference.clear();
    m_byOwner.clear();
    m_byKeys.clear();
}

} // namespace Draxon

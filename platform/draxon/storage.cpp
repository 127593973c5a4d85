#include "platform/draxon/storage.h"

#include <algorithm>

namespace Draxon {

bool CStoragePart::GetValue(const QString& sName, QVariant& value) const
{
    auto it = m_values.find(sName);
    if (it == m_values.end())
        return false;
    value = it->second;
    return true;
}

bool CStoragePart::SetValue(const QString& sName, const QVariant& value)
{
    if (!IsStorableVariant(value))
        return false;
    auto it = m_values.find(sName);
    if (it == m_values.end())
        return false;
    it->second = value;
    return true;
}

bool CStoragePart::AddValue(const QString& sName, const QVariant& value)
{
    return IsStorableVariant(value) && m_values.emplace(sName, value).second;
}

bool CStoragePart::DeleteValue(const QString& sName)
{
    return m_values.erase(sName) > 0;
}

QStringList CStoragePart::ValueNames() const
{
    QStringList names;
    for (const auto& entry : m_values)
        names.append(entry.first);
    return names;
}

IStoragePart* CStorage::Part(const QString& sName)
{
    for (auto& pPart : m_parts)
        if (pPart->Name() == sName)
            return pPart.get();
    return nullptr;
}

IStoragePart* CStorage::AddPart(const QString& sName)
{
    if (IStoragePart* pPart = Part(sName))
        return pPart;
    m_parts.push_back(std::make_unique<CStoragePart>(sName));
    return m_parts.back().get();
}

bool CStorage::RemovePart(const QString& sName)
{
    auto it = std::find_if(m_parts.begin(), m_parts.end(),
                           [&](const auto& pPart) { return pPart->Name() == sName; });
    if (it == m_parts.end())
        return false;
    m_parts.erase(it);
    return true;
}

IStorage* CStorageCollection::Item(int nIndex)
{
    if (nIndex < 0 || nIndex >= Count())
        return nullptr;
    return m_storages[static_cast<std::size_t>(nIndex)].get();
}

IStorage* CStorageCollection::ItemForObject(std::uint32_t nObject)
{
    if (nObject == 0)
        return nullptr;
    for (auto& pStorage : m_storages)
        if (pStorage->Owner() == nObject)
            return pStorage.get();
    return nullptr;
}

IStorage* CStorageCollection::Add(std::uint32_t nOwner)
{
    m_storages.push_back(std::make_unique<CStorage>(nOwner));
    return m_storages.back().get();
}

bool CStorageCollection::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= Count())
        return false;
    m_storages.erase(m_storages.begin() + nIndex);
    return true;
}

void CStorageCollection::RemoveOwner(std::uint32_t nOwner)
{
    std::erase_if(m_storages, [&](const auto& pStorage) { return pStorage->Owner() == nOwner; });
}

} // namespace Draxon

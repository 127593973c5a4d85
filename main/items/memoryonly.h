#pragma once

// Objects that a container builds in memory while their own stream records are not written yet.
// Saving such a container with objects in it would drop them silently, so it is refused.

#include "platform/core/vxerror.h"

#include <QLatin1String>
#include <QString>

#include <cstddef>
#include <map>
#include <memory>

inline void RefuseUnstorableObjects(const char* pszName, std::size_t nCount)
{
    if (nCount != 0)
        throw CVXError(1, QStringLiteral("Объекты (%1: %2) не могут быть сохранены этой версией "
                                         "Voltrix.")
                              .arg(QLatin1String(pszName))
                              .arg(nCount));
}

template <class K, class T, class Less = std::less<K>>
class CHeldObjects
{
public:
    T* Add(const K& key, std::unique_ptr<T> pObject)
    {
        T* pStored = pObject.get();
        m_objects[key] = std::move(pObject);
        return pStored;
    }
    T* Find(const K& key) const
    {
        const auto it = m_objects.find(key);
        return it == m_objects.end() ? nullptr : it->second.get();
    }
    bool RemoveByID(const K& key) { return m_objects.erase(key) != 0; }
    std::size_t GetHeldCount() const noexcept { return m_objects.size(); }
    // The held objects in key order.
    const std::map<K, std::unique_ptr<T>, Less>& GetHeld() const noexcept { return m_objects; }

private:
    std::map<K, std::unique_ptr<T>, Less> m_objects;
};

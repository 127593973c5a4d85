#pragma once

// The lookups of a project's circuit-diagram symbols by apparatus, by the indexed text of their
// designation and by description GUID. Each symbol is entered under the keys it has when it is
// entered and moved when told that it changed; every list keeps the container's order.

#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <unordered_map>
#include <vector>

class CUGOE3;

class CUGOE3Index
{
public:
    // Appends a symbol that the container has just appended.
    void Insert(CUGOE3* pSymbol);
    void Remove(const CUGOE3* pSymbol);
    // Moves the symbol to the keys it has now; a symbol never entered is left out.
    void Update(const CUGOE3* pSymbol);
    void Clear();
    bool Contains(const CUGOE3* pSymbol) const { return m_entries.contains(pSymbol); }
    std::size_t GetCount() const { return m_entries.size(); }

    const std::vector<CUGOE3*>* ByApparatus(std::uint32_t nApparatus) const;
    const std::vector<CUGOE3*>* ByIndexedText(const QString& sText) const;
    const std::vector<CUGOE3*>* ByDescription(const QUuid& guid) const;

private:
    struct CKeys
    {
        std::uint64_t nOrder = 0;
        std::uint32_t nApparatus = 0;
        QString sText;
        QUuid description;
    };
    struct CUuidHash
    {
        std::size_t operator()(const QUuid& guid) const noexcept { return qHash(guid); }
    };
    template <class Key, class Hash = std::hash<Key>>
    using Buckets = std::unordered_map<Key, std::vector<CUGOE3*>, Hash>;

    static CKeys KeysOf(const CUGOE3& symbol);
    // Puts the symbol into its key's list at its place in the container's order.
    template <class Key, class Hash>
    void Place(Buckets<Key, Hash>& buckets, const Key& key, CUGOE3* pSymbol, std::uint64_t nOrder);
    template <class Key, class Hash>
    static void Take(Buckets<Key, Hash>& buckets, const Key& key, const CUGOE3* pSymbol);

    std::unordered_map<const CUGOE3*, CKeys> m_entries;
    Buckets<std::uint32_t> m_byApparatus;
    Buckets<QString> m_byText;
    Buckets<QUuid, CUuidHash> m_byDescription;
    std::uint64_t m_nNextOrder = 0;
};

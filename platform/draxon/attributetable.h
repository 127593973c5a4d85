#pragma once

// The attributes of one document: on the document itself and on its drawing objects, in
// creation order, with indexes by owner and by the first three keys.

#include "platform/draxon/draxontypes.h"

#include <QByteArray>

#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace Draxon {

struct CAttribute
{
    std::uint32_t nReference = 0;
    std::uint32_t nOwner = 0; // the document's or a drawing object's reference
    double dType = 0;
    std::array<std::int32_t, 4> keys{};
    QByteArray passwordHash; // empty: no password
    QString sLibrary;
    std::vector<QVariant> values;
    std::vector<std::int16_t> visibility;
};

QByteArray HashAttributePassword(const QString& sPassword);

class CAttributeTable
{
public:
    CAttributeTable() = default;
    // The index by reference points into the table.
    CAttributeTable(const CAttributeTable&) = delete;
    CAttributeTable& operator=(const CAttributeTable&) = delete;

    void Insert(CAttribute attribute);
    const CAttribute* Find(std::uint32_t nReference) const;
    bool Remove(std::uint32_t nReference);
    void RemoveOwner(std::uint32_t nOwner);
    // References of the matching attributes in creation order; nOwner 0 means every owner
    // except nExcludeOwner (the document itself).
    std::vector<std::uint32_t> Match(std::uint32_t nOwner, const std::array<std::int32_t, 4>& keys,
                                     double dType, std::uint32_t nExcludeOwner) const;
    const std::map<std::uint32_t, CAttribute>& All() const { return m_attributes; }
    std::size_t Count() const { return m_attributes.size(); }
    void Clear();

private:
    using Keys3 = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    static bool Matches(const CAttribute& a, const std::array<std::int32_t, 4>& keys, double dType);

    std::map<std::uint32_t, CAttribute> m_attributes;
    // The same attributes by reference, for lookups that do not depend on the table's size.
    std::unordered_map<std::uint32_t, CAttribute*> m_byReference;
    // Per owner in creation order; an owner carries few attributes.
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_byOwner;
    std::map<Keys3, std::set<std::uint32_t>> m_byKeys;
};

} // namespace Draxon

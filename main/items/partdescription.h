#pragma once

// One part of an apparatus description: a named set of clamps (tables PARTS and CLAMPS). A part
// of non-zero type carries a designation of its own and has at least one clamp.

#include "main/terminals/clampdescription.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <list>
#include <vector>

class CAppDescription;
class CUGOE3Description;
struct CProjectLoadStruct;
class omemstream;

class CPartDescription
{
public:
    explicit CPartDescription(CAppDescription* pOwner = nullptr) : m_pOwner(pOwner) {}
    // The copy keeps the other's owner.
    CPartDescription(const CPartDescription& other);
    CPartDescription& operator=(const CPartDescription& other) { return Assign(other); }
    virtual QUuid GetGUID() const { return m_guid; }
    virtual void SetGUID(const QUuid& guid) { m_guid = guid; }
    virtual ~CPartDescription() = default;

    CPartDescription& Assign(const CPartDescription& other);
    bool HasSameGUID(const CPartDescription& other) const { return m_guid == other.m_guid; }

    const CClampDescription* FindClamp(const QString& sName) const;
    QUuid GetClampGUID(const QString& sName) const;
    QString GetClampName(const QUuid& clamp) const;
    void RenameClamp(const QString& sName, const QString& sNewName);

    // A new part with clamps "1" to N, N being the clamp count of all the symbols.
    void Init(const QString& sName, const std::vector<const CUGOE3Description*>& symbols);
    // New identifiers for the part and each clamp; answers the part's.
    QUuid RegenerateIDs();
    // Same identifier, name, type and clamps; a clamp differing only by name sets 0x40.
    bool IsEqual(const CPartDescription& other, std::uint32_t& nChanges) const;
    // Every clamp of this part is among the other's; else 0x40.
    bool IsContainedIn(const CPartDescription& other, std::uint32_t& nChanges) const;
    // Name, clamps and type of the part with the same identifier.
    void UpdateFrom(const CPartDescription& other);

    // False for a stream older than parts, a short one or a clamp that does not read.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;
    // 0 read, 1 a database error (shown), 3 no such part, 4 a designated part without clamps,
    // else the code of the failing clamp read.
    std::int32_t LoadFromDB(const QUuid& guid);
    // The part and its clamps in one transaction: 0 written, 3 the part row failed (shown),
    // 4 a clamp write failed; nothing stays written after a failure.
    std::int32_t SaveToDB(const QUuid& apparatusGUID) const;

    CAppDescription* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CAppDescription* pOwner) noexcept { m_pOwner = pOwner; }

    QString m_strName;
    std::list<CClampDescription> m_Clamps;
    std::uint32_t m_nType = 0;

private:
    QUuid m_guid;
    CAppDescription* m_pOwner;
};

#pragma once

// The catalogue description of one clamp of a component part (table CLAMPS): its number, wire
// number, largest section, how many conductors it takes, its connection and lug types and a
// diameter. Part descriptions hold them by value.

#include <QString>
#include <QUuid>

#include <cstdint>

struct CProjectLoadStruct;
class omemstream;

class CClampDescription
{
public:
    CClampDescription() = default;
    CClampDescription(const CClampDescription&) = default;
    CClampDescription& operator=(const CClampDescription&) = default;
    virtual QUuid GetGUID() const { return m_guid; }
    virtual void SetGUID(const QUuid& guid) { m_guid = guid; }
    virtual ~CClampDescription() = default;

    // A clamp of a part the system makes itself: a new GUID, the number, two connections.
    void InitNew(const QString& strNumber);
    QUuid RenewGUID();
    // Same GUID, number and values; the wire number does not count. A different number alone
    // sets 0x40 in nChanges.
    bool IsEqual(const CClampDescription& other, std::uint32_t& nChanges) const;

    // False for a stream older than clamp descriptions or a short one; nothing changes then.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;
    // 0 read, 4 no such clamp (the description is unchanged), 1 a database error (shown).
    std::int32_t LoadFromDB(const QUuid& guid);
    // Clamps are not written to the component database: always 4.
    std::int32_t SaveToDB(const QUuid& partGUID) const;

    // The texts under which reports show the connection and lug types.
    static QString GetWiringText(std::int32_t nWiring);
    static QString GetLugText(std::int32_t nLug);

    QString m_strNumber;
    QString m_strWireNumber;
    float m_fMaxSection = 0.0f;
    // Never 0 once read: 0 is taken as 1.
    std::int16_t m_nMaxConnections = 0;
    std::int32_t m_nWiring = 0;
    float m_fDiameter = 0.0f;
    std::int32_t m_nLug = 0;

private:
    QUuid m_guid;
};

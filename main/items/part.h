#pragma once

// One part of one apparatus: the handle by which wires, symbols and reports name a part. It
// points at its apparatus and at the part of the apparatus description it stands for; two parts
// are the same when their apparatus are the same item and their descriptions the same part.

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>

class CApparatus;
class CESurface;
class CPartDescription;
class CRCContainer;
struct CProjectLoadStruct;
class omemstream;

class CPart
{
public:
    CPart(CApparatus* pApparatus, const CPartDescription* pDescription);
    // A part without a description yet, known by the GUID of its description part.
    CPart(CApparatus* pApparatus, const QUuid& guid) : m_pApparatus(pApparatus), m_guid(guid) {}
    CPart(const CPart&) = default;
    // A part keeps its apparatus and description when a list of parts is assigned over another.
    CPart& operator=(const CPart&) noexcept { return *this; }
    virtual ~CPart() = default;

    CApparatus* GetApparatus() const noexcept { return m_pApparatus; }
    const CPartDescription* GetDescription() const noexcept { return m_pDescription; }
    // The mounting surface of the part's apparatus, or null.
    CESurface* FindProjectRecord() const;
    // The identifier of the description part.
    QUuid GetGUID() const;

    // Clamps by name with the id of the net each one is on (0 = none).
    void AddClamp(const QString& sName, std::uint32_t nPUID = 0) { m_clamps[sName] = nPUID; }
    bool HasClamp(const QString& sName) const { return m_clamps.contains(sName); }
    std::uint32_t GetClampPUID(const QString& sName) const
    {
        const auto it = m_clamps.find(sName);
        return it == m_clamps.end() ? 0 : it->second;
    }

    // The same part of the same apparatus item: same kind and id, same description part.
    bool IsSame(const CPart& other) const;

    // What the description says of a clamp: zero or empty for a clamp the part lacks.
    QUuid GetGUIDByName(const QString& sClamp) const;
    int GetValueByName(const QString& sClamp) const;
    float GetClampMaxSection(const QString& sClamp) const;
    QString GetClampWiringText(const QString& sClamp) const;
    QString GetClampLugText(const QString& sClamp) const;

    // Whether one more wire fits at the clamp, counting the wires of the container already
    // there into nCount.
    bool CanAddConnection(const QString& sClamp, int& nCount, CRCContainer& connections) const;

    // The part's reference in the apparatus record: the description part's GUID.
    void SaveReference(omemstream& out) const;
    // Reads and drops one stored reference; always true.
    static bool SkipStoredReference(CProjectLoadStruct& ls);

private:
    CApparatus* m_pApparatus;
    const CPartDescription* m_pDescription = nullptr;
    QUuid m_guid;
    std::map<QString, std::uint32_t> m_clamps;
};

#pragma once

// One part of one apparatus: the handle by which wires, symbols and reports name a part. It
// points at its apparatus and at the part of the apparatus description it stands for; two parts
// are the same when their apparatus are the same item and their descriptions the same part.

#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

class CApparatus;
class CESurface;
class CPartDescription;
class CPU;
class CUGOE3;
class CRCContainer;
struct CProjectLoadStruct;
class omemstream;

class CPart
{
public:
    CPart(CApparatus* pApparatus, const CPartDescription* pDescription);
    CPart(const CPart&) = default;
    // A part keeps its apparatus and description when a list of parts is assigned over another.
    CPart& operator=(const CPart&) noexcept { return *this; }
    virtual ~CPart() = default;

    CApparatus* GetApparatus() const noexcept { return m_pApparatus; }
    const CPartDescription* GetDescription() const noexcept { return m_pDescription; }
    // The mounting surface of the root of the part's apparatus, or null.
    CESurface* FindProjectRecord() const;
    // The identifier of the description part.
    QUuid GetGUID() const;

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
    // The same, counting in the wires of the apparatus's project; false without a project.
    bool CanAddConnection(const QString& sClamp, int& nCount) const;

    // The first schematic symbol of the apparatus (and of those attached to it) whose image binds
    // the clamp; pnNumber receives the symbol's clamp number.
    CUGOE3* FindE3UGO(const QUuid& clamp, std::int32_t* pnNumber = nullptr) const;
    // Every such symbol, once per binding; pnNumber receives the last binding's number.
    int GetE3UGOsOfClamp(const QUuid& clamp, std::vector<CUGOE3*>& list,
                         std::int32_t* pnNumber = nullptr) const;
    // The complete designation text of the symbol that shows the clamp; empty without one.
    QString GetClampUGOBCOText(const QString& sClamp) const;
    // Whether the clamp is on the node at one of the symbols.
    bool IsClampOnPU(const QString& sClamp, const CPU& node,
                     const std::vector<CUGOE3*>& symbols) const;
    // The node at the clamp, seen through the apparatus's schematic symbols; with another part,
    // only clamps the other part also has count, and only where that part is plugged in.
    bool FindConnectedPU(const QString& sClamp, CPU*& pNode, const CPart* pOther = nullptr) const;

    // The part's reference in the apparatus record: the description part's GUID.
    void SaveReference(omemstream& out) const;
    // Reads and drops one stored reference; always true.
    static bool SkipStoredReference(CProjectLoadStruct& ls);

private:
    CApparatus* m_pApparatus;
    const CPartDescription* m_pDescription = nullptr;
};

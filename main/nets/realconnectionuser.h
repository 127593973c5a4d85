#pragma once

// A free row of the connection table: a wire that the user describes by texts, two surfaces, two
// lengths and the cable, wire and lug types chosen for it.

#include "main/nets/rcindex.h"
#include "main/nets/realconnectionbase.h"

#include <QString>
#include <QUuid>

#include <cstdint>

class CESurface;
class CPU;
class CProject;
class CRCContainer;
class omemstream;
struct CProjectLoadStruct;

class CRealConnectionUser
{
public:
    explicit CRealConnectionUser(CRCContainer* pOwner);
    CRealConnectionUser(CRCContainer* pOwner, std::uint32_t nID);
    // Copies take owner and id but hold no description uses: their GUIDs start null.
    CRealConnectionUser(const CRealConnectionUser& other);
    CRealConnectionUser& operator=(const CRealConnectionUser& other);
    virtual ~CRealConnectionUser() = default;

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID);
    virtual CPU* GetPU() const { return nullptr; }
    virtual CESurface* GetFromSurface() const { return m_pFromSurface; }
    virtual CESurface* GetToSurface() const { return m_pToSurface; }

    void SetSurfaces(CESurface* pFrom, CESurface* pTo)
    {
        m_pFromSurface = pFrom;
        m_pToSurface = pTo;
    }

    void Save(omemstream& out) const;
    bool Load(CProjectLoadStruct& ls);
    bool IsEmpty() const;

    void SetCableTypeGuid(const QUuid& guid) { ReplaceGuid(m_cableTypeGUID, guid); }
    void SetWireTypeGuid(const QUuid& guid) { ReplaceGuid(m_wireTypeGUID, guid); }
    const QUuid& GetCableTypeGuid() const noexcept { return m_cableTypeGUID; }
    const QUuid& GetWireTypeGuid() const noexcept { return m_wireTypeGUID; }
    void SetLugFromGuid(const QUuid& guid) { m_lugFromGUID = guid; }
    void SetLugToGuid(const QUuid& guid) { m_lugToGUID = guid; }
    const QUuid& GetLugFromGuid() const noexcept { return m_lugFromGUID; }
    const QUuid& GetLugToGuid() const noexcept { return m_lugToGUID; }
    // The lug type at an end (0 from, else to). A row names lug types only, never a lug item.
    CRealConnectionBase::CLugInfo GetLugInfo(int nEnd) const;
    void AddDescriptionRef(const QUuid& guid);
    void ReleaseDescriptionRef(const QUuid& guid);

    QString m_sNumber;
    double m_dConnectionLength = 0.0;
    QString m_sCableNumber;
    QString m_sCableType;
    double m_dSheathLength = 0.0;
    QString m_sSheathType;
    QString m_sNetName;
    QString m_sWireType;
    QString m_sLugFrom;
    QString m_sFrom;
    QString m_sTo;
    QString m_sLugTo;
    float m_fLength = 100.0f;

private:
    CProject* GetProject() const;
    void ReplaceGuid(QUuid& held, const QUuid& guid);

    friend class CRCContainer;

    CRCContainer* m_pOwner;
    std::uint32_t m_nID;
    CRCIndexSlot m_indexSlot;
    QUuid m_cableTypeGUID;
    QUuid m_wireTypeGUID;
    QUuid m_lugFromGUID;
    QUuid m_lugToGUID;
    CESurface* m_pFromSurface = nullptr;
    CESurface* m_pToSurface = nullptr;
};

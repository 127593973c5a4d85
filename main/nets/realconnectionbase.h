#pragma once

// The common part of a wire between two ends: cable and core, lugs, kind, length and flags, and
// the two kinds of end (an apparatus clamp or one side of a terminal clamp).

#include "main/nets/rcindex.h"

#include <QString>
#include <QUuid>

#include <cstdint>

class CCable;
class CESurface;
class CLug;
class CClamp;
class CPart;
class CPU;
class CProject;
class CRCContainer;
class omemstream;
struct CProjectLoadStruct;

class CRealConnectionBase
{
public:
    // An end of a wire.
    class CCOBase
    {
    public:
        virtual ~CCOBase() = default;
        // Reads the whole end record; false when what it names is not in the project.
        virtual bool Load(CProjectLoadStruct& ls) = 0;
        virtual void Save(omemstream& out) const = 0;
        virtual QString GetText(bool bDesignation, bool bClamp) const = 0;
        // The mounting surface the end lies on, or null.
        virtual CESurface* GetSurface() const = 0;
    };

    // A named clamp of an apparatus part.
    class CCOA : public CCOBase
    {
    public:
        CCOA() = default;
        CCOA(CPart* pPart, const QString& sClamp) : m_pPart(pPart), m_sClamp(sClamp) {}
        bool Load(CProjectLoadStruct& ls) override;
        void Save(omemstream& out) const override;
        QString GetText(bool bDesignation, bool bClamp) const override;
        CESurface* GetSurface() const override;
        bool Equals(const CCOA& other) const;
        // The schematic symbol that shows the clamp says all its clamps are one node.
        bool CheckSymbol() const;

        CPart* GetPart() const noexcept { return m_pPart; }
        const QString& GetClampName() const noexcept { return m_sClamp; }

    private:
        CPart* m_pPart = nullptr;
        QString m_sClamp;
    };

    // One side of a terminal clamp.
    class CCOT : public CCOBase
    {
    public:
        CCOT() = default;
        CCOT(CClamp* pClamp, std::uint8_t nSide);
        bool Load(CProjectLoadStruct& ls) override;
        void Save(omemstream& out) const override;
        QString GetText(bool bDesignation, bool bClamp) const override;
        CESurface* GetSurface() const override;
        bool Equals(const CCOT& other) const
        {
            return IsSameClamp(other) && m_nSide == other.m_nSide;
        }
        bool IsSameClamp(const CCOT& other) const { return m_nClampID == other.m_nClampID; }

        CClamp* GetClamp() const noexcept { return m_pClamp; }
        // Kept beside the pointer so that a clamp deleted from the project is recognised
        // without touching it.
        std::uint32_t GetClampID() const noexcept { return m_nClampID; }
        std::uint8_t GetSide() const noexcept { return m_nSide; }

    private:
        CClamp* m_pClamp = nullptr;
        std::uint32_t m_nClampID = 0;
        std::uint8_t m_nSide = 0;
    };

    static constexpr int kIDKind = 45;
    static constexpr float kDefaultLength = 100.0f;

    // A new connection with a fresh id of the owner's project.
    explicit CRealConnectionBase(CRCContainer* pOwner);
    CRealConnectionBase(CRCContainer* pOwner, std::uint32_t nID);
    CRealConnectionBase(const CRealConnectionBase&) = default;
    virtual ~CRealConnectionBase() = default;

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID);
    virtual CPU* GetPU() const = 0;
    virtual void SetPU(CPU* pNode) = 0;
    virtual QString GetEnd1Text(bool bDesignation, bool bClamp) const = 0;
    virtual QString GetEnd2Text(bool bDesignation, bool bClamp) const = 0;
    virtual const CCOBase& GetFromEnd() const = 0;
    virtual const CCOBase& GetToEnd() const = 0;
    // The mounting surfaces of the first and the second end, null for an end without one.
    virtual CESurface* GetEnd1Surface() const = 0;
    virtual CESurface* GetEnd2Surface() const = 0;

    CRCContainer* GetOwner() const noexcept { return m_pOwner; }
    CProject* GetProject() const;

    void Save(omemstream& out) const;
    void Load(CProjectLoadStruct& ls);

    bool IsPlugIn() const noexcept { return m_nKind == 1; }
    std::int32_t GetKind() const noexcept { return m_nKind; }
    void SetKind(std::int32_t nKind) noexcept { m_nKind = nKind; }
    bool IsManual() const noexcept { return m_bManual; }
    void SetManual(bool b) noexcept { m_bManual = b; }
    bool IsReversed() const noexcept { return m_bReversed; }
    void SetReversed(bool b) noexcept { m_bReversed = b; }

    std::int32_t GetCableID() const noexcept { return m_nCableID; }
    std::int32_t GetCoreID() const noexcept { return m_nCoreID; }
    void SetCoreID(std::int32_t nCoreID) noexcept { m_nCoreID = nCoreID; }
    CCable* GetCable() const;
    // Stores the new cable id (0 = none); nNewCable 0 leaves the core alone.
    void SetCable(std::int32_t nNewCable, std::int32_t nOldCable = 0);
    void ReleaseCable();
    void AssignCableFromFunctionalCircuit(CPU* pNode);
    QString GetCableNumber() const;
    QString GetCableName() const;
    QUuid GetCableDescriptionGuid() const;
    QString GetCoreName() const;
    QString GetCoreNumberText() const;
    bool HasCore() const;

    double GetLength() const;
    bool SetLength(double dLength);
    float GetOwnLength() const noexcept { return m_fLength; }

    std::int32_t GetLug1() const noexcept { return m_nLug1; }
    std::int32_t GetLug2() const noexcept { return m_nLug2; }
    void SetLug1(std::int32_t nID) noexcept { m_nLug1 = nID; }
    void SetLug2(std::int32_t nID) noexcept { m_nLug2 = nID; }
    void ReleaseLug1() { ReleaseLug(m_nLug1); }
    void ReleaseLug2() { ReleaseLug(m_nLug2); }
    QString GetLug1Name() const { return GetLugName(m_nLug1); }
    QString GetLug2Name() const { return GetLugName(m_nLug2); }

    QString GetPUFullMarking() const;

    // The surfaces of the logical ends: the from-end is end 2 when reversed, else end 1.
    CESurface* GetFromSurface() const;
    CESurface* GetToSurface() const;
    // The net's hop between the from- and to-surfaces; 0, empty or false when the net, a surface
    // or the hop is missing.
    std::uint32_t GetTraceSurfaceID() const;
    float GetTraceSurfaceLength() const;
    bool SetTraceSurfaceLength(double dLength);
    QString GetTraceSurfaceMark(bool bWithin) const;
    // Moves the net's lines from hop nOld (0: the current one) to nNew once no wire of the net
    // passes nOld; the wire stores no hop of its own.
    void ReplaceTraceSurface(std::uint32_t nNew, std::uint32_t nOld = 0);
    // The lug at an end (0 end 1, 1 end 2) and its description's GUID; null for another index or
    // an end without lug.
    struct CLugInfo
    {
        QUuid descriptionGUID;
        CLug* pLug = nullptr;
    };
    CLugInfo GetLugInfo(int nEnd) const;

protected:
    // Every field but owner and id.
    void AssignCommon(const CRealConnectionBase& other);
    CPU* FindPU(std::uint32_t nID) const;
    // Tells the owner that what its lookups index has changed.
    void Touch();

private:
    void ReleaseLug(std::int32_t& nLug);
    // The net's lines follow the wire from cable nOld to nNew.
    void MoveCableLines(std::int32_t nOld, std::int32_t nNew) const;
    QString GetLugName(std::int32_t nLug) const;

    friend class CRCContainer;

    CRCContainer* m_pOwner;
    std::uint32_t m_nID;
    CRCIndexSlot m_indexSlot;
    std::int32_t m_nCableID = 0;
    std::int32_t m_nLug1 = 0;
    std::int32_t m_nLug2 = 0;
    std::int32_t m_nKind = 0;
    std::int32_t m_nCoreID = 0;
    bool m_bManual = false;
    float m_fLength = kDefaultLength;
    bool m_bReversed = false;
};

// End 1 with both texts, " - ", end 2 with both texts.
QString GetConnectionText(const CRealConnectionBase& connection);
QString GetTextBeforeColon(const QString& s);
// The length and mark of the net's hop between two surfaces; 0 or empty when any is missing.
double GetTraceSurfaceLengthOf(CPU* pNode, const CESurface* pSurface1, const CESurface* pSurface2);
QString GetTraceSurfaceMarkOf(CPU* pNode, const CESurface* pSurface1, const CESurface* pSurface2);
QString GetTextAfterColon(const QString& s);

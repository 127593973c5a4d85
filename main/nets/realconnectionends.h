#pragma once

// A wire of the model: the common part with its two ends and the node it carries. The node is a
// cache; without it the node is found from the ends each time.

#include "main/entry/streams/streamvalues.h"
#include "main/nets/pu.h"
#include "main/nets/realconnectionbase.h"
#include "main/project/projectloadstruct.h"

template <class E1, class E2>
class CRealConnectionEnds : public CRealConnectionBase
{
public:
    using End1 = E1;
    using End2 = E2;

    explicit CRealConnectionEnds(CRCContainer* pOwner) : CRealConnectionBase(pOwner) {}
    CRealConnectionEnds(CRCContainer* pOwner, std::uint32_t nID) : CRealConnectionBase(pOwner, nID)
    {
    }
    CRealConnectionEnds(const CRealConnectionEnds& other)
        : CRealConnectionBase(other), m_end1(other.m_end1), m_end2(other.m_end2),
          m_pPU(other.m_pPU ? other.m_pPU : other.GetPU())
    {
    }
    // Everything but owner and id.
    CRealConnectionEnds& operator=(const CRealConnectionEnds& other)
    {
        if (this == &other)
            return *this;
        AssignCommon(other);
        m_end1 = other.m_end1;
        m_end2 = other.m_end2;
        m_pPU = other.m_pPU ? other.m_pPU : other.GetPU();
        Touch();
        return *this;
    }

    CPU* GetPU() const override { return m_pPU ? m_pPU : ResolvePU(); }
    void SetPU(CPU* pNode) override
    {
        m_pPU = pNode;
        Touch();
    }
    CPU* GetCachedPU() const noexcept { return m_pPU; }

    const E1& GetEnd1() const noexcept { return m_end1; }
    const E2& GetEnd2() const noexcept { return m_end2; }
    void SetEnds(const E1& end1, const E2& end2)
    {
        m_end1 = end1;
        m_end2 = end2;
        Touch();
    }

    QString GetEnd1Text(bool bDesignation, bool bClamp) const override
    {
        return m_end1.GetText(bDesignation, bClamp);
    }
    QString GetEnd2Text(bool bDesignation, bool bClamp) const override
    {
        return m_end2.GetText(bDesignation, bClamp);
    }
    CESurface* GetEnd1Surface() const override { return m_end1.GetSurface(); }
    CESurface* GetEnd2Surface() const override { return m_end2.GetSurface(); }
    const CCOBase& GetFromEnd() const override
    {
        return IsReversed() ? static_cast<const CCOBase&>(m_end2) : m_end1;
    }
    const CCOBase& GetToEnd() const override
    {
        return IsReversed() ? static_cast<const CCOBase&>(m_end1) : m_end2;
    }

    void Save(omemstream& out) const
    {
        CRealConnectionBase::Save(out);
        m_end1.Save(out);
        m_end2.Save(out);
        WriteValue(out, m_pPU ? m_pPU->GetID() : std::uint32_t(0));
    }

protected:
    virtual CPU* ResolvePU() const = 0;

    // Reads the whole record, so that the stream stays in step when an end does not resolve;
    // false in that case.
    bool LoadRecord(CProjectLoadStruct& ls, bool bCommon)
    {
        if (bCommon)
            CRealConnectionBase::Load(ls);
        const bool bEnd1 = m_end1.Load(ls);
        const bool bEnd2 = m_end2.Load(ls);
        std::uint32_t nPU = 0;
        if (ls.m_nVersion >= 185)
            ReadValue(ls.m_stream, nPU);
        if (!bEnd1 || !bEnd2 || ls.m_stream.fail())
            return false;
        m_pPU = nPU != 0 ? FindPU(nPU) : ResolvePU();
        return true;
    }

private:
    E1 m_end1;
    E2 m_end2;
    CPU* m_pPU = nullptr;
};

#pragma once

// Nodes, three apparatus, a strip of clamps on a surface and wires added by one call each.

#include "main/nets/tests/netsfixture.h"

#include <vector>

class TraceFixture : public NetsFixture
{
protected:
    using CCOA = CRealConnectionBase::CCOA;
    using CCOT = CRealConnectionBase::CCOT;

    TraceFixture()
    {
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pOther = m_project.GetPUContainer().AddPU();
        m_pA3 = &AddApparatus(m_project, 3, QStringLiteral("A3"));
        m_pStrip = m_pT1->GetTerminal();
        m_pT3 = AddClamp(m_pStrip, 102, 3);
        m_pSurface =
            m_project.GetEComponents().GetBoxByName(QStringLiteral("Ш"))->GetSurfaceByID(7);
    }

    CRCContainer& Wires() { return m_project.GetRCContainer(); }
    CCOA A(CApparatus* p, const char* pszClamp)
    {
        return {&Part(p), QString::fromLatin1(pszClamp)};
    }
    static CCOT T(CClamp* p, std::uint8_t nSide) { return {p, nSide}; }

    CRealConnectionAA* AddAA(const CCOA& e1, const CCOA& e2, CPU* pNode)
    {
        CRealConnectionAA c(&Wires(), 0);
        c.SetEnds(e1, e2);
        c.SetPU(pNode);
        return Wires().AddAA(c);
    }
    CRealConnectionAT* AddAT(const CCOA& e1, const CCOT& e2, CPU* pNode)
    {
        CRealConnectionAT c(&Wires(), 0);
        c.SetEnds(e1, e2);
        c.SetPU(pNode);
        return Wires().AddAT(c);
    }
    CRealConnectionTT* AddTT(const CCOT& e1, const CCOT& e2, CPU* pNode)
    {
        CRealConnectionTT c(&Wires(), 0);
        c.SetEnds(e1, e2);
        c.SetPU(pNode);
        return Wires().AddTT(c);
    }

    // Everything stands on the test surface.
    void PlaceAll()
    {
        for (CApparatus* p : {m_pA1, m_pA2, m_pA3})
            p->SetSurface(m_pSurface);
        m_pStrip->SetSurface(m_pSurface);
    }

    static std::vector<std::uint32_t> IDs(const std::vector<CRealConnectionBase*>& list)
    {
        std::vector<std::uint32_t> ids;
        for (const CRealConnectionBase* p : list)
            ids.push_back(p->GetID());
        return ids;
    }
    template <class E>
    static QStringList Texts(const std::vector<E>& ends)
    {
        QStringList texts;
        for (const E& e : ends)
            texts.append(e.GetText(true, true) +
                         (std::is_same_v<E, CCOT> ? QStringLiteral("/%1").arg(SideOf(e)) : ""));
        return texts;
    }
    static QStringList Texts(const CTracePath& path)
    {
        QStringList texts;
        for (const CTraceEnd& e : path)
            texts.append(e.GetText());
        return texts;
    }

    CPU* m_pNode = nullptr;
    CPU* m_pOther = nullptr;
    CApparatus* m_pA3 = nullptr;
    CTerminal* m_pStrip = nullptr;
    CClamp* m_pT3 = nullptr;
    CESurface* m_pSurface = nullptr;

private:
    template <class E>
    static int SideOf(const E& e)
    {
        if constexpr (std::is_same_v<E, CCOT>)
            return e.GetSide();
        else
            return 0;
    }
};

#pragma once

// The nets fixture with surfaces in named enclosures and the project's hop container at hand.

#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/netsfixture.h"
#include "main/nets/tracesurfacecontainer.h"

class HopsFixture : public NetsFixture
{
protected:
    // A surface with the id in the enclosure of the name, made on first use.
    CESurface* Surface(const QString& sBox, std::uint32_t nID, const QString& sName)
    {
        return AddBoxSurface(m_project.GetEComponents(), sBox, nID, sName);
    }

    CTraceSurfaceContainer& Hops() { return m_project.GetTraceSurfaceContainer(); }

    // A hop stored in the container under its own id (0: a new one).
    CTraceSurface* AddHop(CESurface* p1, CESurface* p2, const QString& sName, bool bFlag = true,
                          std::uint32_t nID = 0)
    {
        return Hops().Register(CTraceSurface(nID, &Hops(), p1, p2, sName, 0, bFlag, 0, 0, 0));
    }

    CPU* Node(const QString& sMarking = QStringLiteral("1"))
    {
        CPU* pNode = m_project.GetPUContainer().AddPU();
        pNode->SetValue(CPU::kMarking, sMarking);
        return pNode;
    }

    // The surface the strip of the fixture's clamps stands on.
    void PutStripOn(CESurface* pSurface) { m_pT1->GetTerminal()->SetSurface(pSurface); }
};

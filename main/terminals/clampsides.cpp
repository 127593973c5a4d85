#include "main/terminals/clamp.h"

#include "main/items/part.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectiontt.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"

void CClamp::GetSideConnections(std::uint8_t nSide,
                                std::vector<CRealConnectionBase::CCOA>& apparatusEnds,
                                std::vector<CRealConnectionTT*>& ttConnections) const
{
    apparatusEnds.clear();
    ttConnections.clear();
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    CRCContainer& wires = pProject->GetRCContainer();
    for (const CRealConnectionAT* pWire : wires.GetATConnectionsAtClampSide(*this, nSide))
        apparatusEnds.push_back(pWire->GetEnd1());
    ttConnections = wires.GetTTConnectionsAtClampSide(*this, nSide);
}

int CClamp::GetFreeConnectionCount(std::uint8_t nSide, CRCContainer* pRC) const
{
    if (!pRC) {
        CProject* pProject = GetProject();
        pRC = pProject ? &pProject->GetRCContainer() : nullptr;
    }
    int nFree = m_pTerminal ? m_pTerminal->GetConnections() : 0;
    if (pRC)
        nFree -= int(pRC->GetATConnectionsAtClampSide(*this, nSide).size() +
                     pRC->GetTTConnectionsAtClampSide(*this, nSide).size());
    return nFree;
}

void CClamp::CollectSideEnds(std::uint8_t nSide, std::vector<CRealConnectionTT*>& connections,
                             std::vector<CRealConnectionBase::CCOT>& ends,
                             std::vector<CSideSymbol>& symbols) const
{
    std::vector<CRealConnectionBase::CCOA> apparatusEnds;
    std::vector<CRealConnectionTT*> ttConnections;
    GetSideConnections(nSide, apparatusEnds, ttConnections);
    for (const CRealConnectionBase::CCOA& end : apparatusEnds) {
        const CPart* pPart = end.GetPart();
        if (!pPart)
            continue;
        const QUuid clamp = pPart->GetGUIDByName(end.GetClampName());
        if (CUGOE3* pSymbol = pPart->FindE3UGO(clamp))
            symbols.push_back({pSymbol, clamp});
    }
    for (CRealConnectionTT* pWire : ttConnections) {
        connections.push_back(pWire);
        ends.push_back(PeerEnd(*pWire, nSide));
    }
}

int CClamp::CollectInputSideEnds(std::vector<CRealConnectionTT*>& connections,
                                 std::vector<CSideSymbol>& symbols) const
{
    std::vector<CRealConnectionBase::CCOT> ends;
    CollectSideEnds(kInputSide, connections, ends, symbols);
    return m_pTerminal ? m_pTerminal->GetConnections() : 0;
}

int CClamp::CollectOutputSideEnds(std::vector<CRealConnectionTT*>& connections,
                                  std::vector<CSideSymbol>& symbols) const
{
    std::vector<CRealConnectionBase::CCOT> ends;
    CollectSideEnds(kOutputSide, connections, ends, symbols);
    return m_pTerminal ? m_pTerminal->GetConnections() : 0;
}

int CClamp::GetSideCapacity(bool bInput) const
{
    std::vector<CRealConnectionTT*> connections;
    std::vector<CSideSymbol> symbols;
    return bInput ? CollectInputSideEnds(connections, symbols)
                  : CollectOutputSideEnds(connections, symbols);
}

const CRealConnectionBase::CCOT& CClamp::PeerEnd(const CRealConnectionTT& wire,
                                                 std::uint8_t nSide) const
{
    const bool bFirstHere =
        wire.GetEnd1().GetClampID() == GetID() && wire.GetEnd1().GetSide() == nSide;
    return bFirstHere ? wire.GetEnd2() : wire.GetEnd1();
}

CESurface* CClamp::GetTerminalSurface() const
{
    return m_pTerminal ? m_pTerminal->GetSurface() : nullptr;
}

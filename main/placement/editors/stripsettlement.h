#pragma once

// Which strip takes the clamp of a node that a clamp symbol was placed or moved onto: a strip
// of the node's functional circuit on a surface that holds the node's apparatus, or a new strip
// there, the user asked only where there is a real choice. Only surfaces that take strips are
// offered; where no strip can be made the user is told and the symbol stays without one.

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

class CClamp;
class CEBox;
class CESurface;
class CGraphSheet;
class CPU;
class CProject;
class CTerminal;
class CUGOClamp;

class CStripSettlement
{
public:
    enum class EOutcome
    {
        Strip,
        NoStrip,
        Cancelled,
    };

    // nConnector 0: terminal strips; 1: connectors.
    CStripSettlement(CProject& project, CPU* pNode, std::int32_t nConnector);

    // From the surfaces that hold the node's apparatus, in order, each once.
    EOutcome Settle(std::vector<CESurface*> surfaces);
    // The strip settled on, null unless the outcome was a strip.
    CTerminal* GetStrip() const { return m_pStrip; }
    bool IsStripCreated() const { return m_bCreated; }
    // The node's clamp on the settled strip, found or made and kept for the symbol; its node
    // applies its functional circuit again.
    CClamp* AttachNode() const;

private:
    std::vector<CTerminal*> StripsOf(const CESurface& surface) const;
    std::vector<CTerminal*> StripsWithRoom(const CESurface& surface) const;
    CTerminal* NewStrip(CESurface& surface);
    EOutcome FromNodeSurfaces(const std::vector<CESurface*>& surfaces);
    EOutcome FromBoxSurfaces(const CEBox* pHome);
    EOutcome OnChosenSurface(CESurface& surface);
    EOutcome Take(CTerminal* pStrip);

    CProject& m_project;
    CPU* m_pNode;
    std::int32_t m_nConnector;
    CTerminal* m_pStrip = nullptr;
    bool m_bCreated = false;
};

// Takes a clamp symbol just placed or moved back out: its drawing goes, the lines at its point
// are joined again and its clamps stay on their strips; the sheet is refreshed with the flags
// and the junction dots that wait are drawn.
void CancelClampSymbol(Draxon::IDocument* pDocument, CProject& project, CUGOClamp* pSymbol,
                       CGraphSheet* pSheet, std::uint32_t nRefreshFlags);

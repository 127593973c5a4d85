// The searches for the newest end of a net with room on a surface, and the side-aware room test
// of a terminal clamp.

#include "main/enclosures/esurface.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

namespace {

bool OfNode(const CRealConnectionBase& c, const CPU& node)
{
    const CPU* pNode = c.GetPU();
    return pNode && pNode->GetID() == node.GetID();
}

// An end takes part when it stands on the surface asked for and is not excluded.
bool Counts(const CRealConnectionBase::CCOBase& end, const CESurface* pSurface,
            const CRCContainer::EndTexts& excluded)
{
    if (pSurface) {
        const CESurface* pEndSurface = end.GetSurface();
        if (!pEndSurface || pEndSurface->GetID() != pSurface->GetID())
            return false;
    }
    return excluded.empty() || !excluded.count(end.GetText(true, true));
}

// The newest apparatus-terminal wire of the net with a qualifying end gives a candidate; a pair
// wire of the net not older than it (id not below the candidate's, newest first) with a
// qualifying end wins over it.
template <class E, class Pair, class Qualifies>
const E* NewestEnd(std::list<CRealConnectionAT>& at, std::list<Pair>& pairs, const CPU& node,
                   bool bApparatus, Qualifies qualifies)
{
    const E* pCandidate = nullptr;
    std::uint32_t nCandidate = 0;
    for (auto it = at.rbegin(); it != at.rend(); ++it) {
        const E* pEnd = nullptr;
        if constexpr (std::is_same_v<E, CCOA>)
            pEnd = &it->GetEnd1();
        else
            pEnd = &it->GetEnd2();
        if (OfNode(*it, node) && qualifies(*pEnd)) {
            pCandidate = pEnd;
            nCandidate = it->GetID();
            break;
        }
    }
    for (auto it = pairs.rbegin(); it != pairs.rend() && it->GetID() >= nCandidate; ++it) {
        if (!OfNode(*it, node))
            continue;
        // Apparatus pairs are tried from their second end, terminal pairs from their first.
        const E& first = bApparatus ? it->GetEnd2() : it->GetEnd1();
        const E& second = bApparatus ? it->GetEnd1() : it->GetEnd2();
        if (qualifies(first))
            return &first;
        if (qualifies(second))
            return &second;
    }
    return pCandidate;
}

} // namespace

const CCOA* CRCContainer::FindPUApparatusEndWithRoom(const CPU& node, const CESurface* pSurface,
                                                     int n, const EndTexts& excluded)
{
    return NewestEnd<CCOA>(m_AT, m_AA, node, true, [&](const CCOA& end) {
        return end.GetPart() && Counts(end, pSurface, excluded) &&
               HasFreePlaces(*end.GetPart(), end.GetClampName(), n);
    });
}

const CCOT* CRCContainer::FindPUTerminalEndWithRoom(const CPU& node, const CESurface* pSurface,
                                                    bool bOtherSurface, int n,
                                                    const EndTexts& excluded)
{
    return NewestEnd<CCOT>(m_AT, m_TT, node, false, [&](const CCOT& end) {
        return end.GetClamp() && Counts(end, pSurface, excluded) &&
               HasFreePlacesBySide(*end.GetClamp(), bOtherSurface, n);
    });
}

const CCOT* CRCContainer::FindPUTerminalEndOnExtensibleStrip(const CPU& node,
                                                             const CESurface* pSurface,
                                                             const EndTexts& excluded)
{
    return NewestEnd<CCOT>(m_AT, m_TT, node, false, [&](const CCOT& end) {
        const CTerminal* pStrip = end.GetClamp() ? end.GetClamp()->GetTerminal() : nullptr;
        if (!pStrip || !Counts(end, pSurface, excluded))
            return false;
        return pStrip->CanInsertClamp(false) == 1 ||
               (m_pProject && m_pProject->GetClampContainer().CanExtendStrip(*pStrip));
    });
}

bool CRCContainer::HasFreePlacesBySide(const CClamp& clamp, bool bOtherSurface, int n)
{
    if (n <= 0)
        return true;
    const CTerminal* pStrip = clamp.GetTerminal();
    const std::int32_t nMode = pStrip ? pStrip->GetConnectionMode() : -1;
    if (nMode == 0)
        return HasFreeTerminalPlaces(clamp, bOtherSurface ? 0 : 1, n);
    if (nMode == 1)
        return HasFreeTerminalPlaces(clamp, bOtherSurface ? 1 : 0, n);
    return HasFreePlacesEitherSide(clamp, n);
}

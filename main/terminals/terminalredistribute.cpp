// How a strip spreads the wires of each node over its clamps and their sides, keeps its table
// layouts in line with its clamps, and numbers and names new clamps.

#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {

using GraphTerminal = CTerminal::GraphTerminal;
using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

// Side 1 of a clamp is its input side.
constexpr std::uint8_t kSide1 = 1;
constexpr std::uint8_t kSide0 = 0;

// Decimal digits of a non-negative number, without leading zeros; "0" for zero.
QString TrimZeros(const QString& sDigits)
{
    qsizetype nFirst = 0;
    while (nFirst < sDigits.size() && sDigits[nFirst] == u'0')
        ++nFirst;
    return nFirst == sDigits.size() ? QStringLiteral("0") : sDigits.mid(nFirst);
}

// The digits plus or minus one, done on the text so that any length works.
QString StepDigits(QString sDigits, bool bUp)
{
    for (qsizetype i = sDigits.size() - 1; i >= 0; --i) {
        const QChar c = sDigits[i];
        if (bUp ? c != u'9' : c != u'0') {
            sDigits[i] = QChar(c.unicode() + (bUp ? 1 : -1));
            return TrimZeros(sDigits);
        }
        sDigits[i] = bUp ? u'0' : u'9';
    }
    return bUp ? u'1' + sDigits : TrimZeros(sDigits);
}

bool SameApparatusEnd(const CTerminal::ConnectAT& a, const CTerminal::ConnectAT& b)
{
    return CCOA(a.m_pPart, a.m_strApparatusClamp).Equals(CCOA(b.m_pPart, b.m_strApparatusClamp));
}

template <class Entry>
bool Holds(const std::vector<Entry>& list, const Entry& entry)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const Entry& e) { return e.SameFarEnd(entry); });
}

// Side 1 entries are skipped when side 1 holds their far end already; side 0 entries when
// either side does.
template <class Entry>
void Collect(const Entry& entry, std::vector<Entry>& side1, std::vector<Entry>& side0)
{
    if (entry.m_nSide == kSide1) {
        if (!Holds(side1, entry))
            side1.push_back(entry);
    } else if (!Holds(side1, entry) && !Holds(side0, entry)) {
        side0.push_back(entry);
    }
}

// The strip's clamp's end of a wire moves to the clamp and side; the far end stays.
void Attach(CTerminal::ConnectAT& entry, CClamp* pClamp, std::uint8_t nSide)
{
    entry.m_pConnection->SetEnds(entry.m_pConnection->GetEnd1(), CCOT(pClamp, nSide));
}

void Attach(CTerminal::ConnectTT& entry, CClamp* pClamp, std::uint8_t nSide)
{
    CRealConnectionTT& c = *entry.m_pConnection;
    if (entry.m_bAtEnd1)
        c.SetEnds(CCOT(pClamp, nSide), c.GetEnd2());
    else
        c.SetEnds(c.GetEnd1(), CCOT(pClamp, nSide));
}

// Attaches up to n entries, apparatus wires first, to the side of the clamp.
void AttachUpTo(std::size_t n, std::vector<CTerminal::ConnectAT>& at,
                std::vector<CTerminal::ConnectTT>& tt, CClamp* pClamp, std::uint8_t nSide)
{
    std::size_t nTaken = 0;
    for (; nTaken < n && !at.empty(); ++nTaken) {
        Attach(at.front(), pClamp, nSide);
        at.erase(at.begin());
    }
    for (; nTaken < n && !tt.empty(); ++nTaken) {
        Attach(tt.front(), pClamp, nSide);
        tt.erase(tt.begin());
    }
}

template <class Entry>
void RemoveDuplicates(std::vector<Entry>& list, CRCContainer& rc)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size();) {
            if (list[j].SameFarEnd(list[i])) {
                rc.RemoveWire(*list[j].m_pConnection);
                list.erase(list.begin() + std::ptrdiff_t(j));
            } else {
                ++j;
            }
        }
    }
}

} // namespace

bool CTerminal::ConnectAT::SameFarEnd(const ConnectAT& other) const
{
    return SameApparatusEnd(*this, other);
}

bool CTerminal::ConnectTT::SameFarEnd(const ConnectTT& other) const
{
    return CCOT(m_pFarClamp, m_nFarSide).Equals(CCOT(other.m_pFarClamp, other.m_nFarSide));
}

QString CTerminal::StepTrailingNumber(const QString& sText, bool bUp)
{
    qsizetype nDigits = 0;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    while (nDigits < sText.size() && isDigit(sText[sText.size() - 1 - nDigits]))
        ++nDigits;
    const QString sHead = sText.left(sText.size() - nDigits);
    if (nDigits == 0)
        return bUp ? sHead + u'1' : sHead;
    const QString sNumber = TrimZeros(sText.right(nDigits));
    if (bUp)
        return sHead + StepDigits(sNumber, true);
    if (sNumber == u"0" || sNumber == u"1")
        return sHead;
    return sHead + StepDigits(sNumber, false);
}

QString CTerminal::NextFreeClampName(const CClamp& clamp) const
{
    CProject* pProject = GetProject();
    const auto taken = [&](const QString& sName) {
        return pProject && pProject->GetClampContainer().IsClampNameTaken(GetID(), sName);
    };
    QString sName = StepTrailingNumber(clamp.GetName(), true);
    while (taken(sName))
        sName = StepTrailingNumber(sName, true);
    return sName;
}

bool CTerminal::ChooseConnectionSide(const CClamp* pClamp, bool bFarOnOtherSurface) const
{
    switch (m_nConnectionMode) {
    case 0:
        return !bFarOnOtherSurface;
    case 1:
        return bFarOnOtherSurface;
    default: {
        CProject* pProject = GetProject();
        return pClamp && pProject && pProject->GetClampContainer().GetFreeSide(*pClamp) == 2;
    }
    }
}

void CTerminal::ReCalcClampTerminal()
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    CClampContainer& clamps = pProject->GetClampContainer();
    const auto number = [&](std::uint32_t nID) { return clamps.FindClamp(nID)->GetNumber(); };

    for (const auto& pGraph : m_lstGraph) {
        std::erase_if(pGraph->m_lstClamps, [&](const GraphTerminal::ClampEntry& e) {
            return clamps.FindClamp(e.m_nClampID) == nullptr;
        });
        if (m_nTierCount == 1) {
            std::stable_sort(pGraph->m_lstClamps.begin(), pGraph->m_lstClamps.end(),
                             [&](const auto& a, const auto& b) {
                                 return number(a.m_nClampID) < number(b.m_nClampID);
                             });
        }
    }

    CUGOTerminalContainer& tables = pProject->GetUGOTerminalContainer();
    std::vector<std::size_t> removed;
    for (auto it = m_lstGraph.begin(); it != m_lstGraph.end();) {
        GraphTerminal& graph = **it;
        const std::size_t nBefore = graph.m_lstClamps.size();
        std::erase_if(graph.m_lstClamps, [&](const GraphTerminal::ClampEntry& e) {
            const CClamp* pClamp = clamps.FindClamp(e.m_nClampID);
            return !pClamp || pClamp->GetTerminal() != this;
        });
        if (nBefore != 0 && graph.m_lstClamps.empty()) {
            for (const std::uint32_t nTable : graph.m_lstTables)
                tables.DeleteTable(nTable);
            it = m_lstGraph.erase(it);
            continue;
        }
        removed.push_back(nBefore - graph.m_lstClamps.size());
        ++it;
    }

    std::int32_t nStart = 1;
    for (const auto& pGraph : m_lstGraph) {
        if (pGraph->IsPart()) {
            pGraph->m_nFirst = nStart;
            pGraph->m_nLast = pGraph->m_nLast - std::int32_t(removed.front());
            nStart = pGraph->m_nLast + 1;
        } else {
            pGraph->m_nFirst = 0;
            pGraph->m_nLast = 0;
        }
    }
    if (!m_lstGraph.empty()) {
        m_lstGraph.back()->m_nLast = m_nClampLimit == kUnlimitedClamps
                                         ? std::int32_t(GetClampsSorted(false).size())
                                         : m_nClampLimit;
    }
}

void CTerminal::FillNumberGaps(const CClamp& templateClamp)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    CClampContainer& container = pProject->GetClampContainer();
    const std::vector<CClamp*> clamps = GetClampsSorted(true);
    std::set<QString> names;
    for (const CClamp* pClamp : clamps)
        names.insert(pClamp->GetName());
    std::int32_t nExpected = m_nStartNumber;
    for (const CClamp* pClamp : clamps) {
        const std::int32_t nNumber = pClamp->GetNumber();
        if (nNumber > nExpected) {
            for (std::int32_t n = nExpected; n < nNumber; ++n) {
                CClamp* pNew = container.AddEmptyClamp(this, -1, false);
                if (!pNew)
                    break;
                QString sName = StepTrailingNumber(templateClamp.GetName(), true);
                while (names.count(sName) != 0)
                    sName = StepTrailingNumber(sName, true);
                names.insert(sName);
                pNew->SetNumber(n);
                pNew->SetUserDefined(true);
                pNew->SetName(sName);
            }
            nExpected = nNumber + 1;
        } else if (nNumber == nExpected) {
            ++nExpected;
        }
    }
}

void CTerminal::ResetConnect(const Connects& rConsOld, Connects& rConsNew) const
{
    const std::size_t n = std::size_t(std::max<std::int32_t>(m_nConnections, 1));
    const std::size_t nTotal = rConsOld.Side1Count() + rConsOld.Side0Count();
    const bool bSpread = n != 1 && 2 * n < nTotal;
    // True for side 1.
    const auto chooseMixed = [&](bool bFromSide1) {
        const std::size_t a = rConsNew.Side1Count();
        const std::size_t b = rConsNew.Side0Count();
        if (n == 1)
            return !(a > b);
        if (!bSpread)
            return bFromSide1;
        return bFromSide1 ? !(a > b) : b > a;
    };
    const auto place = [&](const auto& entry, bool bSide1, auto& side1, auto& side0) {
        auto copy = entry;
        copy.m_nSide = bSide1 ? kSide1 : kSide0;
        (bSide1 ? side1 : side0).push_back(copy);
    };

    switch (m_nConnectionMode) {
    case 0:
    case 1: {
        const bool bSame = m_nConnectionMode == 0;
        for (const auto* pList : {&rConsOld.m_lstAT1, &rConsOld.m_lstAT0}) {
            for (const ConnectAT& e : *pList)
                place(e, IsApparatusOnSameSurface(CCOA(e.m_pPart, e.m_strApparatusClamp)) == bSame,
                      rConsNew.m_lstAT1, rConsNew.m_lstAT0);
        }
        for (const auto* pList : {&rConsOld.m_lstTT1, &rConsOld.m_lstTT0}) {
            for (const ConnectTT& e : *pList)
                place(e, IsStripOnSameSurface(CCOT(e.m_pFarClamp, e.m_nFarSide)) == bSame,
                      rConsNew.m_lstTT1, rConsNew.m_lstTT0);
        }
        break;
    }
    case 2:
        for (const auto& [pList, bSide1] :
             {std::pair{&rConsOld.m_lstAT1, true}, std::pair{&rConsOld.m_lstAT0, false}}) {
            for (const ConnectAT& e : *pList)
                place(e, chooseMixed(bSide1), rConsNew.m_lstAT1, rConsNew.m_lstAT0);
        }
        for (const auto& [pList, bSide1] :
             {std::pair{&rConsOld.m_lstTT1, true}, std::pair{&rConsOld.m_lstTT0, false}}) {
            for (const ConnectTT& e : *pList)
                place(e, chooseMixed(bSide1), rConsNew.m_lstTT1, rConsNew.m_lstTT0);
        }
        break;
    default:
        break;
    }
}

void CTerminal::FreeDup(Connects& rConsOld)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    CRCContainer& rc = pProject->GetRCContainer();
    RemoveDuplicates(rConsOld.m_lstAT1, rc);
    RemoveDuplicates(rConsOld.m_lstTT1, rc);
    RemoveDuplicates(rConsOld.m_lstAT0, rc);
    RemoveDuplicates(rConsOld.m_lstTT0, rc);
}

void CTerminal::RedistributeConnections(bool bOnlyWithConnections)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    CRCContainer& rc = pProject->GetRCContainer();
    CClampContainer& container = pProject->GetClampContainer();
    const std::size_t n = std::size_t(std::max<std::int32_t>(m_nConnections, 1));

    // The strip's clamps by node, in number order: one pass over the strip, not one per node.
    std::unordered_map<std::uint32_t, std::vector<CClamp*>> byNode;
    for (CClamp* pClamp : GetClampsSorted(true)) {
        if (pClamp->GetPU())
            byNode[pClamp->GetPU()->GetID()].push_back(pClamp);
    }
    for (CPU* pNode : pProject->GetPUContainer().GetAllPUs()) {
        const auto found = byNode.find(pNode->GetID());
        if (found == byNode.end())
            continue;
        std::vector<CClamp*> clamps = std::move(found->second);
        Connects collected;
        std::erase_if(clamps, [&](CClamp* pClamp) {
            std::vector<CRealConnectionBase*> wires;
            rc.CollectConnectionsAtTerminalClamp(*pClamp, wires);
            if (bOnlyWithConnections && wires.empty())
                return true;
            for (CRealConnectionBase* pWire : wires) {
                if (auto* pAT = dynamic_cast<CRealConnectionAT*>(pWire)) {
                    const CCOA& far = pAT->GetEnd1();
                    Collect(ConnectAT{pAT->GetID(), pAT, pClamp, pAT->GetEnd2().GetSide(),
                                      far.GetPart(), far.GetClampName()},
                            collected.m_lstAT1, collected.m_lstAT0);
                } else if (auto* pTT = dynamic_cast<CRealConnectionTT*>(pWire)) {
                    const bool bAtEnd1 = pTT->GetEnd1().GetClampID() == pClamp->GetID();
                    const CCOT& own = bAtEnd1 ? pTT->GetEnd1() : pTT->GetEnd2();
                    const CCOT& far = bAtEnd1 ? pTT->GetEnd2() : pTT->GetEnd1();
                    Collect(ConnectTT{pTT->GetID(), pTT, pClamp, own.GetSide(), bAtEnd1,
                                      far.GetClamp(), far.GetSide()},
                            collected.m_lstTT1, collected.m_lstTT0);
                }
            }
            return false;
        });

        Connects spread;
        ResetConnect(collected, spread);
        FreeDup(spread);

        const std::size_t nNeeded =
            std::max((spread.Side1Count() + n - 1) / n, (spread.Side0Count() + n - 1) / n);
        while (!clamps.empty() && clamps.size() < nNeeded) {
            CClamp* pNew = container.AddClampToStrip(*clamps.front(), nullptr, -1, false);
            if (!pNew)
                break;
            clamps.push_back(pNew);
        }
        while (!clamps.empty() && spread.Side1Count() + spread.Side0Count() != 0) {
            for (CClamp* pClamp : clamps) {
                AttachUpTo(n, spread.m_lstAT1, spread.m_lstTT1, pClamp, kSide1);
                AttachUpTo(n, spread.m_lstAT0, spread.m_lstTT0, pClamp, kSide0);
            }
        }
    }
    container.RenumberStripClamps(this);
}

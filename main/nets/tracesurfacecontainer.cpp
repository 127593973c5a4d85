#include "main/nets/tracesurfacecontainer.h"

#include "libs/shared/sorting.h"
#include "main/compdb/errordescription.h"
#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/items/container/loadprogress.h"
#include "main/items/partdescription.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/clampdescription.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

constexpr int kWithinPrefixSlot = 22;
constexpr int kBetweenPrefixSlot = 23;
constexpr int kMessageExternalLink = 5;

QString hopText(const CTraceSurface& hop)
{
    const auto name = [](const CESurface* p) {
        return p ? p->GetShortName() : QStringLiteral("?");
    };
    return QStringLiteral("Жгут \"%1\" (%2 - %3)")
        .arg(hop.GetName(), name(hop.GetSurface1()), name(hop.GetSurface2()));
}

// The nets at the clamps of the apparatus placed on the surface, each once, in clamp order.
std::vector<CPU*> nodesOnSurface(const CESurface& surface)
{
    std::vector<CPU*> nodes;
    std::unordered_set<std::uint32_t> seen;
    for (const CApparatus* pApparatus : surface.GetApparatus())
        for (const CPart& part : pApparatus->GetParts()) {
            if (!part.GetDescription())
                continue;
            for (const CClampDescription& clamp : part.GetDescription()->m_Clamps) {
                CPU* pNode = nullptr;
                if (part.FindConnectedPU(clamp.m_strNumber, pNode) && pNode &&
                    seen.insert(pNode->GetID()).second)
                    nodes.push_back(pNode);
            }
        }
    return nodes;
}

} // namespace

bool CTraceSurfaceContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // A count the bytes left cannot hold is damage, not a list to allocate for.
    if (in.fail() || nCount > in.remaining() / CTraceSurface::MinRecordSize(ls.m_nVersion))
        return false;
    const std::size_t nBefore = GetCount();
    const std::uint32_t nBase = GetProgressPos(ls);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        LoadItem(ls);
        if (in.fail()) {
            while (GetCount() > nBefore)
                Erase(std::prev(end()));
            return false;
        }
        StepLoadProgress(ls, nBase, i, nCount);
    }
    RebuildIndex();
    return true;
}

bool CTraceSurfaceContainer::LoadItem(CProjectLoadStruct& ls)
{
    CTraceSurface hop(0, this, 0);
    const bool bRead = hop.Load(ls);
    if (ls.m_stream.fail())
        return false;
    QString sWhy;
    if (!bRead)
        sWhy = QStringLiteral("поверхность не найдена");
    else if (CCommonContainer::Find(hop.GetID()))
        sWhy = QStringLiteral("идентификатор %1 повторяется").arg(hop.GetID());
    else if (Find(hop.GetName(), hop.GetSurface1(), hop.GetSurface2()))
        sWhy = QStringLiteral("такой же жгут между теми же поверхностями уже есть");
    if (!sWhy.isEmpty()) {
        ls.m_messages.append(QStringLiteral("%1 не загружен: %2.").arg(hopText(hop), sWhy));
        return false;
    }
    Register(hop);
    return true;
}

CTraceSurface* CTraceSurfaceContainer::Add(const CTraceSurface& hop)
{
    CTraceSurface* pAdded = CCommonContainer::Add(hop);
    pAdded->SetContainer(this);
    return pAdded;
}

CTraceSurface* CTraceSurfaceContainer::Register(const CTraceSurface& hop)
{
    if (CTraceSurface* pSame = Find(hop.GetName(), hop.GetSurface1(), hop.GetSurface2()))
        return pSame;
    CTraceSurface copy(hop);
    if (copy.GetSheathID() == 0 && GetOwner())
        if (CSheath* pSheath = GetOwner()->GetSheathContainer().CreateDefault())
            copy.SetSheathID(pSheath->GetID());
    if (copy.GetID() == 0)
        copy.SetID(NewID());
    return Add(copy);
}

CTraceSurface* CTraceSurfaceContainer::Find(const QString& sName, const CESurface* pSurface1,
                                            const CESurface* pSurface2)
{
    for (CTraceSurface& hop : *this)
        if (hop.GetName() == sName && (!pSurface1 || hop.Matches(pSurface1, pSurface2)))
            return &hop;
    return nullptr;
}

CTraceSurface* CTraceSurfaceContainer::FindBySurfaces(const CESurface* pSurface1,
                                                      const CESurface* pSurface2)
{
    for (CTraceSurface& hop : *this)
        if (hop.Matches(pSurface1, pSurface2))
            return &hop;
    return nullptr;
}

CTraceSurface* CTraceSurfaceContainer::FindBySheath(std::uint32_t nSheathID)
{
    for (CTraceSurface& hop : *this)
        if (hop.GetSheathID() == nSheathID)
            return &hop;
    return nullptr;
}

QString CTraceSurfaceContainer::GenerateName(bool bBetween)
{
    const CProject* pProject = GetOwner();
    const QString sPrefix = pProject ? pProject->GetSettings().m_values.GetStringValue(
                                           bBetween ? kBetweenPrefixSlot : kWithinPrefixSlot)
                                     : QString();
    QString sStem = sPrefix;
    int nNumber = CSorting::GetNumber(sPrefix, sStem);
    if (nNumber == 0)
        nNumber = 1;
    std::unordered_set<QString> taken;
    for (const CTraceSurface& hop : *this)
        taken.insert(hop.GetName());
    for (; nNumber < std::numeric_limits<int>::max(); ++nNumber) {
        QString sCandidate = sStem + QString::number(nNumber);
        if (!taken.contains(sCandidate))
            return sCandidate;
    }
    return QString();
}

QString CTraceSurfaceContainer::GetNameForSurfaces(const CESurface* pSurface1,
                                                   const CESurface* pSurface2)
{
    QString sPrimary;
    QString sFallback;
    for (const CTraceSurface& hop : *this)
        if (hop.Matches(pSurface1, pSurface2))
            (hop.GetNameFlag() ? sFallback : sPrimary) = hop.GetName();
    if (!sPrimary.isEmpty())
        return sPrimary;
    if (!sFallback.isEmpty())
        return sFallback;
    const bool bBetween = pSurface1 && pSurface2 && pSurface1->GetID() != pSurface2->GetID();
    return GenerateName(bBetween);
}

std::uint32_t CTraceSurfaceContainer::NewID()
{
    return GetOwner() ? GetOwner()->GetNewID(CTraceSurface::kIDKind) : 0;
}

void CTraceSurfaceContainer::RemoveByID(std::uint32_t nID)
{
    const iterator pos = std::find_if(
        begin(), end(), [nID](const CTraceSurface& hop) { return hop.GetID() == nID; });
    if (pos == end())
        return;
    CProject* pProject = GetOwner();
    if (pProject) {
        pProject->GetPUContainer().RemoveTraceSurfaceFromPUs(nID, true);
        if (pos->GetSheathID() != 0)
            pProject->GetSheathContainer().RemoveByID(pos->GetSheathID());
    }
    Erase(pos);
}

int CTraceSurfaceContainer::RemoveIfUnused(std::uint32_t nID, const std::vector<CPU*>* pNodes)
{
    std::vector<CPU*> all;
    if (!pNodes) {
        if (GetOwner())
            all = GetOwner()->GetPUContainer().GetAllPUs();
        pNodes = &all;
    }
    for (const CPU* pNode : *pNodes)
        if (pNode->HoldsTraceSurface(nID))
            return 0;
    if (!CCommonContainer::Find(nID))
        return 0;
    RemoveByID(nID);
    return 1;
}

int CTraceSurfaceContainer::Rebuild(CErrorDescription* pErrors, CPU* pNode,
                                    CRCContainer* pConnections)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return 0;
    CRCContainer& connections = pConnections ? *pConnections : pProject->GetRCContainer();
    const std::vector<CPU*> nodes =
        pNode ? std::vector<CPU*>{pNode} : pProject->GetPUContainer().GetAllPUs();

    // Nets only let go of their ids during the walk; the hops themselves go after it, so that
    // the walk never reads a hop that was just destroyed.
    std::vector<std::uint32_t> dropped;
    for (const CTraceSurface& hop : *this)
        for (CPU* pHolder : nodes) {
            if (!pHolder->HoldsTraceSurface(hop.GetID()))
                continue;
            std::vector<CRealConnectionBase*> wires;
            CESurface* pSurface2 = hop.GetSurface2() ? hop.GetSurface2() : hop.GetSurface1();
            if (connections.CollectPUConnectionsBetweenSurfaces(hop.GetSurface1(), pSurface2,
                                                                pHolder, wires) == 0) {
                pHolder->RemoveTraceSurfaceID(hop.GetID(), true);
                dropped.push_back(hop.GetID());
            }
        }
    std::sort(dropped.begin(), dropped.end());
    dropped.erase(std::unique(dropped.begin(), dropped.end()), dropped.end());
    for (std::uint32_t nID : dropped)
        RemoveIfUnused(nID);

    std::vector<CRealConnectionBase*> wires;
    if (pNode) {
        connections.CollectPUConnections(*pNode, wires);
    } else {
        for (CRealConnectionAA& c : connections.GetAA())
            wires.push_back(&c);
        for (CRealConnectionAT& c : connections.GetAT())
            wires.push_back(&c);
        for (CRealConnectionTT& c : connections.GetTT())
            wires.push_back(&c);
    }
    for (CRealConnectionBase* pWire : wires) {
        CPU* pWireNode = pWire->GetPU();
        CESurface* pFrom = pWire->GetFromSurface();
        CESurface* pTo = pWire->GetToSurface();
        if (!pWireNode || !pFrom || !pTo || pWireNode->FindTraceSurfaceOf(pFrom, pTo))
            continue;
        const CTraceSurface* pSame = FindBySurfaces(pFrom, pTo);
        const QString sName =
            pSame ? pSame->GetName() : GenerateName(pFrom->GetID() != pTo->GetID());
        pWireNode->GetOrAddTraceSurface(pFrom, pTo, sName);
        if (!pFrom->GetBox() || !pTo->GetBox() ||
            pFrom->GetBox()->GetID() == pTo->GetBox()->GetID())
            continue;
        for (CESurface* pSurface : {pFrom, pTo}) {
            if (pSurface->m_bExternalLink)
                continue;
            if (pErrors)
                pErrors->AddError(kMessageExternalLink,
                                  {pWireNode->GetMarkingString(), pSurface->GetShortName(),
                                   pSurface->GetBox()->m_sName});
            pSurface->m_bExternalLink = true;
        }
    }
    return 0;
}

void CTraceSurfaceContainer::CreateSurfaceHops()
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    for (CEBox& box : pProject->GetEComponents().GetBoxes())
        for (CESurface& surface : box.GetSurfaceList()) {
            const std::vector<CPU*> nodes = nodesOnSurface(surface);
            if (nodes.empty())
                continue;
            const CTraceSurface* pHop = Register(
                CTraceSurface(0, this, &surface, &surface, GenerateName(false), 0, true, 0, 0, 0));
            for (CPU* pNode : nodes)
                pNode->TraceSurfaces().push_back(pHop->GetID());
        }
}

void CTraceSurfaceContainer::DeleteSurfaceHops(std::uint32_t nSurfaceID)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    if (const CESurface* pSurface = pProject->GetEComponents().GetSurfaceByID(nSurfaceID))
        pProject->GetPUContainer().RemoveTraceSurfacesOfSurface(*pSurface);
    // Hops within the surface would keep a pointer to it once it is gone.
    std::vector<std::uint32_t> left;
    for (const CTraceSurface& hop : *this)
        if ((hop.GetSurface1() && hop.GetSurface1()->GetID() == nSurfaceID) ||
            (hop.GetSurface2() && hop.GetSurface2()->GetID() == nSurfaceID))
            left.push_back(hop.GetID());
    for (std::uint32_t nID : left)
        RemoveByID(nID);
}

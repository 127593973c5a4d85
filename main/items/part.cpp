#include "main/items/part.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/items/partdescription.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pluginconnection.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

// Stream version from which part references are GUIDs.
constexpr std::uint32_t kGuidVersion = 203;

// Calls fn(symbol, symbol clamp number) for every binding of the clamp by a schematic symbol of
// the apparatus, in symbol order, until fn answers true.
template <class Fn>
void ForEachBinding(const CApparatus& apparatus, const QUuid& clamp, Fn fn)
{
    for (CUGOE3* pSymbol : apparatus.GetSchematicUGOs())
        if (const CUGOInAppDescription* pImage = pSymbol->GetImage())
            for (const auto& ref : pImage->m_ClampReferences)
                if (ref.guid == clamp && fn(pSymbol, ref.nNumber))
                    return;
}

// The first clamp reference of the symbol's image with the clamp name (and, with a part, whose
// clamp that part has).
const CUGOInAppDescription::SClampReference*
FindReference(const CUGOE3& symbol, const QString& sClamp, const CPart* pOther)
{
    const CUGOInAppDescription* pImage = symbol.GetImage();
    if (!pImage)
        return nullptr;
    const CPartDescription* pOtherPart = pOther ? pOther->GetDescription() : nullptr;
    const auto otherHas = [pOtherPart](const QUuid& clamp) {
        return pOtherPart && std::any_of(pOtherPart->m_Clamps.begin(), pOtherPart->m_Clamps.end(),
                                         [&clamp](const CClampDescription& description) {
                                             return description.GetGUID() == clamp;
                                         });
    };
    for (const auto& ref : pImage->m_ClampReferences)
        if (ref.strName == sClamp && (!pOther || otherHas(ref.guid)))
            return &ref;
    return nullptr;
}

bool HasPointNumbered(const CUGOBase& symbol, std::int32_t nNumber)
{
    const auto& points = symbol.GetClampPoints();
    return std::any_of(points.begin(), points.end(), [nNumber](const CDPointID& point) {
        return point.id == std::uint32_t(nNumber);
    });
}

// The node of the line's wire 1; with bAnyWire, else the node of its first wire.
CPU* LineNode(const CLineBase& line, bool bAnyWire)
{
    if (const CLWire* pWire = line.FindWire(1))
        return pWire->m_pPU;
    if (bAnyWire && !line.GetWires().empty())
        return line.GetWires().front()->m_pPU;
    return nullptr;
}

} // namespace

CPart::CPart(CApparatus* pApparatus, const CPartDescription* pDescription)
    : m_pApparatus(pApparatus), m_pDescription(pDescription)
{
}

CESurface* CPart::FindProjectRecord() const
{
    // An attached apparatus stands where the apparatus it is attached to stands.
    return m_pApparatus ? m_pApparatus->GetRootApparatus()->GetSurface() : nullptr;
}

QUuid CPart::GetGUID() const
{
    return m_pDescription ? m_pDescription->GetGUID() : QUuid();
}

bool CPart::IsSame(const CPart& other) const
{
    if (GetGUID() != other.GetGUID())
        return false;
    if (!m_pApparatus || !other.m_pApparatus)
        return m_pApparatus == other.m_pApparatus;
    return m_pApparatus->GetKind() == other.m_pApparatus->GetKind() &&
           m_pApparatus->GetID() == other.m_pApparatus->GetID();
}

QUuid CPart::GetGUIDByName(const QString& sClamp) const
{
    return m_pDescription ? m_pDescription->GetClampGUID(sClamp) : QUuid();
}

int CPart::GetValueByName(const QString& sClamp) const
{
    const CClampDescription* pClamp = m_pDescription ? m_pDescription->FindClamp(sClamp) : nullptr;
    return pClamp ? pClamp->m_nMaxConnections : 0;
}

float CPart::GetClampMaxSection(const QString& sClamp) const
{
    const CClampDescription* pClamp = m_pDescription ? m_pDescription->FindClamp(sClamp) : nullptr;
    return pClamp ? pClamp->m_fMaxSection : 0.0f;
}

QString CPart::GetClampWiringText(const QString& sClamp) const
{
    const CClampDescription* pClamp = m_pDescription ? m_pDescription->FindClamp(sClamp) : nullptr;
    return pClamp ? CClampDescription::GetWiringText(pClamp->m_nWiring) : QString();
}

QString CPart::GetClampLugText(const QString& sClamp) const
{
    const CClampDescription* pClamp = m_pDescription ? m_pDescription->FindClamp(sClamp) : nullptr;
    return pClamp ? CClampDescription::GetLugText(pClamp->m_nLug) : QString();
}

bool CPart::CanAddConnection(const QString& sClamp, int& nCount, CRCContainer& connections) const
{
    std::vector<CRealConnectionBase*> wires;
    nCount = connections.CollectConnectionsAtApparatusClamp(*this, sClamp, wires);
    return nCount < GetValueByName(sClamp);
}

bool CPart::CanAddConnection(const QString& sClamp, int& nCount) const
{
    CAppContainer* pContainer = m_pApparatus ? m_pApparatus->GetContainer() : nullptr;
    CProject* pProject = pContainer ? pContainer->GetOwner() : nullptr;
    nCount = 0;
    return pProject && CanAddConnection(sClamp, nCount, pProject->GetRCContainer());
}

CUGOE3* CPart::FindE3UGO(const QUuid& clamp, std::int32_t* pnNumber) const
{
    CUGOE3* pFound = nullptr;
    if (m_pApparatus)
        ForEachBinding(*m_pApparatus, clamp, [&](CUGOE3* pSymbol, std::int32_t nNumber) {
            pFound = pSymbol;
            if (pnNumber)
                *pnNumber = nNumber;
            return true;
        });
    return pFound;
}

int CPart::GetE3UGOsOfClamp(const QUuid& clamp, std::vector<CUGOE3*>& list,
                            std::int32_t* pnNumber) const
{
    list.clear();
    if (m_pApparatus)
        ForEachBinding(*m_pApparatus, clamp, [&](CUGOE3* pSymbol, std::int32_t nNumber) {
            list.push_back(pSymbol);
            if (pnNumber)
                *pnNumber = nNumber;
            return false;
        });
    return int(list.size());
}

QString CPart::GetClampUGOBCOText(const QString& sClamp) const
{
    const QUuid clamp = GetGUIDByName(sClamp);
    const CUGOE3* pSymbol = clamp.isNull() ? nullptr : FindE3UGO(clamp);
    return pSymbol ? pSymbol->GetDesignation().GetIndexedText() : QString();
}

bool CPart::IsClampOnPU(const QString& sClamp, const CPU& node,
                        const std::vector<CUGOE3*>& symbols) const
{
    for (const CUGOE3* pSymbol : symbols) {
        const auto* pRef = FindReference(*pSymbol, sClamp, nullptr);
        CProject* pProject = pSymbol->GetProject();
        if (!pRef || !pProject)
            continue;
        for (const CDPointID& point : pSymbol->GetClampPoints()) {
            if (point.id != std::uint32_t(pRef->nNumber))
                continue;
            const CConPoint* pPoint =
                pProject->GetPContainer().FindConPointOfObject(pSymbol, pRef->nNumber);
            if (!pPoint)
                continue;
            for (const CLineBase* pLine : pPoint->GetLines()) {
                const CPU* pNode = LineNode(*pLine, false);
                if (pNode && pNode->GetID() == node.GetID())
                    return true;
            }
        }
    }
    return false;
}

bool CPart::FindConnectedPU(const QString& sClamp, CPU*& pNode, const CPart* pOther) const
{
    pNode = nullptr;
    if (!m_pApparatus)
        return false;
    const CPart& owner = pOther ? *pOther : *this;
    for (CUGOE3* pSymbol : m_pApparatus->GetSchematicUGOs()) {
        const auto* pRef = FindReference(*pSymbol, sClamp, pOther);
        CProject* pProject = pSymbol->GetProject();
        if (!pRef || !pProject)
            continue;
        if (!HasPointNumbered(*pSymbol, pRef->nNumber))
            return false;
        CPContainer& points = pProject->GetPContainer();
        CConPoint* pPoint = points.FindConPointOfObject(pSymbol, pRef->nNumber);
        if (!pPoint)
            pPoint = points.FindConPointOfSymbolClamp(pSymbol, pRef->nNumber);
        if (!pPoint)
            return false;
        const CUGOOnSheet* pShown = pSymbol;
        if (pOther) {
            if (const CPlugInConnection* pPlugIn = pPoint->GetPlugInConnection()) {
                const auto& refs = pPlugIn->GetClampRefs();
                const auto it = std::find_if(refs.begin(), refs.end(), [&](const auto& plugged) {
                    return plugged.pSymbol && plugged.pSymbol->GetID() == pSymbol->GetID() &&
                           plugged.nClamp == pRef->nNumber;
                });
                if (it == refs.end())
                    continue;
                pShown = dynamic_cast<const CUGOOnSheet*>(it->pSymbol);
            }
            const CApparatus* pApparatus = pShown ? pShown->GetApparatus() : nullptr;
            if (!pApparatus ||
                std::none_of(pApparatus->GetParts().begin(), pApparatus->GetParts().end(),
                             [pOther](const CPart& part) { return part.IsSame(*pOther); }))
                continue;
        }
        const CUGOInAppDescription* pImage = pSymbol->GetImage();
        if (pImage && pImage->IsSharedClamp(pRef->nNumber)) {
            const CApparatus* pOwner = owner.GetApparatus();
            pNode = pPoint->FindClampPU(pOwner ? pOwner->GetID() : 0, owner.GetGUID(), sClamp);
            return pNode != nullptr;
        }
        if (pPoint->GetLines().empty())
            continue;
        pNode = LineNode(*pPoint->GetLines().front(), true);
        return true;
    }
    return false;
}

void CPart::SaveReference(omemstream& out) const
{
    WriteValue(out, GetGUID());
}

bool CPart::SkipStoredReference(CProjectLoadStruct& ls)
{
    if (ls.m_nVersion >= kGuidVersion) {
        QUuid guid;
        ReadValue(ls.m_stream, guid);
        return true;
    }
    std::int32_t nNumber = 0;
    ReadValue(ls.m_stream, nNumber);
    try {
        // Only translated, as the record always was; no mapping is made for it.
        CUGODBSave::Instance().GetGUIDByID(QStringLiteral("PARTS"), nNumber, 0);
    } catch (const CVXError&) {
    }
    return true;
}

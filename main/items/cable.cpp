#include "main/items/cable.h"

#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/items/cablecontainer.h"
#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "platform/draxon/iapplication.h"

#include <algorithm>

CCable::CCable(std::uint32_t nID, CCableDescription* pDescription, CCableContainer* pContainer)
    : CCommonBundleItem(nID, pDescription, pContainer)
{
    if (pDescription && pContainer && HasSeveralCores())
        m_strNumber = pContainer->NewNumber();
}

CCable::CCable(const CCable& other) : CCommonBundleItem(other), m_strNumber(other.m_strNumber)
{
    m_dLength = other.m_dLength;
}

void CCable::RemoveWire(std::int32_t nCoreID)
{
    const auto it = std::find(m_usedCores.begin(), m_usedCores.end(), nCoreID);
    if (it != m_usedCores.end())
        m_usedCores.erase(it);
}

bool CCable::IsCoreUsed(std::int32_t nCoreID) const
{
    return std::find(m_usedCores.begin(), m_usedCores.end(), nCoreID) != m_usedCores.end();
}

std::vector<const CCableCore*> CCable::GetFreeCores() const
{
    std::vector<const CCableCore*> cores;
    if (const CCableDescription* pDescription = GetDescription())
        for (const CCableCore* pCore : pDescription->GetCoreList())
            if (!IsCoreUsed(pCore->m_nID))
                cores.push_back(pCore);
    return cores;
}

std::int32_t CCable::GetFreeCoreCount() const
{
    const std::int32_t nCores =
        GetDescription() ? std::int32_t(GetDescription()->GetCoreCount()) : 0;
    return nCores - std::int32_t(m_usedCores.size());
}

bool CCable::HasSeveralCores() const
{
    return GetDescription() && GetDescription()->GetCoreCount() > 1;
}

bool CCable::HasWireOnOneSurface() const
{
    CProject* pProject = GetContainer() ? GetContainer()->GetOwner() : nullptr;
    if (!pProject)
        return false;
    const auto onOneSurface = [this](const CRealConnectionBase& wire) {
        if (wire.GetCableID() != std::int32_t(GetID()))
            return false;
        const CESurface* pFirst = wire.GetEnd1Surface();
        const CESurface* pSecond = wire.GetEnd2Surface();
        return pFirst && pSecond && pFirst->GetID() == pSecond->GetID();
    };
    CRCContainer& wires = pProject->GetRCContainer();
    return std::any_of(wires.GetAA().begin(), wires.GetAA().end(), onOneSurface) ||
           std::any_of(wires.GetAT().begin(), wires.GetAT().end(), onOneSurface) ||
           std::any_of(wires.GetTT().begin(), wires.GetTT().end(), onOneSurface);
}

void CCable::SetNumber(const QString& strNumber)
{
    if (strNumber == m_strNumber)
        return;
    m_strNumber = strNumber;
    if (CCableContainer* pStore = GetItemContainer())
        pStore->NumberChanged();
    RedrawLines();
}

void CCable::RedrawLines() const
{
    CProject* pProject = GetContainer() ? GetContainer()->GetOwner() : nullptr;
    if (!pProject)
        return;
    for (const auto& pLine : pProject->GetLContainer().GetItems()) {
        auto* pSimple = dynamic_cast<CSimpleLine*>(pLine.get());
        if (!pSimple || pSimple->GetCableID() != GetID())
            continue;
        // The sheet's own document, else the host's active one.
        const CGraphSheet* pSheet = pSimple->GetSheet();
        Draxon::IDocument* pDocument = pSheet ? pSheet->GetDocument2D() : nullptr;
        if (!pDocument)
            if (Draxon::IApplication* pApp = CDA::GetDraxonApplication())
                pDocument = pApp->ActiveDocument();
        if (pDocument)
            pSimple->Redraw(pDocument);
    }
}

void CCable::LoadRecord(CProjectLoadStruct& ls, QUuid& descriptionGUID)
{
    CCommonBundleItem::LoadRecord(ls, descriptionGUID);
    imemstream& in = ls.m_stream;
    ReadValue(in, m_dLength);
    if (ls.m_nVersion < 281)
        return;
    std::uint32_t nCores = 0;
    ReadValue(in, nCores);
    if (in.fail() || nCores > in.remaining() / 4) {
        in.seekg(in.size() + 1);
        return;
    }
    m_usedCores.resize(nCores);
    for (std::int32_t& nCore : m_usedCores)
        ReadValue(in, nCore);
    ReadString(in, m_strNumber);
}

void CCable::Save(omemstream& out) const
{
    CCommonBundleItem::Save(out);
    WriteValue(out, m_dLength);
    WriteValue(out, std::uint32_t(m_usedCores.size()));
    for (const std::int32_t nCore : m_usedCores)
        WriteValue(out, nCore);
    WriteString(out, m_strNumber);
}

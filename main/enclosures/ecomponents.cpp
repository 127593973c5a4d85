#include "main/enclosures/ecomponents.h"

#include "main/enclosures/erepair.h"
#include "main/enclosures/uniquename.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <algorithm>

namespace {

std::uint64_t ApparatusKey(const CApparatus& apparatus)
{
    return (std::uint64_t(apparatus.GetKind()) << 32) | apparatus.GetID();
}

} // namespace

CEComponents::CEComponents() = default;

CEComponents::~CEComponents()
{
    // The surfaces leave the index on their way out, so they go while it is there.
    m_boxes.clear();
}

CEBox* CEComponents::AddBox(const QString& sName, const QString& sPLMDesignation,
                            const QString& sDesignation, const QString& sSpecName,
                            const QString& sFormat)
{
    const std::uint32_t nID = m_pProject ? m_pProject->GetNewID(CEBox::kIDKind) : 0;
    CEBox& box = m_boxes.emplace_back(this);
    box.SetID(nID);
    box.m_sName = sName;
    box.m_sPLMDesignation = sPLMDesignation;
    box.m_sDesignation = sDesignation;
    box.m_sSpecName = sSpecName;
    box.m_sFormat = sFormat;
    return &box;
}

void CEComponents::RemoveBox(CEBox* pBox)
{
    const auto pos =
        std::ranges::find_if(m_boxes, [pBox](const CEBox& box) { return &box == pBox; });
    if (pos == m_boxes.end())
        return;
    while (!pBox->GetSurfaceList().empty())
        pBox->RemoveSurface(&pBox->GetSurfaceList().front());
    pBox->DeleteProductItem();
    m_boxes.erase(pos);
}

QString CEComponents::GetUniqueBoxName(const QString& sBase) const
{
    return UniqueName(sBase, [this](const QString& sName) { return GetBoxByName(sName); });
}

CEBox* CEComponents::GetBoxByName(const QString& sName) const
{
    for (const CEBox& box : m_boxes)
        if (box.m_sName == sName)
            return const_cast<CEBox*>(&box);
    return nullptr;
}

CEBox* CEComponents::GetBoxByID(std::uint32_t nID) const
{
    for (const CEBox& box : m_boxes)
        if (box.GetID() == nID)
            return const_cast<CEBox*>(&box);
    return nullptr;
}

CESurface* CEComponents::GetSurfaceByID(std::uint32_t nID) const
{
    const auto entry = m_surfacesByID.find(nID);
    return entry == m_surfacesByID.end() ? nullptr : entry->second.front();
}

CESurface* CEComponents::GetSurfaceByNames(const QString& sBox, const QString& sSurface) const
{
    for (const CEBox& box : m_boxes)
        if (box.m_sName == sBox)
            if (CESurface* pSurface = box.GetSurfaceByName(sSurface))
                return pSurface;
    return nullptr;
}

std::size_t CEComponents::GetAllSurfaces(std::vector<CESurface*>& surfaces) const
{
    std::size_t nAppended = 0;
    for (const CEBox& box : m_boxes)
        nAppended += box.GetSurfaces(surfaces);
    return nAppended;
}

CESurface* CEComponents::FindApparatusSurface(const CApparatus* pApparatus) const
{
    if (!pApparatus)
        return nullptr;
    // Most apparatus are top-level; finding the root of a chain costs allocations.
    const CApparatus* pRoot =
        pApparatus->GetAttachment() ? pApparatus->GetRootApparatus() : pApparatus;
    const auto entry = m_apparatusSurfaces.find(ApparatusKey(*pRoot));
    return entry == m_apparatusSurfaces.end() ? nullptr : entry->second.front();
}

CESurface* CEComponents::FindTerminalSurface(const CTerminal* pTerminal) const
{
    if (!pTerminal)
        return nullptr;
    for (const CEBox& box : m_boxes)
        for (const CESurface& surface : box.GetSurfaceList())
            if (surface.HasTerminal(pTerminal))
                return const_cast<CESurface*>(&surface);
    return nullptr;
}

bool CEComponents::RemoveApparatusEverywhere(const CApparatus* pApparatus)
{
    if (!pApparatus)
        return false;
    const auto entry = m_apparatusSurfaces.find(ApparatusKey(*pApparatus));
    if (entry == m_apparatusSurfaces.end())
        return false;
    entry->second.front()->DropApparatusEntry(const_cast<CApparatus&>(*pApparatus));
    return true;
}

void CEComponents::InsertInWalkOrder(std::vector<CESurface*>& surfaces, CESurface* pSurface) const
{
    // Two surfaces under one key are rare; only then is the model walked for their order.
    const auto pos = std::ranges::find_if(
        surfaces, [&](const CESurface* pOther) { return ComesBefore(pSurface, pOther); });
    surfaces.insert(pos, pSurface);
}

void CEComponents::IndexSurfaceID(CESurface& surface)
{
    InsertInWalkOrder(m_surfacesByID[surface.GetID()], &surface);
}

void CEComponents::UnindexSurfaceID(const CESurface& surface)
{
    const auto entry = m_surfacesByID.find(surface.GetID());
    if (entry == m_surfacesByID.end())
        return;
    std::erase(entry->second, &surface);
    if (entry->second.empty())
        m_surfacesByID.erase(entry);
}

void CEComponents::IndexApparatus(CApparatus& apparatus, CESurface* pSurface)
{
    std::vector<CESurface*>& surfaces = m_apparatusSurfaces[ApparatusKey(apparatus)];
    InsertInWalkOrder(surfaces, pSurface);
    // The apparatus keeps its surface at hand for the ends of its wires.
    apparatus.SetSurface(surfaces.front());
}

void CEComponents::UnindexApparatus(CApparatus& apparatus, CESurface* pSurface)
{
    const auto entry = m_apparatusSurfaces.find(ApparatusKey(apparatus));
    if (entry == m_apparatusSurfaces.end())
        return;
    std::erase(entry->second, pSurface);
    if (entry->second.empty())
        m_apparatusSurfaces.erase(entry);
    apparatus.SetSurface(FindApparatusSurface(&apparatus));
}

bool CEComponents::IsApparatusListedOn(const CApparatus& apparatus, const CESurface* pSurface) const
{
    const auto entry = m_apparatusSurfaces.find(ApparatusKey(apparatus));
    return entry != m_apparatusSurfaces.end() &&
           std::ranges::find(entry->second, pSurface) != entry->second.end();
}

void CEComponents::UnindexSurface(const CESurface& surface)
{
    UnindexSurfaceID(surface);
    for (CApparatus* pApparatus : surface.GetApparatus())
        UnindexApparatus(*pApparatus, const_cast<CESurface*>(&surface));
}

void CEComponents::RebuildApparatusIndex()
{
    m_apparatusSurfaces.clear();
    for (CEBox& box : m_boxes)
        for (CESurface& surface : box.GetSurfaceList())
            for (CApparatus* pApparatus : surface.GetApparatus())
                m_apparatusSurfaces[ApparatusKey(*pApparatus)].push_back(&surface);
}

bool CEComponents::ComesBefore(const CESurface* a, const CESurface* b) const
{
    for (const CEBox& box : m_boxes)
        for (const CESurface& surface : box.GetSurfaceList()) {
            if (&surface == a)
                return true;
            if (&surface == b)
                return false;
        }
    return false;
}

bool CEComponents::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nCount);
    const std::size_t nBefore = m_boxes.size();
    for (std::uint32_t i = 0; i < nCount; ++i) {
        if (ls.m_stream.fail() || !m_boxes.emplace_back(this).Load(ls)) {
            // Nothing half-read stays in the model.
            EraseBoxesFrom(std::next(m_boxes.begin(), std::ptrdiff_t(nBefore)));
            return false;
        }
    }
    return !ls.m_stream.fail();
}

void CEComponents::EraseBoxesFrom(std::list<CEBox>::iterator pos)
{
    m_boxes.erase(pos, m_boxes.end());
}

void CEComponents::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_boxes.size()));
    for (const CEBox& box : m_boxes)
        box.Save(out);
}

int CEComponents::DeleteEmptyTerminals(CTerminal* pKeep)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return 0;
    pProject->TerminalsToDelete().clear();
    CTerminalContainer& strips = pProject->GetTerminalContainer();
    int nSurfaces = 0;
    for (CEBox& box : m_boxes) {
        std::vector<CESurface*> surfaces;
        box.GetSurfaces(surfaces);
        for (const CESurface* pSurface : surfaces) {
            std::vector<CTerminal*> empty = strips.GetEmptyAutoTerminalsOnSurface(pSurface);
            if (empty.empty())
                continue;
            strips.KeepReferencedTerminals(empty, pKeep);
            if (!empty.empty() && strips.DeleteTerminals(empty))
                ++nSurfaces;
        }
    }
    return nSurfaces;
}

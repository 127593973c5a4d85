#include "main/enclosures/ebox.h"

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/enclosurestream.h"
#include "main/enclosures/productitem.h"
#include "main/enclosures/uniquename.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <algorithm>

CEBox::CEBox(CEComponents* pOwner) : m_pOwner(pOwner) {}

CEBox::~CEBox()
{
    if (m_pOwner)
        for (const CESurface& surface : m_surfaces)
            m_pOwner->UnindexSurface(surface);
}

CProject* CEBox::GetProject() const
{
    return m_pOwner ? m_pOwner->GetOwner() : nullptr;
}

CESurface* CEBox::AddSurface(const QString& sName, const QString& sPLMDesignation,
                             const QString& sDesignation, const QString& sSpecName,
                             const QString& sFormat)
{
    CProject* pProject = GetProject();
    const std::uint32_t nID = pProject ? pProject->GetNewID(CESurface::kIDKind) : 0;
    CESurface& surface = m_surfaces.emplace_back(this);
    surface.SetID(nID);
    surface.m_sName = sName;
    surface.m_sPLMDesignation = sPLMDesignation;
    surface.m_sDesignation = sDesignation;
    surface.m_sSpecName = sSpecName;
    surface.m_sFormat = sFormat;
    return &surface;
}

void CEBox::RemoveSurface(CESurface* pSurface)
{
    const auto pos = std::ranges::find_if(
        m_surfaces, [pSurface](const CESurface& surface) { return &surface == pSurface; });
    if (pos == m_surfaces.end())
        return;
    CProject* pProject = GetProject();
    const std::vector<CTerminal*> terminals = pSurface->GetTerminals();
    const bool bHadContent = !terminals.empty() || !pSurface->GetApparatus().empty();
    if (pProject)
        for (CTerminal* pTerminal : terminals)
            pProject->GetTerminalContainer().DeleteTerminal(pTerminal->GetID());
    // A copy: unbinding shortens the list.
    const std::vector<CApparatus*> apparatus = pSurface->GetApparatus();
    for (CApparatus* pApparatus : apparatus)
        pSurface->RemoveApparatus(pApparatus);
    pSurface->DeleteProductItem();
    if (pProject)
        pProject->GetTraceSurfaceContainer().DeleteSurfaceHops(pSurface->GetID());
    for (int nSlot = 0; nSlot < int(CESurface::kSlotCount); ++nSlot)
        if (pSurface->GetView(nSlot))
            pSurface->RemoveView(HostDocumentOfViews(), nSlot, true);
    const bool bHadLink = pSurface->m_bExternalLink;
    if (m_pOwner)
        m_pOwner->UnindexSurface(*pSurface);
    m_surfaces.erase(pos);
    if (bHadLink && !m_surfaces.empty() &&
        std::ranges::none_of(m_surfaces, [](const CESurface& s) { return s.m_bExternalLink; }))
        m_surfaces.front().m_bExternalLink = true;
    // Every net is formed again at the next refresh: wires and strips left with the surface.
    if (bHadContent && pProject)
        pProject->GetPUContainer().SetRefreshFlagOfAll(true);
}

QString CEBox::GetUniqueSurfaceName(const QString& sBase) const
{
    return UniqueName(sBase, [this](const QString& sName) { return GetSurfaceByName(sName); });
}

CESurface* CEBox::GetSurfaceByName(const QString& sName) const
{
    for (const CESurface& surface : m_surfaces)
        if (surface.m_sName == sName)
            return const_cast<CESurface*>(&surface);
    return nullptr;
}

CESurface* CEBox::GetSurfaceByID(std::uint32_t nID) const
{
    for (const CESurface& surface : m_surfaces)
        if (surface.GetID() == nID)
            return const_cast<CESurface*>(&surface);
    return nullptr;
}

std::size_t CEBox::GetSurfaces(std::vector<CESurface*>& surfaces) const
{
    for (const CESurface& surface : m_surfaces)
        surfaces.push_back(const_cast<CESurface*>(&surface));
    return m_surfaces.size();
}

std::vector<CESurface*> CEBox::GetTerminalSurfaces() const
{
    std::vector<CESurface*> surfaces;
    for (const CESurface& surface : m_surfaces)
        if (surface.m_bTerminals)
            surfaces.push_back(const_cast<CESurface*>(&surface));
    return surfaces;
}

std::vector<CESurface*> CEBox::GetLinkSurfaces() const
{
    std::vector<CESurface*> surfaces;
    for (const CESurface& surface : m_surfaces)
        if (surface.m_bExternalLink)
            surfaces.push_back(const_cast<CESurface*>(&surface));
    return surfaces;
}

bool CEBox::HasLayoutImages() const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return false;
    const CUGOE7Container& views = pProject->GetUGOE7Container();
    return std::ranges::any_of(m_surfaces, [&](const CESurface& surface) {
        return std::ranges::any_of(surface.GetApparatus(),
                                   [&](const CApparatus* p) { return views.HasViewOf(*p); }) ||
               (!surface.GetTerminals().empty() && views.HasTerminalViews());
    });
}

void CEBox::DeleteProductItem()
{
    if (CProject* pProject = GetProject())
        EraseProductItem(*pProject, m_nProductItemID);
}

void CEBox::CheckProductItem()
{
    if (CProject* pProject = GetProject())
        RestoreProductItem(*pProject, m_catalogueRecord, m_nProductItemID, true);
}

void CEBox::CreateProductItem()
{
    if (CProject* pProject = GetProject())
        m_nProductItemID = MakeProductItem(*pProject, m_catalogueRecord, true);
}

void CEBox::DropMissingProductItem()
{
    CProject* pProject = GetProject();
    if (pProject && !HasProductItem(*pProject, m_nProductItemID))
        m_nProductItemID = 0;
}

bool CEBox::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    ReadString(in, m_sName);
    ReadString(in, m_sDesignation);
    ReadString(in, m_sSpecName);
    ReadString(in, m_sFormat);
    ReadString(in, m_sNotes);
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        if (in.fail())
            return false;
        CESurface& surface = m_surfaces.emplace_back(this);
        if (!surface.Load(ls))
            return false;
        if (m_pOwner)
            m_pOwner->IndexSurfaceID(surface);
    }
    if (v >= 110)
        ReadValue(in, m_nID);
    else if (CProject* pProject = GetProject())
        m_nID = pProject->GetNewID(kIDKind);
    ReadCatalogue(ls, m_catalogueRecord, m_sCatalogueText);
    if (v >= 164)
        ReadValue(in, m_nProductItemID);
    if (v >= 291)
        ReadString(in, m_sPLMDesignation);
    else
        m_sPLMDesignation = m_sName;
    if (v >= 294)
        ReadValue(in, m_nProductKind);
    return !in.fail();
}

void CEBox::Save(omemstream& out) const
{
    WriteString(out, m_sName);
    WriteString(out, m_sDesignation);
    WriteString(out, m_sSpecName);
    WriteString(out, m_sFormat);
    WriteString(out, m_sNotes);
    WriteValue(out, std::uint32_t(m_surfaces.size()));
    for (const CESurface& surface : m_surfaces)
        surface.Save(out);
    WriteValue(out, m_nID);
    WriteValue(out, m_catalogueRecord);
    WriteString(out, m_sCatalogueText);
    WriteValue(out, m_nProductItemID);
    WriteString(out, m_sPLMDesignation);
    WriteValue(out, m_nProductKind);
}

#include "main/enclosures/esurface.h"

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/enclosurestream.h"
#include "main/enclosures/productitem.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/ugobase.h"
#include "main/terminals/terminal.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool SameApparatus(const CApparatus* pListed, const CApparatus& apparatus)
{
    return pListed->GetKind() == apparatus.GetKind() && pListed->GetID() == apparatus.GetID();
}

} // namespace

CESurface::CESurface(CEBox* pBox) : m_pBox(pBox) {}

CESurface::~CESurface() = default;

CEComponents* CESurface::GetComponents() const
{
    return m_pBox ? m_pBox->GetOwner() : nullptr;
}

CProject* CESurface::GetProject() const
{
    CEComponents* pComponents = GetComponents();
    return pComponents ? pComponents->GetOwner() : nullptr;
}

void CESurface::SetID(std::uint32_t nID)
{
    CEComponents* pComponents = GetComponents();
    if (pComponents)
        pComponents->UnindexSurfaceID(*this);
    m_nID = nID;
    if (pComponents)
        pComponents->IndexSurfaceID(*this);
}

QString CESurface::GetFullName() const
{
    return m_pBox->m_sName + QStringLiteral(" - ") + m_sName;
}

QString CESurface::GetShortName() const
{
    return m_pBox->m_sName + QLatin1Char('-') + m_sName;
}

void CESurface::AddApparatus(CApparatus* pApparatus)
{
    if (!pApparatus || pApparatus->GetAttachment() || HasApparatus(pApparatus))
        return;
    m_apparatus.push_back(pApparatus);
    if (CEComponents* pComponents = GetComponents())
        pComponents->IndexApparatus(*pApparatus, this);
    RefreshApparatusNets(*pApparatus);
}

void CESurface::DropApparatusEntry(CApparatus& apparatus)
{
    const auto pos = std::ranges::find_if(
        m_apparatus, [&apparatus](const CApparatus* p) { return SameApparatus(p, apparatus); });
    if (pos == m_apparatus.end())
        return;
    m_apparatus.erase(pos);
    if (CEComponents* pComponents = GetComponents())
        pComponents->UnindexApparatus(apparatus, this);
}

void CESurface::RemoveApparatus(CApparatus* pApparatus)
{
    if (!pApparatus)
        return;
    DropApparatusEntry(*pApparatus);
    if (CProject* pProject = GetProject()) {
        std::vector<CApparatus*> going{pApparatus};
        pApparatus->AppendNestedApparatus(going);
        for (const CApparatus* pGoing : going)
            pProject->GetRCContainer().RemoveApparatus(*pGoing);
    }
    RefreshApparatusNets(*pApparatus);
}

bool CESurface::HasApparatus(const CApparatus* pApparatus) const
{
    // A surface of an enclosure in the model answers from the model's index, kept with the list.
    if (const CEComponents* pComponents = GetComponents(); pComponents && pApparatus)
        return pComponents->IsApparatusListedOn(*pApparatus, this);
    return pApparatus && std::ranges::any_of(m_apparatus, [pApparatus](const CApparatus* p) {
               return SameApparatus(p, *pApparatus);
           });
}

CApparatus* CESurface::GetApparatusByID(std::uint32_t nID) const
{
    const auto pos =
        std::ranges::find_if(m_apparatus, [nID](const CApparatus* p) { return p->GetID() == nID; });
    return pos == m_apparatus.end() ? nullptr : *pos;
}

void CESurface::PurgeMissingApparatus()
{
    // An apparatus the project no longer holds may be gone from memory: only the pointers of the
    // held ones are compared, and the index is made again from what stays.
    std::unordered_set<const CApparatus*> held;
    if (CProject* pProject = GetProject())
        for (const CApparatus& apparatus : pProject->GetAppContainer())
            held.insert(&apparatus);
    const std::size_t nRemoved =
        std::erase_if(m_apparatus, [&](const CApparatus* p) { return !held.contains(p); });
    if (CEComponents* pComponents = GetComponents(); pComponents && nRemoved != 0)
        pComponents->RebuildApparatusIndex();
}

void CESurface::RefreshApparatusNets(const CApparatus& apparatus)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    for (const CUGOBase* pSymbol : apparatus.GetUGOs(0, false, true))
        for (CPointBaseContainer* pPoints : pProject->GetPointContainers())
            for (const CConPoint* pPoint : pPoints->GetPointsOfSymbol(pSymbol))
                for (CPU* pNode : pPoint->GetPUsAny())
                    pNode->SetNeedsRefresh(true);
}

std::vector<CTerminal*> CESurface::GetTerminals() const
{
    CProject* pProject = GetProject();
    return pProject ? pProject->GetTerminalContainer().GetTerminalOnSurface(this)
                    : std::vector<CTerminal*>{};
}

std::vector<CTerminal*> CESurface::GetTerminalsByMark(const QString& sMark,
                                                      std::int32_t nKind) const
{
    std::vector<CTerminal*> strips = GetTerminals();
    std::erase_if(strips, [&](const CTerminal* p) {
        return p->GetConnector() != nKind ||
               !p->HasFZ(sMark.isEmpty() ? QStringLiteral(" ") : sMark);
    });
    return strips;
}

bool CESurface::HasTerminal(const CTerminal* pTerminal) const
{
    if (!pTerminal)
        return false;
    const std::vector<CTerminal*> terminals = GetTerminals();
    return std::ranges::any_of(
        terminals, [pTerminal](const CTerminal* p) { return p->GetID() == pTerminal->GetID(); });
}

void CESurface::DeleteProductItem()
{
    if (CProject* pProject = GetProject())
        EraseProductItem(*pProject, m_nProductItemID);
}

void CESurface::CheckProductItem()
{
    if (CProject* pProject = GetProject())
        RestoreProductItem(*pProject, m_catalogueRecord, m_nProductItemID, false);
}

void CESurface::CreateProductItem()
{
    if (CProject* pProject = GetProject())
        m_nProductItemID = MakeProductItem(*pProject, m_catalogueRecord, false);
}

void CESurface::DropMissingProductItem()
{
    CProject* pProject = GetProject();
    if (pProject && !HasProductItem(*pProject, m_nProductItemID))
        m_nProductItemID = 0;
}

bool CESurface::Load(CProjectLoadStruct& ls)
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
    if (in.fail())
        return false;
    // The ids are read whole before they are resolved, so that an unknown one leaves the stream
    // in step.
    std::vector<std::uint32_t> ids;
    for (std::uint32_t i = 0; i < nCount && !in.fail(); ++i)
        ReadValue(in, ids.emplace_back());
    if (v < 107)
        SkipStrings(in);
    if (v >= 110)
        ReadValue(in, m_nID);
    else if (CProject* pProject = GetProject())
        m_nID = pProject->GetNewID(kIDKind);
    if (in.fail())
        return false;
    ResolveApparatus(ls, ids);
    if (v >= 115) {
        if (!LoadViews(ls))
            return false;
        if (v <= 135)
            SkipOldPlacements(in);
        ReadFlag(in, m_bTerminals);
        if (v >= 144)
            ReadFlag(in, m_bExternalLink);
    }
    ReadCatalogue(ls, m_catalogueRecord, m_sCatalogueText);
    if (v >= 214)
        ReadValue(in, m_nProductItemID);
    if (v >= 232) {
        ReadLinkRecords(in, m_linksA);
        ReadLinkRecords(in, m_linksB);
    }
    if (v >= 291)
        ReadString(in, m_sPLMDesignation);
    else
        m_sPLMDesignation = m_sName;
    if (v >= 294)
        ReadValue(in, m_nProductKind);
    return !in.fail();
}

void CESurface::ResolveApparatus(CProjectLoadStruct& ls, const std::vector<std::uint32_t>& ids)
{
    CProject* pProject = ls.m_pProject;
    for (const std::uint32_t nID : ids) {
        CApparatus* pApparatus = pProject ? pProject->GetAppContainer().Find(nID) : nullptr;
        if (!pApparatus) {
            ls.m_messages.append(QStringLiteral("Поверхность \"%1\": аппарат с идентификатором %2 "
                                                "отсутствует в проекте и снят с поверхности.")
                                     .arg(GetFullName())
                                     .arg(nID));
            continue;
        }
        if (HasApparatus(pApparatus))
            continue;
        m_apparatus.push_back(pApparatus);
        if (CEComponents* pComponents = GetComponents())
            pComponents->IndexApparatus(*pApparatus, this);
    }
}

bool CESurface::LoadViews(CProjectLoadStruct& ls)
{
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nCount);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        if (ls.m_stream.fail())
            return false;
        auto pView = std::make_unique<CESurfView>(0, nullptr, this, 0);
        if (!pView->Load(ls))
            return false;
        const std::uint32_t nIndex = pView->GetViewNumber();
        if (nIndex < 1 || nIndex > kSlotCount || m_slots[nIndex - 1])
            return false;
        pView->SetSurface(this);
        m_slots[nIndex - 1] = pView.get();
        m_views.push_back(std::move(pView));
    }
    return !ls.m_stream.fail();
}

void CESurface::Save(omemstream& out) const
{
    WriteString(out, m_sName);
    WriteString(out, m_sDesignation);
    WriteString(out, m_sSpecName);
    WriteString(out, m_sFormat);
    WriteString(out, m_sNotes);
    WriteValue(out, std::uint32_t(m_apparatus.size()));
    for (const CApparatus* pApparatus : m_apparatus)
        WriteValue(out, pApparatus->GetID());
    WriteValue(out, m_nID);
    WriteValue(out, std::uint32_t(m_views.size()));
    for (const auto& pView : m_views)
        pView->Save(out);
    WriteValue(out, std::uint8_t(m_bTerminals));
    WriteValue(out, std::uint8_t(m_bExternalLink));
    WriteValue(out, m_catalogueRecord);
    WriteString(out, m_sCatalogueText);
    WriteValue(out, m_nProductItemID);
    WriteLinkRecords(out, m_linksA);
    WriteLinkRecords(out, m_linksB);
    WriteString(out, m_sPLMDesignation);
    WriteValue(out, m_nProductKind);
}

bool IsSurfaceInList(const CESurface* pSurface, std::vector<CESurface*> surfaces)
{
    return std::ranges::find(surfaces, pSurface) != surfaces.end();
}

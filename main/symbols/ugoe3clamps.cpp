// The clamp queries of schematic symbols on which the line network and the net builder rest,
// and the address reference that names another end of a clamp's net.

#include "main/entry/host/cda.h"
#include "main/items/apparatus.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/documentsetting.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/placement/collectors/ugopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/symbols/ugoe3parts.h"
#include "main/tables/clampfieldkinds.h"
#include "platform/draxon/iapplication.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr std::int32_t kClampMode = 3;
// "Отображать адресную ссылку".
constexpr std::int32_t kShowAddressReference = 16;

CPU* NodeOfFirstSimpleLine(const CConPoint& point)
{
    for (const CLineBase* pLine : point.GetLines())
        if (pLine->GetLineKind() == CLineBase::kSimple) {
            const CLWire* pWire = pLine->GetLastWire();
            return pWire ? pWire->m_pPU : nullptr;
        }
    return nullptr;
}

bool AddOnce(std::vector<CPU*>& nodes, CPU* pPU)
{
    if (!pPU || std::ranges::find(nodes, pPU) != nodes.end())
        return false;
    nodes.push_back(pPU);
    return true;
}

const CDPointID* FindClamp(const std::vector<CDPointID>& points, std::int32_t nClamp)
{
    const auto it = std::ranges::find(points, std::uint32_t(nClamp), &CDPointID::id);
    return it != points.end() ? &*it : nullptr;
}

bool WasVisited(const CVisitedClamps& visited, const CUGOBase* pSymbol, std::uint32_t nClamp)
{
    return std::ranges::any_of(visited, [&](const auto& entry) {
        return entry.first->GetID() == pSymbol->GetID() && entry.second.id == nClamp;
    });
}

void AppendLines(std::vector<CLineBase*>& lines, const CConPoint* pPoint)
{
    if (pPoint)
        lines.insert(lines.end(), pPoint->GetLines().begin(), pPoint->GetLines().end());
}

} // namespace

std::vector<CDPointID> CUGOE3::SheetClampPoints() const
{
    std::vector<CDPointID> points;
    return CUGOPoints(const_cast<CUGOE3*>(this)).GetPoints(points, kClampMode);
}

CConPoint* CUGOE3::ConnectedPointAt(const CDPoint& at) const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return nullptr;
    CDPoint point = at;
    CPointQuery query;
    InitPointQuery(query, GetSheet(), &point, false, nullptr, false, false, false, false, false);
    pProject->GetPContainer().FindAtPoint(query);
    CConPoint* pFound = query.pFoundPoint;
    return pFound && !pFound->GetLines().empty() ? pFound : nullptr;
}

std::vector<CUGOE3*> CUGOE3::SymbolsOfDesignation() const
{
    if (!m_pOwner)
        return {};
    return m_pOwner->GetSymbolsByIndexedText(m_Designation.GetIndexedText(), nullptr);
}

double CUGOE3::SnapToClamp(double dTolerance, CDPoint& point)
{
    double dBest = std::numeric_limits<double>::max();
    const CDPointID* pTaken = nullptr;
    const std::vector<CDPointID> clamps = SheetClampPoints();
    for (const CDPointID& clamp : clamps) {
        const double d = std::hypot(clamp.point.x - point.x, clamp.point.y - point.y);
        if (d < std::min(dBest, dTolerance)) {
            dBest = d;
            pTaken = &clamp;
        }
    }
    if (!pTaken)
        return -1.0;
    point = pTaken->point;
    return dBest;
}

CPU* CUGOE3::GetClampPU(std::int32_t nClamp, const QString& sName)
{
    if (IsSinglePotential())
        for (const CDPointID& clamp : SheetClampPoints())
            if (clamp.id != std::uint32_t(nClamp))
                if (const CConPoint* pPoint = ConnectedPointAt(clamp.point))
                    if (CPU* pPU = NodeOfFirstSimpleLine(*pPoint))
                        return pPU;
    std::vector<CUGOE3*> symbols{this};
    bool bExtended = false;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        CUGOE3* pSymbol = symbols[i];
        const std::vector<CDPointID> clamps = pSymbol->SheetClampPoints();
        if (const CDPointID* pClamp = FindClamp(clamps, nClamp)) {
            CConPoint* pPoint = pSymbol->ConnectedPointAt(pClamp->point);
            if (!pPoint)
                continue;
            const CPart* pPart = pSymbol->FindClampPart(nClamp);
            const CApparatus* pApparatus = pPart ? pPart->GetApparatus() : nullptr;
            return pPoint->FindClampPU(pApparatus ? pApparatus->GetID() : 0,
                                       pPart ? pPart->GetGUID() : QUuid(), sName);
        }
        if (!bExtended) {
            bExtended = true;
            for (CUGOE3* pOther : SymbolsOfDesignation())
                symbols.push_back(pOther);
        }
    }
    return nullptr;
}

std::vector<CPU*> CUGOE3::CollectForClamp(std::int32_t nClamp)
{
    std::vector<CPU*> nodes;
    if (IsSinglePotential())
        for (const CDPointID& clamp : SheetClampPoints()) {
            if (clamp.id == std::uint32_t(nClamp))
                continue;
            const CConPoint* pPoint = ConnectedPointAt(clamp.point);
            if (!pPoint)
                continue;
            if (pPoint->IsClampNumberRepeated()) {
                const std::vector<CPU*> pus = pPoint->GetPUs();
                if (!pus.empty())
                    return {pus.front()};
            } else if (std::ranges::any_of(pPoint->GetLines(), [](const CLineBase* pLine) {
                           return pLine->GetLineKind() == CLineBase::kSimple;
                       })) {
                AddOnce(nodes, NodeOfFirstSimpleLine(*pPoint));
                return nodes;
            }
        }
    std::vector<CUGOE3*> symbols{this};
    bool bExtended = false;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        CUGOE3* pSymbol = symbols[i];
        if (!pSymbol->GetImage())
            continue;
        const std::vector<CDPointID> clamps = pSymbol->SheetClampPoints();
        const CDPointID* pClamp = FindClamp(clamps, nClamp);
        if (!pClamp)
            continue;
        const QStringList names = pSymbol->GetClampNames(nClamp);
        if (!names.isEmpty() && HasClampName(nClamp, names.front())) {
            const CConPoint* pPoint = pSymbol->ConnectedPointAt(pClamp->point);
            if (!pPoint)
                continue;
            if (pSymbol->GetImage()->IsSharedClamp(nClamp)) {
                for (CPU* pPU : pPoint->GetPUs())
                    if (AddOnce(nodes, pPU) && IsSinglePotential())
                        return nodes;
            } else {
                for (const CLineBase* pLine : pPoint->GetLines()) {
                    const std::int32_t nKind = pLine->GetLineKind();
                    const CLWire* pWire = pLine->GetLastWire();
                    if ((nKind == CLineBase::kPlugIn || nKind == CLineBase::kSimple) && pWire &&
                        AddOnce(nodes, pWire->m_pPU) && IsSinglePotential())
                        return nodes;
                }
            }
        }
        if (!bExtended) {
            bExtended = true;
            for (CUGOE3* pOther : SymbolsOfDesignation())
                symbols.push_back(pOther);
        }
    }
    return nodes;
}

std::vector<CLineBase*> CUGOE3::CollectForPoint(const CDPointID& clampPoint,
                                                CVisitedClamps& visited,
                                                CVisitedClamps& /*diagramVisited*/,
                                                CVisitedClamps& /*tableVisited*/)
{
    const std::uint32_t n = clampPoint.id;
    std::vector<CLineBase*> lines;
    if (WasVisited(visited, this, n))
        return lines;
    visited.emplace_back(this, clampPoint);
    const QStringList names = GetClampNames(std::int32_t(n));
    if (IsSinglePotential())
        for (const CDPointID& clamp : SheetClampPoints())
            AppendLines(lines, ConnectedPointAt(clamp.point));
    for (CUGOE3* pOther : SymbolsOfDesignation()) {
        if (pOther->GetID() == GetID())
            continue;
        const std::vector<CDPointID> clamps = pOther->SheetClampPoints();
        const CDPointID* pClamp = FindClamp(clamps, std::int32_t(n));
        if (!pClamp)
            continue;
        if (std::ranges::any_of(names, [&](const QString& s) {
                return pOther->HasClampName(std::int32_t(n), s);
            })) {
            AppendLines(lines, pOther->ConnectedPointAt(pClamp->point));
            visited.emplace_back(pOther, *pClamp);
        }
    }
    return lines;
}

bool CUGOE3::IsClampAttached(std::int32_t nClamp) const
{
    CProject* pProject = GetProject();
    return pProject && FindClamp(GetClampPointList(), nClamp) &&
           pProject->GetPContainer().FindConPointOfObject(this, nClamp) != nullptr;
}

bool CUGOE3::IsClampSharedWithOtherUGO(std::int32_t nClamp)
{
    const std::vector<CPU*> nodes = CollectForClamp(nClamp);
    if (nodes.empty() || !m_pOwner)
        return false;
    for (CUGOE3& other : *m_pOwner) {
        if (other.GetID() == GetID() || !other.GetImage())
            continue;
        for (const auto& ref : other.GetImage()->m_ClampReferences)
            if (ref.nNumber == nClamp && other.GetClampPU(nClamp, ref.strName) == nodes.front())
                return true;
    }
    return false;
}

bool CUGOE3::AreAllClampsRepeated()
{
    if (!m_pImage || m_pImage->m_ClampReferences.empty())
        return true;
    if (!m_pOwner)
        return false;
    for (const auto& ref : m_pImage->m_ClampReferences) {
        CPU* pOwn = GetClampPU(ref.nNumber, ref.strName);
        const bool bRepeated = std::ranges::any_of(*m_pOwner, [&](CUGOE3& other) {
            if (other.GetID() == GetID() || !other.GetImage())
                return false;
            return std::ranges::any_of(other.GetImage()->m_ClampReferences, [&](const auto& r) {
                if (r.nNumber != ref.nNumber)
                    return false;
                CPU* pTheirs = other.GetClampPU(r.nNumber, r.strName);
                return pTheirs && pTheirs == pOwn;
            });
        });
        if (!bRepeated)
            return false;
    }
    return true;
}

CUGOE3* CUGOE3::FindSinglePotentialUGO(const std::vector<CClampEnd>& ends)
{
    const auto it = std::ranges::find_if(
        ends, [](const CClampEnd& end) { return end.pSymbol && end.pSymbol->IsSinglePotential(); });
    return it != ends.end() ? it->pSymbol : nullptr;
}

void CUGOE3::RefreshAddressReference(const std::vector<CClampEnd>& ends, std::int32_t nClamp)
{
    static const QString sAddressKind = ClampFieldKinds()[3].sName;
    const CObjectParserDB* pParser = GetTextFieldParser();
    const CTextFieldDef* pField =
        pParser ? pParser->FindTextField(sAddressKind, std::uint32_t(nClamp)) : nullptr;
    const CTextFieldValueDB* pValue = pField ? GetHolder().FindValue(pField->sName) : nullptr;
    const QString sCurrent = pValue ? pValue->GetText() : QString();
    const std::int32_t nReferred = pValue ? pValue->GetReferencedSymbol() : 0;
    const bool bShow = DocumentSetting(GetSheet(), kShowAddressReference) == 1;

    QString sChosen;
    std::int32_t nChosen = 0;
    // A candidate naming what the field shows already stops the refresh.
    const auto consider = [&](CUGOE3* pSymbol, std::int32_t nEndClamp) {
        const QString sText = bShow ? pSymbol->GetClampFullName(nEndClamp, true) : QString();
        if (sText == sCurrent)
            return false;
        if (sChosen.isEmpty() || std::int32_t(pSymbol->GetID()) == nReferred) {
            sChosen = sText;
            nChosen = std::int32_t(pSymbol->GetID());
        }
        return true;
    };
    CUGOE3* pSingle = FindSinglePotentialUGO(ends);
    std::optional<bool> repeated;
    bool bOwnNumber = false;
    for (const CClampEnd& end : ends) {
        if (end.pSymbol == this && end.nClamp == nClamp)
            continue;
        if (pSingle) {
            if (!repeated)
                repeated = pSingle->AreAllClampsRepeated();
            if (*repeated) {
                if (end.nClamp != nClamp)
                    continue;
                bOwnNumber = true;
            } else if (end.pSymbol->IsClampSharedWithOtherUGO(end.nClamp) && end.nClamp != nClamp) {
                continue;
            }
        }
        if (!consider(end.pSymbol, end.nClamp))
            return;
    }
    if (pSingle && !bOwnNumber && repeated.value_or(pSingle->AreAllClampsRepeated()) &&
        !consider(pSingle, nClamp))
        return;
    if (m_bSuppressed)
        return;
    if (pField) {
        GetHolder().SetValue(CTextFieldValueDB::KIND_ADDRESS_REFERENCE, pField->sName, sChosen,
                             false);
        if (sChosen.isEmpty())
            GetHolder().SetValue(CTextFieldValueDB::KIND_WIRE_TYPE, pField->sName, QString(),
                                 false);
        if (CTextFieldValueDB* pStored = GetHolder().FindValue(pField->sName)) {
            pStored->SetReferencedSymbol(nChosen);
            pStored->SetAddressShown(bShow);
        }
    }
    if (GetClampPointList().size() == 1 && !sChosen.isEmpty()) {
        CBCO designation = m_Designation;
        SetPartText(designation, kAddressPart, sChosen);
        SetNamedFieldValue(designation);
    }
    if (Draxon::IApplication* pHost = CDA::GetDraxonApplication())
        if (Draxon::IDocument* pDocument = pHost->ActiveDocument())
            RedrawChangedTexts(pDocument);
}

#include "main/nets/conpoint.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/part.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete3.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/terminals/ugoclamp.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

[[noreturn]] void Refuse(const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: точка связи (%1).").arg(sWhat));
}

// The first part of the apparatus whose description has a clamp of the name.
const CPart* PartWithClamp(const CApparatus& apparatus, const QString& sClamp)
{
    const auto& parts = apparatus.GetParts();
    const auto it = std::find_if(parts.begin(), parts.end(), [&sClamp](const CPart& part) {
        return !part.GetGUIDByName(sClamp).isNull();
    });
    return it != parts.end() ? &*it : nullptr;
}

} // namespace

CConPoint::CConPoint(CPointBaseContainer* pContainer) : CLineConnection(pContainer) {}

CConPoint::CConPoint(CPointBaseContainer* pContainer, std::unique_ptr<CLCPUGOSimple> pGraphic)
    : CLineConnection(pContainer), m_pGraphic(std::move(pGraphic))
{
    if (m_pGraphic)
        m_pGraphic->m_pOwner = this;
}

CConPoint::~CConPoint() = default;

void CConPoint::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(kConPoint));
    WriteValue(out, std::uint32_t(m_lines.size()));
    for (const CLineBase* pLine : m_lines)
        WriteValue(out, pLine->GetID());
    WriteValue(out, m_pSymbol ? m_pSymbol->GetKind() : std::int32_t(0));
    WriteValue(out, m_pSymbol ? m_pSymbol->GetID() : std::uint32_t(0));
    WriteValue(out, m_nClamp);
    WriteValue(out, m_pClampObject ? m_pClampObject->GetID() : std::uint32_t(0));
    WriteValue(out, m_pSpecSymbol ? m_pSpecSymbol->GetID() : std::uint32_t(0));
    if (m_pGraphic)
        m_pGraphic->Save(out);
    WriteValue(out, std::uint32_t(m_clampPUs.size()));
    for (const CClampPU& e : m_clampPUs) {
        WriteValue(out, e.nAppNumber);
        if (e.partGUID.isNull())
            out.write(QByteArray(16, char(0xFF)).constData(), 16);
        else
            WriteValue(out, e.partGUID);
        WriteString(out, e.sClamp);
        WriteValue(out, e.nPU);
    }
    WriteValue(out, std::uint32_t(m_pPlugIn ? 1 : 0));
    if (m_pPlugIn) {
        const auto it = std::find_if(m_lines.begin(), m_lines.end(), [](const CLineBase* p) {
            return p->GetLineKind() == CLineBase::kPlugIn;
        });
        WriteValue(out, it != m_lines.end() ? std::int32_t((*it)->GetID()) : std::int32_t(-1));
        m_pPlugIn->Save(out);
    }
}

bool CConPoint::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    std::uint32_t nLines = 0;
    ReadValue(in, nLines);
    if (in.fail() || std::uint64_t(nLines) * 4 > in.remaining())
        Refuse(QStringLiteral("число линий %1 больше данных").arg(nLines));
    std::vector<std::uint32_t> lineIDs(nLines);
    for (std::uint32_t& nLineID : lineIDs)
        ReadValue(in, nLineID);
    std::int32_t nSymbolKindIndex = 5;
    if (v >= 111)
        ReadValue(in, nSymbolKindIndex);
    std::uint32_t nSymbol = 0;
    ReadValue(in, nSymbol);
    ReadValue(in, m_nClamp);
    std::uint32_t nClampObject = 0;
    std::uint32_t nSpecSymbol = 0;
    if (v >= 101)
        ReadValue(in, nClampObject);
    if (v >= 284)
        ReadValue(in, nSpecSymbol);
    std::uint32_t nIgnored = 0;
    if (v >= 194 && v <= 201)
        ReadValue(in, nIgnored);
    if (v >= 201 && v <= 217) {
        ReadValue(in, nIgnored);
        ReadValue(in, nIgnored);
    }
    if (in.fail())
        Refuse(QStringLiteral("поток обрывается"));
    auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 0, nullptr);
    pGraphic->m_pOwner = this;
    const bool bGraphic = pGraphic->Load(ls);
    if (in.fail())
        Refuse(QStringLiteral("поток обрывается"));
    m_pGraphic = std::move(pGraphic);
    if (v >= 303) {
        std::uint32_t nEntries = 0;
        ReadValue(in, nEntries);
        if (in.fail() || std::uint64_t(nEntries) * 5 > in.remaining())
            Refuse(QStringLiteral("число записей узлов %1 больше данных").arg(nEntries));
        m_clampPUs.resize(nEntries);
        for (CClampPU& e : m_clampPUs) {
            if (v >= 307) {
                ReadValue(in, e.nAppNumber);
                ReadValue(in, e.partGUID);
                if (e.partGUID == QUuid(QUuid::fromString(
                                      QStringLiteral("{ffffffff-ffff-ffff-ffff-ffffffffffff}"))))
                    e.partGUID = QUuid();
            }
            ReadString(in, e.sClamp);
            ReadValue(in, e.nPU);
        }
    }
    std::unique_ptr<CPlugInConnection> pPlugIn;
    if (v >= 306) {
        std::uint32_t nPlugIn = 0;
        ReadValue(in, nPlugIn);
        if (nPlugIn == 1) {
            std::int32_t nLine = -1;
            ReadValue(in, nLine);
            pPlugIn = std::make_unique<CPlugInConnection>(
                nLine != -1 && ls.m_pProject
                    ? ls.m_pProject->GetLContainer().FindLine(std::uint32_t(nLine))
                    : nullptr);
            // A connection naming a symbol the project lacks is dropped whole.
            if (!pPlugIn->Load(ls))
                pPlugIn.reset();
        }
    }
    if (in.fail())
        Refuse(QStringLiteral("поток обрывается"));
    // The records name what this project holds: a point whose sheet, symbol, clamp object or
    // special symbol is gone is dropped by the container. The cross references, where special
    // symbols are kept, are read before the points.
    CUGOBase* pSymbol = nullptr;
    if (nSymbolKindIndex != 0 && nSymbol != 0) {
        pSymbol = FindSymbol(ls.m_pProject, nSymbolKindIndex, nSymbol);
        if (!pSymbol)
            return false;
    }
    CUGOClamp* pClampObject = nullptr;
    if (nClampObject != 0) {
        pClampObject = ls.m_pProject
                           ? ls.m_pProject->GetUGOClampContainer().FindUGOClamp(nClampObject)
                           : nullptr;
        if (!pClampObject)
            return false;
    }
    CSpecSymbWithPoint* pSpecSymbol = nullptr;
    if (nSpecSymbol != 0) {
        pSpecSymbol = ls.m_pProject
                          ? dynamic_cast<CSpecSymbWithPoint*>(
                                ls.m_pProject->GetCrossRefContainer().FindByID(nSpecSymbol))
                          : nullptr;
        if (!pSpecSymbol)
            return false;
    }
    if (!bGraphic)
        return false;
    // Lines of the point's sheet are taken by id; lines not found are skipped.
    for (std::uint32_t nLineID : lineIDs)
        if (CLineBase* pLine =
                ls.m_pProject ? ls.m_pProject->GetLContainer().FindLine(nLineID) : nullptr;
            pLine && pLine->GetSheet() == GetSheet(0) && !HasLine(pLine))
            m_lines.push_back(pLine);
    const bool bLookUpParts = v >= 307;
    for (CClampPU& e : m_clampPUs)
        ResolveClampPUPart(e, ls.m_pProject, pSymbol, bLookUpParts);
    if (pSymbol)
        SetSymbol(pSymbol, m_nClamp);
    else if (CPContainer* pPoints = PointIndex())
        pPoints->AddToPointIndex(this);
    if (pClampObject)
        SetClampObject(pClampObject);
    if (pSpecSymbol)
        SetSpecialSymbol(pSpecSymbol);
    if (pPlugIn)
        SetPlugInConnection(std::move(pPlugIn));
    return true;
}

CUGOBase* CConPoint::FindSymbol(CProject* pProject, std::int32_t nKindIndex, std::uint32_t nID)
{
    // Circuit symbols are the only ones a container keeps so far.
    if (!pProject || nKindIndex != CUGOE3::kKindIndex)
        return nullptr;
    return pProject->GetUGOE3Container().Find(nID);
}

void CConPoint::ResolveClampPUPart(CClampPU& entry, CProject* pProject, const CUGOBase* pSymbol,
                                   bool bLookUp)
{
    CAppContainer* pApparatus = pProject ? &pProject->GetAppContainer() : nullptr;
    if (bLookUp && pApparatus && !entry.partGUID.isNull())
        if (CApparatus* pOwner = pApparatus->Find(entry.nAppNumber);
            pOwner && pOwner->FindPartByGUID(entry.partGUID))
            return;
    const auto* pPlaced = dynamic_cast<const CUGOOnSheet*>(pSymbol);
    CApparatus* pOwn = pPlaced ? pPlaced->GetApparatus() : nullptr;
    const CPart* pTaken = nullptr;
    if (pOwn) {
        // The apparatus attached to the symbol's own come first, then the own one.
        std::vector<CApparatus*> candidates;
        pOwn->AppendNestedApparatus(candidates);
        candidates.push_back(pOwn);
        for (auto it = candidates.begin(); !pTaken && it != candidates.end(); ++it)
            pTaken = PartWithClamp(**it, entry.sClamp);
        if (!pTaken && !pOwn->GetParts().empty())
            pTaken = &pOwn->GetParts().front();
    }
    entry.nAppNumber = pTaken ? pTaken->GetApparatus()->GetID() : 0;
    entry.partGUID = pTaken ? pTaken->GetGUID() : QUuid();
}

CDPoint CConPoint::GetPoint(int nIndex) const
{
    return nIndex == 0 && m_pGraphic ? m_pGraphic->GetPosition() : CDPoint();
}

const CDPoint* CConPoint::GetPointRef(int nIndex) const
{
    return nIndex == 0 && m_pGraphic ? &m_pGraphic->GetPosition() : nullptr;
}

CGraphSheet* CConPoint::GetSheet(int /*nIndex*/) const
{
    return m_pGraphic ? m_pGraphic->GetSheet() : nullptr;
}

std::uint32_t CConPoint::GetObjectID(int nIndex) const
{
    return nIndex == 0 && m_pGraphic ? m_pGraphic->GetID() : 0;
}

bool CConPoint::HasLine(const CLineBase* pLine) const
{
    if (!pLine)
        return false;
    if (HasSymbol() && pLine->GetLineKind() == CLineBase::kBus)
        return true;
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [pLine](const CLineBase* p) { return p->GetID() == pLine->GetID(); });
}

void CConPoint::CollectLines(std::vector<CLineBase*>& lines, const CLineBase* pExcluded,
                             bool /*bReport*/) const
{
    lines = m_lines;
    const CDPoint at = GetPoint(0);
    for (CLineBase* pLine : lines) {
        const CDPoint d = pLine->GetStart() - at;
        pLine->m_bStartHere = d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
    }
    if (pExcluded)
        std::erase_if(lines,
                      [pExcluded](const CLineBase* p) { return p->GetID() == pExcluded->GetID(); });
}

void CConPoint::SetHostReference(std::uint32_t nReference)
{
    if (m_pGraphic)
        m_pGraphic->m_lReference = nReference;
}

bool CConPoint::HasOnlyGroupLines() const
{
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kGroup; });
}

bool CConPoint::HasOnlySimpleLines() const
{
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kSimple; });
}

bool CConPoint::AddLine(CLineBase* pLine)
{
    if (!pLine || HasLine(pLine))
        return false;
    m_lines.push_back(pLine);
    if (m_pGraphic)
        m_pGraphic->m_bMoved = true;
    return true;
}

void CConPoint::MarkNodeForRefresh(std::uint32_t nPU) const
{
    CProject* pProject = m_pContainer ? m_pContainer->GetOwner() : nullptr;
    if (CPU* pPU = pProject ? pProject->GetPUContainer().FindPU(nPU) : nullptr)
        pPU->SetNeedsRefresh(true);
}

void CConPoint::SetClampPU(const CClampPU& entry)
{
    for (CClampPU& e : m_clampPUs)
        if (!e.partGUID.isNull() && e.partGUID == entry.partGUID &&
            e.nAppNumber == entry.nAppNumber && e.sClamp == entry.sClamp) {
            MarkNodeForRefresh(e.nPU);
            MarkNodeForRefresh(entry.nPU);
            e.nPU = entry.nPU;
            return;
        }
    MarkNodeForRefresh(entry.nPU);
    m_clampPUs.push_back(entry);
}

bool CConPoint::RemoveClampPUOfNode(std::uint32_t nPU)
{
    const auto it = std::find_if(m_clampPUs.begin(), m_clampPUs.end(),
                                 [nPU](const CClampPU& e) { return e.nPU == nPU; });
    if (it == m_clampPUs.end())
        return false;
    m_clampPUs.erase(it);
    return true;
}

std::int32_t CConPoint::GetSymbolKind() const
{
    return m_pSymbol ? m_pSymbol->GetSymbolType() : 0;
}

bool CConPoint::IsAttachedTo(const CUGOClamp* pClampObject) const
{
    return m_pClampObject && pClampObject && m_pClampObject->GetID() == pClampObject->GetID();
}

bool CConPoint::IsLinkedTo(const CSpecSymbWithPoint* pSymbol) const
{
    return m_pSpecSymbol && pSymbol && m_pSpecSymbol->GetID() == pSymbol->GetID();
}

bool CConPoint::IsAttachedToClamp(const CUGOBase* pSymbol, std::int32_t nClamp) const
{
    if (!pSymbol)
        return false;
    if (!m_pSymbol)
        return m_pPlugIn && m_pPlugIn->FindClamp(pSymbol, nClamp);
    return (nClamp == -1 || nClamp == m_nClamp) && typeid(*m_pSymbol) == typeid(*pSymbol) &&
           m_pSymbol->GetID() == pSymbol->GetID();
}

double CConPoint::GetLineIndent(int /*nSelector*/) const
{
    // Clamp descriptions and cable marks, which give indents, are not attached here yet.
    return 0.0;
}

CPContainer* CConPoint::PointIndex() const
{
    return dynamic_cast<CPContainer*>(m_pContainer);
}

void CConPoint::SetSymbol(CUGOBase* pSymbol, std::int32_t nClamp)
{
    CPContainer* pIndex = PointIndex();
    if (m_pContainer)
        m_pContainer->UnindexBySymbol(this);
    if (pIndex)
        pIndex->RemoveFromPointIndex(this);
    m_pSymbol = pSymbol;
    m_nClamp = pSymbol ? nClamp : 0;
    if (pIndex)
        pIndex->AddToPointIndex(this);
    if (m_pContainer)
        m_pContainer->IndexBySymbol(this);
}

void CConPoint::SetClampObject(CUGOClamp* pClampObject)
{
    if (m_pContainer)
        m_pContainer->UnindexByClampSymbol(this);
    m_pClampObject = pClampObject;
    if (m_pContainer)
        m_pContainer->IndexByClampSymbol(this);
}

void CConPoint::SetSpecialSymbol(CSpecSymbWithPoint* pSymbol)
{
    if (m_pContainer)
        m_pContainer->UnindexBySpecSymbol(this);
    m_pSpecSymbol = pSymbol;
    if (m_pContainer)
        m_pContainer->IndexBySpecSymbol(this);
}

void CConPoint::SetPlugInConnection(std::unique_ptr<CPlugInConnection> pPlugIn)
{
    CPContainer* pIndex = PointIndex();
    if (m_pContainer) {
        m_pContainer->UnindexBySymbol(this);
        // No plug-in entry may outlive the connection it was made for.
        m_pContainer->RemovePlugInReferencesOf(this);
    }
    if (pIndex)
        pIndex->RemoveFromPointIndex(this);
    m_pPlugIn = std::move(pPlugIn);
    if (pIndex)
        pIndex->AddToPointIndex(this);
    if (m_pContainer) {
        m_pContainer->IndexBySymbol(this);
        if (const CPlugInConnection::CClampRef* pLast =
                m_pPlugIn ? m_pPlugIn->GetLastClamp() : nullptr)
            m_pContainer->IndexPlugInReference(pLast->pSymbol, this);
    }
}

bool CConPoint::HasLineOfKind(std::int32_t nKind) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [nKind](const CLineBase* p) { return p->GetLineKind() == nKind; });
}

void CConPoint::MarkLinesForRedraw() const
{
    for (CLineBase* pLine : m_lines)
        pLine->m_bRedraw = true;
}

void CConPoint::MarkLinesForRefresh(std::int32_t nKind) const
{
    for (CLineBase* pLine : m_lines)
        if (nKind == 0 || pLine->GetLineKind() == nKind)
            pLine->m_bRefresh = true;
}

void CConPoint::RedrawGraphic(Draxon::IDocument* pDocument)
{
    if (m_pGraphic)
        m_pGraphic->Refresh(pDocument);
}

void CConPoint::RemoveGraphicDrawing(Draxon::IDocument* pDocument)
{
    if (!m_pGraphic || !m_pGraphic->IsDotShown())
        return;
    m_pGraphic->DeleteFromSheet(pDocument, false);
    m_pGraphic->SetDotShown(false);
}

bool CConPoint::CanHoldSymbol() const
{
    constexpr std::int32_t kUnknownKind = 2;
    return !HasLineOfKind(kUnknownKind) && !HasLineOfKind(CLineBase::kGroup) &&
           !HasLineOfKind(CLineBase::kBus) && !m_pClampObject;
}

namespace {

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
}

// Whether a cross-reference or special-symbol end stands at the point of the sheet, on the line
// when one is given.
bool HasCrossRefAt(CPContainer& points, CSheetBase* pSheet, CDPoint at, const CLineBase* pLine)
{
    at.Round(0);
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, true, nullptr, false, false, false, false, false);
    points.FindAtPoint(query);
    return std::any_of(query.foundEnds.begin(), query.foundEnds.end(), [&](CLineConnection* p) {
        if (dynamic_cast<CConPoint*>(p))
            return false;
        if (!pLine)
            return true;
        std::vector<CLineBase*> lines;
        p->CollectLines(lines, nullptr, false);
        return std::any_of(lines.begin(), lines.end(),
                           [pLine](const CLineBase* q) { return q->GetID() == pLine->GetID(); });
    });
}

} // namespace

bool CConPoint::CanConnectLine(const CLineBase* pLine) const
{
    if (!pLine)
        return false;
    constexpr std::int32_t kUnknownKind = 2;
    const std::int32_t nKind = pLine->GetLineKind();
    const bool bCircuit = dynamic_cast<const CSheetE3*>(GetSheet(0)) != nullptr;
    // Off circuit diagrams simple lines meet at most two to a free point, unless in line.
    if (!bCircuit && !m_pSymbol && HasOnlySimpleLines() && m_lines.size() == 2 &&
        nKind == CLineBase::kSimple &&
        std::none_of(m_lines.begin(), m_lines.end(), [pLine](const CLineBase* p) {
            return CDPoint::IsParallel(p->GetStart(), p->GetEnd(), pLine->GetStart(),
                                       pLine->GetEnd());
        }))
        return false;
    if (m_pSymbol || m_pClampObject) {
        if (nKind == CLineBase::kBus || nKind == kUnknownKind)
            return false;
        if (nKind == CLineBase::kGroup && (bCircuit ? !IsClampNumberRepeated() : !m_lines.empty()))
            return false;
    }
    if ((nKind == CLineBase::kGroup && HasLineOfKind(CLineBase::kBus)) ||
        (nKind == CLineBase::kBus && HasLineOfKind(CLineBase::kGroup)))
        return false;
    CPContainer* pPoints = PointIndex();
    if (!pPoints || !GetSheet(0))
        return true;
    if (nKind == CLineBase::kGroup && HasCrossRefAt(*pPoints, GetSheet(0), GetPoint(0), nullptr))
        return false;
    const CDPoint at = GetPoint(0);
    const CDPoint end = Coincide(pLine->GetStart(), at) ? pLine->GetStart() : pLine->GetEnd();
    return !HasCrossRefAt(*pPoints, pLine->GetSheet(), end, pLine);
}

bool CConPoint::AttachToSymbol(Draxon::IDocument* pDocument, CUGOBase* pSymbol, std::int32_t nClamp)
{
    if (!pSymbol || IsAttachedToClamp(pSymbol, nClamp) || !CanHoldSymbol())
        return false;
    SetSymbol(pSymbol, nClamp);
    RedrawGraphic(pDocument);
    MarkLinesForRedraw();
    if (pSymbol->GetSymbolType() == kGroundSymbol)
        MarkLinesForRefresh(CLineBase::kSimple);
    return true;
}

bool CConPoint::AttachToClampObject(Draxon::IDocument* pDocument, CUGOClamp* pClampObject)
{
    if (!pClampObject || IsAttachedTo(pClampObject) || !HasOnlySimpleLines())
        return false;
    RemoveGraphicDrawing(pDocument);
    SetClampObject(pClampObject);
    MarkLinesForRedraw();
    MarkLinesForRefresh(CLineBase::kSimple);
    return true;
}

bool CConPoint::LinkObject(Draxon::IDocument* pDocument, CSpecSymbWithPoint* pSymbol)
{
    if (!pSymbol || IsLinkedTo(pSymbol) || !HasOnlyGroupLines())
        return false;
    RemoveGraphicDrawing(pDocument);
    SetSpecialSymbol(pSymbol);
    MarkLinesForRedraw();
    MarkLinesForRefresh(CLineBase::kGroup);
    return true;
}

bool CConPoint::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine, bool bNoRedraw1,
                            bool bNoRedraw2)
{
    if (!pLine || HasLine(pLine) || !CanConnectLine(pLine))
        return false;
    m_lines.push_back(pLine);
    if (!bNoRedraw1 && !bNoRedraw2)
        RedrawGraphic(pDocument);
    MarkLinesForRedraw();
    if (pLine->GetLineKind() == CLineBase::kSimple && m_pClampObject)
        pLine->m_bRefresh = true;
    if (pLine->GetLineKind() == CLineBase::kBus &&
        std::count_if(m_lines.begin(), m_lines.end(),
                      [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kBus; }) > 1)
        MarkLinesForRefresh(CLineBase::kBus);
    return true;
}

bool CConPoint::DetachFromSymbol(const CUGOBase* pSymbol, std::int32_t nClamp)
{
    if (!pSymbol)
        return false;
    if (m_pSymbol && m_pSymbol->GetID() == pSymbol->GetID() &&
        (nClamp == 0 || nClamp == m_nClamp)) {
        DetachFromSymbolAny(pSymbol);
        return true;
    }
    if (!m_pPlugIn)
        return false;
    if (m_pContainer && !m_pContainer->RemovePlugInReference(pSymbol, nClamp))
        m_pContainer->RemovePlugInReferenceOfPoint(this);
    SetPlugInConnection(nullptr);
    MarkLinesForRedraw();
    return true;
}

void CConPoint::ClearSymbolClampNodes()
{
    if (m_lines.size() == 1)
        if (auto* pSymbol = dynamic_cast<CUGOE3*>(m_pSymbol))
            pSymbol->RefreshAddressReference({}, m_nClamp);
}

void CConPoint::DetachFromSymbolAny(const CUGOBase* /*pSymbol*/)
{
    ClearSymbolClampNodes();
    const bool bGround = GetSymbolKind() == kGroundSymbol;
    SetSymbol(nullptr, 0);
    MarkLinesForRedraw();
    RemoveJunctionMark(nullptr);
    if (bGround)
        MarkLinesForRefresh(0);
}

void CConPoint::ClearAttachments(Draxon::IDocument* pDocument)
{
    SetClampObject(nullptr);
    SetSpecialSymbol(nullptr);
    MarkLinesForRedraw();
    RemoveJunctionMark(pDocument);
    RedrawGraphic(pDocument);
    MarkLinesForRefresh(0);
}

void CConPoint::AddPlugInClamp(Draxon::IDocument* /*pDocument*/, CUGOBase* pSymbol,
                               std::int32_t nClamp)
{
    if (!m_pPlugIn)
        return;
    m_pPlugIn->AddClamp(pSymbol, nClamp);
    if (m_pContainer)
        m_pContainer->IndexPlugInReference(pSymbol, this);
    MarkLinesForRedraw();
}

void CConPoint::ReleaseLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    if (!pLine || (m_pGraphic && m_pGraphic->m_bEditing && AllInEdit() && pLine->m_bEditing))
        return;
    if (std::none_of(m_lines.begin(), m_lines.end(),
                     [pLine](const CLineBase* p) { return p->GetID() == pLine->GetID(); }))
        return;
    ClearSymbolClampNodes();
    if (m_lines.size() == 1) {
        // What the single line ended on follows its dragged end.
        const CDPoint target =
            Coincide(pLine->GetCommittedStart(), GetPoint(0)) ? pLine->GetStart() : pLine->GetEnd();
        if (m_pClampObject && !m_pClampObject->m_bEditing) {
            if (pLine->m_bEditing)
                m_pClampObject->SetConnectionPoint(target);
            ClearAttachments(pDocument);
        }
        if (m_pSpecSymbol && !m_pSpecSymbol->m_bEditing) {
            const std::int32_t nKind = m_pSpecSymbol->GetSymbolKind();
            if (pLine->m_bEditing &&
                (nKind == CSpecSymbWithPoint::kCableMark || nKind == CSpecSymbWithPoint::kCordMark))
                m_pSpecSymbol->SetAttachPoint(target);
            ClearAttachments(pDocument);
        }
    }
    MarkLinesForRedraw();
    RemoveLine(pLine, true);
}

void CConPoint::OnSymbolClampRemoved(Draxon::IDocument* /*pDocument*/, const CUGOBase* pSymbol,
                                     std::int32_t nClamp)
{
    if (!pSymbol || (pSymbol->m_bEditing && HasLineInEdit()))
        return;
    DetachFromSymbol(pSymbol, nClamp);
    if (!m_lines.empty())
        RemoveLine(m_lines.front(), false);
}

void CConPoint::OnSymbolRemoved(Draxon::IDocument* pDocument, const CUGOBase* pSymbol)
{
    if (!pSymbol)
        return;
    const bool bGraphicInEdit = m_pGraphic && m_pGraphic->m_bEditing;
    if (bGraphicInEdit && pSymbol->m_bEditing && AllInEdit())
        return;
    const bool bWasJunction = (m_lines.size() > 1 && m_pSymbol) || m_lines.size() > 2;
    DetachFromSymbol(pSymbol, m_nClamp);
    if (bWasJunction && m_lines.size() <= 2 && (m_lines.size() < 2 || !m_pSymbol) &&
        !bGraphicInEdit)
        RemoveGraphicDrawing(pDocument);
}

void CConPoint::DeletePUSymbol(Draxon::IDocument* pDocument)
{
    std::unique_ptr<CMCTablePoint> pTable = m_pGraphic ? m_pGraphic->TakeTablePoint() : nullptr;
    if (!pTable)
        return;
    const bool bActive = pDocument && CProjectContainer::Instance().GetActiveSheet() == GetSheet(0);
    pTable->DeleteFromSheet(pDocument, !bActive);
}

bool CConPoint::RemoveLine(const CLineBase* pLine, bool bMerge)
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [pLine](const CLineBase* p) {
        return pLine && p->GetID() == pLine->GetID();
    });
    if (it == m_lines.end())
        return false;
    if (std::count_if(m_lines.begin(), m_lines.end(),
                      [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kBus; }) > 1)
        MarkLinesForRefresh(CLineBase::kBus);
    if (!(*it)->GetWires().empty() && (*it)->GetWires().front()->m_pPU)
        (*it)->GetWires().front()->m_pPU->SetNeedsRefresh(true);
    m_lines.erase(it);
    if (bMerge && m_lines.size() == 2 && !m_pClampObject && !m_pSymbol && HasOnlySimpleLines() &&
        CDPoint::IsParallel(m_lines[0]->GetStart(), m_lines[0]->GetEnd(), m_lines[1]->GetStart(),
                            m_lines[1]->GetEnd()) &&
        !m_lines[0]->m_bEditing && !m_lines[1]->m_bEditing && MergeRemainingLines())
        return true;
    MarkLinesForRedraw();
    RemoveJunctionMark(nullptr);
    return true;
}

bool CConPoint::MergeRemainingLines()
{
    CLContainer* pLines = m_pContainer ? m_pContainer->GetLineContainer() : nullptr;
    if (!pLines)
        return false;
    auto* pSurvivor = static_cast<CSimpleLine*>(m_lines[0]);
    auto* pAbsorbed = static_cast<CSimpleLine*>(m_lines[1]);
    // The line that carries group texts keeps them.
    if (!pAbsorbed->m_StartGroupText.GetText().isEmpty() ||
        !pAbsorbed->m_EndGroupText.GetText().isEmpty())
        std::swap(pSurvivor, pAbsorbed);
    if (!pLines->MergeLines(*pSurvivor, *pAbsorbed))
        return false;
    const auto isBlank = [](const QString& s) { return s.isEmpty() || s == QLatin1String(" "); };
    QString sMarking = pAbsorbed->m_Text.GetText();
    if (isBlank(sMarking) && pAbsorbed->GetLastWire() && pAbsorbed->GetLastWire()->m_pPU)
        sMarking = pAbsorbed->GetLastWire()->m_pPU->GetMarking();
    if (!isBlank(sMarking) && isBlank(pSurvivor->m_Text.GetText()))
        pSurvivor->m_Text.SetText(sMarking);
    // The survivor now runs through this point to the absorbed line's far point.
    std::erase(m_lines, pSurvivor);
    for (CConPoint* pPoint : m_pContainer->GetPointsOfLine(pAbsorbed))
        if (pPoint != this)
            pPoint->AddLine(pSurvivor);
    pSurvivor->m_bRedraw = true;
    pAbsorbed->DeleteFromSheet(nullptr, true);
    pLines->RemoveLine(pAbsorbed->GetID());
    return true;
}

#include "main/nets/conpoint.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugoclamp.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

[[noreturn]] void Refuse(const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: точка связи (%1).").arg(sWhat));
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
    WriteValue(out, std::uint32_t(0));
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
    if (v >= 306) {
        std::uint32_t nPlugIn = 0;
        ReadValue(in, nPlugIn);
        if (nPlugIn == 1) {
            std::int32_t nLine = -1;
            ReadValue(in, nLine);
            // A plug-in connection's record can only be followed through its plug-in line.
            if (nLine != -1)
                Refuse(QStringLiteral("втычное соединение линии %1").arg(nLine));
        }
    }
    if (in.fail())
        Refuse(QStringLiteral("поток обрывается"));
    // The records name what this project holds: a point whose sheet, symbol, clamp object or
    // special symbol is gone is dropped by the container. No container keeps symbols, clamp
    // objects or special symbols yet, so a point naming one of them is always dropped.
    const bool bNamesSymbol = nSymbolKindIndex != 0 && nSymbol != 0;
    if (!bGraphic || bNamesSymbol || nClampObject != 0 || nSpecSymbol != 0)
        return false;
    // Lines of the point's sheet are taken by id; lines not found are skipped.
    for (std::uint32_t nLineID : lineIDs)
        if (CLineBase* pLine =
                ls.m_pProject ? ls.m_pProject->GetLContainer().FindLine(nLineID) : nullptr;
            pLine && pLine->GetSheet() == GetSheet(0) && !HasLine(pLine))
            m_lines.push_back(pLine);
    auto* pPoints = dynamic_cast<CPContainer*>(m_pContainer);
    if (pPoints)
        pPoints->AddToPointIndex(this);
    return true;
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

bool CConPoint::RemoveLine(const CLineBase* pLine)
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [pLine](const CLineBase* p) {
        return pLine && p->GetID() == pLine->GetID();
    });
    if (it == m_lines.end())
        return false;
    if (!(*it)->GetWires().empty() && (*it)->GetWires().front()->m_pPU)
        (*it)->GetWires().front()->m_pPU->SetNeedsRefresh(true);
    m_lines.erase(it);
    return true;
}

std::vector<CPU*> CConPoint::GetPUs() const
{
    // A group line or a symbol of the kind without nodes carries no node at the point;
    // otherwise the point carries the node of the first line that has wires.
    if (GetSymbolKind() == kGroupCableSymbol ||
        std::any_of(m_lines.begin(), m_lines.end(),
                    [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kGroup; }))
        return {};
    for (const CLineBase* pLine : m_lines)
        if (const CLWire* pWire = pLine->GetLastWire())
            return pWire->m_pPU ? std::vector<CPU*>{pWire->m_pPU} : std::vector<CPU*>{};
    return {};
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
    return m_pSymbol ? m_pSymbol->GetSymbolKind() : 0;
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

void CConPoint::SetSymbol(CUGOBase* pSymbol, std::int32_t nClamp)
{
    m_pSymbol = pSymbol;
    m_nClamp = pSymbol ? nClamp : 0;
}

void CConPoint::SetPlugInConnection(std::unique_ptr<CPlugInConnection> pPlugIn)
{
    m_pPlugIn = std::move(pPlugIn);
}

double CConPoint::GetLineIndent(int /*nSelector*/) const
{
    // Clamp descriptions and cable marks, which give indents, are not attached here yet.
    return 0.0;
}

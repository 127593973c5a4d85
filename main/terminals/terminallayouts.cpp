// The table layouts of a terminal strip: the layout record, its place in the strip's record, part
// tables and their numbers, the designation drawn in a table and the queries over the strip's
// tables.

#include "main/terminals/terminallayouts.h"

#include "main/entry/host/cda.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/ugoe7container.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete3.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace {

using GraphTerminal = CTerminal::GraphTerminal;

// Stream versions of the layout fields.
constexpr std::uint32_t kVisibilityFrom = 153;
constexpr std::uint32_t kNumberFrom = 165;
constexpr std::uint32_t kTableIDsFrom = 218;
// Row heights, name, kind and format; older streams keep 13 column visibilities in front.
constexpr std::uint32_t kFormatFrom = 268;
constexpr int kOldVisibleColumns = 13;
// Tables drawn on documents of kinds 0 to 3 are the strip's placements.
constexpr int kLastPlacementKind = 3;

[[noreturn]] void ThrowDamaged(const CTerminal& strip, const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: таблица клеммника %1 (%2).")
                          .arg(strip.GetDesignation(), sWhat));
}

// Reads a count of items of at least nItemSize bytes each; a count beyond the bytes left is
// damage.
std::uint32_t ReadCount(imemstream& in, std::size_t nItemSize, const CTerminal& strip,
                        const char* pszWhat)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail())
        ThrowDamaged(strip, QStringLiteral("обрывается"));
    if (std::uint64_t(nCount) * nItemSize > in.remaining())
        ThrowDamaged(strip, QStringLiteral("%1: %2").arg(QLatin1String(pszWhat)).arg(nCount));
    return nCount;
}

CUGOTerminalContainer* Tables(const CTerminal& strip)
{
    CProject* pProject = strip.GetProject();
    return pProject ? &pProject->GetUGOTerminalContainer() : nullptr;
}

bool IsTablePartNumbering(const CTerminal& strip)
{
    const CProject* pProject = strip.GetProject();
    return pProject && pProject->GetTablePartNumbering() != 0;
}

int DocumentKind(const CUGOTerminal& table)
{
    const CSheetBase* pSheet = table.GetSheet();
    const CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    return pDocument ? pDocument->GetType() : -1;
}

// The smallest N >= 1 (at most nMax) whose name no layout of that kind bears; nMax when all are
// taken.
int FreePartNumber(const std::vector<std::unique_ptr<GraphTerminal>>& graphs, std::uint8_t nKind,
                   const QString& sPrefix, int nMax)
{
    for (int n = 1; n < nMax; ++n) {
        const QString sName = sPrefix + QString::number(n);
        if (std::none_of(graphs.begin(), graphs.end(), [&](const auto& pGraph) {
                return pGraph->m_nKind == nKind && pGraph->m_strName == sName;
            }))
            return n;
    }
    return nMax;
}

} // namespace

void GraphTerminal::AddClampEntry(std::uint32_t nClampID, double dHeight)
{
    if (!FindClampEntry(nClampID))
        m_lstClamps.push_back({nClampID, dHeight});
}

bool GraphTerminal::FindClampEntry(std::uint32_t nClampID) const
{
    return std::any_of(m_lstClamps.begin(), m_lstClamps.end(),
                       [&](const ClampEntry& e) { return e.m_nClampID == nClampID; });
}

bool GraphTerminal::RemoveClampEntry(std::uint32_t nClampID)
{
    const auto it = std::find_if(m_lstClamps.begin(), m_lstClamps.end(),
                                 [&](const ClampEntry& e) { return e.m_nClampID == nClampID; });
    if (it == m_lstClamps.end())
        return false;
    m_lstClamps.erase(it);
    return true;
}

std::uint32_t GraphTerminal::GetClampIdAt(std::size_t nIndex) const
{
    return nIndex < m_lstClamps.size() ? m_lstClamps[nIndex].m_nClampID : 0;
}

double GraphTerminal::GetRowHeight(std::uint32_t nClampID) const
{
    for (const ClampEntry& e : m_lstClamps) {
        if (e.m_nClampID == nClampID)
            return e.m_dHeight;
    }
    return m_format.m_header.m_dHeight;
}

void GraphTerminal::SetRowHeight(std::uint32_t nClampID, double dHeight)
{
    for (ClampEntry& e : m_lstClamps) {
        if (e.m_nClampID == nClampID)
            e.m_dHeight = dHeight;
    }
}

void GraphTerminal::SetAllRowHeights(double dHeight)
{
    for (ClampEntry& e : m_lstClamps)
        e.m_dHeight = dHeight;
}

void GraphTerminal::FixRowHeights()
{
    for (ClampEntry& e : m_lstClamps) {
        if (!(e.m_dHeight >= kMinRowHeight && e.m_dHeight <= kMaxRowHeight))
            e.m_dHeight = m_format.m_header.m_dHeight;
    }
}

void GraphTerminal::Copy(const GraphTerminal& other)
{
    m_nKind = other.m_nKind;
    m_nFirst = other.m_nFirst;
    m_nLast = other.m_nLast;
    m_nNumber = other.m_nNumber;
    m_lstClamps = other.m_lstClamps;
    m_format = other.m_format;
}

GraphTerminal* CTerminal::AddGraphTerminal(std::unique_ptr<GraphTerminal> pGraph)
{
    m_lstGraph.push_back(std::move(pGraph));
    return m_lstGraph.back().get();
}

void CTerminal::SaveGraphTerminals(omemstream& roms) const
{
    WriteValue(roms, std::uint32_t(m_lstGraph.size()));
    for (const auto& pGraph : m_lstGraph) {
        WriteValue(roms, std::uint32_t(pGraph->m_lstTables.size()));
        for (const std::uint32_t nTable : pGraph->m_lstTables)
            WriteValue(roms, nTable);
        WriteValue(roms, pGraph->m_nFirst);
        WriteValue(roms, pGraph->m_nLast);
        WriteValue(roms, std::uint32_t(pGraph->m_lstClamps.size()));
        for (const GraphTerminal::ClampEntry& e : pGraph->m_lstClamps) {
            WriteValue(roms, e.m_nClampID);
            WriteValue(roms, e.m_dHeight);
        }
        WriteValue(roms, pGraph->m_nNumber);
        WriteString(roms, pGraph->m_strName);
        WriteValue(roms, pGraph->m_nKind);
        pGraph->m_format.Save(roms);
    }
}

void CTerminal::LoadGraphTerminals(CProjectLoadStruct& rpls)
{
    imemstream& in = rpls.m_stream;
    const std::uint32_t v = rpls.m_nVersion;
    if (v < kVisibilityFrom)
        return;
    std::array<std::uint8_t, kOldVisibleColumns> visible{};
    if (v < kFormatFrom) {
        for (std::uint8_t& b : visible)
            ReadValue(in, b);
    }
    // Table count, first, last and clamp count at the least.
    const std::uint32_t nCount = ReadCount(in, 16, *this, "число таблиц");
    std::vector<std::unique_ptr<GraphTerminal>> graphs;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        auto pGraph = std::make_unique<GraphTerminal>();
        const std::uint32_t nTables = ReadCount(in, v >= kTableIDsFrom ? 4 : 0, *this, "таблиц");
        if (v >= kTableIDsFrom) {
            pGraph->m_lstTables.resize(nTables);
            for (std::uint32_t& nTable : pGraph->m_lstTables)
                ReadValue(in, nTable);
        }
        ReadValue(in, pGraph->m_nFirst);
        ReadValue(in, pGraph->m_nLast);
        const std::uint32_t nClamps = ReadCount(in, v >= kFormatFrom ? 12 : 4, *this, "клемм");
        pGraph->m_lstClamps.resize(nClamps);
        for (GraphTerminal::ClampEntry& e : pGraph->m_lstClamps) {
            ReadValue(in, e.m_nClampID);
            if (v >= kFormatFrom)
                ReadValue(in, e.m_dHeight);
        }
        if (v >= kNumberFrom)
            ReadValue(in, pGraph->m_nNumber);
        if (v >= kFormatFrom) {
            ReadString(in, pGraph->m_strName);
            ReadValue(in, pGraph->m_nKind);
            pGraph->m_format.Load(in, v);
        } else {
            for (int p = 0; p < kOldVisibleColumns; ++p)
                pGraph->m_format.GetColumn(p)->m_bVisible = visible[std::size_t(p)];
        }
        if (in.fail())
            ThrowDamaged(*this, QStringLiteral("обрывается"));
        graphs.push_back(std::move(pGraph));
    }

    CUGOTerminalContainer* pTables =
        rpls.m_pProject ? &rpls.m_pProject->GetUGOTerminalContainer() : nullptr;
    for (auto& pGraph : graphs) {
        std::erase_if(pGraph->m_lstTables, [&](std::uint32_t nTable) {
            CUGOTerminal* pTable = pTables ? pTables->GetUGOTerminalByID(nTable) : nullptr;
            if (!pTable)
                return true;
            pTable->SetGraph(pGraph.get());
            pTable->SetTerminal(this);
            pTable->SetTerminalID(GetID());
            return false;
        });
        m_lstGraph.push_back(std::move(pGraph));
    }
}

void CTerminal::InsertNumberGraph()
{
    std::vector<GraphTerminal*> drawn;
    for (const auto& pGraph : m_lstGraph) {
        if (!pGraph->m_lstTables.empty())
            drawn.push_back(pGraph.get());
    }
    if (drawn.size() == 1) {
        drawn.front()->m_nNumber = 0;
    } else if (drawn.size() == 2) {
        for (GraphTerminal* pGraph : drawn) {
            if (pGraph->m_nNumber == 0)
                pGraph->m_nNumber = 1;
            else if (pGraph->m_nNumber == -1)
                pGraph->m_nNumber = 2;
        }
    } else {
        const auto it = std::find_if(drawn.begin(), drawn.end(),
                                     [](const GraphTerminal* p) { return p->m_nNumber == -1; });
        if (it != drawn.end())
            (*it)->m_nNumber = std::int32_t(drawn.size());
    }
}

void CTerminal::DelNumberGraph()
{
    const auto nDrawn = std::count_if(m_lstGraph.begin(), m_lstGraph.end(),
                                      [](const auto& p) { return !p->m_lstTables.empty(); });
    if (nDrawn <= 1) {
        for (const auto& pGraph : m_lstGraph)
            pGraph->m_nNumber = nDrawn == 1 && !pGraph->m_lstTables.empty() ? 0 : -1;
        return;
    }
    const auto it = std::find_if(m_lstGraph.begin(), m_lstGraph.end(), [](const auto& p) {
        return p->m_lstTables.empty() && p->m_nNumber != -1;
    });
    if (it == m_lstGraph.end())
        return;
    const std::int32_t nOld = (*it)->m_nNumber;
    (*it)->m_nNumber = -1;
    if (nOld == 0)
        return;
    for (const auto& pGraph : m_lstGraph) {
        if (pGraph->m_nNumber > nOld)
            --pGraph->m_nNumber;
    }
}

QString CTerminal::GetDrawBCO(const GraphTerminal* pGraph) const
{
    QString sMark = GetFullMark(true);
    if (!pGraph || !IsTablePartNumbering(*this))
        return sMark;
    QString sDrawn = sMark;
    for (const auto& p : m_lstGraph) {
        if (p->m_nFirst == pGraph->m_nFirst && p->m_nLast == pGraph->m_nLast && p->m_nNumber != 0 &&
            p->m_nNumber != -1)
            sDrawn = QStringLiteral("%1.%2").arg(sMark).arg(p->m_nNumber);
    }
    return sDrawn;
}

QString CTerminal::GetDrawBCO(const CUGOTerminal* pUGOTerminal) const
{
    QString sMark = GetFullMark(true);
    const CUGOTerminalContainer* pTables = Tables(*this);
    if (!pUGOTerminal || !pTables || !IsTablePartNumbering(*this))
        return sMark;
    QString sDrawn = sMark;
    for (const auto& p : m_lstGraph) {
        const bool bMatches =
            std::any_of(p->m_lstTables.begin(), p->m_lstTables.end(), [&](std::uint32_t nTable) {
                const CUGOTerminal* pTable = pTables->GetUGOTerminalByID(nTable);
                return pTable && pTable->GetID() == pUGOTerminal->GetID();
            });
        if (bMatches && p->m_nNumber != 0 && p->m_nNumber != -1)
            sDrawn = QStringLiteral("%1.%2").arg(sMark).arg(p->m_nNumber);
    }
    return sDrawn;
}

QString CTerminal::GetBCO_UGOTerminal(std::uint32_t dwID) const
{
    for (const auto& pGraph : m_lstGraph) {
        if (pGraph->FindClampEntry(dwID))
            return GetDrawBCO(pGraph.get());
    }
    return GetFullMark(true);
}

bool CTerminal::DeleteAllUGOTerminal()
{
    CUGOTerminalContainer* pTables = Tables(*this);
    while (!m_lstGraph.empty()) {
        std::vector<std::uint32_t>& tables = m_lstGraph.back()->m_lstTables;
        for (auto it = tables.rbegin(); it != tables.rend(); ++it) {
            if (pTables)
                pTables->DeleteTable(*it);
        }
        m_lstGraph.pop_back();
    }
    return true;
}

void CTerminal::SetAllTablesModified()
{
    const CUGOTerminalContainer* pTables = Tables(*this);
    if (!pTables)
        return;
    for (const auto& pGraph : m_lstGraph) {
        for (const std::uint32_t nTable : pGraph->m_lstTables) {
            if (CUGOTerminal* pTable = pTables->GetUGOTerminalByID(nTable))
                pTable->SetModified();
        }
    }
}

void CTerminal::RefreshTablesOnActiveSheet()
{
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    const CUGOTerminalContainer* pTables = Tables(*this);
    if (!dynamic_cast<const CGraphSheet*>(pActive) || !pTables)
        return;
    ReCalcClampTerminal();
    for (const auto& pGraph : m_lstGraph) {
        for (const std::uint32_t nTable : pGraph->m_lstTables) {
            CUGOTerminal* pTable = pTables->GetUGOTerminalByID(nTable);
            if (pTable && pTable->GetSheet() == pActive)
                pTable->SetModified();
        }
    }
}

void CTerminal::RecalcTerminalStripForScale()
{
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    const CUGOTerminalContainer* pTables = Tables(*this);
    if (!dynamic_cast<const CGraphSheet*>(pActive) || !pTables)
        return;
    // The host table's sizes follow the view scale: the table is drawn again.
    for (const auto& pGraph : m_lstGraph)
        for (const std::uint32_t nTable : pGraph->m_lstTables)
            if (CUGOTerminal* pTable = pTables->GetUGOTerminalByID(nTable);
                pTable && pTable->GetSheet() == pActive)
                pTable->SetModified();
}

std::vector<CUGOTerminal*> CTerminal::GetUGOTerminals(int nFilter) const
{
    std::vector<CUGOTerminal*> tables;
    const CUGOTerminalContainer* pTables = Tables(*this);
    if (!pTables || nFilter < 0 || nFilter > 2)
        return tables;
    for (CUGOTerminal* pTable : pTables->GetTables()) {
        const int nKind = DocumentKind(*pTable);
        if (pTable->GetTerminal() != this || nKind < 0 || nKind > kLastPlacementKind)
            continue;
        if (nFilter == 0 || (nFilter == 1 && nKind == 0) || (nFilter == 2 && nKind != 0))
            tables.push_back(pTable);
    }
    return tables;
}

bool CTerminal::WarnPlacements(const QString& sHead, int nFilterBits,
                               const std::vector<CUGOTerminal*>& further) const
{
    std::vector<const CSheetBase*> placed;
    for (const auto& [nBit, nFilter] : {std::pair{1, 1}, std::pair{2, 2}}) {
        if (nFilterBits & nBit)
            for (const CUGOTerminal* pTable : GetUGOTerminals(nFilter))
                placed.push_back(pTable->GetSheet());
    }
    for (const CUGOTerminal* pTable : further)
        placed.push_back(pTable->GetSheet());
    if (CProject* pProject = GetProject(); pProject && (nFilterBits & 4)) {
        CUGOE7Container::List images;
        pProject->GetUGOE7Container().GetUGOsOfTerminal(GetID(), images);
        for (const CUGOE7* pImage : images)
            placed.push_back(pImage->GetSheet());
    }
    if (placed.empty())
        return false;

    // Documents in order of first appearance, each with its sheets once.
    std::vector<std::pair<const CDocumentBase*, std::vector<const CSheetBase*>>> documents;
    for (const CSheetBase* pSheet : placed) {
        const CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
        if (!pDocument)
            continue;
        auto it = std::find_if(documents.begin(), documents.end(),
                               [&](const auto& d) { return d.first == pDocument; });
        if (it == documents.end())
            it = documents.insert(documents.end(), {pDocument, {}});
        if (std::find(it->second.begin(), it->second.end(), pSheet) == it->second.end())
            it->second.push_back(pSheet);
    }
    QStringList groups;
    for (const auto& [pDocument, sheets] : documents) {
        QStringList names;
        for (const CSheetBase* pSheet : sheets)
            names.append(pSheet->GetName());
        groups.append(QStringLiteral("%1 (%2)").arg(pDocument->GetName(), names.join(u", ")));
    }
    VXWin::CMessageBoxService::Show(sHead + groups.join(u", ") + u'.',
                                    QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
    return true;
}

bool CTerminal::HasVisibleColumnsInAllTables() const
{
    const CUGOTerminalContainer* pTables = Tables(*this);
    if (!pTables)
        return true;
    for (const auto& pGraph : m_lstGraph) {
        for (const std::uint32_t nTable : pGraph->m_lstTables) {
            const CUGOTerminal* pTable = pTables->GetUGOTerminalByID(nTable);
            if (pTable && pTable->GetHeaderRow().isEmpty())
                return false;
        }
    }
    return true;
}

bool CTerminal::IsShownInDocument(const CDocumentBase* pDocument) const
{
    if (!pDocument)
        return false;
    for (const CUGOTerminal* pTable : GetUGOTerminals(0)) {
        const CDocumentBase* pOwn = pTable->GetSheet()->GetDocument();
        if (pOwn->GetType() == pDocument->GetType() && pOwn->GetID() == pDocument->GetID())
            return true;
    }
    return false;
}

namespace {

// A new part layout copied from a template with one new table on the sheet; the table is flagged
// modified on a document of kind 0.
CUGOTerminal* AddPart(CTerminal& strip, const GraphTerminal& copy, std::uint8_t nKind,
                      const QString& sName, const CTerminal::PartTableRequest& request)
{
    CUGOTerminalContainer* pTables = Tables(strip);
    if (!pTables)
        return nullptr;
    auto pGraph = std::make_unique<GraphTerminal>();
    pGraph->Copy(copy);
    pGraph->m_nKind = nKind;
    pGraph->m_strName = sName;
    CUGOTerminal* pTable =
        pTables->CreateTable(request.m_pSheet, request.m_point, request.m_flags[0],
                             request.m_flags[1], request.m_flags[2], request.m_flags[3]);
    pGraph->m_lstTables = {pTable->GetID()};
    GraphTerminal* pAdded = strip.AddGraphTerminal(std::move(pGraph));
    pTable->SetTerminal(&strip);
    pTable->SetTerminalID(strip.GetID());
    pTable->SetGraph(pAdded);
    strip.InsertNumberGraph();
    if (DocumentKind(*pTable) == 0)
        pTable->SetModified();
    return pTable;
}

const QString kViewPart = QStringLiteral("Часть вида ");
const QString kSchemePart = QStringLiteral("Часть схемы ");

} // namespace

CUGOTerminal* CTerminal::AddViewPartTable(const GraphTerminal& defaultGraph, CSheetBase* pSheet,
                                          const CDPoint& point, int nMode)
{
    const std::uint8_t nWhole = dynamic_cast<const CSheetE3*>(pSheet) ? GraphTerminal::kSchemeWhole
                                                                      : GraphTerminal::kViewWhole;
    const GraphTerminal* pTemplate = &defaultGraph;
    for (const auto& pGraph : m_lstGraph) {
        if (pGraph->m_nKind == nWhole) {
            pTemplate = pGraph.get();
            break;
        }
    }
    const int nPart =
        FreePartNumber(m_lstGraph, GraphTerminal::kViewPart, kViewPart, int(m_lstGraph.size()) + 1);
    return AddPart(*this, *pTemplate, GraphTerminal::kViewPart, kViewPart + QString::number(nPart),
                   {nullptr, pSheet, point, {nMode == 2, false, true, true}});
}

CUGOTerminal* CTerminal::AddPartTable(const PartTableRequest& request)
{
    if (!request.m_pTemplate)
        return nullptr;
    const GraphTerminal& source = *request.m_pTemplate;
    const bool bScheme = source.m_nKind == GraphTerminal::kSchemeWhole ||
                         source.m_nKind == GraphTerminal::kSchemePart;
    const std::uint8_t nKind = bScheme ? GraphTerminal::kSchemePart : GraphTerminal::kViewPart;
    const QString& sPrefix = bScheme ? kSchemePart : kViewPart;
    const int nPart = FreePartNumber(m_lstGraph, nKind, sPrefix, 100);
    return AddPart(*this, source, nKind, sPrefix + QString::number(nPart), request);
}

#include "main/terminals/ugoterminal.h"

#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/settings/fontsettings.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

CUGOTerminal::CUGOTerminal(std::uint32_t nID, CSheetBase* pSheet, const CDPoint& origin)
    : CDrawTable(kKind, nID, dynamic_cast<CGraphSheet*>(pSheet)), m_pSheetBase(pSheet),
      m_origin(origin)
{
    SetPoint(origin);
    SetBasePoint(origin);
}

QStringList CUGOTerminal::GetVisibleCaptions() const
{
    QStringList captions;
    if (!m_pGraph)
        return captions;
    for (const auto& column : m_pGraph->m_format.m_header.m_columns) {
        if (column.m_bVisible)
            captions.append(column.m_strCaption);
    }
    return captions;
}

bool CUGOTerminal::RebuildTexts()
{
    if (!m_pGraph || !m_pTerminal)
        return false;
    std::vector<const CGraphTerminalFormat::CColumnFormat*> shown;
    Rows rows(1);
    for (const auto& column : m_pGraph->m_format.m_header.m_columns)
        if (column.m_bVisible) {
            shown.push_back(&column);
            rows.front().push_back(column.m_strCaption);
        }
    CProject* pProject = m_pTerminal->GetProject();
    for (const CTerminal::GraphTerminal::ClampEntry& entry : m_pGraph->m_lstClamps) {
        CClamp* pClamp =
            pProject ? pProject->GetClampContainer().FindClamp(entry.m_nClampID) : nullptr;
        if (pClamp)
            pClamp->FillTableRow(m_pTerminal, true);
        const CClamp::TableRow* pRow = pClamp ? pClamp->GetTableRow() : nullptr;
        std::vector<QString>& row = rows.emplace_back();
        for (const auto* pColumn : shown) {
            const auto it =
                pRow ? pRow->find(pColumn->m_nKind) : CClamp::TableRow::const_iterator();
            row.push_back(pRow && it != pRow->end() ? it->second : QString());
        }
    }
    const bool bCells = SetCells(std::move(rows)) == 0;
    const bool bTitle = SetTitle(m_pTerminal->GetDrawBCO(m_pGraph)) == 0;
    return bCells || bTitle;
}

std::uint32_t CUGOTerminal::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    RebuildTexts();
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(m_origin.x, m_origin.y)};
    Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
    const std::uint32_t nReference = pMacro->Reference();
    SetPoint(m_origin);
    SetAngle(0.0);
    m_pOwner = this;
    m_nTableParent = nReference;
    DrawTerminalTable();
    pMacro->Update();
    UpdateHostObject(pDocument, nReference, bBind);
    m_bModified = false;
    return nReference;
}

void CUGOTerminal::SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
    m_origin = GetPoint();
}

std::unique_ptr<CUGOPointsBase> CUGOTerminal::CreatePointCollector()
{
    return std::make_unique<CUGOOPoints>(this);
}

std::uint32_t CUGOTerminal::AddConnectionPoint(const CDPoint& point)
{
    const auto nID = kFirstPointID + std::uint32_t(m_ConnectionPoints.size());
    m_ConnectionPoints.emplace_back(point, nID);
    return nID;
}

CFontSettings CUGOTerminal::GetTextStyle() const
{
    return CFontSettings();
}

void CUGOTerminal::DrawText(Draxon::IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                            const QString& sText, std::int32_t nCode)
{
    CTextFieldValuePoint value(sText, true);
    value.SetStyle(GetTextStyle());
    value.SetPosition(CDPoint(x, y));
    DrawTextFieldValue(pDocument, value, m_bHeaderInFirstColumn ? 90.0 : 0.0, nCode, nGroup);
}

CUGOTerminal* CUGOTerminalContainer::CreateTable(CSheetBase* pSheet, const CDPoint& point,
                                                 const std::array<bool, 4>& flags)
{
    const std::uint32_t nID = GetOwner()->GetNewID(CUGOTerminal::kKind);
    CUGOTerminal* pTable = Add(nID, std::make_unique<CUGOTerminal>(nID, pSheet, point));
    pTable->m_flags = flags;
    return pTable;
}

std::vector<CUGOTerminal*> CUGOTerminalContainer::GetTables() const
{
    std::vector<CUGOTerminal*> tables;
    tables.reserve(GetHeldCount());
    for (const auto& [nID, pTable] : GetHeld())
        tables.push_back(pTable.get());
    return tables;
}

CUGOTerminal* CUGOTerminalContainer::FindOnSheet(const CSheetBase* pSheet,
                                                 const CTerminal* pStrip) const
{
    if (!pSheet || !pStrip)
        return nullptr;
    for (const auto& [nID, pTable] : GetHeld())
        if (pTable->GetTerminal() == pStrip && pTable->GetSheet() &&
            pTable->GetSheet()->IsSameSheet(*pSheet))
            return pTable.get();
    return nullptr;
}

bool CUGOTerminalContainer::HitTest(const CSheetBase* pSheet, const CDPoint& point,
                                    std::int32_t nType, CHit& hit) const
{
    if (!pSheet)
        return false;
    const std::int32_t nKind = nType == 1 || nType == 3 ? 3 : 4;
    std::vector<CDPointID> points;
    for (const auto& [nID, pTable] : GetHeld()) {
        if (!pTable->GetSheet() || !pTable->GetSheet()->IsSameSheet(*pSheet))
            continue;
        const std::unique_ptr<CUGOPointsBase> pCollector = pTable->CreatePointCollector();
        if (!pCollector)
            continue;
        for (const CDPointID& candidate : pCollector->GetPoints(points, nKind)) {
            const double dx = candidate.point.x - point.x;
            const double dy = candidate.point.y - point.y;
            if (dx * dx + dy * dy <= 4e-8) {
                hit = {pTable.get(), candidate};
                return true;
            }
        }
    }
    return false;
}

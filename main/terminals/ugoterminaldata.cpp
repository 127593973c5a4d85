// What a terminal-strip table shows: its title, header and clamp rows computed from its strip,
// the jumper names of its rows, and the texts and styles taken from the strip and the settings.

#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/project/sheetkinds.h"
#include "main/settings/fontsettings.h"
#include "main/entry/host/cda.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminal.h"
#include "platform/draxon/iapplication.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The text of a column kind of a clamp's row.
QString CellText(const CClamp& clamp, const CClamp::TableRow& cells, std::int32_t nKind)
{
    switch (nKind) {
    case 0:
        return clamp.GetCableTypesText(CClamp::kInputSide);
    case 1:
        return clamp.GetWireTypesText(CClamp::kInputSide);
    case 11:
        return clamp.GetWireTypesText(CClamp::kOutputSide);
    case 12:
        return clamp.GetCableTypesText(CClamp::kOutputSide);
    case 17:
        return clamp.GetHarnessText(CClamp::kInputSide);
    case 18:
        return clamp.GetCableNumbersText(CClamp::kInputSide);
    case 19:
        return clamp.GetCableNumbersText(CClamp::kOutputSide);
    case 20:
        return clamp.GetHarnessText(CClamp::kOutputSide);
    default:
        return CUGOTerminal::GetColumnText(cells, nKind);
    }
}

std::vector<std::uint32_t> ClampIDs(const CTerminal::GraphTerminal& graph)
{
    std::vector<std::uint32_t> ids;
    ids.reserve(graph.m_lstClamps.size());
    for (const auto& entry : graph.m_lstClamps)
        ids.push_back(entry.m_nClampID);
    return ids;
}

void CopyFont(const CFontSettings& style, CGraphTerminalFormat::CFontFormat& font)
{
    font.m_bBold = style.m_bBold ? 1 : 0;
    font.m_bItalic = style.m_bItalic ? 1 : 0;
    font.m_bUnderline = style.m_bUnderline ? 1 : 0;
    font.m_dHeight = style.m_dHeight;
    font.m_dNarrowing = style.m_dNarrowing;
    font.m_nColor = style.m_nColor;
    font.m_strFaceName = style.m_sFontName;
}

} // namespace

QString CUGOTerminal::GetColumnText(const std::map<std::int32_t, QString>& cells,
                                    std::int32_t nKind)
{
    const auto found = cells.find(nKind);
    if (found == cells.end())
        return {};
    QString sText = found->second;
    // A single '#' would start a host text code: the first one is doubled.
    if (const qsizetype nAt = sText.indexOf(QLatin1Char('#')); nAt >= 0)
        sText.insert(nAt, QLatin1Char('#'));
    return sText;
}

QStringList CUGOTerminal::GetHeaderRow() const
{
    QStringList titles;
    if (!m_pGraph)
        return titles;
    for (int i = 0; i < CGraphTerminalFormat::kColumnCount; ++i)
        if (const auto* pColumn = m_pGraph->m_format.GetColumn(i); pColumn && pColumn->m_bVisible)
            titles.append(pColumn->m_strCaption);
    return titles;
}

bool CUGOTerminal::RecalcData()
{
    if (!m_pTerminal || !m_pGraph)
        return false;
    CTerminal& strip = *m_pTerminal;
    const QString sDesignation = strip.GetDrawBCO(this);
    const bool bSign = strip.IsTextVisible() && !strip.GetFrontText().isEmpty();
    const QString sTitle =
        bSign ? sDesignation + QLatin1Char('\n') + strip.GetFrontText() : sDesignation;

    CProject* pProject = strip.GetProject();
    std::vector<CClamp*> clamps;
    if (pProject)
        clamps = pProject->GetClampContainer().GetClampsOfOwner(strip.GetID(),
                                                                strip.GetTierCount() == 1);
    std::erase_if(clamps, [&](const CClamp* p) { return !m_pGraph->FindClampEntry(p->GetID()); });
    for (CClamp* pClamp : clamps)
        pClamp->FillTableRow(&strip, true);

    // A single-clamp table is titled with its clamp; the title changes only when that text
    // does, so that an unchanged table is not redrawn on every refresh.
    const bool bSingle = clamps.size() == 1 && strip.IsSingleClamp();
    const QString sShown = bSingle ? sDesignation + strip.GetSingleClampPrefix() +
                                         QString::asprintf("%d", clamps.front()->GetNumber())
                                   : sTitle;
    const bool bTitleChanged = SetTitle(sShown) == 0;

    // Row order: a single-tier strip by clamp number (stable), otherwise as listed; a clamp
    // without a row of cells ends the rows.
    if (strip.GetTierCount() == 1)
        std::stable_sort(clamps.begin(), clamps.end(), [](const CClamp* a, const CClamp* b) {
            return a->GetNumber() < b->GetNumber();
        });
    const auto firstWithout =
        std::find_if(clamps.begin(), clamps.end(), [](const CClamp* p) { return !p->GetTableRow(); });
    clamps.erase(firstWithout, clamps.end());

    Rows rows;
    rows.reserve(clamps.size() + 1);
    {
        const QStringList header = GetHeaderRow();
        rows.emplace_back(header.begin(), header.end());
    }
    for (const CClamp* pClamp : clamps) {
        std::vector<QString>& row = rows.emplace_back();
        for (int i = 0; i < CGraphTerminalFormat::kColumnCount; ++i)
            if (const auto* pColumn = m_pGraph->m_format.GetColumn(i);
                pColumn && pColumn->m_bVisible)
                row.push_back(CellText(*pClamp, *pClamp->GetTableRow(), pColumn->m_nKind));
    }

    m_bRowsChanged = 0;
    bool bChanged = bTitleChanged;
    if (SetCells(std::move(rows)) == 0) {
        const std::vector<std::uint32_t> oldIDs = ClampIDs(*m_pGraph);
        std::vector<CTerminal::GraphTerminal::ClampEntry> old = std::move(m_pGraph->m_lstClamps);
        m_pGraph->m_lstClamps.clear();
        for (const CClamp* pClamp : clamps) {
            const auto entry = std::find_if(old.begin(), old.end(), [&](const auto& e) {
                return e.m_nClampID == pClamp->GetID();
            });
            if (entry == old.end())
                continue;
            m_pGraph->m_lstClamps.push_back(*entry);
            old.erase(entry);
        }
        if (!IsSheetE4toE6(m_pSheetBase)) {
            const std::vector<std::uint32_t> newIDs = ClampIDs(*m_pGraph);
            if (newIDs.size() >= oldIDs.size())
                MarkMovedRowNets(newIDs, oldIDs);
            else
                MarkMovedRowNets(oldIDs, newIDs);
        }
        m_bRowsChanged = 1;
        bChanged = true;
    }

    m_lstJumperNames.clear();
    m_lstJumperNames.reserve(clamps.size());
    for (const CClamp* pClamp : clamps) {
        const CClamp::TableRow& cells = *pClamp->GetTableRow();
        const auto found = cells.find(kJumperColumn);
        m_lstJumperNames.push_back(found == cells.end() ? QString() : found->second);
    }

    if (m_bOrientationChanged || m_bModified) {
        m_bOrientationChanged = 0;
        SetModified(false);
        return true;
    }
    return bChanged;
}

void CUGOTerminal::MarkMovedRowNets(const std::vector<std::uint32_t>& longer,
                                    const std::vector<std::uint32_t>& shorter) const
{
    std::vector<std::uint32_t> noted;
    std::size_t i = 0;
    for (; i < shorter.size() && i < longer.size(); ++i)
        if (longer[i] != shorter[i]) {
            noted.push_back(longer[i]);
            noted.push_back(shorter[i]);
        }
    for (; i < longer.size(); ++i)
        noted.push_back(longer[i]);
    noted.erase(std::unique(noted.begin(), noted.end()), noted.end());
    if (noted.empty() || !m_pTerminal || !m_pTerminal->GetProject())
        return;
    const CClampContainer& clamps = m_pTerminal->GetProject()->GetClampContainer();
    std::unordered_map<std::uint32_t, CClamp*> byID;
    for (CClamp* pClamp : clamps.GetClampsOfOwner(m_pTerminal->GetID(), false))
        byID.emplace(pClamp->GetID(), pClamp);
    for (const std::uint32_t nID : noted)
        if (const auto found = byID.find(nID); found != byID.end() && found->second->GetPU())
            found->second->GetPU()->SetNeedsRefresh(true);
}

void CUGOTerminal::GetRowsWithSameJumper(std::int32_t nRow, std::vector<std::int32_t>& rows) const
{
    if (nRow < 0 || std::size_t(nRow) >= m_lstJumperNames.size())
        return;
    const QString& sName = m_lstJumperNames[std::size_t(nRow)];
    if (sName.isEmpty() || sName == QLatin1String(" "))
        return;
    for (std::size_t j = 0; j < m_lstJumperNames.size(); ++j)
        if (std::int32_t(j) != nRow && m_lstJumperNames[j] == sName)
            rows.push_back(std::int32_t(j));
}

void CUGOTerminal::RefreshTextFields()
{
    if (!m_pTerminal)
        return;
    m_Marking.GetFirstText().SetText(m_pTerminal->GetMountingUnit());
    m_Marking.GetSecondText().SetText(m_pTerminal->GetDeviceDesignation());
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pDocument)
        return;
    // A marking drawn before takes the new texts in place rather than being drawn twice.
    if (m_Marking.IsDrawn())
        m_Marking.Update(pDocument, false);
    else if (IsMarkingShown())
        m_Marking.Draw(pDocument, 0, true);
}

void CUGOTerminal::SetFormatTextStyle(const CFontSettings& style, std::int32_t nStyle)
{
    if (!m_pGraph)
        return;
    CGraphTerminalFormat& format = m_pGraph->m_format;
    switch (nStyle) {
    case 21:
        CopyFont(style, format.m_header.m_font);
        break;
    case 22:
        CopyFont(style, format.m_rows.m_font);
        break;
    case 27:
        CopyFont(style, format.m_rows.m_cell.m_font);
        break;
    default:
        break;
    }
}

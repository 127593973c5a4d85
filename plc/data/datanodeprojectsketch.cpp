// The rung analysis of a node's operation program.
#include "plc/data/datanodeproject.h"

#include "plc/data/collectorerror.h"
#include "plc/data/tempfiles.h"
#include "plc/data/vg2project.h"

namespace {

constexpr int kInitialGridRows = 100;

bool IsElementCell(const CElementPRP* pCell)
{
    return pCell && (!pCell->m_sPos.isEmpty() || !pCell->m_sCodeGO.isEmpty());
}

bool IsLive(const CElementPRP* pCell)
{
    return pCell && pCell->m_bLive;
}

void SetLive(CElementPRP* pCell, bool bLive)
{
    if (pCell)
        pCell->m_bLive = bLive;
}

// Takes conduction from the non-element cells from nFrom in the direction, up to and including
// the first linked cell, stopping before an element cell or an absent entry.
void CutFrom(std::vector<CElementPRP*>& row, int nFrom, int nStep)
{
    for (int c = nFrom; c >= 0 && c < int(row.size()); c += nStep) {
        CElementPRP* pCell = row[c];
        if (!pCell || IsElementCell(pCell))
            return;
        pCell->m_bLive = false;
        if (pCell->m_bLink)
            return;
    }
}

} // namespace

void CDataNodeProject::RecreateModelSketch(CCollectorError& errors, Cvg2Project* pProject)
{
    if (!pProject)
        return;
    const int n = pProject->m_config.m_nCountGOInLine;
    if (n <= 0)
        return;
    Grid grid(kInitialGridRows, std::vector<CElementPRP*>(n, nullptr));
    std::vector<int> rowNumbers(kInitialGridRows, 0);
    int nRows = 0;
    bool bInRung = false;
    const auto analyse = [&] {
        if (nRows > 0)
            AnalyseRung(errors, grid, nRows, n, rowNumbers);
        nRows = 0;
    };
    int nRowNumber = 0;
    for (const auto& pRow : m_listEPR) {
        ++nRowNumber;
        if (pRow->m_nType != ROW_EPR_PROGRAM) {
            analyse();
            bInRung = false;
            continue;
        }
        const bool bCoil = !pRow->m_listPRP.empty() && IsElementCell(&pRow->m_listPRP.back());
        if (!bInRung || bCoil) {
            analyse();
            bInRung = true;
        }
        if (nRows == int(grid.size())) {
            grid.emplace_back(n, nullptr);
            rowNumbers.push_back(0);
        }
        std::vector<CElementPRP*>& gridRow = grid[nRows];
        std::fill(gridRow.begin(), gridRow.end(), nullptr);
        int c = 0;
        for (auto it = pRow->m_listPRP.begin(); it != pRow->m_listPRP.end() && c < n; ++it)
            gridRow[c++] = it->get();
        rowNumbers[nRows++] = nRowNumber;
    }
    analyse();
}

void CDataNodeProject::AnalyseZone(CCollectorError& errors, Grid& grid, int nRows, int nColumns)
{
    std::vector<int> rowNumbers(nRows, 0);
    for (int r = 0; r < nRows; ++r)
        rowNumbers[r] = GetKey(grid[r][0]);
    AnalyseRung(errors, grid, nRows, nColumns, rowNumbers);
}

void CDataNodeProject::AnalyseRung(CCollectorError& errors, Grid& grid, int nRows, int nColumns,
                                   const std::vector<int>& rowNumbers)
{
    const int n = nColumns;
    const auto at = [&](int r, int c) -> CElementPRP* {
        return r >= 0 && r < nRows && c >= 0 && c < n ? grid[r][c] : nullptr;
    };
    const auto report = [&](int r, int nMessage) {
        AddErrorEPR(errors, QString(), rowNumbers[r], nMessage, LEVEL_CRITICAL);
    };

    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < n; ++c)
            if (CElementPRP* pCell = at(r, c))
                pCell->m_bLive = pCell->m_bLinkUp = pCell->m_bLinkDown = false;

    // Conduction, row by row from the top.
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < n; ++c)
            if (IsElementCell(at(r, c)))
                at(r, c)->m_bLive = true;
        if (r == 0) {
            for (int c = 0; c < n; ++c)
                if (CElementPRP* pCell = at(r, c)) {
                    pCell->m_bLive = true;
                    pCell->m_bLinkUp = pCell->m_bLinkDown = false;
                }
            continue;
        }
        // From the left rail up to the first designated cell.
        for (int c = 0; c < n && at(r, c); ++c) {
            const CElementPRP* pCell = at(r, c);
            if (pCell->m_sPos.isEmpty() && pCell->m_bLink)
                break;
            if (!pCell->m_sPos.isEmpty()) {
                for (int k = 0; k <= c; ++k)
                    SetLive(at(r, k), true);
                break;
            }
        }
        bool bCarry = IsLive(at(r, 0));
        for (int c = 0; c < n && at(r, c); ++c) {
            CElementPRP* pCell = at(r, c);
            if (bCarry) {
                pCell->m_bLive = true;
                bCarry = !pCell->m_bLink;
            } else if (pCell->m_bLive) {
                if (CElementPRP* pLeft = at(r, c - 1); pLeft && !pLeft->m_bLink)
                    pLeft->m_bLive = true;
                if (!pCell->m_bLink && c < n - 1)
                    SetLive(at(r, c + 1), true);
            }
        }
        for (int c = 0; c < n && at(r, c); ++c) {
            if (!at(r, c)->m_bLink)
                continue;
            at(r, c)->m_bLinkUp = true;
            for (int rUp = r - 1; rUp >= 0 && at(rUp, c); --rUp) {
                CElementPRP* pAbove = at(rUp, c);
                pAbove->m_bLinkDown = true;
                if (pAbove->m_bLive)
                    break;
                pAbove->m_bLinkUp = true;
            }
        }
    }

    // Elements drawn over several rows cut the wires beside them.
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < n; ++c) {
            CElementPRP* pCell = at(r, c);
            if (!pCell)
                continue;
            switch (pCell->m_nLineKind) {
            case 2:
                CutFrom(grid[r], c + 1, 1);
                break;
            case 3:
                CutFrom(grid[r], c - 1, -1);
                break;
            case 4:
                pCell->m_bLive = false;
                CutFrom(grid[r], c + 1, 1);
                CutFrom(grid[r], c - 1, -1);
                break;
            default:
                break;
            }
        }

    // The coil, and loose wire ends at the right.
    if (const CElementPRP* pCoil = at(0, n - 1); pCoil && pCoil->m_sPos.isEmpty())
        report(0, 2);
    for (int r = 1; r < nRows; ++r)
        for (int c = n - 1; c >= 0; --c) {
            CElementPRP* pCell = at(r, c);
            if (!pCell)
                continue;
            if (!pCell->m_bLive || pCell->m_bLinkUp || pCell->m_bLinkDown ||
                !pCell->m_sPos.isEmpty())
                break;
            pCell->m_bLive = false;
        }

    // Unfinished rows: an element whose right side does not conduct. A row shorter than the
    // width (made before the width grew) is judged only as far as it goes.
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < n - 1; ++c) {
            const CElementPRP* pCell = at(r, c);
            const CElementPRP* pRight = at(r, c + 1);
            if (IsElementCell(pCell) && pCell->m_nLineKind == 0 && pRight && !pRight->m_bLive &&
                !pCell->m_bLinkUp)
                report(r, 1);
        }

    // Short circuits: a wire from the left rail straight into a link upwards.
    for (int r = 0; r < nRows; ++r) {
        bool bWireOnly = true;
        bool bElementSeen = false;
        for (int c = 0; c < n; ++c) {
            const CElementPRP* pCell = at(r, c);
            if (!pCell)
                continue;
            if (IsElementCell(pCell)) {
                bElementSeen = true;
                bWireOnly = false;
            } else if (!pCell->m_bLive) {
                bWireOnly = false;
            } else if (pCell->m_bLinkUp && bWireOnly && !bElementSeen) {
                report(r, 3);
                bWireOnly = true;
                bElementSeen = false;
            }
        }
    }
}

void CDataNodeProject::AddErrorEPR(CCollectorError& errors, const QString&, int nRow, int nMessage,
                                   TYPE_LEVEL_ERROR nLevel)
{
    static const char* const kTexts[] = {
        "В строке узла %1 не закончена строка ПРП.",
        "В строке узла %1 нет катушки.",
        "В строке узла %1 короткозамкнутая цепь.",
    };
    if (nMessage < 1 || nMessage > 3)
        return;
    CNavigationError target;
    target.m_sNode = m_sShortName;
    target.m_nKind = CNavigationError::KindRow;
    target.m_nNumber = nRow;
    errors.AddError(GROUP_EPR_LOGIC, nLevel,
                    QString::fromUtf8(kTexts[nMessage - 1]).arg(m_sShortName), target);
}

void CDataNodeProject::TestPrintZone(Grid& grid, int nRows, int nColumns, QString& sFileName)
{
    QString sText;
    for (int r = 0; r < nRows && r < int(grid.size()); ++r) {
        for (int c = 0; c < nColumns && c < int(grid[r].size()); ++c) {
            const CElementPRP* pCell = grid[r][c];
            QString sField(14, QLatin1Char(' '));
            if (pCell && pCell->m_bLive)
                sField = pCell->m_sPos.isEmpty() ? QString(14, QLatin1Char('-'))
                                                 : QStringLiteral("-%1-")
                                                       .arg(pCell->m_sPos, 12)
                                                       .replace(QLatin1Char(' '), QLatin1Char('-'));
            if (pCell && pCell->m_bLinkUp && pCell->m_bLinkDown)
                sField[13] = QLatin1Char('|');
            else if (pCell && pCell->m_bLinkUp)
                sField[13] = QLatin1Char('^');
            else if (pCell && pCell->m_bLinkDown)
                sField[13] = QLatin1Char('v');
            sText += sField;
        }
        sText += QLatin1Char('\n');
    }
    Vg2TempFiles::WriteTextFile(sFileName, sText);
}

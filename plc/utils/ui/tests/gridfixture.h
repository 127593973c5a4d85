#pragma once

// Owners of the grid for the tests: rows made from their numbers, marks kept in a set, hints
// taken from a word list.

#include "plc/utils/ui/vg2grid.h"

#include <QStringList>

#include <set>
#include <utility>

class CTestRows : public CGridUserDataInterface
{
public:
    bool GetDispInfo(const CGridCtrl* /*pGrid*/, GV_ITEM& item) override
    {
        if (item.mask & GVIF_TEXT)
            item.strText = QStringLiteral("r%1c%2").arg(item.row).arg(item.col);
        if ((item.mask & GVIF_STATE) && std::pair(item.row, item.col) == m_readOnly)
            item.nState |= GVIS_READONLY;
        if ((item.mask & GVIF_BKCLR) && std::pair(item.row, item.col) == m_coloured)
            item.crBkClr = 0x0000FF;
        return true;
    }

    std::pair<int, int> m_readOnly{-1, -1};
    std::pair<int, int> m_coloured{-1, -1};
};

class CTestMarks : public CGridParallelCellInterface
{
public:
    bool IsParallelCell(const CGridCtrl* /*pGrid*/, int /*nRow*/, int nCol) override
    {
        return nCol == m_nColumn;
    }
    bool GetParallelCellValue(const CGridCtrl* /*pGrid*/, int nRow, int nCol) override
    {
        return m_marks.contains({nRow, nCol});
    }
    void SetParallelCellValue(CGridCtrl* /*pGrid*/, int nRow, int nCol, bool bValue) override
    {
        if (bValue)
            m_marks.insert({nRow, nCol});
        else
            m_marks.erase({nRow, nCol});
    }

    int m_nColumn = 2;
    std::set<std::pair<int, int>> m_marks;
};

class CTestHints : public CGridCleverCellInterface
{
public:
    bool IsCleverCell(const CGridCtrl* /*pGrid*/, int /*nRow*/, int nCol) override
    {
        return nCol == 1;
    }
    QString GetCleverCellHint(const CGridCtrl* /*pGrid*/, int /*nRow*/, int /*nCol*/,
                              const QString& sText) override
    {
        ++m_nAsked;
        for (const QString& sWord : m_words) {
            if (sWord.startsWith(sText) && sWord != sText)
                return sWord.mid(sText.size());
        }
        return {};
    }

    QStringList m_words{QStringLiteral("KM12"), QStringLiteral("KL3")};
    int m_nAsked = 0;
};

#include "main/controls/columnwidths.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

int ColumnRoom(const QAbstractScrollArea& list)
{
    const int nScrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return std::max(0, list.width() - 2 * list.frameWidth() - nScrollBar);
}

void SetColumnWidthsPercent(const QAbstractScrollArea& list, QHeaderView& header,
                            std::span<const int> percents)
{
    const int nRoom = ColumnRoom(list);
    const int nColumns = header.count();
    const int nGiven = std::min<int>(nColumns, static_cast<int>(percents.size()));
    int nUsed = 0;
    for (int i = 0; i < nGiven; ++i) {
        const int nWidth = nRoom * percents[i] / 100;
        header.resizeSection(i, nWidth);
        nUsed += nWidth;
    }
    if (nGiven >= nColumns)
        return;
    const int nShare = std::max(0, nRoom - nUsed) / (nColumns - nGiven);
    for (int i = nGiven; i < nColumns; ++i)
        header.resizeSection(i, nShare);
}

int SetListColumnWidths(const QAbstractScrollArea& list, QHeaderView& header,
                        std::span<const int> percents)
{
    const auto end = std::find(percents.begin(), percents.end(), -1);
    const int nRead = static_cast<int>(end - percents.begin());
    const int nRoom = ColumnRoom(list);
    for (int i = 0; i < std::min(nRead, header.count()); ++i)
        header.resizeSection(i, nRoom * percents[i] / 100);
    return nRead;
}

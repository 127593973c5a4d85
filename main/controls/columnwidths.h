#pragma once

// Column widths given in per cent of a list's width less its border and one vertical scroll
// bar, the room the list has for its columns whether or not the bar shows.

#include <span>

class QAbstractScrollArea;
class QHeaderView;

// The width the columns share: the window width less the frame on both sides and one
// vertical scroll bar; never negative.
int ColumnRoom(const QAbstractScrollArea& list);

// Gives the first nCount columns their share of the room in per cent and the others equal parts
// of what is left (none when nothing is left). Columns the header lacks are skipped.
void SetColumnWidthsPercent(const QAbstractScrollArea& list, QHeaderView& header,
                            std::span<const int> percents);

// Sets the column widths of a list from per cents ended by -1 (the end may be left out);
// columns beyond the list's column count are skipped. Returns the number of widths read.
int SetListColumnWidths(const QAbstractScrollArea& list, QHeaderView& header,
                        std::span<const int> percents);

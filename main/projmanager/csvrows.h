#pragma once

// The rows of the CSV export of a report form's data: a table of texts as wide as the form's
// header, whose last row is the one being filled.

#include <QString>

#include <vector>

class CGroupRowData;
struct CReportData;

using CSVRows = std::vector<std::vector<QString>>;

// Writes the group node and its sub-groups of the section into the rows. Pending: the groups
// above whose header texts wait to go into the next header line.
void BuildCSVRows(CSVRows& rows, const CReportData& data, const CGroupRowData& node, int nSection,
                  std::vector<const CGroupRowData*> pending);

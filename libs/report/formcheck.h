#pragma once

// Checks a report form against a data model: every report type, data type, constraint and field
// that the form names and the model lacks, and every reference to a data view that its section
// does not hold, is reported, one text per problem.

#include "libs/report/datamodel.h"
#include "libs/report/reportform.h"

#include <QStringList>

namespace VX_Report {

VX_REPORT_EXPORT QStringList CheckFormAgainstModel(const CReportForm& form,
                                                   const CDataModel& model);

} // namespace VX_Report

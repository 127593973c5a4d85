#pragma once

// Topics of the library's help file that the project manager opens: its own, and for F1 the one
// of the kind of document whose sheet is current.

#include <QString>
#include <QUuid>

namespace PMHelp {

QString ManagerTopic();
// The topic for a document type code; a report-form document (30) by its form's identifier.
QString DocumentTopic(int nType, const QUuid& form = QUuid());
// The model-error topic of the information dialog.
QString ModelErrorTopic();

} // namespace PMHelp

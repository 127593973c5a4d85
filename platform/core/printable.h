#pragma once

// Outside text quoted in a message: a control character or another character that does not
// print (an escape sequence, a lone surrogate) is shown as \xNN or \u{NNNN}, so that a message
// never carries it to a terminal or a log.

#include <QString>
#include <QStringView>

namespace VXText {

QString Printable(QStringView text);

} // namespace VXText

#pragma once

// The host's folder of the current user: what the host keeps per user (its "Sys" folder of
// style and attribute libraries among it).

#include <QStandardPaths>
#include <QString>

namespace Draxon {

// With a trailing separator.
inline QString UserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/draxon/");
}

inline QString UserSysFolder()
{
    return UserFolder() + QStringLiteral("Sys/");
}

} // namespace Draxon

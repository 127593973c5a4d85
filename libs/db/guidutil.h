#pragma once

// Record identifiers: a GUID written as 32 upper-case hexadecimal digits, no braces, no hyphens.
// The null identifier (all zero) means "no record" and is what a malformed text reads as.

#include "VX_DB_export.h"

#include <QString>
#include <QUuid>

namespace VX_DB {

class VX_DB_EXPORT CGuidUtil
{
public:
    static void ClearGuid(QUuid& guid);
    static QUuid StrToGuid(const QString& sText);
    static QString GuidToStr(const QUuid& guid);
    static bool IsGuidNULL(const QUuid& guid);
    static QUuid CreateGUID();
};

} // namespace VX_DB

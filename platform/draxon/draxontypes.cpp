#include "platform/draxon/draxontypes.h"

namespace Draxon {

bool IsKnownObjType(std::int32_t nType)
{
    return (nType >= 1 && nType <= 7) || nType == 27 || nType == 28;
}

bool IsKnownDocKind(std::int32_t nKind)
{
    return nKind >= 1 && nKind <= 5;
}

bool IsStorableVariant(const QVariant& value)
{
    if (!value.isValid())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return true;
    default:
        return value.metaType() == QMetaType::fromType<CObjectLink>();
    }
}

} // namespace Draxon

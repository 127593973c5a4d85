#include "platform/draxon/draxontypes.h"

#include <cmath>

namespace Draxon {

bool IsKnownObjType(std::int32_t nType)
{
    return (nType >= 1 && nType <= 7) || nType == 21 || nType == 27 || nType == 28 || nType == 29;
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

namespace {

// Short and long side of A0 to A5.
constexpr double kPaper[6][2] = {{841, 1189}, {594, 841}, {420, 594},
                                 {297, 420},  {210, 297}, {148, 210}};

} // namespace

bool IsValidFormat(const CSheetFormat& format)
{
    if (format.nFormat == kUserFormat)
        return format.dWidth > 0 && format.dHeight > 0 && std::isfinite(format.dWidth) &&
               std::isfinite(format.dHeight) && format.dWidth < 1e6 && format.dHeight < 1e6;
    return format.nFormat >= 0 && format.nFormat < kUserFormat && format.nMultiplicity >= 1 &&
           format.nMultiplicity <= 100;
}

QSizeF FormatPaperSize(const CSheetFormat& format)
{
    if (!IsValidFormat(format))
        return {};
    if (format.nFormat == kUserFormat)
        return {format.dWidth, format.dHeight};
    const double a = kPaper[format.nFormat][0];
    const double b = kPaper[format.nFormat][1];
    const double m = format.nMultiplicity;
    if (m == 1)
        return format.bVertical ? QSizeF(a, b) : QSizeF(b, a);
    return format.bVertical ? QSizeF(b, m * a) : QSizeF(m * a, b);
}

} // namespace Draxon

#include "platform/draxon/sheetzones.h"

#include <algorithm>
#include <cmath>

namespace Draxon {

namespace {

constexpr double kFrameLeft = 20.0;
constexpr double kFrameOther = 5.0;
constexpr double kZoneStep = 50.0;
// Latin capitals without I and O, which read as digits.
constexpr char kRowLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kMaxRows = sizeof(kRowLetters) - 1;
constexpr int kMaxColumns = 999;

int ZoneCount(double dLength, int nMax)
{
    return std::clamp(static_cast<int>(std::lround(dLength / kZoneStep)), 1, nMax);
}

// The index of the zone at an offset from the frame's start; the far border joins the last zone.
int ZoneIndex(double dOffset, double dLength, int nCount)
{
    return std::min(static_cast<int>(dOffset / (dLength / nCount)), nCount - 1);
}

} // namespace

QRectF FormatFrame(const QRectF& paper)
{
    return paper.adjusted(kFrameLeft, kFrameOther, -kFrameOther, -kFrameOther);
}

QString FrameZone(const QRectF& frame, const QPointF& point)
{
    if (!frame.isValid() || !std::isfinite(point.x()) || !std::isfinite(point.y()) ||
        point.x() < frame.left() || point.x() > frame.right() || point.y() < frame.top() ||
        point.y() > frame.bottom())
        return {};
    const int nColumns = ZoneCount(frame.width(), kMaxColumns);
    const int nRows = ZoneCount(frame.height(), kMaxRows);
    const int nColumn = ZoneIndex(point.x() - frame.left(), frame.width(), nColumns);
    // Rows count from the upper edge; on the sheet y grows upwards.
    const int nRow = ZoneIndex(frame.bottom() - point.y(), frame.height(), nRows);
    return QLatin1Char(kRowLetters[nRow]) + QString::number(nColumn + 1);
}

} // namespace Draxon

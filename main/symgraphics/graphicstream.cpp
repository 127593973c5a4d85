#include "main/symgraphics/graphicstream.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "platform/core/cp1251.h"

#include <algorithm>

namespace VXSymGraphics {

bool ReadCount(imemstream& in, std::size_t nItemSize, std::uint32_t& nCount)
{
    nCount = 0;
    ReadValue(in, nCount);
    return !in.fail() && (nItemSize == 0 || nCount <= in.remaining() / nItemSize);
}

bool ReadText(imemstream& in, QString& text)
{
    QByteArray bytes;
    char c = 0;
    while (in.read(&c, 1) == 1) {
        if (c == 0) {
            text = VXText::fromCp1251(bytes);
            return true;
        }
        bytes.append(c);
    }
    return false;
}

bool ReadPoints(imemstream& in, std::vector<CDPoint>& points)
{
    std::uint32_t nCount = 0;
    if (!ReadCount(in, 16, nCount))
        return false;
    points.resize(nCount);
    for (CDPoint& p : points)
        ReadCDPoint(in, p);
    return !in.fail();
}

bool ReadDoubles(imemstream& in, std::vector<double>& values)
{
    std::uint32_t nCount = 0;
    if (!ReadCount(in, 8, nCount))
        return false;
    values.resize(nCount);
    for (double& d : values)
        ReadValue(in, d);
    return !in.fail();
}

void WritePoints(omemstream& out, const std::vector<CDPoint>& points)
{
    WriteValue(out, static_cast<std::uint32_t>(points.size()));
    for (const CDPoint& p : points)
        WriteCDPoint(out, p);
}

void WriteDoubles(omemstream& out, const std::vector<double>& values)
{
    WriteValue(out, static_cast<std::uint32_t>(values.size()));
    for (double d : values)
        WriteValue(out, d);
}

bool NearlyEqual(const std::vector<CDPoint>& a, const std::vector<CDPoint>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
        return IsNearlyEqual(p.x, q.x) && IsNearlyEqual(p.y, q.y);
    });
}

bool NearlyEqual(const std::vector<double>& a, const std::vector<double>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), IsNearlyEqual);
}

} // namespace VXSymGraphics

#include "main/nets/geometry/pointstream.h"

#include "main/entry/streams/streamvalues.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t POINT_SIZE = 16;
constexpr std::size_t POINT_ID_SIZE = 20;

template <typename T, typename Write>
omemstream& writeList(omemstream& s, const std::vector<T>& list, Write write)
{
    WriteValue(s, std::uint32_t(list.size()));
    for (const T& item : list)
        write(s, item);
    return s;
}

template <typename T, typename Read>
imemstream& readList(imemstream& s, std::vector<T>& list, std::size_t nItemSize, Read read)
{
    list.clear();
    std::uint32_t nCount = 0;
    ReadValue(s, nCount);
    if (s.fail())
        return s;
    // The count is not trusted: reserve no more than the data left can hold.
    list.reserve(std::min<std::size_t>(nCount, s.remaining() / nItemSize));
    for (std::uint32_t i = 0; i < nCount; ++i) {
        T item;
        read(s, item);
        if (s.fail()) {
            list.clear();
            return s;
        }
        list.push_back(item);
    }
    return s;
}

} // namespace

omemstream& WriteCDPoint(omemstream& s, const CDPoint& point)
{
    return WriteValue(WriteValue(s, point.x), point.y);
}

imemstream& ReadCDPoint(imemstream& s, CDPoint& point)
{
    return ReadValue(ReadValue(s, point.x), point.y);
}

omemstream& WriteCDPointID(omemstream& s, const CDPointID& point)
{
    return WriteValue(WriteCDPoint(s, point.point), point.id);
}

imemstream& ReadCDPointID(imemstream& s, CDPointID& point)
{
    return ReadValue(ReadCDPoint(s, point.point), point.id);
}

omemstream& WriteCDPointList(omemstream& s, const std::vector<CDPoint>& list)
{
    return writeList(s, list, WriteCDPoint);
}

imemstream& ReadCDPointList(imemstream& s, std::vector<CDPoint>& list)
{
    return readList(s, list, POINT_SIZE, ReadCDPoint);
}

omemstream& WriteCDPointIDList(omemstream& s, const std::vector<CDPointID>& list)
{
    return writeList(s, list, WriteCDPointID);
}

imemstream& ReadCDPointIDList(imemstream& s, std::vector<CDPointID>& list)
{
    return readList(s, list, POINT_ID_SIZE, ReadCDPointID);
}

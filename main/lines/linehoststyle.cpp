#include "main/lines/linehoststyle.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"

#include <algorithm>
#include <cstring>

namespace {

[[noreturn]] void Refuse(const QString& sWhat)
{
    throw CVXError(1,
                   QStringLiteral("Данные проекта повреждены: стиль линии связи (%1).").arg(sWhat));
}

void Check(imemstream& in)
{
    if (in.fail())
        Refuse(QStringLiteral("поток обрывается"));
}

template <std::size_t N>
void CopyOut(omemstream& out, const std::array<std::uint8_t, N>& a, std::size_t nAt,
             std::size_t nCount)
{
    out.write(a.data() + nAt, nCount);
}

template <std::size_t N>
void CopyIn(imemstream& in, std::array<std::uint8_t, N>& a, std::size_t nAt, std::size_t nCount)
{
    if (in.read(a.data() + nAt, nCount) != nCount)
        Refuse(QStringLiteral("поток обрывается"));
}

// A count whose items need at least nMinBytes each must fit in what is left.
std::uint32_t ReadCount(imemstream& in, std::size_t nMinBytes)
{
    std::uint32_t n = 0;
    ReadValue(in, n);
    Check(in);
    if (std::uint64_t(n) * nMinBytes > in.remaining())
        Refuse(QStringLiteral("число элементов %1 больше данных").arg(n));
    return n;
}

void SavePolylines(omemstream& out, const std::vector<std::vector<CDPoint>>& list)
{
    WriteValue(out, std::uint32_t(list.size()));
    for (const auto& polyline : list) {
        WriteValue(out, std::uint32_t(polyline.size()));
        for (const CDPoint& p : polyline)
            WriteCDPoint(out, p);
    }
}

void LoadPolylines(imemstream& in, std::vector<std::vector<CDPoint>>& list)
{
    const std::uint32_t n = ReadCount(in, 4);
    list.resize(n);
    for (auto& polyline : list) {
        polyline.resize(ReadCount(in, 16));
        for (CDPoint& p : polyline)
            ReadCDPoint(in, p);
        Check(in);
    }
}

} // namespace

bool CLineStyleElement::operator==(const CLineStyleElement& other) const
{
    const auto samePoint = [](const CDPoint& a, const CDPoint& b) {
        return a.x == b.x && a.y == b.y;
    };
    const auto samePolyline = [&](const std::vector<CDPoint>& a, const std::vector<CDPoint>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), samePoint);
    };
    for (std::size_t i = 0; i < polylines.size(); ++i)
        if (!std::equal(polylines[i].begin(), polylines[i].end(), other.polylines[i].begin(),
                        other.polylines[i].end(), samePolyline))
            return false;
    return record == other.record;
}

void CLineHostStyle::Save(omemstream& out) const
{
    CopyOut(out, m_record, 128, 4);
    CopyOut(out, m_record, 141, 1);
    CopyOut(out, m_record, 0, 128);
    CopyOut(out, m_record, 132, 8);
    CopyOut(out, m_record, 140, 1);
    if (Kind() != 1 && Kind() != 2)
        return;
    WriteValue(out, std::uint32_t(m_elements.size()));
    for (const CLineStyleElement& e : m_elements) {
        for (std::size_t nAt : {16, 24, 8, 0})
            CopyOut(out, e.record, nAt, 8);
        CopyOut(out, e.record, 32, 129);
        if (Kind() == 2 && (e.record[32] & 0x0F) == 0)
            for (const auto& list : e.polylines)
                SavePolylines(out, list);
    }
    CopyOut(out, m_record, 146, 1);
}

void CLineHostStyle::Load(imemstream& in)
{
    CopyIn(in, m_record, 128, 4);
    CopyIn(in, m_record, 141, 1);
    if (Kind() > 2)
        Refuse(QStringLiteral("неизвестный вид %1").arg(Kind()));
    CopyIn(in, m_record, 0, 128);
    CopyIn(in, m_record, 132, 8);
    CopyIn(in, m_record, 140, 1);
    m_elements.clear();
    if (Kind() == 0)
        return;
    m_elements.resize(ReadCount(in, 161));
    for (CLineStyleElement& e : m_elements) {
        for (std::size_t nAt : {16, 24, 8, 0})
            CopyIn(in, e.record, nAt, 8);
        CopyIn(in, e.record, 32, 129);
        if (Kind() == 2 && (e.record[32] & 0x0F) == 0)
            for (auto& list : e.polylines)
                LoadPolylines(in, list);
    }
    CopyIn(in, m_record, 146, 1);
}

std::int32_t CLineHostStyle::RegisterWithHost() const
{
    Draxon::CLineStyleRecord host;
    host.record = m_record;
    host.elements.reserve(m_elements.size());
    for (const CLineStyleElement& e : m_elements) {
        Draxon::CLineStyleElementRecord& element = host.elements.emplace_back();
        element.record = e.record;
        for (std::size_t i = 0; i < e.polylines.size(); ++i)
            for (const auto& polyline : e.polylines[i]) {
                auto& points = element.polylines[i].emplace_back();
                points.reserve(polyline.size());
                for (const CDPoint& p : polyline)
                    points.emplace_back(p.x, p.y);
            }
    }
    return dr2dAddLineStyle(
        Kind() == 1 ? Draxon::kLineStyleRecordElements : Draxon::kLineStyleRecordAny, &host);
}

bool CLineHostStyle::ReadFromHost(std::int32_t nStyle)
{
    Draxon::CLineStyleRecord host;
    if (!dr2dGetLineStyle(nStyle, Draxon::kLineStyleRecordAny, &host))
        return false;
    m_record = host.record;
    m_elements.clear();
    m_elements.reserve(host.elements.size());
    for (const Draxon::CLineStyleElementRecord& element : host.elements) {
        CLineStyleElement& e = m_elements.emplace_back();
        e.record = element.record;
        for (std::size_t i = 0; i < element.polylines.size(); ++i)
            for (const auto& points : element.polylines[i]) {
                auto& polyline = e.polylines[i].emplace_back();
                polyline.reserve(points.size());
                for (const QPointF& p : points)
                    polyline.emplace_back(p.x(), p.y());
            }
    }
    return true;
}

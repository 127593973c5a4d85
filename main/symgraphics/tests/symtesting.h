#pragma once

// Builders shared by the symbol-graphics tests: one filled primitive of every kind, and the
// layout's bytes put together independently of the writers.

#include "main/symgraphics/colorfillobject.h"
#include "main/symgraphics/objectparser.h"
#include "main/symgraphics/polylineobject.h"
#include "main/symgraphics/primitives.h"
#include "main/symgraphics/textobject.h"

#include <QByteArray>

#include <cstring>

inline const std::vector<std::uint32_t> kAllKinds = {1,  2,  3,  4,  5,  7,  8,  9,  31,
                                                     32, 33, 34, 35, 36, 41, 42, 80, 81};

// A primitive of the kind with data in every field its shape allows.
inline std::unique_ptr<COneTypeObject> FilledObject(std::uint32_t nKind)
{
    auto p = CreateGraphicObject(nullptr, nKind);
    p->m_nStyle = 2;
    p->m_nColour = 0xFF0000;
    for (std::size_t i = 0; i < p->m_points.size(); ++i)
        p->m_points[i] = CDPoint(1.5 + double(i), -2.25 * double(i + 1));
    for (std::size_t i = 0; i < p->m_values.size(); ++i)
        p->m_values[i] = 0.5 * double(i + 1);
    if (p->m_points.empty() && nKind != GO_COLORFILL)
        p->m_points = {CDPoint(0, 0), CDPoint(4, 0), CDPoint(4, 3), CDPoint(0, 3)};
    if (nKind == GO_NURBS || nKind == GO_NURBS_BYPOINTS || nKind == GO_NURBS_CLOSED)
        p->m_values = {3, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1};
    if (nKind == GO_POLYLINE)
        static_cast<CPolylineObject&>(*p).SetClosed(true);
    if (nKind == GO_TEXT) {
        auto& t = static_cast<CTextObject&>(*p);
        t.m_lines = {{{"-K", "", 0}, {"1", "Обозначение", 3}}, {{"Реле", "", 0}}};
        t.m_font.m_sFontName = "Arial";
        t.SetAngle(2, 90);
        t.SetAlign(2, 1);
        t.m_placements[2].position = CDPoint(7, 8);
    }
    if (nKind == GO_COLORFILL) {
        auto& f = static_cast<CColorFillObject&>(*p);
        for (std::uint32_t k = 1; k <= 7; ++k) {
            auto c = CreateContourObject(k);
            for (CDPoint& pt : c->m_points)
                pt = CDPoint(k, k + 1);
            for (double& d : c->m_values)
                d = k * 0.25;
            if (c->m_points.empty())
                c->m_points = {CDPoint(0, 0), CDPoint(1, 1)};
            f.m_contours.push_back(std::move(c));
        }
    }
    return p;
}

// Little-endian bytes of the layout, built by hand.
class CBytes
{
public:
    template <typename T>
    CBytes& Put(T value)
    {
        char buf[sizeof(T)];
        std::memcpy(buf, &value, sizeof(T));
        m_bytes.append(buf, sizeof(T));
        return *this;
    }
    CBytes& U8(std::uint8_t v) { return Put(v); }
    CBytes& U32(std::uint32_t v) { return Put(v); }
    CBytes& I32(std::int32_t v) { return Put(v); }
    CBytes& F64(double v) { return Put(v); }
    CBytes& Text(const char* pszCp1251)
    {
        m_bytes.append(pszCp1251, qsizetype(std::strlen(pszCp1251) + 1));
        return *this;
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

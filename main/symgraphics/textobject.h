#pragma once

// A text primitive: an anchor point, its lines of items (each item may carry the name of the
// text field it shows), its style, and per orientation code the place, angle and alignment that
// a symbol design gives it.

#include "main/settings/fontsettings.h"
#include "main/symgraphics/onetypeobject.h"

#include <QString>

#include <array>

struct CTextItem
{
    QString sText;
    QString sFieldName;
    std::uint32_t nType = 0;
    bool operator==(const CTextItem&) const = default;
};

using CTextLine = std::vector<CTextItem>;

// Alignment: 0 left, 1 centre, 2 right.
struct CTextPlacement
{
    CDPoint position;
    double dAngle = 0.0;
    std::int32_t nAlign = 0;
};

inline constexpr std::size_t kOrientationVariants = 16;
using CTextPlacements = std::array<CTextPlacement, kOrientationVariants>;

class CTextObject final : public CGraphicObject<CTextObject>
{
public:
    CTextObject() : CGraphicObject(GO_TEXT) {}

    const CDPoint& GetAnchor() const { return m_points[0]; }
    void SetAnchor(const CDPoint& point) { m_points[0] = point; }
    // The items of every line joined, lines separated by line feeds.
    QString FullText() const;

    // Angle and alignment of one design variant (orientation code); variants outside 0 to 15
    // read as 0 and are not written.
    double GetAngle(std::size_t nVariant) const;
    void SetAngle(std::size_t nVariant, double dAngle);
    std::int32_t GetAlign(std::size_t nVariant) const;
    void SetAlign(std::size_t nVariant, std::int32_t nAlign);

    std::vector<CTextLine> m_lines;
    CFontSettings m_font;
    CTextPlacements m_placements;

protected:
    void WriteTail(omemstream& out) const override;
    bool ReadTail(imemstream& in, std::uint32_t nVersion) override;
    bool IsEqualTail(const COneTypeObject& other) const override;
};

void WritePlacements(omemstream& out, const CTextPlacements& placements);
bool ReadPlacements(imemstream& in, CTextPlacements& placements);

#pragma once

// A colour fill: an area bounded by a list of boundary pieces, filled with the primitive's
// colour.

#include "main/symgraphics/contourobject.h"
#include "main/symgraphics/onetypeobject.h"

class CColorFillObject final : public COneTypeObject
{
public:
    CColorFillObject() : COneTypeObject(GO_COLORFILL) {}
    CColorFillObject(const CColorFillObject& other);
    CColorFillObject& operator=(const CColorFillObject& other);

    std::unique_ptr<COneTypeObject> Clone() const override;

    std::vector<std::unique_ptr<CContourObject>> m_contours;

protected:
    void WriteTail(omemstream& out) const override;
    bool ReadTail(imemstream& in, std::uint32_t nVersion) override;
    bool IsEqualTail(const COneTypeObject& other) const override;
};

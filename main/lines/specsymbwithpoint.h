#pragma once

// A special symbol with a point of its own (cable and cord marks, kinds 6 and 5): a connection
// point is linked to it rather than joined to its line. Its line is the group line of the
// connection point at its anchor.

#include "main/lines/crossrefugobase.h"

class CConPoint;

class CSpecSymbWithPoint : public CCrossRefUGOSpecSymb
{
public:
    static constexpr std::int32_t kCordMark = 5;
    static constexpr std::int32_t kCableMark = 6;

    using CCrossRefUGOSpecSymb::CCrossRefUGOSpecSymb;

    // The anchor.
    const CDPoint* GetAttachPoint() const override { return &m_AttachPoint; }
    // The first group line at the anchor; the line set last when there is none.
    CLineBase* GetLine() const override;
    bool HasLine() const override;
    // The connection point at the anchor links this mark and holds a group line with the id.
    bool IsOnLine(const CLineBase* pLine) const override;

    // Set while the anchor followed an edited line and the mark waits to be attached again.
    std::int32_t m_nRelink = 0;

private:
    CConPoint* PointAtAnchor() const;
    CLineBase* GroupLineAtAnchor() const;
};

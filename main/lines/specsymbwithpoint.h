#pragma once

// A special symbol with a point of its own (cable and cord marks, kinds 6 and 5): a connection
// point is linked to it rather than joined to its line. Its line is the group line of the
// connection point at its anchor.

#include "main/lines/crossrefugobase.h"

#include <QStringList>

class CConPoint;
class CFontSettings;
class QFont;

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

    // The special symbol's record, then the anchor.
    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;

    // Kept rounded to two decimals.
    void SetAnchor(const CDPoint& point);
    std::uint32_t SetAnchorAndRebuild(Draxon::IDocument* pDocument, const CDPoint& point);
    // The host macro object's insertion point; (0, 0) when the host has none.
    CDPoint GetHostPlacementPoint(std::uint32_t nReference) const;
    // While a line of the mark's point is edited, the anchor follows the host object and the
    // mark waits to be relinked.
    bool FollowEditedLine(std::uint32_t nReference);
    // Attaches the mark again at its anchor.
    void Relink(Draxon::IDocument* pDocument);
    // The font of a text style at ten times its height, for measuring texts off screen.
    static QFont CreateStyleFont(const CFontSettings& style);
    // The text's width in sheet units.
    static double MeasureText(const QString& sText, const CFontSettings& style);

    // Set while the anchor followed an edited line and the mark waits to be attached again.
    std::int32_t m_nRelink = 0;

    // The mark's outline into the macro object, and its texts; false, drawing nothing, without
    // what the texts show.
    virtual void DrawOutline(Draxon::IDocument*, std::uint32_t /*nMacro*/) {}
    virtual bool DrawTexts(Draxon::IDocument*) { return false; }

protected:
    // The mark drawn into a new macro object at its anchor: outline, then texts.
    std::uint32_t DrawMark(Draxon::IDocument* pDocument, bool bBind);
    // The mark's content drawn again in its macro object; 0 without one.
    std::uint32_t RebuildMark(Draxon::IDocument* pDocument);
    // The texts went with the content and are drawn anew.
    virtual void MarkTextsMoved() {}

    CConPoint* PointAtAnchor() const;
    // The group lines at the anchor in the point's order.
    std::vector<CLineBase*> GroupLinesAtAnchor() const;
    // The first group line at the anchor with its wires aligned to the simple lines entering
    // its harness; the names the callback collects at the ends of the harness's group lines.
    // Null without a group line at the anchor.
    template <class Collect>
    CLineBase* WalkHarness(QStringList& names, Collect collect);

private:
    CLineBase* GroupLineAtAnchor() const;
    // The line the relinked mark joins: the first of the point at the anchor, else the first
    // group line through the anchor.
    CLineBase* LineToLinkAt(CProject& project) const;
};

#pragma once

// Interactive input of one straight segment of a connection line (simple or group line): the
// rubber band from the last point to the cursor, points snapped to 0.01, to 45-degree
// directions and onto nearby lines and symbol clamps, the network's checks before a point is
// taken and, on connection diagrams, the potential node the segment starts from. It builds
// nothing: the line command turns the points into a line.

#include "main/nets/geometry/dpoint.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Draxon {
class IDocument;
}

class CGraphSheet;
class CLineBase;
class CPlacementRequest;
class CPropertyLineStyleObject;
class CPU;
class CUGOContainer;

class CLineCreator
{
public:
    CLineCreator(Draxon::IDocument* pDocument, CGraphSheet* pSheet, CUGOContainer* pSymbols,
                 std::int32_t nLineKind, std::int32_t nHighlightMode);
    CLineCreator(const CLineCreator&) = delete;
    CLineCreator& operator=(const CLineCreator&) = delete;
    virtual ~CLineCreator();

    // The collected points: none (cancelled at once, or no host process), one (cancelled after
    // the start, or a continuation refused) or two. startPoints: the carried chain, its last
    // point the start; pNode: the current node in and out; bSegmentFromLine: two points taken
    // and connected lines collected.
    std::vector<CDPoint> Run(const QString& sPrompt, std::vector<CDPoint> startPoints, CPU*& pNode,
                             bool& bSegmentFromLine);
    // Snaps, checks and perhaps appends the point; bFromUser false for the carried start.
    void AddPoint(CDPoint point, bool bFromUser);
    void OnCursorMove(const CDPoint& point);
    void DrawPhantom(double x1, double y1, double x2, double y2, std::int32_t nStyle);

    // The creator whose point loop runs; null outside one.
    static CLineCreator* GetRunning();
    // The point turned onto the nearest 45-degree direction from the start (a vertical or
    // horizontal direction keeps the point's own y or x), rounded.
    static CDPoint SnapTo45(const CDPoint& start, const CDPoint& point);

    // The line-style panel of the running line command, read by the point requests and the
    // cursor callback; null: none.
    static void SetLineStyleObject(CPropertyLineStyleObject* pObject);
    static CPropertyLineStyleObject* GetLineStyleObject();

    // Set by Run when the segment starts on a simple line whose connected lines were collected.
    bool m_bStartedOnLine = false;

private:
    // Onto a line of the sheet within 0.5, else onto a symbol clamp within 0.5.
    void Snap(CDPoint& point) const;
    void FindStartNode(const CDPoint& point);
    // The nodes at a connection-diagram clamp at the point; none when no clamp is there.
    std::vector<CPU*> NodesAtClamp(const CDPoint& point) const;
    // The node of the strip-table row whose connection point is at the point, if any.
    std::vector<CPU*> NodesAtTable(const CDPoint& point) const;

    std::unique_ptr<CPlacementRequest> m_pRequest;
    Draxon::IDocument* m_pDocument;
    CGraphSheet* m_pSheet;
    CUGOContainer* m_pSymbols;
    std::int32_t m_nLineKind;
    std::vector<CLineBase*> m_ConnectedLines;
    CPU* m_pCurrentNode = nullptr;
    std::vector<CDPoint> m_Points;
    std::int32_t m_nHighlightMode;
};

// The cursor callback of line input: the cursor in whole sheet units.
extern "C" __attribute__((visibility("default"))) void LINECALLBACKPROCCURSOR(std::int32_t nX,
                                                                              std::int32_t nY);

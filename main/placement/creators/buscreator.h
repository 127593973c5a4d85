#pragma once

// Interactive input of one straight segment of an electrical bus: always horizontal or
// vertical, pushed past the bus's minimal length, drawn while it is placed as the outline of the
// bar in the set bus width. It builds nothing: the bus command turns the points into a bus.

#include "main/nets/geometry/dpoint.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Draxon {
class IDocument;
}

class CGraphSheet;
class CPlacementRequest;
class CPropertyLineStyleObject;

class CBusCreator
{
public:
    // The style object becomes the bus input's own line-style slot, read by the cursor callback.
    CBusCreator(Draxon::IDocument* pDocument, CPropertyLineStyleObject* pLineStyle);
    CBusCreator(const CBusCreator&) = delete;
    CBusCreator& operator=(const CBusCreator&) = delete;
    virtual ~CBusCreator();

    // The collected points: none (cancelled at once, or no host process), one (cancelled after
    // the start) or two. startPoints: the carried chain, its last point the start; the point
    // rules work on the circuit sheet when given, else on the drawing sheet.
    std::vector<CDPoint> Run(const QString& sPrompt, std::vector<CDPoint> startPoints,
                             CGraphSheet* pSheet, CGraphSheet* pCircuitSheet);
    void AddPoint(CDPoint point);
    void OnCursorMove(const CDPoint& point);
    void DrawPhantom(double x1, double y1, double x2, double y2, std::int32_t nStyle);

    // The creator whose point loop runs; null outside one.
    static CBusCreator* GetRunning();
    // The point turned onto the nearest horizontal or vertical from the start, rounded; a
    // vertical keeps the point's own y, a horizontal its own x.
    static CDPoint SnapTo90(const CDPoint& start, const CDPoint& point);
    // The line-style object of the bus command while one of its creators lives; null: none.
    static CPropertyLineStyleObject* GetLineStyleObject();

    // Half of the bus width the last phantom was drawn with.
    double HalfWidth() const { return m_dHalfWidth; }

private:
    CGraphSheet* RuleSheet() const;
    // Whether the lines through the point bring a ground symbol and a frame-connection symbol
    // into one node with what the earlier points met.
    bool JoinsGroundAndFrame(const CDPoint& point);

    std::unique_ptr<CPlacementRequest> m_pRequest;
    Draxon::IDocument* m_pDocument;
    CGraphSheet* m_pCircuitSheet = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    std::int32_t m_nSpecSymbolKind = 0;
    std::vector<CDPoint> m_Points;
    double m_dHalfWidth = 0.0;
};

// The cursor callback of bus input: the cursor in whole sheet units.
extern "C" __attribute__((visibility("default"))) void BUSCALLBACKPROCCURSOR(std::int32_t nX,
                                                                             std::int32_t nY);

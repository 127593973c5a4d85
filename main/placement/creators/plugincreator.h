#pragma once

// Interactive input of the one point of a plug-in connection: a small circle follows the cursor,
// the clamps under it are shown, and the point is accepted only where exactly two clamps of
// circuit symbols meet and no connection point stands yet. It builds nothing: the plug-in
// command turns the point into a plug-in line.

#include "main/nets/geometry/dpoint.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Draxon {
class IDocument;
}

class CGraphSheet;
class CLContainer;
class CPlacementRequest;
class CPU;

class CPlugInCreator
{
public:
    CPlugInCreator(Draxon::IDocument* pDocument, CGraphSheet* pSheet, CLContainer* pLines,
                   std::int32_t nLineKind, std::int32_t nHighlightMode);
    CPlugInCreator(const CPlugInCreator&) = delete;
    CPlugInCreator& operator=(const CPlugInCreator&) = delete;
    virtual ~CPlugInCreator();

    // True when the point was accepted: points then holds it twice and pNode is written back.
    // False on a cancel (points empty; also without a host process, so that no command asks
    // forever) or a refused point (points hold it; the command reports the refusal).
    bool Run(const QString& sPrompt, std::vector<CDPoint>& points, CPU*& pNode);
    void OnCursorMove(const CDPoint& point);

    // The creator whose request waits; null outside one.
    static CPlugInCreator* GetRunning();

private:
    bool Accepts(const CDPoint& point) const;

    std::unique_ptr<CPlacementRequest> m_pRequest;
    Draxon::IDocument* m_pDocument;
    CGraphSheet* m_pSheet;
    CLContainer* m_pLines;
    std::int32_t m_nLineKind;
    CPU* m_pNode = nullptr;
    std::vector<CDPoint> m_Points;
    std::int32_t m_nHighlightMode;
};

// The cursor callback of plug-in input: the cursor in whole sheet units.
extern "C" __attribute__((visibility("default"))) void
PLUGINLINECALLBACKPROCCURSOR(std::int32_t nX, std::int32_t nY);

#pragma once

// The collector of a line's points: the marker at the start of a line attached at a symbol's
// connection point, green as a connected point, and the hot points of a plug-in line while
// another one is placed beside it.

#include "main/placement/collectors/markers.h"

class CLineBase;

class CLinePointsBase
{
public:
    virtual ~CLinePointsBase() = default;
    virtual void DrawMarkers(Draxon::IDocument* pDocument) = 0;
    virtual void EraseMarkers(Draxon::IDocument* pDocument) = 0;
};

class CLinePoints : public CLinePointsBase
{
public:
    // Without a line the markers are left alone.
    explicit CLinePoints(CLineBase* pLine = nullptr) : m_pLine(pLine) {}

    // Nothing while the line's markers are shown.
    void DrawMarkers(Draxon::IDocument* pDocument) override;
    void EraseMarkers(Draxon::IDocument* pDocument) override;

    // The line's marker drawn in the document of its sheet (the active one when the sheet has
    // none) and recorded in the list, for the point modes of a symbol's clamps (1 and 3).
    void CreateHotPoints(CMarkerList& list, std::int32_t nMode);
    // Shows the marker, or with 0 hides it. A line's marker stands for a connected point on
    // every sheet.
    void ShowHotPoints(Draxon::IDocument* pDocument, bool bNotCircuit, std::int32_t nShow);

private:
    void DrawMarker(Draxon::IDocument* pDocument, CMarkerList& list) const;

    CLineBase* m_pLine;
};

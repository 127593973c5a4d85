#pragma once

// The project's record of the line ends that sit on a symbol's connection points while the symbol
// is moved, turned, flipped or re-edited, so that the lines can follow their clamps afterwards.

#include "main/nets/geometry/dpoint.h"
#include "main/nets/geometry/dpointid.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Draxon {
class IDocument;
}

class CConPoint;
class CLineBase;
class CProject;
class CSheetBase;
class CUGOBase;

// One line at a tracked point, kept by its id: the line may be deleted between recording and use,
// and CLineEndTracker::GetLine finds it again only while the line container holds it.
struct CTrackedLineEnd
{
    std::uint32_t nLineID = 0;
    // The line's start lies at the point; otherwise its end does.
    bool bStartAtPoint = false;
};

// The symbol clamp a point was recorded at: its position then and its clamp number.
struct CTrackedClamp
{
    CUGOBase* pSymbol = nullptr;
    CDPointID clamp;
};

// A connection point as recorded. It owns its clamp record and its saved copy of the connection
// point, so it moves but is never copied.
class CTrackedPoint
{
public:
    CTrackedPoint(const CDPoint& point, CSheetBase* pSheet);
    CTrackedPoint(CTrackedPoint&&) noexcept;
    CTrackedPoint& operator=(CTrackedPoint&&) noexcept;
    ~CTrackedPoint();

    // Records the line with the end of it that lies at the point (its start when that lies
    // closer than 0.0002).
    void AddLine(CLineBase* pLine);
    void SetClamp(CUGOBase* pSymbol, const CDPointID& clamp);
    // The copy of the connection point that keeps its clamp node entries.
    void SetSavedPoint(std::unique_ptr<CConPoint> pSaved);

    const CDPoint& GetPoint() const { return m_Point; }
    CSheetBase* GetSheet() const { return m_pSheet; }
    const CTrackedClamp* GetClamp() const { return m_pClamp.get(); }
    const std::vector<CTrackedLineEnd>& GetLineEnds() const { return m_Ends; }
    // The recalculation drops the ends of deleted lines and records joined ones.
    std::vector<CTrackedLineEnd>& LineEnds() { return m_Ends; }
    const CConPoint* GetSavedPoint() const { return m_pSaved.get(); }

private:
    CDPoint m_Point;
    CSheetBase* m_pSheet;
    std::unique_ptr<CTrackedClamp> m_pClamp;
    std::vector<CTrackedLineEnd> m_Ends;
    std::unique_ptr<CConPoint> m_pSaved;
};

class CLineEndTracker
{
public:
    explicit CLineEndTracker(CProject* pProject);
    CLineEndTracker(const CLineEndTracker&) = delete;
    CLineEndTracker& operator=(const CLineEndTracker&) = delete;
    ~CLineEndTracker();

    // Appends the record unless it lists no line or a record already stands closer than 0.0002 to
    // its point on the same sheet; true when appended.
    bool AddPendingLineEnd(CTrackedPoint point);
    const std::vector<CTrackedPoint>& GetPoints() const { return m_Points; }
    bool IsEmpty() const { return m_Points.empty(); }
    // The recorded line while the project's line container still holds its id, else null.
    CLineBase* GetLine(const CTrackedLineEnd& end) const;

    // Brings the recorded line ends to their clamps' new positions as the system settings ask,
    // then empties the tracker in every case.
    void RecalcLineNetwork();
    // Joins the lines that have become collinear at free points, then empties the tracker.
    void RunMergePass();
    void Clear();
    // Re-applies the simple lines lying around the symbol after it was redrawn.
    void UpdateSymbolLines(Draxon::IDocument* pDocument, CUGOBase* pSymbol);

    // Read by the terminal editor after a recalculation: while set, no line was re-applied.
    bool IsNoLineAccepted() const { return m_bNoLineAccepted != 0; }

private:
    // The steps of one recalculation, kept out of this header.
    friend class CLineEndRecalc;

    CProject* m_pProject;
    std::vector<CTrackedPoint> m_Points;
    // Set when the line editor refused the line of the last join attempt.
    std::uint8_t m_bLineRejected = 0;
    std::uint8_t m_bNoLineAccepted = 1;
};

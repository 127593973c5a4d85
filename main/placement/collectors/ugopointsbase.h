#pragma once

// What a line or symbol collector answers about a symbol's points: the points of its first or
// second list on the sheet with their ids, the project containers that hold what meets them, and
// their markers in the host document. A collector is put over one symbol, never owns it, and
// lives no longer than the caller's operation.

#include "main/nets/geometry/dpointid.h"

#include <cstdint>
#include <vector>

class CLContainer;
class CPointBaseContainer;
class CProject;
class CPU;
class CUGOBase;

namespace Draxon {
class IDocument;
}

class CUGOPointsBase
{
public:
    // The list a point mode selects: 1 and 3 the first, 2 and 4 the second, others none.
    enum class EPointList
    {
        kNone,
        kFirst,
        kSecond,
    };
    static EPointList ListOfMode(std::int32_t nMode);

    virtual ~CUGOPointsBase() = default;

    CUGOBase* GetSymbol() const { return m_pSymbol; }

    // True when the selected list holds a point with the id; its sheet coordinates go to point.
    virtual bool GetPoint(std::int32_t nMode, std::uint32_t nID, CDPoint& point) const;
    // Appends the points of the selected list in sheet coordinates, with their ids.
    virtual void CollectPoints(std::int32_t nMode, std::vector<CDPointID>& list) const;
    // The list emptied and filled as CollectPoints does.
    virtual std::vector<CDPointID>& GetPoints(std::vector<CDPointID>& list,
                                              std::int32_t nMode) const;
    // The containers of the project of the symbol's sheet, for modes 1 and 3; else null.
    virtual CLContainer* GetLineContainer(std::int32_t nMode) const;
    virtual CPointBaseContainer* GetPointContainer(std::int32_t nMode) const;
    virtual void DrawMarkers(Draxon::IDocument* pDocument, std::int32_t nMode,
                             bool bCheckConnections, const CPU* pNet) = 0;
    virtual void EraseMarkers(Draxon::IDocument* pDocument, std::int32_t nMode,
                              const CPU* pNet) = 0;

protected:
    explicit CUGOPointsBase(CUGOBase* pSymbol) : m_pSymbol(pSymbol) {}

    // The list as the symbol hands it out, in its own coordinates, and where such a point lies
    // on the sheet.
    virtual std::vector<CDPointID> SymbolPoints(EPointList list) const = 0;
    virtual CDPoint ToSheetPoint(const CDPoint& point) const = 0;

    CUGOBase* m_pSymbol;

private:
    // The project that owns the symbol's sheet when the mode asks for containers; else null.
    CProject* ContainerProject(std::int32_t nMode) const;
};

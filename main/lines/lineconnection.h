#pragma once

// A line end: the place where lines end and are joined, kept by the project's point container.
// Its stream types: 1 special-symbol end, 2 cross-reference end, 3 connection point.

#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <cstdint>
#include <vector>

class CGraphSheet;
class CLineBase;
class CPointBaseContainer;
class CSpecSymbWithPoint;
class CUGOBase;
class CUGOClamp;
struct CProjectLoadStruct;

class CLineConnection
{
public:
    enum : std::uint32_t
    {
        kSpecSymb = 1,
        kCrossRef = 2,
        kConPoint = 3,
    };

    explicit CLineConnection(CPointBaseContainer* pContainer) : m_pContainer(pContainer) {}
    CLineConnection(const CLineConnection&) = delete;
    CLineConnection& operator=(const CLineConnection&) = delete;
    virtual ~CLineConnection() = default;

    virtual void Save(omemstream& out) const = 0;
    virtual bool Load(CProjectLoadStruct& ls) = 0;
    virtual CDPoint GetPoint(int nIndex) const = 0;
    virtual const CDPoint* GetPointRef(int nIndex) const = 0;
    virtual CGraphSheet* GetSheet(int nIndex) const = 0;
    virtual std::uint32_t GetObjectID(int nIndex) const = 0;
    virtual bool IsAttachedTo(const CUGOClamp* pClampObject) const = 0;
    virtual bool IsAttachedToClamp(const CUGOBase* pSymbol, std::int32_t nClamp) const = 0;
    virtual bool HasLine(const CLineBase* pLine) const = 0;
    virtual void CollectLines(std::vector<CLineBase*>& lines, const CLineBase* pExcluded,
                              bool bReport) const = 0;
    virtual void SetHostReference(std::uint32_t nReference) = 0;
    virtual bool IsReserved() const = 0;
    virtual bool IsLinkedTo(const CSpecSymbWithPoint* pSymbol) const = 0;
    virtual bool HasOnlyGroupLines() const = 0;

    CPointBaseContainer* GetContainer() const { return m_pContainer; }

protected:
    std::uint64_t m_nKeyWord = 0;
    CPointBaseContainer* m_pContainer;
};

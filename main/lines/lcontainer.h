#pragma once

// The project's line network (identifier kind 1): the lines of all sheets in one list, which it
// owns, stored as a count and one record per line behind its kind tag.

#include "main/entry/streams/omemstream.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

class CLineBase;
class CMacroObject;
class CProject;
struct CProjectLoadStruct;

class CLContainer
{
public:
    using Items = std::list<std::unique_ptr<CLineBase>>;

    CLContainer();
    CLContainer(const CLContainer&) = delete;
    CLContainer& operator=(const CLContainer&) = delete;
    ~CLContainer();

    void Save(omemstream& out) const;
    // Throws CVXError on a truncated stream or a line kind it cannot read; a record naming a
    // missing sheet or node is dropped and reported, a line shorter than its end tolerance is
    // dropped silently.
    bool Load(CProjectLoadStruct& ls);

    CLineBase* AddLine(std::unique_ptr<CLineBase> pLine);
    // Takes the line out of the list and out of every connection point.
    void RemoveLine(std::uint32_t nID);
    CLineBase* FindLine(std::uint32_t nID) const;
    // Stretches a over b when both are of one kind on one sheet, in line and touching or
    // overlapping; b is left as it is. False when they cannot be merged.
    bool MergeLines(CLineBase& a, const CLineBase& b);
    CMacroObject* FindMacroObject(std::int32_t nID) const;

    const Items& GetItems() const { return m_items; }
    std::size_t GetCount() const { return m_items.size(); }
    CProject* GetOwner() const { return m_pOwner; }
    void SetOwner(CProject* pOwner) { m_pOwner = pOwner; }

private:
    bool LoadLine(CProjectLoadStruct& ls);

    Items m_items;
    // Points and symbols find their lines by id while a project loads.
    std::unordered_map<std::uint32_t, CLineBase*> m_byID;
    CProject* m_pOwner = nullptr;
};

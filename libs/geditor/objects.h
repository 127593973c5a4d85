#pragma once

#include "libs/geditor/gobject.h"

#include <list>

namespace VX_GEditor {

// The list of shapes in insertion order. While the owner flag is set the list deletes the shapes
// it removes; a copy or an assigned list never owns, so each shape is deleted at most once.
class VX_GEDITOR_EXPORT CGObjects
{
public:
    CGObjects() = default;
    // Holds the same shapes without owning them.
    CGObjects(const CGObjects& other);
    // Drops (and, when owning, deletes) the former shapes that the source does not hold, then
    // holds the source's shapes without owning them.
    CGObjects& operator=(const CGObjects& other);
    virtual ~CGObjects();

    std::uint64_t Add(CGObject* obj);
    CGObject* GetAt(std::uint64_t index);
    bool DelAt(std::uint64_t index);
    void Detach(const CGObject* obj);
    void DetachAll();
    void Clear();
    std::uint64_t GetCount() const { return m_list.size(); }
    bool IsEmpty() const { return m_list.empty(); }

    // A removal of the current entry ends the walk at the next GetNext.
    CGObject* GetFirst();
    CGObject* GetNext();
    // Any removal ends a read-only walk; restart it with GetFirst.
    const CGObject* GetFirst() const;
    const CGObject* GetNext() const;

private:
    using List = std::list<CGObject*>;

    void Remove(List::iterator pos);

    List m_list;
    List::iterator m_posModify = m_list.end();
    mutable List::const_iterator m_posRead = m_list.cend();
    bool m_bOwner = true;
};

// Deletes a shape that a collection owns.
VX_GEDITOR_EXPORT void DisposeShape(CGObject* obj);

} // namespace VX_GEditor

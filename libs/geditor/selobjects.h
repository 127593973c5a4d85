#pragma once

#include "libs/geditor/gobject.h"

#include <map>

namespace VX_GEditor {

// Shapes keyed by identifier, in ascending identifier order: the selection and the shapes inside
// a dragged shape. An owning set deletes on DelAt, Clear, destruction and replacement in Add;
// Detach and DetachAll never delete. Copies never own.
class VX_GEDITOR_EXPORT CGSelObjects
{
public:
    CGSelObjects() = default;
    CGSelObjects(const CGSelObjects& other);
    CGSelObjects& operator=(const CGSelObjects& other);
    virtual ~CGSelObjects();

    void Add(CGObject* obj);
    CGObject* Find(std::uint32_t id);
    CGObject* GetAt(std::uint64_t index);
    bool DelAt(std::uint64_t index);
    bool Detach(CGObject* obj);
    void DetachAll();
    void Clear();
    std::uint64_t GetCount() const { return m_map.size(); }
    bool IsEmpty() const { return m_map.empty(); }
    CGObject* GetFirst();
    CGObject* GetNext();

private:
    using Map = std::map<std::uint32_t, CGObject*>;

    void Remove(Map::iterator pos, bool dispose);

    Map m_map;
    Map::iterator m_pos = m_map.end();
    bool m_bOwner = true;
};

} // namespace VX_GEditor

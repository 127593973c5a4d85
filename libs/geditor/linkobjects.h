#pragma once

#include "libs/geditor/gobject.h"

#include <map>

namespace VX_GEditor {

// A connection shape whose part (1 whole, 10 start, 11 end) follows a drag; never owns it.
class VX_GEDITOR_EXPORT CGLinkObject
{
public:
    CGLinkObject(CGObject& obj, long hitTest) : m_nHitTest(hitTest), m_pObject(&obj) {}
    CGLinkObject(const CGLinkObject&) = default;
    CGLinkObject& operator=(const CGLinkObject&) = default;
    virtual ~CGLinkObject() = default;

    CGObject& GetGObject() const { return *m_pObject; }
    long GetHitTest() const { return m_nHitTest; }
    void SetHitTest(long hitTest) { m_nHitTest = hitTest; }

private:
    long m_nHitTest;
    CGObject* m_pObject;
};

// Links keyed by shape identifier, in ascending order; never deletes shapes.
class VX_GEDITOR_EXPORT CGLinkObjects
{
public:
    CGLinkObjects() = default;
    CGLinkObjects(const CGLinkObjects& other) : m_map(other.m_map) {}
    CGLinkObjects& operator=(const CGLinkObjects& other);
    virtual ~CGLinkObjects() = default;

    // A shape already linked keeps its first hit code.
    void Add(CGObject* obj, long hitTest);
    CGLinkObject* Find(std::uint32_t id);
    bool Detach(CGLinkObject* link);
    void DetachAll();
    void Clear() { DetachAll(); }
    std::uint64_t GetCount() const { return m_map.size(); }
    bool IsEmpty() const { return m_map.empty(); }
    CGLinkObject* GetFirst();
    CGLinkObject* GetNext();

private:
    using Map = std::map<std::uint32_t, CGLinkObject>;

    Map m_map;
    Map::iterator m_pos = m_map.end();
};

} // namespace VX_GEditor

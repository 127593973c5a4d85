#include "libs/geditor/selobjects.h"

#include "libs/geditor/objects.h"

#include <iterator>

namespace VX_GEditor {

CGSelObjects::CGSelObjects(const CGSelObjects& other) : m_map(other.m_map), m_bOwner(false) {}

CGSelObjects& CGSelObjects::operator=(const CGSelObjects& other)
{
    if (this != &other) {
        DetachAll();
        m_map = other.m_map;
        m_pos = m_map.end();
        m_bOwner = false;
    }
    return *this;
}

CGSelObjects::~CGSelObjects()
{
    Clear();
}

void CGSelObjects::Add(CGObject* obj)
{
    if (!obj) {
        return;
    }
    const auto [pos, inserted] = m_map.try_emplace(obj->GetID(), obj);
    if (inserted || pos->second == obj) {
        return;
    }
    if (m_bOwner && pos->second) {
        DisposeShape(pos->second);
    }
    pos->second = obj;
}

CGObject* CGSelObjects::Find(std::uint32_t id)
{
    const auto pos = m_map.find(id);
    return pos == m_map.end() ? nullptr : pos->second;
}

CGObject* CGSelObjects::GetAt(std::uint64_t index)
{
    if (index >= m_map.size()) {
        return nullptr;
    }
    return std::next(m_map.begin(), static_cast<std::ptrdiff_t>(index))->second;
}

bool CGSelObjects::DelAt(std::uint64_t index)
{
    if (index >= m_map.size()) {
        return false;
    }
    Remove(std::next(m_map.begin(), static_cast<std::ptrdiff_t>(index)), m_bOwner);
    return true;
}

bool CGSelObjects::Detach(CGObject* obj)
{
    if (!obj) {
        return false;
    }
    const auto pos = m_map.find(obj->GetID());
    if (pos == m_map.end() || pos->second != obj) {
        return false;
    }
    Remove(pos, false);
    return true;
}

void CGSelObjects::DetachAll()
{
    while (!m_map.empty()) {
        Remove(m_map.begin(), false);
    }
}

void CGSelObjects::Clear()
{
    while (!m_map.empty()) {
        Remove(m_map.begin(), m_bOwner);
    }
    m_pos = m_map.end();
}

void CGSelObjects::Remove(Map::iterator pos, bool dispose)
{
    if (pos == m_pos) {
        m_pos = m_map.end();
    }
    CGObject* obj = pos->second;
    m_map.erase(pos);
    if (dispose && obj) {
        DisposeShape(obj);
    }
}

CGObject* CGSelObjects::GetFirst()
{
    m_pos = m_map.begin();
    return m_pos == m_map.end() ? nullptr : m_pos->second;
}

CGObject* CGSelObjects::GetNext()
{
    if (m_pos == m_map.end() || ++m_pos == m_map.end()) {
        return nullptr;
    }
    return m_pos->second;
}

} // namespace VX_GEditor

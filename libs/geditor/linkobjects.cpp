#include "libs/geditor/linkobjects.h"

namespace VX_GEditor {

CGLinkObjects& CGLinkObjects::operator=(const CGLinkObjects& other)
{
    if (this != &other) {
        m_map = other.m_map;
        m_pos = m_map.end();
    }
    return *this;
}

void CGLinkObjects::Add(CGObject* obj, long hitTest)
{
    if (obj) {
        m_map.try_emplace(obj->GetID(), *obj, hitTest);
    }
}

CGLinkObject* CGLinkObjects::Find(std::uint32_t id)
{
    const auto pos = m_map.find(id);
    return pos == m_map.end() ? nullptr : &pos->second;
}

bool CGLinkObjects::Detach(CGLinkObject* link)
{
    if (!link) {
        return false;
    }
    const auto pos = m_map.find(link->GetGObject().GetID());
    if (pos == m_map.end()) {
        return false;
    }
    if (pos == m_pos) {
        m_pos = m_map.end();
    }
    m_map.erase(pos);
    return true;
}

void CGLinkObjects::DetachAll()
{
    m_map.clear();
    m_pos = m_map.end();
}

CGLinkObject* CGLinkObjects::GetFirst()
{
    m_pos = m_map.begin();
    return m_pos == m_map.end() ? nullptr : &m_pos->second;
}

CGLinkObject* CGLinkObjects::GetNext()
{
    if (m_pos == m_map.end() || ++m_pos == m_map.end()) {
        return nullptr;
    }
    return &m_pos->second;
}

} // namespace VX_GEditor

#include "libs/geditor/objects.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace VX_GEditor {

void DisposeShape(CGObject* obj)
{
    std::unique_ptr<CGObject> owned(obj);
}

CGObjects::CGObjects(const CGObjects& other) : m_list(other.m_list), m_bOwner(false) {}

CGObjects& CGObjects::operator=(const CGObjects& other)
{
    if (this == &other) {
        return *this;
    }
    if (m_bOwner) {
        for (CGObject* obj : m_list) {
            if (obj &&
                std::find(other.m_list.begin(), other.m_list.end(), obj) == other.m_list.end()) {
                DisposeShape(obj);
            }
        }
    }
    m_bOwner = false;
    m_list = other.m_list;
    m_posModify = m_list.end();
    m_posRead = m_list.cend();
    return *this;
}

CGObjects::~CGObjects()
{
    Clear();
}

std::uint64_t CGObjects::Add(CGObject* obj)
{
    m_list.push_back(obj);
    return m_list.size() - 1;
}

CGObject* CGObjects::GetAt(std::uint64_t index)
{
    if (index >= m_list.size()) {
        return nullptr;
    }
    return *std::next(m_list.begin(), static_cast<std::ptrdiff_t>(index));
}

bool CGObjects::DelAt(std::uint64_t index)
{
    if (index >= m_list.size()) {
        return false;
    }
    Remove(std::next(m_list.begin(), static_cast<std::ptrdiff_t>(index)));
    return true;
}

void CGObjects::Detach(const CGObject* obj)
{
    if (!obj) {
        return;
    }
    const auto pos = std::find(m_list.begin(), m_list.end(), obj);
    if (pos != m_list.end()) {
        Remove(pos);
    }
}

void CGObjects::DetachAll()
{
    while (!m_list.empty()) {
        Remove(m_list.begin());
    }
}

void CGObjects::Clear()
{
    DetachAll();
    m_posModify = m_list.end();
}

void CGObjects::Remove(List::iterator pos)
{
    if (pos == m_posModify) {
        m_posModify = m_list.end();
    }
    m_posRead = m_list.cend();
    CGObject* obj = *pos;
    m_list.erase(pos);
    if (m_bOwner && obj) {
        DisposeShape(obj);
    }
}

CGObject* CGObjects::GetFirst()
{
    m_posModify = m_list.begin();
    return m_posModify == m_list.end() ? nullptr : *m_posModify;
}

CGObject* CGObjects::GetNext()
{
    if (m_posModify == m_list.end() || ++m_posModify == m_list.end()) {
        return nullptr;
    }
    return *m_posModify;
}

const CGObject* CGObjects::GetFirst() const
{
    m_posRead = m_list.cbegin();
    return m_posRead == m_list.cend() ? nullptr : *m_posRead;
}

const CGObject* CGObjects::GetNext() const
{
    if (m_posRead == m_list.cend() || ++m_posRead == m_list.cend()) {
        return nullptr;
    }
    return *m_posRead;
}

} // namespace VX_GEditor

#include "libs/geditor/apparatusclamps.h"

#include "libs/geditor/drawmng.h"

#include "platform/core/cp1251.h"

#include <iterator>
#include <tuple>

namespace VX_GEditor {

bool CGApparatusClamps::CKey::operator<(const CKey& other) const
{
    return std::tie(nNumber, name, strName) < std::tie(other.nNumber, other.name, other.strName);
}

CGApparatusClamps::CKey CGApparatusClamps::KeyOf(int number, const QString& name)
{
    return CKey{number, VXText::toCp1251(name), name};
}

CGApparatusClamps& CGApparatusClamps::operator=(const CGApparatusClamps& other)
{
    if (this != &other) {
        m_map = other.m_map;
        m_pos = m_map.end();
    }
    return *this;
}

void CGApparatusClamps::Add(CGApparatusClamp* clamp)
{
    if (!clamp) {
        return;
    }
    std::shared_ptr<CGApparatusClamp> shared = clamp->weak_from_this().lock();
    Add(shared ? std::move(shared) : std::shared_ptr<CGApparatusClamp>(clamp));
}

void CGApparatusClamps::Add(std::shared_ptr<CGApparatusClamp> clamp)
{
    if (!clamp) {
        return;
    }
    CKey key = KeyOf(clamp->GetNumber(), clamp->GetName());
    const auto pos = m_map.find(key);
    if (pos == m_map.end()) {
        m_map.emplace(std::move(key), std::move(clamp));
    } else {
        pos->second = std::move(clamp);
    }
}

CGApparatusClamp* CGApparatusClamps::Find(int number, const QString& name) const
{
    const auto pos = m_map.find(KeyOf(number, name));
    return pos == m_map.end() ? nullptr : pos->second.get();
}

CGApparatusClamp* CGApparatusClamps::GetAt(std::uint64_t index) const
{
    if (index >= m_map.size()) {
        return nullptr;
    }
    return std::next(m_map.begin(), static_cast<std::ptrdiff_t>(index))->second.get();
}

std::vector<CGApparatusClamp*> CGApparatusClamps::GetClamps() const
{
    std::vector<CGApparatusClamp*> clamps;
    clamps.reserve(m_map.size());
    for (const auto& [key, clamp] : m_map) {
        clamps.push_back(clamp.get());
    }
    return clamps;
}

CGApparatusClamp* CGApparatusClamps::GetFirst()
{
    m_pos = m_map.begin();
    return m_pos == m_map.end() ? nullptr : m_pos->second.get();
}

CGApparatusClamp* CGApparatusClamps::GetNext()
{
    if (m_pos == m_map.end() || ++m_pos == m_map.end()) {
        return nullptr;
    }
    return m_pos->second.get();
}

void CGApparatusClamps::Erase(Map::iterator pos)
{
    if (pos == m_pos) {
        m_pos = m_map.end();
    }
    m_map.erase(pos);
}

bool CGApparatusClamps::DelAt(std::uint64_t index)
{
    if (index >= m_map.size()) {
        return false;
    }
    Erase(std::next(m_map.begin(), static_cast<std::ptrdiff_t>(index)));
    return true;
}

std::shared_ptr<CGApparatusClamp> CGApparatusClamps::Detach(CGApparatusClamp* clamp)
{
    if (!clamp) {
        return nullptr;
    }
    const auto pos = m_map.find(KeyOf(clamp->GetNumber(), clamp->GetName()));
    if (pos == m_map.end() || pos->second.get() != clamp) {
        return nullptr;
    }
    std::shared_ptr<CGApparatusClamp> share = pos->second;
    Erase(pos);
    return share;
}

void CGApparatusClamps::Clear()
{
    m_map.clear();
    m_pos = m_map.end();
}

void CGApparatusClamps::CalcSizeTextClamps(QPainter* pDC)
{
    for (auto& [key, clamp] : m_map) {
        clamp->CalcSizeTextClamp(pDC);
    }
    m_pos = m_map.end();
}

int CGApparatusClamps::GetWidthTextClamps()
{
    int width = 0;
    for (const auto& [key, clamp] : m_map) {
        width += clamp->GetSizeTextClamp().cx;
    }
    m_pos = m_map.end();
    return width;
}

int CGApparatusClamps::GetHeightTextClamp()
{
    m_pos = m_map.end();
    return m_map.empty() ? 0 : m_map.begin()->second->GetSizeTextClamp().cy;
}

void CGApparatusClamps::CalcRectTextClampsScale(const CRect& row, double scale)
{
    int x = 0;
    for (auto& [key, clamp] : m_map) {
        const CSize& text = clamp->GetSizeTextClamp();
        const int left = row.left + x;
        const int right = left + text.cx;
        const int bottom = row.bottom;
        const int top = row.bottom - static_cast<int>(text.cy * 1.1);
        clamp->SetPoint(CPoint(left + (right - left) / 2, bottom));
        clamp->SetRect(CRect(ScaleCoord(left, scale), ScaleCoord(top, scale),
                             ScaleCoord(right, scale), ScaleCoord(bottom, scale)));
        x += text.cx;
    }
    m_pos = m_map.end();
}

void CGApparatusClamps::DrawRectTextClamps(QPainter* pDC, const CGTextParam& param,
                                           COLORREF clrBack, double scale)
{
    for (const auto& [key, clamp] : m_map) {
        CGDrawMng::DrawRectangle(pDC, clamp->GetRect(), GLS_SOLID, CGDrawMng::s_clrBorder, clrBack);
        CGDrawMng::DrawTextA(pDC, clamp->GetName(), clamp->GetRect(), param, CGDrawMng::s_clrText,
                             scale);
    }
    m_pos = m_map.end();
}

} // namespace VX_GEditor

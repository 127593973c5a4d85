#include "main/controls/ctiteminfo.h"

#include "libs/shared/sorting.h"

namespace CTGrid {

CCTItemInfo::CCTItemInfo(bool bCheckable) : m_bCheckable(bCheckable) {}

CCTItemInfo::~CCTItemInfo() = default;

QString CCTItemInfo::GetCellText(int nSubItem) const
{
    if (nSubItem < 0 || static_cast<std::size_t>(nSubItem) >= m_subTexts.size())
        return {};
    return m_subTexts[static_cast<std::size_t>(nSubItem)];
}

void CCTItemInfo::SetCellText(int nSubItem, const QString& sText)
{
    if (nSubItem < 0)
        return;
    const auto nIndex = static_cast<std::size_t>(nSubItem);
    if (nIndex >= m_subTexts.size())
        m_subTexts.resize(nIndex + 1);
    m_subTexts[nIndex] = sText;
}

QString CCTItemInfo::GetColumnText(int nColumn) const
{
    return nColumn == 0 ? m_sText : GetCellText(nColumn - 1);
}

void CCTItemInfo::SetCellEditKind(int nKind, int nColumn)
{
    m_editKinds[nColumn] = nKind;
}

int CCTItemInfo::GetCellEditKind(int nColumn) const
{
    const auto found = m_editKinds.find(nColumn);
    return found == m_editKinds.end() ? kEditNone : found->second;
}

bool CCTItemInfo::ClearCellEditKind(int nColumn)
{
    m_choices.erase(nColumn);
    return m_editKinds.erase(nColumn) > 0;
}

void CCTItemInfo::SetCellChoices(int nColumn, QStringList choices)
{
    m_choices[nColumn] = std::move(choices);
}

QStringList CCTItemInfo::GetCellChoices(int nColumn) const
{
    const auto found = m_choices.find(nColumn);
    return found == m_choices.end() ? QStringList() : found->second;
}

void CCTItemInfo::SetCellFlags(int nColumn, std::uint32_t nFlags)
{
    m_cellFlags[nColumn] = nFlags;
}

std::uint32_t CCTItemInfo::GetCellFlags(int nColumn) const
{
    const auto found = m_cellFlags.find(nColumn);
    return found == m_cellFlags.end() ? 0 : found->second;
}

void CCTItemInfo::SetSubItemTextColor(int nColumn, const QString& sText, const QColor& color)
{
    if (nColumn == 0)
        m_sText = sText;
    else
        SetCellText(nColumn - 1, sText);
    m_cellColors[nColumn] = color;
}

QColor CCTItemInfo::GetSubItemTextColor(int nColumn) const
{
    const auto found = m_cellColors.find(nColumn);
    return found == m_cellColors.end() ? m_textColor : found->second;
}

int CCTItemInfo::Compare(const CCTItemInfo& other, int nColumn) const
{
    return CSorting::Cmp_AsInt(GetColumnText(nColumn), other.GetColumnText(nColumn));
}

} // namespace CTGrid

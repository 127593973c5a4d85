#include "main/terminals/ugoclampview.h"
#include "main/terminals/ugoclampstream.h"

#include "libs/shared/sorting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/ugoclamp.h"
#include "platform/core/cp1251.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::uint32_t kEntriesVersion = 250;
constexpr std::uint32_t kEntryIDVersion = 299;

// Document settings of the section "Клеммники": "Видимость значений", "Отображать БЦО" and
// "Отображать номер клеммы".
constexpr std::int32_t kVisibilitySetting = 25;
constexpr std::int32_t kShowMarkSetting = 69;
constexpr std::int32_t kShowNumberSetting = 70;

using UGOClampStream::ReadCount;
using UGOClampStream::ThrowDamaged;

// A clamp without a strip stands under an empty designation.
QString StripMark(const CClamp& clamp)
{
    return clamp.GetTerminal() ? clamp.GetTerminal()->GetClampMark(false) : QString();
}

bool MarkFollowsWire(const CClamp* pClamp)
{
    return pClamp && pClamp->GetTerminal() && pClamp->GetTerminal()->IsMarkByWire();
}

using Names = std::map<std::uint32_t, QString>;

QString JoinNames(const Names& shown)
{
    std::vector<QString> names;
    names.reserve(shown.size());
    for (const auto& [nID, sName] : shown)
        names.push_back(sName);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return CSorting::Cmp_AsInt(a, b) < 0;
    });
    std::reverse(names.begin(), names.end());
    QString sText = QStringList(names.begin(), names.end()).join(',');
    if (sText.contains(',') || sText.contains(QStringLiteral("...")))
        sText = QStringLiteral("(%1)").arg(sText);
    return sText;
}

} // namespace

bool CUGOClampViewItem::HoldsClamp(std::uint32_t nID) const
{
    return std::find(m_lstClampIDs.begin(), m_lstClampIDs.end(), nID) != m_lstClampIDs.end();
}

bool CUGOClampViewItem::SharesClamp(const std::vector<std::uint32_t>& ids) const
{
    return std::any_of(ids.begin(), ids.end(), [this](std::uint32_t n) { return HoldsClamp(n); });
}

void CUGOClampViewItem::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_lstClampIDs.size()));
    for (std::uint32_t nID : m_lstClampIDs)
        WriteValue(out, nID);
    WriteValue(out, m_bShowMark);
    WriteString(out, m_strMark);
    WriteValue(out, m_bShowClamps);
    WriteString(out, m_strClamps);
    WriteValue(out, std::uint32_t(m_lstEntries.size()));
    for (const CEntry& e : m_lstEntries) {
        WriteValue(out, e.m_bShowMark);
        WriteString(out, e.m_strMark);
        WriteValue(out, e.m_bShowName);
        WriteString(out, e.m_strName);
        WriteValue(out, e.m_nClampID);
    }
}

bool CUGOClampViewItem::Load(imemstream& in, std::uint32_t nVersion)
{
    m_lstClampIDs.resize(ReadCount(in, 4));
    for (std::uint32_t& nID : m_lstClampIDs)
        ReadValue(in, nID);
    ReadValue(in, m_bShowMark);
    ReadString(in, m_strMark);
    ReadValue(in, m_bShowClamps);
    ReadString(in, m_strClamps);
    m_lstEntries.clear();
    if (nVersion >= kEntriesVersion) {
        // Two flags and two string ends at least.
        m_lstEntries.resize(ReadCount(in, 4));
        for (CEntry& e : m_lstEntries) {
            ReadValue(in, e.m_bShowMark);
            ReadString(in, e.m_strMark);
            ReadValue(in, e.m_bShowName);
            ReadString(in, e.m_strName);
            e.m_nClampID = 0;
            if (nVersion >= kEntryIDVersion)
                ReadValue(in, e.m_nClampID);
        }
    }
    if (in.fail())
        ThrowDamaged();
    return true;
}

bool CompareViewItems(const CUGOClampViewItem& a, const CUGOClampViewItem& b)
{
    if (const int n = VXText::compareCp1251(a.m_strMark, b.m_strMark); n != 0)
        return n < 0;
    return VXText::compareCp1251(a.m_strClamps, b.m_strClamps) < 0;
}

CUGOClampView::Items CUGOClampView::CopyItems(const Items& items, CUGOClampView* pOwner) const
{
    Items copies;
    copies.reserve(items.size());
    for (const auto& pItem : items) {
        auto pCopy = std::make_shared<CUGOClampViewItem>(*pItem);
        pCopy->m_pView = pOwner;
        copies.push_back(std::move(pCopy));
    }
    return copies;
}

std::unique_ptr<CUGOClampView> CUGOClampView::Clone() const
{
    auto pClone = std::make_unique<CUGOClampView>(m_pProject, m_pUGOClamp);
    pClone->Assign(*this);
    return pClone;
}

void CUGOClampView::Assign(const CUGOClampView& other)
{
    if (&other == this)
        return;
    m_lstItems = CopyItems(other.m_lstItems, this);
    m_lstPrevItems = CopyItems(other.m_lstPrevItems, this);
}

bool CUGOClampView::IsMoved() const
{
    return m_pUGOClamp && m_pUGOClamp->m_bMoved;
}

bool CUGOClampView::ContainsClamp(std::uint32_t nID) const
{
    return std::any_of(m_lstItems.begin(), m_lstItems.end(),
                       [nID](const auto& pItem) { return pItem->HoldsClamp(nID); });
}

bool CUGOClampView::GetEntryFlags(std::uint32_t nID, std::uint8_t& bShowMark,
                                  std::uint8_t& bShowName) const
{
    for (const auto& pItem : m_lstPrevItems)
        for (const CUGOClampViewItem::CEntry& e : pItem->m_lstEntries)
            if (e.m_nClampID == nID) {
                bShowMark = e.m_bShowMark;
                bShowName = e.m_bShowName;
                return true;
            }
    return false;
}

CUGOClampViewItem*
CUGOClampView::FindPrevItemSharingClamp(const std::vector<std::uint32_t>& ids) const
{
    for (const auto& pItem : m_lstPrevItems)
        if (pItem->SharesClamp(ids))
            return pItem.get();
    return nullptr;
}

void CUGOClampView::AddClamp(const CClamp& clamp)
{
    if (ContainsClamp(clamp.GetID()))
        return;
    const CClampContainer& clamps = m_pProject->GetClampContainer();
    const std::uint32_t nStrip = clamp.GetTerminal() ? clamp.GetTerminal()->GetID() : 0;
    const std::uint32_t nNode = clamp.GetPU() ? clamp.GetPU()->GetID() : 0;
    for (const auto& pItem : m_lstItems) {
        const bool bSameGroup = std::any_of(
            pItem->m_lstClampIDs.begin(), pItem->m_lstClampIDs.end(), [&](std::uint32_t nID) {
                const CClamp* pOther = clamps.FindClamp(nID);
                return pOther &&
                       (pOther->GetTerminal() ? pOther->GetTerminal()->GetID() : 0) == nStrip &&
                       (pOther->GetPU() ? pOther->GetPU()->GetID() : 0) == nNode;
            });
        if (bSameGroup) {
            pItem->m_lstClampIDs.push_back(clamp.GetID());
            return;
        }
    }
    auto pItem = std::make_shared<CUGOClampViewItem>(this);
    pItem->m_lstClampIDs.push_back(clamp.GetID());
    m_lstItems.push_back(std::move(pItem));
}

bool CUGOClampView::Rebuild()
{
    if (!IsMoved() || !m_lstItems.empty()) {
        m_lstPrevItems = std::move(m_lstItems);
        m_lstItems.clear();
    } else {
        m_lstItems = m_lstPrevItems;
    }
    if (m_pProject && m_pUGOClamp) {
        if (const CPU* pNode = m_pProject->GetPContainer().GetPUOfUGOClamp(m_pUGOClamp))
            for (CClamp* pClamp : m_pProject->GetClampContainer().GetClampsOfPU(pNode, -1))
                AddClamp(*pClamp);
    }
    // Read before the items: when every item takes its flags from a previous one, a new clamp's
    // entry must still follow the sheet's setting, not an unset value.
    std::int32_t nVisibility =
        DocumentSetting(m_pUGOClamp ? m_pUGOClamp->GetSheet() : nullptr, kVisibilitySetting);
    for (std::size_t i = 0; i < m_lstItems.size(); ++i)
        RebuildItem(*m_lstItems[i], i == 0, nVisibility);
    const auto byItems = [](const auto& a, const auto& b) { return CompareViewItems(*a, *b); };
    std::stable_sort(m_lstItems.begin(), m_lstItems.end(), byItems);
    if (!m_lstPrevItems.empty())
        std::stable_sort(m_lstPrevItems.begin(), m_lstPrevItems.end(), byItems);
    return HasChanged();
}

void CUGOClampView::RebuildItem(CUGOClampViewItem& item, bool bFirst, std::int32_t& nVisibility)
{
    using CEntry = CUGOClampViewItem::CEntry;
    const CClampContainer& clamps = m_pProject->GetClampContainer();
    Names names;
    Names shown;
    Names hidden;
    const CClamp* pAnyClamp = nullptr;
    for (std::uint32_t nID : item.m_lstClampIDs)
        if (const CClamp* pClamp = clamps.FindClamp(nID)) {
            pAnyClamp = pClamp;
            item.m_strMark = StripMark(*pClamp);
            names[nID] = shown[nID] = pClamp->GetDisplayName();
        }
    const bool bFollowsWire = MarkFollowsWire(pAnyClamp);

    // The previous item of this strip supplies the user's choices.
    CUGOClampViewItem* pPrev = nullptr;
    for (const auto& pItem : m_lstPrevItems)
        if (pItem->SharesClamp(item.m_lstClampIDs) && pItem->m_strMark == item.m_strMark) {
            pPrev = pItem.get();
            break;
        }
    bool bAnyMark = false;
    bool bAnyName = false;
    bool bPrevHadEntries = false;
    if (pPrev) {
        bPrevHadEntries = !pPrev->m_lstEntries.empty();
        std::vector<CEntry>& entries = pPrev->m_lstEntries;
        for (auto it = entries.begin(); it != entries.end();) {
            CEntry& e = *it;
            if (e.m_nClampID != 0) {
                const CClamp* pClamp = clamps.FindClamp(e.m_nClampID);
                if (!pClamp) {
                    it = entries.erase(it);
                    continue;
                }
                e.m_strMark = StripMark(*pClamp);
                e.m_strName = pClamp->GetDisplayName();
            } else {
                for (std::uint32_t nID : pPrev->m_lstClampIDs)
                    if (const CClamp* pClamp = clamps.FindClamp(nID);
                        pClamp && StripMark(*pClamp) == e.m_strMark &&
                        pClamp->GetDisplayName() == e.m_strName) {
                        e.m_nClampID = nID;
                        break;
                    }
            }
            if (!e.m_bShowName)
                if (const auto shownIt = shown.find(e.m_nClampID); shownIt != shown.end()) {
                    hidden.insert(*shownIt);
                    shown.erase(shownIt);
                }
            bAnyMark |= e.m_bShowMark != 0;
            bAnyName |= e.m_bShowName != 0;
            if (!names.contains(e.m_nClampID) || (bFollowsWire && names.size() < entries.size()))
                it = entries.erase(it);
            else
                ++it;
        }
        if (pPrev != &item)
            item.m_lstEntries = pPrev->m_lstEntries;
    }
    for (const auto& [nID, sName] : hidden)
        shown.erase(nID);
    item.m_strClamps = JoinNames(shown);

    if (CUGOClampViewItem* pSharing = FindPrevItemSharingClamp(item.m_lstClampIDs)) {
        if (bPrevHadEntries) {
            item.m_bShowMark = bAnyMark;
            item.m_bShowClamps = bAnyName;
        } else {
            item.m_bShowMark = pSharing->m_bShowMark;
            item.m_bShowClamps = pSharing->m_bShowClamps;
        }
    } else {
        const CGraphSheet* pSheet = m_pUGOClamp ? m_pUGOClamp->GetSheet() : nullptr;
        nVisibility = DocumentSetting(pSheet, kVisibilitySetting);
        const bool bShown = nVisibility == 1 || (nVisibility == 0 && bFirst);
        item.m_bShowMark = bShown && DocumentSetting(pSheet, kShowMarkSetting) != 0;
        item.m_bShowClamps = bShown && DocumentSetting(pSheet, kShowNumberSetting) != 0;
    }

    if (item.m_lstEntries.size() >= names.size())
        return;
    for (auto it = names.begin(); it != names.end(); ++it) {
        const auto& [nID, sName] = *it;
        if (!bFollowsWire) {
            const bool bListed = std::any_of(
                m_lstItems.begin(), m_lstItems.end(),
                [&, nID = nID, &sName = sName](const auto& p) {
                    return p->m_strMark == item.m_strMark &&
                           std::any_of(p->m_lstEntries.begin(), p->m_lstEntries.end(),
                                       [&](const CEntry& e) {
                                           return e.m_nClampID == nID && e.m_strName == sName;
                                       });
                });
            if (bListed)
                continue;
        }
        CEntry entry{0, 1, item.m_strMark, 1, sName};
        if (GetEntryFlags(nID, entry.m_bShowMark, entry.m_bShowName)) {
            if (bFollowsWire)
                continue;
        } else {
            entry.m_bShowMark = item.m_bShowMark;
            entry.m_bShowName = item.m_bShowClamps;
            entry.m_nClampID = nID;
            if (nVisibility == 0 && it != names.begin())
                entry.m_bShowMark = entry.m_bShowName = 0;
        }
        item.m_lstEntries.push_back(std::move(entry));
    }
}

bool CUGOClampView::HasChanged()
{
    bool bChanged = m_lstItems.size() != m_lstPrevItems.size();
    for (std::size_t i = 0; !bChanged && i < m_lstItems.size(); ++i) {
        const CUGOClampViewItem& a = *m_lstItems[i];
        const CUGOClampViewItem& b = *m_lstPrevItems[i];
        bChanged = a.m_lstClampIDs.size() != b.m_lstClampIDs.size() || a.m_lstClampIDs.empty() ||
                   !std::all_of(a.m_lstClampIDs.begin(), a.m_lstClampIDs.end(),
                                [&b](std::uint32_t n) { return b.HoldsClamp(n); }) ||
                   a.m_bShowMark != b.m_bShowMark || a.m_bShowClamps != b.m_bShowClamps ||
                   a.m_strMark != b.m_strMark || a.m_strClamps != b.m_strClamps;
    }
    if (!IsMoved())
        m_lstPrevItems = m_lstItems;
    return bChanged;
}

void CUGOClampView::Save(omemstream& out) const
{
    for (const Items* pItems : {&m_lstItems, &m_lstPrevItems}) {
        WriteValue(out, std::uint32_t(pItems->size()));
        for (const auto& pItem : *pItems)
            pItem->Save(out);
    }
}

bool CUGOClampView::Load(imemstream& in, std::uint32_t nVersion)
{
    for (Items* pItems : {&m_lstItems, &m_lstPrevItems}) {
        // An item takes at least its count, two flags and two string ends.
        const std::uint32_t n = ReadCount(in, 8);
        pItems->clear();
        pItems->reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            auto pItem = std::make_shared<CUGOClampViewItem>(this);
            pItem->Load(in, nVersion);
            pItems->push_back(std::move(pItem));
        }
    }
    return true;
}

#pragma once

// What a clamp symbol's label shows: the clamps of the node at the symbol, one item per strip,
// each with the strip designation and its clamp names. The items of the previous build keep the
// user's choices of what is shown and tell whether a redraw is due.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CClamp;
class CProject;
class CUGOClamp;
class CUGOClampView;

class CUGOClampViewItem
{
public:
    // The user's choice for one clamp of the item.
    struct CEntry
    {
        std::uint32_t m_nClampID = 0;
        std::uint8_t m_bShowMark = 1;
        QString m_strMark;
        std::uint8_t m_bShowName = 1;
        QString m_strName;
        bool operator==(const CEntry&) const = default;
    };

    explicit CUGOClampViewItem(CUGOClampView* pView) : m_pView(pView) {}
    virtual ~CUGOClampViewItem() = default;

    bool HoldsClamp(std::uint32_t nID) const;
    bool SharesClamp(const std::vector<std::uint32_t>& ids) const;

    void Save(omemstream& out) const;
    // Entries come from version 250 on, their clamp ids from 299 on.
    bool Load(imemstream& in, std::uint32_t nVersion);

    CUGOClampView* m_pView;
    std::vector<std::uint32_t> m_lstClampIDs;
    std::uint8_t m_bShowMark = 0;
    QString m_strMark;
    std::uint8_t m_bShowClamps = 0;
    QString m_strClamps;
    std::vector<CEntry> m_lstEntries;
};

class CUGOClampView
{
public:
    // Items may stand in both lists at once.
    using Items = std::vector<std::shared_ptr<CUGOClampViewItem>>;

    CUGOClampView(CProject* pProject, CUGOClamp* pUGOClamp)
        : m_pProject(pProject), m_pUGOClamp(pUGOClamp)
    {
    }
    virtual ~CUGOClampView() = default;

    std::unique_ptr<CUGOClampView> Clone() const;
    void Assign(const CUGOClampView& other);

    CUGOClamp* GetUGOClamp() const { return m_pUGOClamp; }
    void SetUGOClamp(CUGOClamp* pUGOClamp) { m_pUGOClamp = pUGOClamp; }
    CProject* GetProject() const { return m_pProject; }
    void SetProject(CProject* pProject) { m_pProject = pProject; }
    const Items& GetItems() const { return m_lstItems; }
    const Items& GetPrevItems() const { return m_lstPrevItems; }
    std::size_t GetItemCount() const { return m_lstItems.size(); }

    // Regroups the clamps of the symbol's node; true when the view changed.
    bool Rebuild();
    void AddClamp(const CClamp& clamp);
    bool HasChanged();
    bool ContainsClamp(std::uint32_t nID) const;
    bool GetEntryFlags(std::uint32_t nID, std::uint8_t& bShowMark, std::uint8_t& bShowName) const;
    CUGOClampViewItem* FindPrevItemSharingClamp(const std::vector<std::uint32_t>& ids) const;

    void Save(omemstream& out) const;
    bool Load(imemstream& in, std::uint32_t nVersion);

private:
    bool IsMoved() const;
    Items CopyItems(const Items& items, CUGOClampView* pOwner) const;
    void RebuildItem(CUGOClampViewItem& item, bool bFirst, std::int32_t& nVisibility);

    CProject* m_pProject;
    CUGOClamp* m_pUGOClamp;
    Items m_lstItems;
    Items m_lstPrevItems;
};

// Items in order of their designation, then of their clamp text.
bool CompareViewItems(const CUGOClampViewItem& a, const CUGOClampViewItem& b);

#pragma once

// The project manager's tree as a view of the open projects: every item carries the kind of the
// thing it stands for, that thing's identifier and a pointer to it. Refresh brings the tree in
// line with the model: items whose objects are gone are removed, texts corrected, missing items
// added and the children sorted. Items are found through an index by (project, kind, id), so a
// refresh of a large project stays linear.

#include "main/projmanager/treekinds.h"

#include <QStandardItemModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

class CProject;
class CProjectContainer;
class CSheetBase;
class CDocumentBase;
class CApparatus;
class CESurface;
class CTerminal;

// The image of a strip's item: 15 for a connector, 10 for a terminal strip.
int StripImage(const CTerminal& strip);

// The saved expansion of a subtree: kind, id and the expanded children, ordered by kind and id.
class CTreeExpItem
{
public:
    CTreeExpItem(int nKind, std::uint32_t nID) : m_nKind(nKind), m_nID(nID) {}
    virtual ~CTreeExpItem() = default;

    bool operator<(const CTreeExpItem& other) const
    {
        return std::tie(m_nKind, m_nID) < std::tie(other.m_nKind, other.m_nID);
    }

    int m_nKind;
    std::uint32_t m_nID;
    std::set<CTreeExpItem> m_children;
};

class CProjectTree
{
public:
    explicit CProjectTree(CProjectContainer& projects);
    CProjectTree(const CProjectTree&) = delete;
    CProjectTree& operator=(const CProjectTree&) = delete;

    QStandardItemModel& Model() { return m_model; }
    const QStandardItemModel& Model() const { return m_model; }
    CProjectContainer& Projects() const { return m_projects; }

    // Deletes what vanished, fixes texts, adds what is missing, sorts.
    void Refresh();
    bool IsRefreshing() const { return m_bRefreshing; }
    // Clears the project's built flag: the next refresh adds its apparatus items again.
    void SetBuilt(const CProject* pProject, bool bBuilt);

    static int Kind(const QStandardItem* pItem);
    static std::uint32_t ID(const QStandardItem* pItem);
    static void* Object(const QStandardItem* pItem);
    static int Image(const QStandardItem* pItem);

    // The item of kind and id in the project's subtree; for id 0 the item of that kind with the
    // text. When none, *ppParent is where a missing item goes: the item of the parent kind with
    // the parent id (or, for parent id 0, the parent text), else the project's item.
    QStandardItem* FindItem(const CProject* pProject, std::uint32_t nID, int nKind,
                            std::uint32_t nParentID, int nParentKind, const QString& sText,
                            QStandardItem** ppParent = nullptr) const;
    QStandardItem* ProjectItem(const CProject* pProject) const;
    // The apparatus' item on a surface, else its item among the unplaced ones; null when none.
    QStandardItem* ApparatusItem(const CProject* pProject, std::uint32_t nID) const;
    // An apparatus made by placement or paste gets its item among the unplaced ones when it has
    // none, the folder sorted; the item is black. Null when the project has no tree yet.
    QStandardItem* AddUnplacedApparatusItem(CProject& project, CApparatus& apparatus);
    // Under the components folder item: an item for every outermost apparatus of its project
    // that lies on no surface and has none there yet.
    void ListUnplacedApparatus(QStandardItem* pFolder);
    // The item of the surface among the enclosures under the components folder item, or null.
    static QStandardItem* SurfaceItem(const QStandardItem* pFolder, const CESurface* pSurface);
    // Moves the apparatus from the source surface (none: unplaced) onto the target and their
    // items under the target's item, sorted; the last new item, or null.
    QStandardItem* MoveToSurface(CProject& project, const std::vector<CApparatus*>& chosen,
                                 CESurface* pSource, CESurface* pTarget,
                                 const QStandardItem* pFolder);
    // The project of the item's top-level ancestor, or null.
    CProject* ProjectOf(const QStandardItem* pItem) const;
    // The texts of the item and its ancestors joined from the top by "\".
    static QString PathOf(const QStandardItem* pItem);
    // From the item up to pTop (inclusive), each text preceded by "\", the outermost first.
    static QString RelativePath(const QStandardItem* pItem, const QStandardItem* pTop);
    // Sorts the children of the item, or the top level for null.
    void SortChildren(QStandardItem* pParent);
    // The sheet a selected item of kind 5, or a single-sheet table document, stands for.
    CSheetBase* SheetOf(const QStandardItem* pItem) const;
    // The item's document when it has document settings, else that of the nearest such
    // ancestor.
    CDocumentBase* GraphicDocumentOf(const QStandardItem* pItem) const;

    // Inserts an item with its record at the end of the parent (null: top level).
    QStandardItem* InsertItem(QStandardItem* pParent, const QString& sText, int nImage, int nKind,
                              std::uint32_t nID, void* pObject);
    // Removes the item and its subtree (and their index entries).
    void RemoveItem(QStandardItem* pItem);

    // The item of the sheet open in the host, or null.
    QStandardItem* OpenSheetItem() const { return m_pOpenSheetItem; }
    void SetOpenSheetItem(QStandardItem* pItem) { m_pOpenSheetItem = pItem; }

    // Expansion state; the view answers and applies it.
    using FnIsExpanded = std::function<bool(const QStandardItem*)>;
    using FnExpand = std::function<void(QStandardItem*)>;
    std::unique_ptr<CTreeExpItem> SaveExpandedState(const QStandardItem* pProjectItem,
                                                    const FnIsExpanded& isExpanded) const;
    void RestoreExpandedState(QStandardItem* pProjectItem, const CTreeExpItem& saved,
                              const FnExpand& expand) const;

    // Called once a project's item is inserted (the view expands it).
    std::function<void(QStandardItem*)> m_onProjectInserted;

private:
    using Key = std::tuple<int, int, std::uint32_t>; // project number, kind, id
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const noexcept;
    };

    QStandardItem* Lookup(int nProject, int nKind, std::uint32_t nID) const;
    // Whether the item's object still exists; refreshes the pointer where the rule says so.
    bool StillExists(QStandardItem* pItem, CProject* pProject) const;
    QString TextOf(const QStandardItem* pItem, CProject* pProject) const;
    void RemoveVanished();
    void Build(CProject& project);
    void BuildDocuments(CProject& project, QStandardItem* pProjectItem);
    void BuildComponents(CProject& project, QStandardItem* pProjectItem);
    QStandardItem* Ensure(CProject& project, QStandardItem* pParent, const QString& sText,
                          int nImage, int nKind, std::uint32_t nID, void* pObject, bool& bNew);
    static void SetBlack(QStandardItem* pItem);
    // Sorts the children only when one was added or renamed since the last sort.
    void SortIfChanged(QStandardItem* pParent);
    void MarkUnsorted(QStandardItem* pParent) { m_unsorted.insert(pParent); }

    CProjectContainer& m_projects;
    QStandardItemModel m_model;
    std::unordered_map<Key, QStandardItem*, KeyHash> m_index;
    std::map<const CProject*, bool> m_built;
    std::set<const QStandardItem*> m_unsorted; // parents whose children may be out of order
    QStandardItem* m_pOpenSheetItem = nullptr;
    bool m_bRefreshing = false;
};

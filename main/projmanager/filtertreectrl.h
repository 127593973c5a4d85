#pragma once

// The objects of a project that a new document can be made for: the whole project, documents,
// enclosures, surfaces and pairs of surfaces, offered by a list of filter parameters as items
// with check boxes and radio buttons. The items live in a model that a tree view shows; the
// check rules and the reading back of the chosen items are here.

#include <QStandardItemModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CProject;

class CFilterTreeCtrl
{
public:
    // One section of choices: which keys it offers, each with the tag handed to its items.
    class CFilterParam
    {
    public:
        virtual ~CFilterParam() = default;

        // With bAdd the key is set to the tag (added when missing); without, removed.
        void SetKey(int nKey, bool bAdd, std::uint64_t nTag = 0);
        std::uint64_t GetTag(int nKey) const;
        bool HasKey(int nKey) const { return m_keys.contains(nKey); }
        bool HasKeys() const { return !m_keys.empty(); }

        QString m_sName;
        std::uint64_t m_nSection = 0;

    private:
        std::map<int, std::uint64_t> m_keys;
    };

    enum EItemType
    {
        kDocumentItem = 0,
        kEBoxItem = 1,
        kESurfaceItem = 2,
        kGroupItem = 3,
        kProjectItem = 4,
        kFromToItem = 5,
        kGroupDocumentItem = 6,
        kGroupBoxItem = 7,
        kGroupSurfaceItem = 8,
    };
    enum ECheckKind
    {
        kPlain = 0,
        kCheckBox = 1,
        kRadio = 2,
    };
    // What an item stands for.
    struct CItem
    {
        int nType = kGroupItem;
        int nCheckKind = kPlain;
        std::uint64_t nSection = 0;
        std::uint64_t nTag = 0;
        void* pObject = nullptr;  // the document, enclosure or surface; the from surface
        void* pObject2 = nullptr; // the to surface of a pair
        bool bOn = false;
    };

    explicit CFilterTreeCtrl(CProject* pProject = nullptr);

    void SetProject(CProject* pProject) { m_pProject = pProject; }
    // Takes the parameter; its position in the list.
    std::size_t AddParam(std::unique_ptr<CFilterParam> pParam);
    void ClearParams() { m_params.clear(); }
    bool HasParams() const { return !m_params.empty(); }
    const std::vector<std::unique_ptr<CFilterParam>>& Params() const { return m_params; }

    // Rebuilds the items from the project and the parameters; the first choice of each section
    // is on.
    void Fill();
    // The on items with a check box or radio button, each before its children.
    std::vector<const CItem*> GetCheckedItems() const;
    // Turns the item on or off by the rules: an item turned on turns on the items above it,
    // and a radio item turned on turns its siblings off; an item turned off turns off what is
    // below it.
    void SetItemCheck(QStandardItem* pItem, bool bOn);
    // A click or the space bar on the item: a check box toggles, a radio item that is off comes
    // on. True when anything changed; the change is reported.
    bool OnUserToggle(QStandardItem* pItem);

    static const CItem* Item(const QStandardItem* pItem);
    QStandardItemModel& Model() { return m_model; }
    // The items to show expanded after a fill.
    const std::vector<QStandardItem*>& ExpandedItems() const { return m_expanded; }
    // Called after every change the user made (the parent's "FILTERTREE_CHECK_CHANGED").
    std::function<void()> m_onCheckChanged;

private:
    QStandardItem* Insert(QStandardItem* pParent, const QString& sText, const CItem& item,
                          bool bSorted);
    void FillSection(const CFilterParam& param, QStandardItem* pSection);
    QStandardItem* GroupOf(QStandardItem* pSection, int nType, const QString& sText);
    void SetState(QStandardItem* pItem, bool bOn);
    void TurnOffSubtree(QStandardItem* pItem);

    CProject* m_pProject;
    std::vector<std::unique_ptr<CFilterParam>> m_params;
    QStandardItemModel m_model;
    std::vector<std::unique_ptr<CItem>> m_items;
    std::vector<QStandardItem*> m_expanded;
};

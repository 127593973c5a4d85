#pragma once

// The component selection dialog: the catalogue tree, the record list of the selected table, its
// reference documents, the filter group and a quantity. The rules live in CSelMTRApparRules; this
// window binds its controls to them.

#include "libs/shared/ui/resizedialog.h"
#include "main/compdb/selmtrapparrules.h"
#include "main/controls/listctrlex.h"

#include <QIcon>
#include <QUuid>

#include <array>
#include <set>
#include <vector>

class CGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItem;
class QTreeView;
class CCatalogModel;

class CSelMTRAppar : public VX_Shared::CResizeDialog
{
    Q_OBJECT
public:
    // A record-list row's sort keys: the record and one text per column, compared in natural order.
    class CListItemData : public CListCtrlEx::CListItemData
    {
    public:
        CListItemData(const QUuid& id, int nColumns);
        int Compare(const CListCtrlEx::CListItemData& other, int nColumn) const override;

        QUuid m_id;
        QStringList m_texts;
    };

    CSelMTRAppar(VX_DB::CDatabaseMng* db, const std::vector<QUuid>* symbolFilter, int mode,
                 bool checkAllowed, QWidget* pParent = nullptr);
    ~CSelMTRAppar() override;

    // Inputs before DoModal, results after it.
    SSelMTRApparValues m_values;
    QString GetName() const { return m_values.catalogPath; }

    bool OnInitDialog() override;

    // The catalogue tree.
    void ReloadCatalog();
    bool SelectCatalogPath(const QString& sPath);
    QString GetCatalogPath(const QModelIndex& item) const;
    // The record list.
    void FillRecordList(int nId);
    bool SelectRecordById(const QUuid& id);
    bool SaveColumnWidths();
    void RestoreColumnWidths();
    void SaveSort();
    void RestoreSort();
    // The reference documents.
    bool FillDocuments(int nTableId, const QUuid& recordId);
    void OpenDocument();
    // The filter group.
    void UpdateControlStates();
    void LoadAllValueLists();
    void RebuildValueList(int nField);
    void FillValueList(int nField, const SStatement& statement);
    void OnFilterTextChanged(int nField, const QString& sText);
    void OnFilterCloseUp(int nField);

    void accept() override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void done(int nResult) override;

private:
    void BuildControls();
    void ReadControls();
    void WriteControls();
    void ReselectPath();
    void ExpandNode(const QModelIndex& index);
    QStandardItem* AddNodeItem(QStandardItem* pParent, SCatalogNode* pNode, int nRow, int nImage,
                               int nSelectedImage);
    void OnTreeSelection(const QModelIndex& current);
    void OnRecordSelection();
    int SelectedRecordRow() const;
    void OnOptionChanged(int nControl);

    SCatalogNode* NodeOf(const QModelIndex& index) const;

    CSelMTRApparRules m_rules;

    int m_initialTableId = 0;
    int m_documentCountOfTable = 0;
    SRecordColumns m_columns;
    std::array<std::set<QString>, kFilterFieldCount> m_valueSets;
    bool m_bValueListsLoaded = false;
    // Which filter field's list is dropped down: its hiding is the close-up.
    std::array<bool, kFilterFieldCount> m_popupShown{};
    bool m_bUpdating = false;

    CCatalogModel* m_pCatalogModel = nullptr;
    QTreeView* m_pCatalogTree = nullptr;
    CListCtrlEx* m_pRecordList = nullptr;
    CGrid* m_pDocumentGrid = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pViewButton = nullptr;
    QLabel* m_pQuantityLabel = nullptr;
    QSpinBox* m_pQuantity = nullptr;
    QCheckBox* m_pHideEmpty = nullptr;
    QCheckBox* m_pBySymbols = nullptr;
    QCheckBox* m_pContactFilter = nullptr;
    QComboBox* m_pCompare = nullptr;
    QLineEdit* m_pContactCount = nullptr;
    std::array<QComboBox*, kFilterFieldCount> m_filterCombos{};
    std::vector<QIcon> m_treeImages;
    std::vector<QIcon> m_listImages;
};

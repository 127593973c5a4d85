#pragma once

// The short component list: the records of component table 1 in three columns, by default only
// those whose apparatus carry the given symbols; pick one, or delete one from the database.

#include "main/compdb/selmtrapparltrules.h"

#include <QDialog>
#include <QUuid>

#include <vector>

class CListCtrlEx;
class QCheckBox;
class QPushButton;

class CSelMTRApparLt : public QDialog
{
    Q_OBJECT
public:
    explicit CSelMTRApparLt(VX_DB::CDatabaseMng* db, QWidget* pParent = nullptr);

    // Set before the dialog runs; null or empty: no filter. Not owned.
    const std::vector<QUuid>* symbolFilter = nullptr;
    int showAll = 0;
    // The record chosen with OK; zero otherwise.
    QUuid selectedRecordId;

    // Initialises the dialog (once) and runs it through the dialog service.
    int DoModal();
    bool OnInitDialog();
    void FillList();
    void OnDelete();

    void accept() override;

private:
    int FirstSelectedRow() const;
    void OnItemChanged();

    VX_DB::CDatabaseMng* m_pDb;
    std::vector<SShortListRow> m_records;
    bool m_bInitialised = false;
    CListCtrlEx* m_pList = nullptr;
    QCheckBox* m_pShowAll = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
};

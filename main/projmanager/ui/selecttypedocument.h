#pragma once

// "Новый документ": the kind of document to add to a project. The system kinds are on the tab
// "Системные", the user report forms on "Пользовательские"; the objects a kind is made for are
// chosen in the tree under "Создать для:".

#include "main/projmanager/filtertreectrl.h"

#include <QDialog>
#include <QUuid>

#include <utility>
#include <vector>

class CProject;
class QListWidget;
class QPushButton;
class QTabBar;
class QTreeView;

class CSelectTypeDocument : public QDialog
{
public:
    explicit CSelectTypeDocument(CProject* pProject, QWidget* pParent = nullptr);

    int DocumentType() const { return m_nDocumentType; }
    // The chosen user report form (document type 31).
    const QUuid& FormID() const { return m_formID; }
    const QString& FormName() const { return m_sFormName; }
    // The objects chosen for the document, of one item type (the whole project, documents,
    // enclosures, surfaces, surface pairs), each with its section and tag.
    std::vector<CFilterTreeCtrl::CItem> Chosen(int nItemType) const;
    CFilterTreeCtrl& FilterTree() { return m_filter; }
    QListWidget* List() const { return m_pList; }
    QPushButton* OkButton() const { return m_pOk; }
    void accept() override;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void FillList();
    // The choices of the selected user report form, read from the database.
    void AddFormParams(const QUuid& form);
    // The choices the selected kind offers.
    void RebuildChoices();
    void UpdateOk();

    CProject* m_pProject;
    QTabBar* m_pTabs;
    QListWidget* m_pList;
    CFilterTreeCtrl m_filter;
    QTreeView* m_pTree;
    std::vector<CFilterTreeCtrl::CItem> m_chosen;
    std::vector<std::pair<QString, QUuid>> m_forms; // name and id, by name
    QUuid m_formID;
    QString m_sFormName;
    QPushButton* m_pOk;
    int m_nDocumentType = -1;
    int m_nTab = 0;
};

#pragma once

// "Новый документ": the kind of document to add to a project. The system kinds are on the tab
// "Системные", the user report forms on "Пользовательские"; the objects a kind is made for are
// chosen in the tree under "Создать для:".

#include <QDialog>

class CProject;
class QListWidget;
class QPushButton;
class QTabBar;
class QTreeWidget;

class CSelectTypeDocument : public QDialog
{
public:
    explicit CSelectTypeDocument(CProject* pProject, QWidget* pParent = nullptr);

    int DocumentType() const { return m_nDocumentType; }
    QListWidget* List() const { return m_pList; }
    QPushButton* OkButton() const { return m_pOk; }
    void accept() override;

private:
    void FillList();
    void UpdateOk();

    CProject* m_pProject;
    QTabBar* m_pTabs;
    QListWidget* m_pList;
    QTreeWidget* m_pTree;
    QPushButton* m_pOk;
    int m_nDocumentType = -1;
    int m_nTab = 0;
};

#pragma once

// "Свойства документа" / "Свойства листа": the name of a document or sheet with the document's
// title-block data, and "Контролеры", the five signature lines.

#include "main/projmanager/titleblock.h"

#include <QDialog>

#include <array>

class CDocumentBase;
class CSheetBase;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CPM_DocumentProperty : public QDialog
{
public:
    struct SRequest
    {
        QString sName;                      // the tree item's text
        CDocumentBase* pDocument = nullptr; // document mode, with its type
        int nType = -1;
        CSheetBase* pSheet = nullptr;        // sheet mode
        CSheetBase* pCurrentSheet = nullptr; // the sheet current in the host, or null
    };
    explicit CPM_DocumentProperty(const SRequest& request, QWidget* pParent = nullptr);

    // False when the request named neither a document of known type nor a sheet: the dialog
    // must not be run.
    bool IsCreated() const { return m_pDocument != nullptr; }
    QString Name() const;

    void accept() override;
    // "Записать": the values into the drawing's title block now.
    void WriteTitleBlock();
    // "Извлечь": the values from the drawing's title block into the fields.
    void ExtractTitleBlock();
    void EditControllers();

private:
    void TakeFields();
    void ShowFields();
    bool CheckName(const QString& sName);
    void TakeNumberEdited(CSheetBase& sheet) const;
    // The one sheet of a table document, or null.
    CSheetBase* OwnTableSheet() const;
    int TitleBlockType() const;

    CDocumentBase* m_pDocument = nullptr;
    CSheetBase* m_pSheet = nullptr;
    CSheetBase* m_pCurrentSheet;
    int m_nType;
    bool m_bEditingDocument = false;
    bool m_bNumberEdited = false;
    PMTitleBlock::SValues m_values;
    QString m_sFormat;

    QLineEdit* m_pName = nullptr;
    std::array<QLineEdit*, 7> m_textEdits{}; // designation to developer
    QLineEdit* m_pNumber = nullptr;
    QLineEdit* m_pFormat = nullptr;
    QDateEdit* m_pDate = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pWrite = nullptr;
    QPushButton* m_pExtract = nullptr;
};

// "Контролеры": roles and names of the signature lines; the free line's role is editable.
class CSelectControl : public QDialog
{
public:
    struct SSignatures
    {
        QString sFreeCaption;
        std::array<QString, 5> names; // checker, tech. control, free line, norm control, approver
    };
    explicit CSelectControl(const SSignatures& signatures, QWidget* pParent = nullptr);
    // The edited values; meaningful after OK.
    const SSignatures& Signatures() const { return m_signatures; }
    QTableWidget* Grid() const { return m_pGrid; }
    void accept() override;

private:
    SSignatures m_signatures;
    QTableWidget* m_pGrid;
};

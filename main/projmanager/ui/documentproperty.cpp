#include "main/projmanager/ui/documentproperty.h"

#include "main/project/doccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/documentstamp.h"
#include "main/project/graphsheet.h"
#include "main/project/sheetbase.h"
#include "main/project/tablesheet.h"
#include "main/projmanager/treekinds.h"
#include "main/projmanager/ui/dialogframe.h"
#include "main/projmanager/ui/projectdialogs.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using D = CDocumentBase;

// The edits of the document texts, in the order of the form.
struct STextEdit
{
    int nText;
    const char* szLabel;
    const char* szName;
    int nId;
};
constexpr std::array<STextEdit, 7> kTextEdits = {{
    {D::kDesignation, "Обозначение:", "designation", 8081},
    {D::kProductName, "Наименование изделия:", "productName", 8156},
    {D::kTypeTitle, "Тип:", "type", 8157},
    {D::kLetter, "Литера:", "litera", 8016},
    {D::kEnterprise, "Наименование предприятия:", "enterprise", 8017},
    {D::kSheetCountText, "Количество листов:", "sheetCount", 8018},
    {D::kDeveloper, "Разработал:", "developer", 8019},
}};

// The signature lines in the rows of "Контролеры".
constexpr std::array<int, 5> kSignatureTexts = {D::kChecker, D::kTechControl, D::kVariableName,
                                                D::kNormControl, D::kApprover};
constexpr int kFreeRow = 2;

QLineEdit* AddEdit(QFormLayout* pForm, const QString& sLabel, const QString& sName, int nId)
{
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(sName);
    pEdit->setProperty(VXWin::kControlIdProperty, nId);
    pForm->addRow(sLabel, pEdit);
    return pEdit;
}

QPushButton* AddButton(QLayout* pLayout, const QString& sText, const char* szName, int nId)
{
    auto* pButton = new QPushButton(sText);
    pButton->setObjectName(QString::fromLatin1(szName));
    pButton->setProperty(VXWin::kControlIdProperty, nId);
    pLayout->addWidget(pButton);
    return pButton;
}

QDateTime ToDateTime(const QDate& date)
{
    return QDateTime(date, QTime());
}

QDate SheetDate(const CSheetBase& sheet)
{
    return QDateTime::fromSecsSinceEpoch(sheet.GetCreated(), Qt::LocalTime).date();
}

void SetSheetDate(CSheetBase& sheet, const QDate& date)
{
    sheet.SetCreated(ToDateTime(date).toSecsSinceEpoch());
}

} // namespace

CPM_DocumentProperty::CPM_DocumentProperty(const SRequest& request, QWidget* pParent)
    : QDialog(pParent), m_pCurrentSheet(request.pCurrentSheet), m_nType(request.nType)
{
    setObjectName(QStringLiteral("PM_DocumentProperty"));
    const bool bDocument = request.pDocument && request.nType != -1;
    if (request.pDocument ? !bDocument : !request.pSheet)
        return;
    m_bEditingDocument = bDocument;
    if (bDocument) {
        m_pDocument = request.pDocument;
    } else {
        m_pSheet = request.pSheet;
        m_pDocument = m_pSheet->GetDocument();
        if (!m_pDocument)
            return;
        m_nType = m_pDocument->GetType();
        m_values.sSheetNumber = m_pSheet->GetNumberText();
        m_sFormat = m_pSheet->GetFormatName();
    }
    PMTitleBlock::FromDocument(*m_pDocument, m_values);
    m_values.date = bDocument ? m_pDocument->GetDate().date() : SheetDate(*m_pSheet);

    setWindowTitle(bDocument ? QStringLiteral("Свойства документа")
                             : QStringLiteral("Свойства листа"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    pLayout->addLayout(pForm);
    m_pName = AddEdit(pForm, QStringLiteral("Имя:"), QStringLiteral("name"), 8012);
    for (std::size_t i = 0; i < kTextEdits.size(); ++i)
        m_textEdits[i] = AddEdit(pForm, QString::fromUtf8(kTextEdits[i].szLabel),
                                 QString::fromLatin1(kTextEdits[i].szName), kTextEdits[i].nId);
    m_pNumber = AddEdit(pForm, QStringLiteral("№ листа"), QStringLiteral("sheetNumber"), 8024);
    m_pFormat = AddEdit(pForm, QStringLiteral("Формат:"), QStringLiteral("format"), 8025);
    m_pFormat->setReadOnly(true);
    m_pDate = new QDateEdit;
    m_pDate->setObjectName(QStringLiteral("date"));
    m_pDate->setProperty(VXWin::kControlIdProperty, 8158);
    m_pDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    pForm->addRow(QStringLiteral("Дата разработки:"), m_pDate);

    auto* pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);
    auto* pControllers = AddButton(pRow, QStringLiteral("Контролеры"), "controllers", 8015);
    m_pWrite = AddButton(pRow, QStringLiteral("Записать"), "write", 8010);
    m_pExtract = AddButton(pRow, QStringLiteral("Извлечь"), "extract", 8011);
    connect(pControllers, &QPushButton::clicked, this, [this] { EditControllers(); });
    connect(m_pWrite, &QPushButton::clicked, this, [this] { WriteTitleBlock(); });
    connect(m_pExtract, &QPushButton::clicked, this, [this] { ExtractTitleBlock(); });

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_pOk = pButtons->button(QDialogButtonBox::Ok);
    m_pOk->setProperty(VXWin::kControlIdProperty, VXWin::kIdOk);
    pButtons->button(QDialogButtonBox::Cancel)
        ->setProperty(VXWin::kControlIdProperty, VXWin::kIdCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AddHelp(*this, *pButtons, QStringLiteral("::/Projects/DialogPropertiesDoc.html"));
    pLayout->addWidget(pButtons);
    KeepPlacement(*this, QStringLiteral("PM_DocumentProperty"));

    // Only a drawing open in the host can take or give its title block.
    bool bTitleBlock = false;
    if (bDocument) {
        m_pFormat->setEnabled(false);
        const CSheetBase* pOwn = OwnTableSheet();
        bTitleBlock = PMTitleBlock::WritesTitleBlock(m_nType) && pOwn && pOwn->IsOpen();
    } else {
        bTitleBlock = m_pSheet->IsOpen();
    }
    m_pWrite->setEnabled(bTitleBlock);
    m_pExtract->setEnabled(bTitleBlock);

    m_pName->setText(request.sName);
    ShowFields();
    PMNames::Filter(m_pName);
    connect(m_pName, &QLineEdit::textChanged, this,
            [this](const QString& sText) { m_pOk->setEnabled(!sText.isEmpty()); });
    connect(m_pNumber, &QLineEdit::textEdited, this, [this] { m_bNumberEdited = true; });
    m_pOk->setEnabled(!request.sName.isEmpty());
}

QString CPM_DocumentProperty::Name() const
{
    return m_pName ? m_pName->text() : QString();
}

CSheetBase* CPM_DocumentProperty::OwnTableSheet() const
{
    if (!m_pDocument || !PMTree::IsSingleSheetTable(m_pDocument->GetType()))
        return nullptr;
    std::vector<CSheetBase*> sheets;
    m_pDocument->GetSheets(sheets);
    return sheets.empty() ? nullptr : sheets.front();
}

int CPM_DocumentProperty::TitleBlockType() const
{
    return m_pDocument ? m_pDocument->GetType() : m_nType;
}

void CPM_DocumentProperty::TakeFields()
{
    for (std::size_t i = 0; i < kTextEdits.size(); ++i)
        m_values.Text(kTextEdits[i].nText) = m_textEdits[i]->text();
    m_values.sSheetNumber = m_pNumber->text();
    m_sFormat = m_pFormat->text();
    m_values.date = m_pDate->date();
}

void CPM_DocumentProperty::ShowFields()
{
    for (std::size_t i = 0; i < kTextEdits.size(); ++i)
        m_textEdits[i]->setText(m_values.Text(kTextEdits[i].nText));
    m_pNumber->setText(m_values.sSheetNumber);
    m_pFormat->setText(m_sFormat);
    m_pDate->setDate(m_values.date.isValid() ? m_values.date : QDate::currentDate());
}

bool CPM_DocumentProperty::CheckName(const QString& sName)
{
    const auto refuse = [this, &sName](const QString& sWhat) {
        VXWin::CMessageBoxService::Show(
            sWhat + QStringLiteral("\"%1\" уже существует!\nВыберите пожалуйста уникальное имя!")
                        .arg(sName),
            QStringLiteral("Ошибка ввода"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        return false;
    };
    if (const CDocContainer* pDocs = m_pDocument->GetContainer()) {
        for (const auto& pOther : pDocs->GetDocuments())
            if (pOther.get() != m_pDocument && pOther->GetName() == sName)
                return refuse(QStringLiteral("Документ с именем "));
    }
    if (m_pSheet) {
        std::vector<CSheetBase*> sheets;
        m_pDocument->GetSheets(sheets);
        for (const CSheetBase* pOther : sheets)
            if (pOther != m_pSheet && pOther->GetName() == sName)
                return refuse(QStringLiteral("Лист документа с именем "));
    }
    return true;
}

void CPM_DocumentProperty::accept()
{
    TakeFields();
    const QString sName = m_pName->text();
    if (!CheckName(sName))
        return;
    CSheetBase* pChanged = m_pSheet;
    if (m_bEditingDocument) {
        m_pDocument->SetName(sName);
        std::vector<CSheetBase*> sheets;
        m_pDocument->GetSheets(sheets);
        if (!sheets.empty() && dynamic_cast<CTableSheet*>(sheets.front()))
            sheets.front()->SetName(sName);
    } else {
        m_pSheet->SetName(sName);
    }
    PMTitleBlock::ToDocument(m_values, *m_pDocument);
    if (m_bEditingDocument) {
        m_pDocument->SetDate(ToDateTime(m_values.date));
        if (CSheetBase* pOwn = OwnTableSheet()) {
            SetSheetDate(*pOwn, m_values.date);
            TakeNumberEdited(*pOwn);
            pChanged = pOwn;
        }
    } else {
        m_pSheet->SetNumberText(m_values.sSheetNumber);
        m_pSheet->SetFormatName(m_sFormat);
        SetSheetDate(*m_pSheet, m_values.date);
        TakeNumberEdited(*m_pSheet);
    }
    // The sheet current in the host shows the new title block at once.
    CSheetBase* pCurrent = m_pCurrentSheet;
    if (pCurrent && pChanged && pCurrent->IsSameSheet(*pChanged) && pCurrent->GetDocument() &&
        pCurrent->GetDocument()->GetName() == m_pDocument->GetName()) {
        const QDateTime date = m_bEditingDocument
                                   ? m_pDocument->GetDate()
                                   : QDateTime::fromSecsSinceEpoch(pCurrent->GetCreated());
        omemstream out;
        WriteDocumentStamp(out, *m_pDocument, *pCurrent, date.toSecsSinceEpoch());
        imemstream in(out.bytes());
        pCurrent->ReadStamp(in);
    }
    QDialog::accept();
}

void CPM_DocumentProperty::TakeNumberEdited(CSheetBase& sheet) const
{
    // A number typed by the user asks the drawing to warn about the host's own numbering.
    if (auto* pGraph = dynamic_cast<CGraphSheet*>(&sheet))
        pGraph->SetWarnNumbering(m_bNumberEdited);
}

void CPM_DocumentProperty::WriteTitleBlock()
{
    TakeFields();
    if (!CheckName(m_pName->text()))
        return;
    if (m_bEditingDocument)
        m_pSheet = OwnTableSheet();
    if (!m_pSheet)
        return;
    omemstream out;
    PMTitleBlock::Write(out, m_values, TitleBlockType());
    imemstream in(out.bytes());
    m_pSheet->ReadStamp(in);
}

void CPM_DocumentProperty::ExtractTitleBlock()
{
    if (m_bEditingDocument)
        m_pSheet = OwnTableSheet();
    if (!m_pSheet)
        return;
    TakeFields();
    omemstream out;
    m_pSheet->WriteStamp(out);
    imemstream in(out.bytes());
    PMTitleBlock::Read(in, m_values, TitleBlockType());
    m_sFormat = m_pSheet->UpdateFormatName();
    ShowFields();
}

void CPM_DocumentProperty::EditControllers()
{
    CSelectControl::SSignatures signatures{m_values.Text(D::kVariablePosition), {}};
    for (std::size_t i = 0; i < kSignatureTexts.size(); ++i)
        signatures.names[i] = m_values.Text(kSignatureTexts[i]);
    CSelectControl dialog(signatures, this);
    if (VXWin::CDialogService::Exec(dialog) != QDialog::Accepted)
        return;
    m_values.Text(D::kVariablePosition) = dialog.Signatures().sFreeCaption;
    for (std::size_t i = 0; i < kSignatureTexts.size(); ++i)
        m_values.Text(kSignatureTexts[i]) = dialog.Signatures().names[i];
}

CSelectControl::CSelectControl(const SSignatures& signatures, QWidget* pParent)
    : QDialog(pParent), m_signatures(signatures), m_pGrid(new QTableWidget(5, 2))
{
    setObjectName(QStringLiteral("SelectControl"));
    setWindowTitle(QStringLiteral("Контролеры"));
    m_pGrid->setObjectName(QStringLiteral("grid"));
    m_pGrid->setProperty(VXWin::kControlIdProperty, 8110);
    m_pGrid->setHorizontalHeaderLabels({QStringLiteral("Контролеры"), QStringLiteral("Фамилии")});
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setShowGrid(true);
    const std::array<QString, 5> roles = {QStringLiteral("Проверил"), QStringLiteral("Т. контроль"),
                                          signatures.sFreeCaption, QStringLiteral("Н. контроль"),
                                          QStringLiteral("Утверждаю")};
    for (int nRow = 0; nRow < 5; ++nRow) {
        auto* pRole = new QTableWidgetItem(roles[std::size_t(nRow)]);
        // Only the free line's role is the user's to name.
        if (nRow != kFreeRow)
            pRole->setFlags(pRole->flags() & ~Qt::ItemIsEditable);
        m_pGrid->setItem(nRow, 0, pRole);
        m_pGrid->setItem(nRow, 1, new QTableWidgetItem(signatures.names[std::size_t(nRow)]));
    }
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pGrid);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pButtons->button(QDialogButtonBox::Ok)->setProperty(VXWin::kControlIdProperty, VXWin::kIdOk);
    pButtons->button(QDialogButtonBox::Cancel)
        ->setProperty(VXWin::kControlIdProperty, VXWin::kIdCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pLayout->addWidget(pButtons);
}

void CSelectControl::accept()
{
    m_signatures.sFreeCaption = m_pGrid->item(kFreeRow, 0)->text();
    for (int nRow = 0; nRow < 5; ++nRow)
        m_signatures.names[std::size_t(nRow)] = m_pGrid->item(nRow, 1)->text();
    QDialog::accept();
}

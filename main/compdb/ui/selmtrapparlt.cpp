#include "main/compdb/ui/selmtrapparlt.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/resizedialog.h"
#include "main/controls/listctrlex.h"
#include "platform/win/messagebox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>

using VXWin::CMessageBoxService;

using VX_Shared::Dlu;
using VX_Shared::Named;

namespace {

// A row's item data: the index of its record.
class CRowRecord : public CListCtrlEx::CListItemData
{
public:
    explicit CRowRecord(std::size_t nRecord) : m_nRecord(nRecord) {}
    std::size_t m_nRecord;
};

} // namespace

CSelMTRApparLt::CSelMTRApparLt(VX_DB::CDatabaseMng* db, QWidget* pParent)
    : QDialog(pParent), m_pDb(db)
{
    setObjectName(QStringLiteral("CSelMTRApparLt"));
    VX_Shared::SetControlId(this, 8403);
    setWindowTitle(QStringLiteral("Выбор типа изделия"));
    setFixedSize(Dlu(0, 0, 444, 287).size());
    m_pList = Named(new CListCtrlEx(this), "records", 8016);
    m_pList->setGeometry(Dlu(7, 7, 430, 252));
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pShowAll = Named(new QCheckBox(QStringLiteral("Показать все"), this), "showAll", 8054);
    m_pShowAll->setGeometry(Dlu(7, 264, 61, 10));
    m_pDeleteButton = Named(new QPushButton(QStringLiteral("Удалить"), this), "delete", 8009);
    m_pDeleteButton->setGeometry(Dlu(100, 266, 50, 14));
    m_pOkButton = Named(new QPushButton(QStringLiteral("OK"), this), "ok", 1);
    m_pOkButton->setGeometry(Dlu(276, 266, 50, 14));
    m_pOkButton->setDefault(true);
    auto* pCancel = Named(new QPushButton(QStringLiteral("Отмена"), this), "cancel", 2);
    pCancel->setGeometry(Dlu(331, 266, 50, 14));

    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { OnItemChanged(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(m_pShowAll, &QCheckBox::clicked, this, [this] {
        showAll = m_pShowAll->isChecked() ? 1 : 0;
        FillList();
    });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pOkButton, &QPushButton::clicked, this, &CSelMTRApparLt::accept);
    connect(pCancel, &QPushButton::clicked, this, &CSelMTRApparLt::reject);
}

int CSelMTRApparLt::DoModal()
{
    if (!m_bInitialised)
        OnInitDialog();
    return VX_Shared::RunModal(*this);
}

bool CSelMTRApparLt::OnInitDialog()
{
    m_bInitialised = true;
    m_pOkButton->setEnabled(false);
    m_pDeleteButton->setEnabled(false);
    m_pShowAll->setChecked(showAll != 0);
    const int nWidth =
        (m_pList->viewport()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent)) / 3;
    for (const char* szTitle : {"Группа", "Наименование", "ГОСТ; ТУ"})
        m_pList->InsertColumn(m_pList->columnCount(), QString::fromUtf8(szTitle), nWidth);
    FillList();
    return true;
}

void CSelMTRApparLt::FillList()
{
    m_pList->DeleteAllItems();
    const CSelMTRApparLtRules rules(m_pDb, symbolFilter);
    m_records = rules.ReadRows(showAll != 0);
    std::vector<CListCtrlEx::SNewRow> rows;
    rows.reserve(m_records.size());
    const QIcon icon = style()->standardIcon(QStyle::SP_DialogApplyButton);
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        const SShortListRow& record = m_records[i];
        rows.push_back({{record.sGroup, record.sName, record.sGost},
                        icon,
                        false,
                        std::make_unique<CRowRecord>(i)});
    }
    m_pList->AppendItems(std::move(rows));
}

int CSelMTRApparLt::FirstSelectedRow() const
{
    int nFirst = -1;
    for (QTreeWidgetItem* pItem : m_pList->selectedItems()) {
        const int nRow = m_pList->indexOfTopLevelItem(pItem);
        if (nFirst < 0 || nRow < nFirst)
            nFirst = nRow;
    }
    return nFirst;
}

void CSelMTRApparLt::OnItemChanged()
{
    const bool bSelected = FirstSelectedRow() >= 0;
    m_pOkButton->setEnabled(bSelected);
    m_pDeleteButton->setEnabled(bSelected);
}

void CSelMTRApparLt::accept()
{
    const int nRow = FirstSelectedRow();
    const auto* pData =
        nRow < 0 ? nullptr : dynamic_cast<const CRowRecord*>(m_pList->GetItemData(nRow));
    if (!pData)
        return;
    selectedRecordId = m_records[pData->m_nRecord].id;
    QDialog::accept();
}

void CSelMTRApparLt::OnDelete()
{
    const int nRow = FirstSelectedRow();
    const auto* pData =
        nRow < 0 ? nullptr : dynamic_cast<const CRowRecord*>(m_pList->GetItemData(nRow));
    if (!pData)
        return;
    if (CMessageBoxService::Show(
            QStringLiteral("Вы действительно хотите удалить эту запись из БД?"),
            QStringLiteral("Подтверждение"), VXWin::EMsgButtons::YesNo) != VXWin::EMsgResult::Yes)
        return;
    const CSelMTRApparLtRules rules(m_pDb, symbolFilter);
    if (rules.DeleteRecord(m_records[pData->m_nRecord].id))
        FillList();
}

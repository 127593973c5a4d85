#include "main/settings/ui/clampsetupdlg.h"

#include "libs/shared/sorting.h"
#include "libs/shared/ui/controlid.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampview.h"
#include "platform/win/process.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

using VX_Shared::Dlu;
using VX_Shared::Named;

namespace {

constexpr int kIdGrid = 8102;
constexpr int kIdReverse = 8449;
constexpr int kIdCheckAll = 8450;
constexpr int kConnectorKindOffset = 3;
constexpr int kDesignationColumn = 0;
constexpr int kMarkColumn = 1;
// Line data: the clamp identifier and the detail record the line was made from.
constexpr int kClampIdRole = Qt::UserRole;
constexpr int kRecordRole = Qt::UserRole + 1;

// Natural order with an empty text after every other one.
bool IsLessText(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return !a.isEmpty() && b.isEmpty();
    return CSorting::Cmp_AsInt(a, b) < 0;
}

const CClamp* FindClamp(const CUGOClamp& symbol, std::uint32_t nID)
{
    CProject* pProject = symbol.GetView().GetProject();
    return pProject ? pProject->GetClampContainer().FindClamp(nID) : nullptr;
}

bool MarkFollowsWire(const CClamp* pClamp)
{
    return pClamp && pClamp->GetTerminal() && pClamp->GetTerminal()->IsMarkByWire();
}

std::vector<CClampSetupDlg::SRow> CollectRows(const CUGOClamp& symbol)
{
    std::vector<CClampSetupDlg::SRow> rows;
    int nRecord = 0;
    for (const auto& pItem : symbol.GetView().GetItems()) {
        for (const CUGOClampViewItem::CEntry& e : pItem->m_lstEntries)
            rows.push_back({e.m_nClampID, e.m_strMark, e.m_bShowMark != 0, e.m_strName,
                            e.m_bShowName != 0, nRecord++});
        if (!pItem->m_lstEntries.empty())
            continue;
        for (std::uint32_t nID : pItem->m_lstClampIDs)
            if (const CClamp* pClamp = FindClamp(symbol, nID))
                rows.push_back({nID, pItem->m_strMark, pItem->m_bShowMark != 0,
                                pClamp->GetDisplayName(), pItem->m_bShowClamps != 0, -1});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.sDesignation != b.sDesignation)
            return IsLessText(a.sDesignation, b.sDesignation);
        return IsLessText(a.sMark, b.sMark);
    });
    return rows;
}

QTableWidgetItem* CheckCell(const QString& sText, bool bChecked, bool bEditable)
{
    auto* pCell = new QTableWidgetItem(sText);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    if (bEditable)
        flags |= Qt::ItemIsEditable;
    pCell->setFlags(flags);
    pCell->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    return pCell;
}

} // namespace

const QString CClampSetupDlg::kClampHelp = QStringLiteral("::/Projects/DialogPropertiesClamp.html");
const QString CClampSetupDlg::kConnectorHelp =
    QStringLiteral("::/Projects/DialogPropertiesSocketSum.html");

CClampSetupDlg::CClampSetupDlg(QWidget* pParent) : CResizeDialog(pParent)
{
    m_sPlacementSection = QStringLiteral("SaveSettingForClampSetupDlg");
    setObjectName(QStringLiteral("CClampSetupDlg"));
    VX_Shared::SetControlId(this, 8237);
    BuildControls();
}

void CClampSetupDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Свойства клеммы"));
    resize(Dlu(0, 0, 285, 125).size());
    m_pGrid = Named(new QTableWidget(0, 2, this), "grid", kIdGrid);
    m_pGrid->setGeometry(Dlu(7, 7, 190, 92));
    m_pGrid->setShowGrid(true);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);

    m_pKindGroup = Named(new QGroupBox(QStringLiteral(" Вид клеммы "), this), "kindGroup", 8588);
    m_pKindGroup->setGeometry(Dlu(203, 4, 76, 70));
    m_pKinds = new QButtonGroup(this);
    const struct
    {
        const char* szName;
        int nId;
        int nIconId;
        const char* szLabel;
    } kinds[] = {{"kindFeedThrough", 8185, 8585, "Проходная"},
                 {"kindControl", 8186, 8586, "Контрольная"},
                 {"kindPower", 8048, 8587, "Силовая"}};
    for (int i = 0; i < 3; ++i) {
        auto* pRadio = Named(new QRadioButton(QString::fromUtf8(kinds[i].szLabel), m_pKindGroup),
                             kinds[i].szName, kinds[i].nId);
        pRadio->setGeometry(Dlu(6, 12 + i * 18, 66, 12));
        m_pKinds->addButton(pRadio, i);
        auto* pIcon = Named(new QLabel(m_pKindGroup), "kindIcon", kinds[i].nIconId);
        pIcon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16));
        pIcon->setGeometry(Dlu(56, 12 + i * 18, 14, 12));
    }
    connect(m_pKinds, &QButtonGroup::idClicked, this, &CClampSetupDlg::OnKind);

    auto* pReverse = Named(new QPushButton(QStringLiteral("Реверс"), this), "reverse", kIdReverse);
    pReverse->setGeometry(Dlu(7, 104, 50, 14));
    auto* pCheckAll =
        Named(new QPushButton(QStringLiteral("Отметить все"), this), "checkAll", kIdCheckAll);
    pCheckAll->setGeometry(Dlu(61, 104, 60, 14));
    auto* pOk = Named(new QPushButton(QStringLiteral("OK"), this), "ok", VX_Shared::kIdOk);
    pOk->setDefault(true);
    pOk->setGeometry(Dlu(229, 76, 50, 14));
    auto* pCancel =
        Named(new QPushButton(QStringLiteral("Отмена"), this), "cancel", VX_Shared::kIdCancel);
    pCancel->setGeometry(Dlu(229, 92, 50, 14));
    auto* pHelp =
        Named(new QPushButton(QStringLiteral("Справка"), this), "help", VX_Shared::kIdHelp);
    pHelp->setGeometry(Dlu(229, 108, 50, 14));
    connect(pReverse, &QPushButton::clicked, this, &CClampSetupDlg::OnReverse);
    connect(pCheckAll, &QPushButton::clicked, this, &CClampSetupDlg::OnCheckAll);
    connect(pOk, &QPushButton::clicked, this, &CClampSetupDlg::OnOK);
    connect(pCancel, &QPushButton::clicked, this, &CClampSetupDlg::reject);
    connect(pHelp, &QPushButton::clicked, this, &CClampSetupDlg::OnHelp);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &CClampSetupDlg::OnHelp);
    connect(m_pGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
        if (!m_bFilling)
            m_bModified = true;
    });
}

bool CClampSetupDlg::IsConnector() const
{
    return m_pUGOClamp && m_pUGOClamp->GetSymbolClass() == CUGOClamp::kContactClass;
}

bool CClampSetupDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    if (!m_pUGOClamp)
        return false;
    const bool bConnector = IsConnector();
    if (bConnector)
        m_pGrid->resize(width() - 38, m_pGrid->height());
    const int nColumn = (m_pGrid->viewport()->width() - 10) / 2;
    m_pGrid->setHorizontalHeaderLabels(
        {QStringLiteral("БЦО"),
         bConnector ? QStringLiteral("Номера контактов") : QStringLiteral("Маркировка клеммы")});
    m_pGrid->setColumnWidth(kDesignationColumn, nColumn);
    m_pGrid->setColumnWidth(kMarkColumn, nColumn);
    FillGrid(CollectRows(*m_pUGOClamp));

    m_nKind = m_pUGOClamp->GetTypeCode();
    if (QAbstractButton* pKind = m_pKinds->button(m_nKind % kConnectorKindOffset);
        pKind && m_nKind >= 0 && m_nKind <= 5)
        pKind->setChecked(true);
    if (bConnector) {
        setWindowTitle(QStringLiteral("Свойства разъёма"));
        m_pKindGroup->hide();
    }
    SetResize(kIdGrid, 0, 0, 1, 1);
    for (int nId : {8588, VX_Shared::kIdOk, VX_Shared::kIdCancel, VX_Shared::kIdHelp})
        SetResize(nId, 1, 1, 1, 1);
    for (int nId : {kIdReverse, kIdCheckAll})
        SetResize(nId, 0, 1, 0, 1);
    LoadPlacement(m_sPlacementSection);
    return true;
}

// A line may be edited when its item stands for one clamp whose number is the item's text.
bool CClampSetupDlg::IsLineEditable(const SRow& row) const
{
    for (const auto& pItem : m_pUGOClamp->GetView().GetItems()) {
        if (pItem->m_strMark != row.sDesignation || pItem->m_strClamps != row.sMark)
            continue;
        for (std::uint32_t nID : pItem->m_lstClampIDs) {
            const CClamp* pClamp = FindClamp(*m_pUGOClamp, nID);
            if (pClamp && QString::number(pClamp->GetNumber()) == pItem->m_strClamps &&
                pClamp->GetTerminal() &&
                pClamp->GetTerminal()->GetClampMark(false) == pItem->m_strMark)
                return true;
        }
    }
    return false;
}

void CClampSetupDlg::FillGrid(const std::vector<SRow>& rows)
{
    m_bFilling = true;
    m_pGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const SRow& row = rows[std::size_t(i)];
        const bool bEditable = IsLineEditable(row);
        QTableWidgetItem* pDesignation = CheckCell(row.sDesignation, row.bDesignation, bEditable);
        pDesignation->setData(kClampIdRole, row.nClampID);
        pDesignation->setData(kRecordRole, row.nRecord);
        m_pGrid->setItem(i, kDesignationColumn, pDesignation);
        m_pGrid->setItem(i, kMarkColumn, CheckCell(row.sMark, row.bMark, bEditable));
    }
    m_bFilling = false;
}

std::vector<CClampSetupDlg::SRow> CClampSetupDlg::GetRows() const
{
    std::vector<SRow> rows;
    for (int i = 0; i < m_pGrid->rowCount(); ++i) {
        const QTableWidgetItem* pDesignation = m_pGrid->item(i, kDesignationColumn);
        const QTableWidgetItem* pMark = m_pGrid->item(i, kMarkColumn);
        rows.push_back({pDesignation->data(kClampIdRole).toUInt(), pDesignation->text(),
                        pDesignation->checkState() == Qt::Checked, pMark->text(),
                        pMark->checkState() == Qt::Checked,
                        pDesignation->data(kRecordRole).toInt()});
    }
    return rows;
}

QString CClampSetupDlg::GetHelpTopic() const
{
    return IsConnector() ? kConnectorHelp : kClampHelp;
}

void CClampSetupDlg::OnKind(int nButton)
{
    m_nKind = nButton + (IsConnector() ? kConnectorKindOffset : 0);
}

void CClampSetupDlg::OnReverse()
{
    m_bFilling = true;
    for (int i = 0; i < m_pGrid->rowCount(); ++i)
        for (int c : {kDesignationColumn, kMarkColumn}) {
            QTableWidgetItem* pCell = m_pGrid->item(i, c);
            pCell->setCheckState(pCell->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    m_bFilling = false;
    m_bModified = true;
}

void CClampSetupDlg::OnCheckAll()
{
    m_bFilling = true;
    for (int i = 0; i < m_pGrid->rowCount(); ++i)
        for (int c : {kDesignationColumn, kMarkColumn})
            m_pGrid->item(i, c)->setCheckState(Qt::Checked);
    m_bFilling = false;
    m_bModified = true;
}

// The line made from the record; a strip whose clamp numbers follow the line marking may show
// other texts than the record keeps, so only its own line will do. Otherwise the first line
// with the record's texts and clamp.
int CClampSetupDlg::FindLine(const std::vector<SRow>& rows, const SRow& record) const
{
    const bool bOwnLine = MarkFollowsWire(FindClamp(*m_pUGOClamp, record.nClampID));
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const SRow& row) {
        if (bOwnLine)
            return row.nRecord == record.nRecord;
        return row.sDesignation == record.sDesignation && row.sMark == record.sMark &&
               row.nClampID == record.nClampID;
    });
    return it == rows.end() ? -1 : int(it - rows.begin());
}

void CClampSetupDlg::OnOK()
{
    if (!m_pUGOClamp)
        return reject();
    const std::vector<SRow> rows = GetRows();
    int nRecord = 0;
    for (const auto& pItem : m_pUGOClamp->GetView().GetItems()) {
        bool bAnyDesignation = false;
        bool bAnyMark = false;
        for (CUGOClampViewItem::CEntry& e : pItem->m_lstEntries) {
            const int nLine =
                FindLine(rows, {e.m_nClampID, e.m_strMark, false, e.m_strName, false, nRecord++});
            if (nLine >= 0) {
                const SRow& line = rows[std::size_t(nLine)];
                if ((e.m_bShowMark != 0) != line.bDesignation || (e.m_bShowName != 0) != line.bMark)
                    m_bModified = true;
                e.m_bShowMark = line.bDesignation;
                e.m_strMark = line.sDesignation;
                e.m_bShowName = line.bMark;
                e.m_strName = line.sMark;
            }
            bAnyDesignation |= e.m_bShowMark != 0;
            bAnyMark |= e.m_bShowName != 0;
        }
        pItem->m_bShowMark = bAnyDesignation;
        pItem->m_bShowClamps = bAnyMark;
    }
    if (m_nKind != m_pUGOClamp->GetTypeCode()) {
        m_bModified = true;
        m_pUGOClamp->SetTypeCode(m_nKind);
    }
    accept();
}

void CClampSetupDlg::OnHelp()
{
    VXWin::CProcess::OpenDocument(CHostLibraryInfo::GetHelpFilePath() + GetHelpTopic());
}

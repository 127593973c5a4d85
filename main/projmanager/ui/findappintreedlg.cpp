#include "main/projmanager/ui/findappintreedlg.h"

#include "libs/shared/sorting.h"
#include "libs/shared/ui/controlid.h"
#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/items/appdescription.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr char kSection[] = "SaveSettingForFindAppInTreeDialog";
constexpr std::array<int, 5> kShares = {20, 20, 30, 20, 10};
// What a row stands for: 0 apparatus, 1 terminal strip.
constexpr int kKindRole = Qt::UserRole;
constexpr int kObjectRole = Qt::UserRole + 1;

class CRow final : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // The designations in natural order, larger first; the texts in plain order.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int nColumn = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (nColumn == 0)
            return CSorting::Cmp_AsInt(text(0), other.text(0)) > 0;
        return text(nColumn) < other.text(nColumn);
    }
};

void AddRow(QTreeWidget& list, const QString& sDesignation, int nKind, void* pObject,
            const CCommonItemDescription* pDescription)
{
    auto* pRow = new CRow(&list);
    pRow->setText(0, sDesignation);
    if (pDescription) {
        pRow->setText(1, pDescription->m_strGroup);
        pRow->setText(2, pDescription->GetName());
        pRow->setText(3, pDescription->m_strGost);
        pRow->setText(4, pDescription->m_strDocumentName);
    }
    pRow->setData(0, kKindRole, nKind);
    pRow->setData(0, kObjectRole, QVariant::fromValue(pObject));
}

} // namespace

CFindAppInTreeDlg::CFindAppInTreeDlg(CProject* pProject, QWidget* pParent)
    : CResizeDialog(pParent), m_pProject(pProject), m_pSearch(new QLineEdit(this)),
      m_pList(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("CFindAppInTreeDlg"));
    setWindowTitle(QStringLiteral("Поиск аппарата"));
    m_sPlacementSection = QLatin1String(kSection);
    VX_Shared::Named(m_pSearch, "search", 8406);
    VX_Shared::Named(m_pList, "list", 8403);
    auto* pLabel = VX_Shared::Named(new QLabel(QStringLiteral("БЦО:"), this), "label", 8405);
    auto* pGo = VX_Shared::Named(new QPushButton(QStringLiteral("Перейти"), this), "ok", 1);
    auto* pClose = VX_Shared::Named(new QPushButton(QStringLiteral("Закрыть"), this), "cancel", 2);
    pGo->setDefault(true);
    connect(pGo, &QPushButton::clicked, this, &QDialog::accept);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pSearch, &QLineEdit::textChanged, this, [this](const QString& s) { Fill(s); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setHeaderLabels({QStringLiteral("БЦО"), QStringLiteral("Группа"),
                              QStringLiteral("Наименование"), QStringLiteral("ГОСТ; ТУ"),
                              QStringLiteral("Документ")});
    m_pList->header()->setSectionsClickable(true);
    connect(m_pList->header(), &QHeaderView::sectionClicked, this,
            [this](int nColumn) { m_pList->sortItems(nColumn, Qt::AscendingOrder); });

    auto* pLayout = new QVBoxLayout(this);
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(pLabel);
    pTop->addWidget(m_pSearch, 1);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pList, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(pGo);
    pButtons->addWidget(pClose);
    pLayout->addLayout(pButtons);
}

bool CFindAppInTreeDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    Fill(m_pSearch->text());
    SetResize(8406, 0, 0, 1, 0);
    SetResize(8405, 1, 0, 1, 0);
    SetResize(8403, 0, 0, 1, 1);
    SetResize(1, 1, 1, 1, 1);
    SetResize(2, 1, 1, 1, 1);
    LoadPlacement(QLatin1String(kSection));
    SetColumnWidths();
    return true;
}

void CFindAppInTreeDlg::Fill(const QString& sText)
{
    m_pList->clear();
    if (!m_pProject)
        return;
    const QString sSearch = sText.toUpper();
    const auto matches = [&sSearch](const QString& s) {
        return sSearch.isEmpty() || s.toUpper().startsWith(sSearch);
    };
    // Apparatus on surfaces first, enclosure by enclosure, then the others, then the strips.
    for (const CEBox& box : m_pProject->GetEComponents().GetBoxes())
        for (const CESurface& surface : box.GetSurfaceList())
            for (CApparatus* pApparatus : surface.GetApparatus())
                if (const QString s = pApparatus->GetFullBCO().GetFullText(); matches(s))
                    AddRow(*m_pList, s, 0, pApparatus, pApparatus->GetDescription());
    const CEComponents& components = m_pProject->GetEComponents();
    for (CApparatus& apparatus : m_pProject->GetAppContainer())
        if (apparatus.GetRootApparatus() == &apparatus &&
            !components.FindApparatusSurface(&apparatus))
            if (const QString s = apparatus.GetFullBCO().GetFullText(); matches(s))
                AddRow(*m_pList, s, 0, &apparatus, apparatus.GetDescription());
    for (CTerminal* pStrip : m_pProject->GetTerminalContainer().GetAllTerminal())
        if (matches(pStrip->GetDesignation()))
            AddRow(*m_pList, pStrip->GetFullMark(false), 1, pStrip, pStrip->GetDescription());
    if (m_pList->topLevelItemCount() == 0)
        return;
    // The exact match is selected, else the first row.
    QTreeWidgetItem* pSelect = m_pList->topLevelItem(0);
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pRow = m_pList->topLevelItem(i);
        const bool bStrip = pRow->data(0, kKindRole).toInt() == 1;
        const QString sOwn =
            bStrip ? static_cast<CTerminal*>(pRow->data(0, kObjectRole).value<void*>())
                         ->GetDesignation()
                   : pRow->text(0);
        if (sOwn == sSearch) {
            pSelect = pRow;
            break;
        }
    }
    m_pList->setCurrentItem(pSelect);
    m_pList->scrollToItem(pSelect);
}

void CFindAppInTreeDlg::accept()
{
    if (QTreeWidgetItem* pRow = m_pList->currentItem()) {
        void* pObject = pRow->data(0, kObjectRole).value<void*>();
        if (pRow->data(0, kKindRole).toInt() == 1)
            m_pFoundTerminal = static_cast<CTerminal*>(pObject);
        else
            m_pFoundApparatus = static_cast<CApparatus*>(pObject);
    }
    CResizeDialog::accept();
}

void CFindAppInTreeDlg::done(int nResult)
{
    SavePlacement(QLatin1String(kSection));
    CResizeDialog::done(nResult);
}

void CFindAppInTreeDlg::resizeEvent(QResizeEvent* pEvent)
{
    CResizeDialog::resizeEvent(pEvent);
    SetColumnWidths();
}

void CFindAppInTreeDlg::SetColumnWidths()
{
    const QStyle* pStyle = style();
    const int nAvailable = m_pList->width() - pStyle->pixelMetric(QStyle::PM_ScrollBarExtent) -
                           2 * m_pList->frameWidth();
    for (std::size_t i = 0; i < kShares.size(); ++i)
        m_pList->setColumnWidth(int(i), nAvailable * kShares[i] / 100);
}

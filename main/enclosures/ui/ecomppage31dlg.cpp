#include "main/enclosures/ui/ecomppage31dlg.h"

#include "libs/shared/ui/controlid.h"
#include "main/enclosures/esurface.h"
#include "main/enclosures/ui/ecomppropertysheet.h"
#include "main/entry/host/cda.h"
#include "main/project/undorecorder.h"
#include "main/symbols/esurfview.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace {

enum EColumn
{
    kColumnName,
    kColumnZone,
    kColumnVisible,
};

const std::array<QString, CESurface::kSlotCount> kProjections = {
    QStringLiteral("Главный"), QStringLiteral("Слева"), QStringLiteral("Справа"),
    QStringLiteral("Сверху"),  QStringLiteral("Снизу"), QStringLiteral("Сзади"),
};

// The list keeps its column shares (50, 25, 25 %) as the page is resized.
class CViewsList final : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    void resizeEvent(QResizeEvent* pEvent) override
    {
        QTreeWidget::resizeEvent(pEvent);
        const int nWidth = viewport()->width();
        header()->resizeSection(kColumnName, nWidth / 2);
        header()->resizeSection(kColumnZone, nWidth / 4);
        header()->resizeSection(kColumnVisible, nWidth - nWidth / 2 - nWidth / 4);
    }
};

} // namespace

QString CECompPage31Dlg::ProjectionName(int nSlot)
{
    return unsigned(nSlot) < kProjections.size() ? kProjections[std::size_t(nSlot)] : QString();
}

CECompPage31Dlg::CECompPage31Dlg(CECompPropertySheet& sheet, QWidget* pParent)
    : QWidget(pParent), m_sheet(sheet),
      m_pViews(VX_Shared::Named(new CViewsList(this), "views", 8016)),
      m_pPickZone(VX_Shared::Named(new QPushButton(QStringLiteral("Указать на чертеже"), this),
                                   "pickZone", 8011)),
      m_pRemoveZone(
          VX_Shared::Named(new QPushButton(QStringLiteral("Удалить"), this), "removeZone", 8013))
{
    setObjectName(QStringLiteral("CECompPage31Dlg"));
    m_pViews->setColumnCount(3);
    m_pViews->setHeaderLabels({QStringLiteral("Наименование вида"), QStringLiteral("Зона"),
                               QStringLiteral("Видимость зоны")});
    m_pViews->setRootIsDecorated(false);
    m_pViews->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const QString& sName : kProjections)
        m_pViews->addTopLevelItem(new QTreeWidgetItem(QStringList{sName}));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pViews);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pPickZone);
    pButtons->addWidget(m_pRemoveZone);
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    connect(m_pViews, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* pItem) {
        OnSelectRow(pItem ? m_pViews->indexOfTopLevelItem(pItem) : -1);
    });
    connect(m_pPickZone, &QPushButton::clicked, this, [this] { OnPickZone(); });
    connect(m_pRemoveZone, &QPushButton::clicked, this, [this] { OnRemoveZone(); });
}

void CECompPage31Dlg::Fill(CESurface* pSurface)
{
    m_pSurface = pSurface;
    {
        const QSignalBlocker block(m_pViews);
        m_pViews->setCurrentItem(nullptr);
        m_pViews->clearSelection();
    }
    for (int nSlot = 0; nSlot < int(CESurface::kSlotCount); ++nSlot) {
        QTreeWidgetItem* pItem = m_pViews->topLevelItem(nSlot);
        const CESurfView* pView = pSurface ? pSurface->GetView(nSlot) : nullptr;
        const bool bZone = pView && !pView->GetContours().empty();
        pItem->setText(kColumnZone, bZone ? QStringLiteral("Yes") : QString());
        pItem->setText(kColumnVisible,
                       pView && pView->IsShown() ? QStringLiteral("Yes") : QString());
    }
    m_pViews->setEnabled(pSurface != nullptr);
    OnSelectRow(-1);
}

void CECompPage31Dlg::OnSelectRow(int nRow)
{
    m_nRow = nRow;
    const QTreeWidgetItem* pItem = nRow >= 0 ? m_pViews->topLevelItem(nRow) : nullptr;
    const bool bZone = pItem && pItem->text(kColumnZone) == QLatin1String("Yes");
    m_pView = bZone && m_pSurface ? m_pSurface->GetView(nRow) : nullptr;
    UpdateEnables();
}

void CECompPage31Dlg::UpdateEnables()
{
    m_pPickZone->setEnabled(m_nRow >= 0 && !m_pView);
    m_pRemoveZone->setEnabled(m_pView != nullptr);
}

void CECompPage31Dlg::OnPickZone()
{
    if (m_nRow < 0 || m_pView)
        return;
    m_sheet.EndForPick(kPickInstallationZone, m_nRow);
}

void CECompPage31Dlg::OnRemoveZone()
{
    if (!m_pView || !m_pSurface)
        return;
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!pDocument) {
        VXWin::CMessageBoxService::Show(QStringLiteral("Нет активного документа"),
                                        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Error, 0, GetDraxonMainWindow());
        return;
    }
    if (!pDocument->Selection().empty()) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Нельзя удалить зону установки, если \nв документе есть выделенные "
                           "объекты!"),
            QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
        return;
    }
    m_pSurface->RemoveView(pDocument, m_nRow, true);
    CUndoRecorder::Instance().PostUndoSave();
    Fill(m_pSurface);
    m_sheet.SetChanged();
    m_sheet.SetNotCancellable();
}

#include "main/wizards/selectsurfacedlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"
#include "libs/shared/ui/resizedialog.h"
#include "main/enclosures/esurface.h"
#include "main/project/documentbase.h"
#include "main/project/sheete7.h"
#include "main/wizards/selectugorules.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

CSelectSurfaceDlg::CSelectSurfaceDlg(QWidget* pParent)
    : QDialog(pParent), m_pList(new QListWidget(this)), m_pAngle(new QComboBox(this)),
      m_pListLabel(new QLabel(this)), m_pAngleLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("CSelectSurfaceDlg"));
    VX_Shared::Named(m_pList, "list", 8017);
    VX_Shared::Named(m_pAngle, "angle", 8065);
    VX_Shared::Named(m_pListLabel, "listLabel", 8095);
    VX_Shared::Named(m_pAngleLabel, "angleLabel", 8120);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pListLabel);
    pLayout->addWidget(m_pList);
    pLayout->addWidget(m_pAngleLabel);
    pLayout->addWidget(m_pAngle);
    VX_Shared::AddOkCancelButtons(this, pLayout);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* pItem) {
        m_pList->setCurrentItem(pItem);
        accept();
    });
}

CSelectSurfaceDlg::CSelectSurfaceDlg(const std::vector<CESurface*>& surfaces, QWidget* pParent)
    : CSelectSurfaceDlg(pParent)
{
    m_surfaces = surfaces;
    for (const CESurface* pSurface : m_surfaces)
        m_pList->addItem(pSurface->m_sName);
    Fill(QStringLiteral("Выбор поверхности и угла поворота УГО"),
         QStringLiteral("Перечень поверхностей:"),
         QStringLiteral("Угол поворота поверхности на чертеже:"));
}

CSelectSurfaceDlg::CSelectSurfaceDlg(const std::vector<CSheetE7*>& sheets, QWidget* pParent)
    : CSelectSurfaceDlg(pParent)
{
    m_bSurfaces = false;
    m_sheets = sheets;
    for (const CSheetE7* pSheet : m_sheets) {
        const CDocumentBase* pDocument = pSheet->GetDocument();
        m_pList->addItem((pDocument ? pDocument->GetName() : QString()) + QStringLiteral(", ") +
                         pSheet->GetName());
    }
    Fill(QStringLiteral("Выбор схемы расположения и угла поворота УГО"),
         QStringLiteral("Перечень схем расположения:"),
         QStringLiteral("Угол поворота УГО на чертеже:"));
}

void CSelectSurfaceDlg::Fill(const QString& sCaption, const QString& sListLabel,
                             const QString& sAngleLabel)
{
    setWindowTitle(sCaption);
    m_pListLabel->setText(sListLabel);
    m_pAngleLabel->setText(sAngleLabel);
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    m_pAngle->addItems(SelectUGO::RotationTexts());
    m_pAngle->setCurrentIndex(0);
}

int CSelectSurfaceDlg::DoModal()
{
    return VX_Shared::RunModal(*this);
}

void CSelectSurfaceDlg::accept()
{
    const int nRow = m_pList->currentRow();
    if (nRow < 0)
        return;
    m_nRotation = std::max(0, m_pAngle->currentIndex());
    if (m_bSurfaces)
        m_pSurface = m_surfaces[std::size_t(nRow)];
    else
        m_pSheet = m_sheets[std::size_t(nRow)];
    QDialog::accept();
}

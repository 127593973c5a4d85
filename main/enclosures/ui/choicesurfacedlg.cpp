#include "main/enclosures/ui/choicesurfacedlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"
#include "main/enclosures/esurface.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

CESurface* ListedSurface(const std::vector<CESurface*>& candidates, const QString& sText)
{
    for (CESurface* pSurface : candidates)
        if (pSurface && pSurface->GetShortName() == sText)
            return pSurface;
    return nullptr;
}

CChoiceESurfaceDlg::CChoiceESurfaceDlg(QWidget* pParent)
    : CResizeDialog(pParent), m_pExplanation(new QLabel(this)), m_pSurfaces(new QComboBox(this))
{
    setObjectName(QStringLiteral("CChoiceESurfaceDlg"));
    setWindowTitle(QStringLiteral("Выбор поверхности"));
    VX_Shared::Named(m_pExplanation, "explanation", 8095);
    VX_Shared::Named(m_pSurfaces, "surfaces", 8065);
    m_pExplanation->setWordWrap(true);
    m_pSurfaces->setEditable(true);
    m_pSurfaces->setInsertPolicy(QComboBox::NoInsert);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pExplanation);
    pLayout->addWidget(new QLabel(QStringLiteral("Выберите поверхность:"), this));
    pLayout->addWidget(m_pSurfaces);
    VX_Shared::AddOkCancelButtons(this, pLayout);
}

bool CChoiceESurfaceDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    m_pSurfaces->clear();
    for (CESurface* pSurface : m_candidates)
        if (pSurface)
            m_pSurfaces->addItem(pSurface->GetShortName());
    // The list is sorted by text.
    m_pSurfaces->model()->sort(0);
    m_pSurfaces->setCurrentIndex(m_pSurfaces->count() > 0 ? 0 : -1);
    m_sExplanation = QStringLiteral(
        "Системе не удалось найти поверхности, где присутствует этот потенциальный узел и "
        "разрешено создавать клеммник. Возможно клемму нужно создать на другой поверхности, где "
        "этот потенциальный узел отсутствует. Если это так, то из предложенного ниже списка "
        "поверхностей, на которых разрешено создавать клеммник, выберите нужную (можно выбрать "
        "только одну поверхность) и нажмите кнопку «ОК». В противном случае (символ клеммы "
        "вставлен ошибочно, либо неверно определены свойства поверхности) нажмите кнопку "
        "«Отмена».");
    m_pExplanation->setText(m_sExplanation);
    return true;
}

void CChoiceESurfaceDlg::accept()
{
    // A typed text that names no listed surface is no choice.
    CESurface* pSurface = ListedSurface(m_candidates, m_pSurfaces->currentText());
    if (!pSurface)
        return;
    m_pResult = pSurface;
    CResizeDialog::accept();
}

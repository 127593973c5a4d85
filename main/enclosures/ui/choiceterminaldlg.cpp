#include "main/enclosures/ui/choiceterminaldlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"
#include "main/controls/grid.h"
#include "main/enclosures/esurface.h"
#include "main/terminals/terminal.h"

#include <QLabel>
#include <QVBoxLayout>

QString ChoiceTerminalExplanation(bool bConnector, const QString& sSurface)
{
    const QString sHead = QStringLiteral("Система обнаружила на поверхности '") + sSurface;
    if (bConnector)
        return sHead +
               QStringLiteral("' два или более разъёмов, куда может быть добавлена новая клемма.") +
               QStringLiteral(" Для однозначности решения укажите только один разъём для этой "
                              "поверхности и нажмите копку «ОК».") +
               QStringLiteral(" В противном случае (неверно определены свойства разъёмов) "
                              "нажмите кнопку «Отмена».");
    return sHead +
           QStringLiteral("' два или более клеммников, куда может быть добавлена новая клемма.") +
           QStringLiteral(" Для однозначности решения укажите только один клеммник для этой "
                          "поверхности и нажмите копку «ОК».") +
           QStringLiteral(" В противном случае (неверно определены свойства клеммников) нажмите "
                          "кнопку «Отмена».");
}

CChoiceTerminalDlg::CChoiceTerminalDlg(QWidget* pParent)
    : CResizeDialog(pParent), m_pExplanation(new QLabel(this)), m_pLabel(new QLabel(this)),
      m_pGrid(new CGrid(this))
{
    setObjectName(QStringLiteral("CChoiceTerminalDlg"));
    VX_Shared::Named(m_pExplanation, "explanation", 8095);
    VX_Shared::Named(m_pLabel, "label", -1);
    VX_Shared::Named(m_pGrid, "grid", 8053);
    m_pExplanation->setWordWrap(true);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pExplanation);
    pLayout->addWidget(m_pLabel);
    pLayout->addWidget(m_pGrid);
    VX_Shared::AddOkCancelButtons(this, pLayout);
    connect(m_pGrid, &CSuperGridCtrl::cellChanged, this,
            [this](int nRow, int nColumn, const QString&) { OnCellChanged(nRow, nColumn); });
}

bool CChoiceTerminalDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    const bool bConnector = m_nConnector != 0;
    m_pGrid->SetGridLines(true);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    setWindowTitle(bConnector ? QStringLiteral("Выбор разъёма")
                              : QStringLiteral("Выбор клеммника"));
    m_pLabel->setText(bConnector ? QStringLiteral("Выберите разъёмы:")
                                 : QStringLiteral("Выберите клеммники:"));
    m_pGrid->DeleteAll();
    m_pGrid->InsertColumn(0, QStringLiteral("Поверхность"), 0, 100);
    m_pGrid->InsertColumn(1, bConnector ? QStringLiteral("Разъём") : QStringLiteral("Клеммник"), 0,
                          160);
    m_pGrid->SetColumnKind(1, kCellCheck);
    for (const CChoiceTerminalGroup& group : m_groups) {
        const QString sSurface = group.pSurface ? group.pSurface->GetShortName() : QString();
        int nFirst = -1;
        for (CTerminal* pStrip : group.strips) {
            const int nRow = m_pGrid->AddRootRow(-1, sSurface);
            m_pGrid->SetCellText(nRow, 1, pStrip ? pStrip->GetDesignation() : QString());
            m_pGrid->SetRowData(nRow, reinterpret_cast<std::uintptr_t>(pStrip));
            m_sSurfaceText = sSurface;
            if (nFirst < 0)
                nFirst = nRow;
        }
        if (nFirst >= 0)
            m_pGrid->SetCellValue(nFirst, 1, 1);
    }
    m_sExplanation = ChoiceTerminalExplanation(bConnector, m_sSurfaceText);
    m_pExplanation->setText(m_sExplanation);
    return true;
}

CTerminal* CChoiceTerminalDlg::StripOfRow(int nRow) const
{
    return reinterpret_cast<CTerminal*>(m_pGrid->GetRowData(nRow));
}

void CChoiceTerminalDlg::OnCellChanged(int nRow, int nColumn)
{
    if (nColumn != 1 || m_pGrid->GetCellValue(nRow, 1) == 0)
        return;
    const CTerminal* pStrip = StripOfRow(nRow);
    const CESurface* pSurface = pStrip ? pStrip->GetSurface() : nullptr;
    if (pSurface)
        for (int nOther = 0; nOther < m_pGrid->GetRowCount(); ++nOther) {
            const CTerminal* pOther = StripOfRow(nOther);
            if (nOther != nRow && pOther && pOther->GetSurface() == pSurface)
                m_pGrid->SetCellValue(nOther, 1, 0);
        }
    m_pGrid->viewport()->update();
}

void CChoiceTerminalDlg::accept()
{
    m_result.clear();
    for (int nRow = 0; nRow < m_pGrid->GetRowCount(); ++nRow)
        if (m_pGrid->GetCellValue(nRow, 1) != 0)
            m_result.push_back(StripOfRow(nRow));
    CResizeDialog::accept();
}

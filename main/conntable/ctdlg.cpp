#include "main/conntable/ctdlg.h"

#include "main/project/project.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

int StartPage(const CProject* pProject)
{
    return pProject ? int(pProject->GetSettings().m_nTablePage) : 0;
}

} // namespace

CCTDlg::CCTDlg(CProject* pProject, CLineBase* pGroupLine, const QString& sCaption, QWidget* pParent)
    : CPropertySheetEx2(sCaption, pParent, StartPage(pProject)), m_pProject(pProject),
      m_pGroupLine(pGroupLine)
{
    setObjectName(QStringLiteral("CCTDlg"));
    if (pProject)
        m_nDisplayMode = pProject->GetSettings().m_nDesignationForm == 0 ? kByReference : kByDevice;

    auto* pMenuBar = new QMenuBar(this);
    pMenuBar->setObjectName(QStringLiteral("menu"));
    QMenu* pNames = pMenuBar->addMenu(QStringLiteral("БЦО"));
    auto* pGroup = new QActionGroup(this);
    const auto addEntry = [&](const char* pszText, const char* pszName, int nMode) {
        QAction* pEntry = pNames->addAction(QString::fromUtf8(pszText));
        pEntry->setObjectName(QString::fromLatin1(pszName));
        pEntry->setCheckable(true);
        pGroup->addAction(pEntry);
        connect(pEntry, &QAction::triggered, this, [this, nMode] { SetDisplayMode(nMode); });
        return pEntry;
    };
    m_pByReference = addEntry("БЦО аппарата", "byReference", kByReference);
    m_pByDevice = addEntry("Обозначение прибора", "byDevice", kByDevice);
    SetDisplayMode(m_nDisplayMode);
}

void CCTDlg::SetDisplayMode(int nMode)
{
    m_nDisplayMode = nMode == kByDevice ? kByDevice : kByReference;
    m_pByReference->setChecked(m_nDisplayMode == kByReference);
    m_pByDevice->setChecked(m_nDisplayMode == kByDevice);
}

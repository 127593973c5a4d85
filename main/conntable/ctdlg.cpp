#include "main/conntable/ctdlg.h"

CCTDlg::CCTDlg(CProject* pProject, CLineBase* pGroupLine, const QString& sCaption, QWidget* pParent)
    : CPropertySheetEx2(sCaption, pParent), m_pProject(pProject), m_pGroupLine(pGroupLine)
{
    setObjectName(QStringLiteral("CCTDlg"));
}

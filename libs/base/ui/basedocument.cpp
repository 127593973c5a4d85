#include "libs/base/ui/basedocument.h"

#include "libs/base/ui/baseframe.h"
#include "libs/base/ui/baseview.h"

#include <QCoreApplication>

void CBaseDocument::Bind(CBaseView* pView)
{
    if (pView)
        pView->m_pDocument = this;
}

void CBaseDocument::SetTitle(const QString& sTitle)
{
    if (m_pFrame)
        m_pFrame->setWindowTitle(
            QStringLiteral("%1 - [%2]").arg(QCoreApplication::applicationName(), sTitle));
}

void CBaseDocument::UpdateAllViews(CBaseView* pSender, unsigned int nHint, Cvg2Hint* pObject)
{
    // A copy: a view may create or delete views while it is told.
    const std::vector<CBaseView*> views = CBaseView::Views();
    for (CBaseView* pView : views) {
        if (pView != pSender && pView->GetDocument() == this)
            pView->OnUpdate(pSender, nHint, pObject);
    }
    if (m_pFrame)
        m_pFrame->OnUpdate(pSender, nHint, pObject);
}

#include "main/controls/gridconfirmhook.h"

#include <QWidget>

namespace {
constexpr char kHookName[] = "vxGridConfirmHook";
}

CGridConfirmHook::CGridConfirmHook(QWidget* pDialog, std::function<void()> fnConfirm)
    : QObject(pDialog), m_fnConfirm(std::move(fnConfirm))
{
    setObjectName(kHookName);
}

void CGridConfirmHook::Install(QWidget* pDialog, std::function<void()> fnConfirm)
{
    delete pDialog->findChild<CGridConfirmHook*>(kHookName, Qt::FindDirectChildrenOnly);
    new CGridConfirmHook(pDialog, std::move(fnConfirm));
}

bool CGridConfirmHook::Confirm(const QWidget* pGrid)
{
    const QWidget* pDialog = pGrid->window();
    auto* pHook = pDialog->findChild<CGridConfirmHook*>(kHookName, Qt::FindDirectChildrenOnly);
    if (!pHook)
        return false;
    pHook->m_fnConfirm();
    return true;
}

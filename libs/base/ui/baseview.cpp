#include "libs/base/ui/baseview.h"

#include <algorithm>

namespace {

std::vector<CBaseView*>& ViewList()
{
    static std::vector<CBaseView*> views;
    return views;
}

} // namespace

CBaseView::CBaseView(QWidget* pParent) : QWidget(pParent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ViewList().push_back(this);
}

CBaseView::~CBaseView()
{
    std::vector<CBaseView*>& views = ViewList();
    const auto it = std::find(views.begin(), views.end(), this);
    if (it != views.end())
        views.erase(it);
}

void CBaseView::OnUpdate(CBaseView*, unsigned int, Cvg2Hint*) {}

bool CBaseView::OnCmdMsg(std::uint32_t, int)
{
    return false;
}

const std::vector<CBaseView*>& CBaseView::Views()
{
    return ViewList();
}

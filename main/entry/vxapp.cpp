#include "main/entry/vxapp.h"

#include "main/entry/projectmanagerwindow.h"

CVXApp::CVXApp() : CRegAppSettings(QString()) {}

CVXApp::~CVXApp() = default;

CVXApp& CVXApp::Instance()
{
    static CVXApp app;
    return app;
}

VXWin::HWnd CVXApp::ProjectManagerWindow() const
{
    return m_pProjectManager ? m_pProjectManager->Handle() : 0;
}

void CVXApp::SetFlipTarget(std::int32_t nId, std::int32_t nValue)
{
    m_nFlipTargetId = nId;
    m_nFlipTargetValue = nValue;
}

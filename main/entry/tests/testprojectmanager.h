#pragma once

// A project-manager window for the frame's tests: a real window of the message layer that
// records what it receives, with a tree of projects and the states the frame asks about. Its
// "Закрыть" command removes the first project unless the user keeps it.

#include "main/entry/projectmanagerwindow.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class CTestProjectManager final : public IProjectManagerWindow
{
public:
    static constexpr std::uint32_t kCloseCommand = 32782;

    CTestProjectManager()
    {
        m_hWnd = VXWin::CreateWindowHandle(
            &m_window, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                m_received.push_back(msg);
                if (msg.nMessage == VXWin::kWmCommand && msg.wParam == kCloseCommand &&
                    !m_bKeepProjects && !m_tree.empty())
                    m_tree.erase(m_tree.begin());
                return std::int64_t(m_nAnswer);
            });
    }

    VXWin::HWnd Handle() const override { return m_hWnd; }
    bool Create(VXWin::HWnd, const QString&, int nShow) override
    {
        m_nShow = nShow;
        return true;
    }
    void Show(int nShow) override { m_nShow = nShow; }
    bool IsMinimized() const override { return m_nShow == 6; }
    void SetState(std::uint8_t nState) override { m_nState = nState; }
    std::uint8_t State() const override { return m_nState; }
    CProject* GetSelectedProject() const override { return m_pSelectedProject; }
    bool IsPlcEditorOpen(const CProject*) const override { return false; }
    int SelectedItemKind() const override { return m_nSelectedKind; }
    int TreeItemCount() const override { return int(m_tree.size()); }
    void SelectRootItem() override { m_calls.push_back("root"); }
    void SelectActiveSheet() override { m_calls.push_back("active sheet"); }
    void SelectProject(CProject* pProject) override
    {
        m_pSelectedProject = pProject;
        m_calls.push_back("project");
    }
    void SaveProject(CProject* pProject, VXWin::HWnd) override { m_saved.push_back(pProject); }
    bool IsButtonEnabled(int nId) const override
    {
        for (int n : m_enabledButtons)
            if (n == nId)
                return true;
        return false;
    }
    bool IsTestBlocked() const override { return m_bTestBlocked; }
    void ToggleSwitch(int nSwitch) override { ++m_switches[nSwitch == 2 ? 1 : 0]; }
    void RunUpdateCheck() override
    {
        ++m_nUpdateChecks;
        if (m_fnUpdateCheck)
            m_fnUpdateCheck();
    }
    bool IsOpen() const override { return true; }
    void Destroy() override {}

    // Messages of a number that the window received, in order.
    std::vector<VXWin::SMessage> Received(std::uint32_t nMessage) const
    {
        std::vector<VXWin::SMessage> found;
        for (const VXWin::SMessage& msg : m_received)
            if (msg.nMessage == nMessage)
                found.push_back(msg);
        return found;
    }

    QObject m_window;
    VXWin::HWnd m_hWnd = 0;
    std::vector<VXWin::SMessage> m_received;
    std::vector<std::string> m_calls;
    std::vector<CProject*> m_saved;
    std::vector<CProject*> m_tree;
    std::vector<int> m_enabledButtons;
    CProject* m_pSelectedProject = nullptr;
    int m_nSelectedKind = 0;
    int m_nShow = 5;
    std::uint8_t m_nState = 1;
    bool m_bKeepProjects = false;
    bool m_bTestBlocked = false;
    int m_switches[2] = {0, 0};
    int m_nUpdateChecks = 0;
    std::function<void()> m_fnUpdateCheck; // what the check does beyond being counted
    std::int64_t m_nAnswer = 0;
};

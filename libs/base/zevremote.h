#pragma once

// Stand for a PLC module's interface in the host process: every operation is one command to the
// PLC process's listener window; a call that fails gives false or a null window.

#include "libs/base/izev.h"

class VG2BASE_EXPORT IZEVRemote : public IZEV2
{
public:
    explicit IZEVRemote(VXWin::HWnd hPeer) : m_hPeer(hPeer) {}

    bool Reset() override;
    bool Load() override;
    bool Save() override;
    VXWin::HWnd GetFrameWindow() override;

private:
    VXWin::HWnd m_hPeer;
};

class VG2BASE_EXPORT IZEVERemote : public IZEVE2
{
public:
    explicit IZEVERemote(VXWin::HWnd hPeer) : m_hPeer(hPeer) {}

    bool Reload() override;
    VXWin::HWnd GetFrameWindow() override;

private:
    VXWin::HWnd m_hPeer;
};

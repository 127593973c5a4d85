#pragma once

// What the PLC modules return to the host: the design module's IZEV and the data editor's IZEVE,
// each with a second version that the channel passes around.

#include "vg2base_export.h"

#include "platform/win/windowmessages.h"

class VG2BASE_EXPORT IZEV
{
public:
    virtual bool Reset() = 0;                 // 2001
    virtual bool Load() = 0;                  // 2002
    virtual bool Save() = 0;                  // 2003
    virtual VXWin::HWnd GetFrameWindow() = 0; // 2004

protected:
    ~IZEV() = default;
};

class VG2BASE_EXPORT IZEV2 : public IZEV
{
public:
    virtual ~IZEV2() = default;
};

class VG2BASE_EXPORT IZEVE
{
public:
    virtual bool Reload() = 0;                // 3001
    virtual VXWin::HWnd GetFrameWindow() = 0; // 3002

protected:
    ~IZEVE() = default;
};

class VG2BASE_EXPORT IZEVE2 : public IZEVE
{
public:
    virtual ~IZEVE2() = default;
};

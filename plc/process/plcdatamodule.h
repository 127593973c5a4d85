#pragma once

// The module that the PLC process offers its host: it holds the host's common PLC data and the
// first PLC model the host lists, loads them from the host and saves them back through the host
// data stream, and has the frame window of the process. The design module and the data editor
// take its place.

#include "libs/base/ivx.h"
#include "libs/base/izev.h"
#include "libs/base/ui/baseframe.h"
#include "plc/data/commalldata.h"
#include "plc/data/zevalldataonemodel.h"

#include <memory>

class CPlcDataModule : public IZEV2, public IZEVE2
{
public:
    explicit CPlcDataModule(IVX2* pHost);
    ~CPlcDataModule() override;

    bool Reset() override;
    // The common data, then the first model of the host's list when it lists one.
    bool Load() override;
    // The common data, then the model when one was loaded.
    bool Save() override;
    bool Reload() override;
    VXWin::HWnd GetFrameWindow() override;

private:
    IVX2* m_pHost;
    std::unique_ptr<CBaseFrame> m_pFrame;
    CcommAllData m_common;
    CzevAllDataOneModel m_model;
    bool m_bModel = false;
};

#pragma once

// The module that the PLC process offers its host: it holds the host's common PLC data as the
// host's archive carries them, loads them from the host and saves them back through the host data
// stream, and has the frame window of the process. The design module and the data editor take
// its place.

#include "libs/base/ivx.h"
#include "libs/base/izev.h"
#include "libs/base/ui/baseframe.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

class CPlcDataModule : public IZEV2, public IZEVE2
{
public:
    explicit CPlcDataModule(IVX2* pHost);
    ~CPlcDataModule() override;

    bool Reset() override;
    bool Load() override;
    bool Save() override;
    bool Reload() override;
    VXWin::HWnd GetFrameWindow() override;

private:
    // Version of the archives that this module writes when it has read none.
    static constexpr std::uint32_t kArchiveVersion = 10;

    IVX2* m_pHost;
    std::unique_ptr<CBaseFrame> m_pFrame;
    std::uint32_t m_nVersion = kArchiveVersion;
    QByteArray m_data;
};

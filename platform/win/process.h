#pragma once

// Programs and documents: start a program with its arguments (never through a shell), wait for
// it, and open a file or address with the desktop's handler (only recorded in batch mode).

#include "vx_win_export.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace VXWin {

class VX_WIN_EXPORT CProcess
{
public:
    // Starts a program that runs on by itself; false when it cannot be started.
    static bool StartDetached(const QString& sProgram, const QStringList& args,
                              const QString& sWorkingDir = QString(),
                              std::int64_t* pnPid = nullptr);
    // Runs a program to its end (kInfinite-like -1: no limit) and gives its exit code; nullopt
    // when it cannot be started, crashes, or runs too long (it is then killed).
    static std::optional<int> Run(const QString& sProgram, const QStringList& args,
                                  int nTimeoutMs = -1, const QString& sWorkingDir = QString());
    // Opens a local file or an address with the desktop's handler; in batch mode only records it.
    static bool OpenDocument(const QString& sPathOrUrl);
    // Documents asked to open so far (batch mode and window mode alike).
    static QStringList OpenedDocuments();
    // Forgets the recorded documents.
    static void ClearOpenedDocuments();
};

} // namespace VXWin

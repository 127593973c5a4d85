#pragma once

// Saves and restores a window's placement as a binary value of exactly 44 bytes (length, flags,
// show command, minimised and maximised positions, normal rectangle; little-endian) in the
// running program's profile. The system's dialogs use the section "SaveSettingFor<dialog>".

#include "VX_SharedUI_export.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace VX_Shared {

inline constexpr char kPlacementEntry[] = "WindowPlacement";
inline constexpr int kPlacementSize = 44;

class VX_SHAREDUI_EXPORT CLoadSavePlacement
{
public:
    explicit CLoadSavePlacement(QWidget* pWindow);
    virtual ~CLoadSavePlacement() = default;
    CLoadSavePlacement(const CLoadSavePlacement&) = default;
    CLoadSavePlacement& operator=(const CLoadSavePlacement&) = default;

    // Without a window argument: the bound window under the entry "WindowPlacement", whatever
    // entry is passed.
    void SavePlacement(const QString& sSection, QWidget* pWindow = nullptr,
                       const QString& sEntry = QString());
    // Applies only a stored value of exactly 44 bytes.
    void LoadPlacement(const QString& sSection, QWidget* pWindow = nullptr,
                       const QString& sEntry = QString());

    // The 44 bytes of a window's placement, and the placement applied from them.
    static QByteArray PlacementOf(const QWidget& window);
    static void ApplyPlacement(QWidget& window, const QByteArray& placement);

private:
    QPointer<QWidget> m_pWindow;
};

} // namespace VX_Shared

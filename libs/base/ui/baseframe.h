#pragma once

// The top-level window of a PLC module: owns its document, routes commands to the views and
// keeps its placement in the module's section of the PLC process's settings.

#include "vg2baseui_export.h"

#include "platform/win/windowmessages.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CBaseDocument;
class CBaseView;
class Cvg2Hint;

class VG2BASEUI_EXPORT CBaseFrame : public QMainWindow
{
    Q_OBJECT
public:
    // Settings root of the PLC process; a frame keeps its placement in its own section below.
    static constexpr const char* kProfileKey = "Software\\Norvel\\Voltrix\\23.0\\PLC\\GUI";
    static constexpr const char* kPlacementValue = "FrameSettings";

    // Takes the document over.
    explicit CBaseFrame(std::unique_ptr<CBaseDocument> pDocument, QWidget* pParent = nullptr);
    ~CBaseFrame() override;

    CBaseDocument* GetDocument() const { return m_pDocument.get(); }
    VXWin::HWnd GetSafeHwnd() const { return m_hWnd; }

    virtual void OnUpdate(CBaseView* pSender, unsigned int nHint, Cvg2Hint* pObject);
    // The frame's own handling first, then every view in creation order until one handles it.
    bool OnCmdMsg(std::uint32_t nId, int nCode);
    virtual void StoreSettings();
    virtual void RestoreSettings();
    // Section of the settings that holds this frame's placement.
    virtual QString GetRegistryKey() const;

    // Handles of every frame of the process that exists.
    static const std::vector<VXWin::HWnd>& FrameHandles();

protected:
    // A command for the frame itself; true when handled.
    virtual bool OnFrameCommand(std::uint32_t nId, int nCode);
    void showEvent(QShowEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    std::unique_ptr<CBaseDocument> m_pDocument;
    VXWin::HWnd m_hWnd = 0;
    bool m_bFirstShow = true;
};

#pragma once

// Tests of the library frame run against the real host in this process: a main window and a
// frame window whose procedures record what reaches them, and a real component database file.

#include "examples/componentdb/democomponentdb.h"
#include "main/compdb/dbconnectionsettings.h"
#include "main/compdb/ugodbsave.h"
#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/tests/hosttesting.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"
#include "platform/win/windowmessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

inline constexpr std::uint32_t kWmKeyDown = 0x0100;
inline constexpr std::uint32_t kWmKeyUp = 0x0101;
inline constexpr std::uint64_t kVkEscape = 0x1B;

class CFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CloseAll();
        ResetSwitch();
        m_hMain = VXWin::CreateWindowHandle(&m_main, Recorder(m_mainMessages));
        App().SetMainWindow(m_hMain);
        VXWin::CMessageBoxService::Clear();
    }
    void TearDown() override
    {
        Pump();
        App().SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hMain);
        CloseAll();
        ResetSwitch();
        CUGODBSave::Instance().m_bReopen = 1;
        CUGODBSave::Instance().Close();
        VXWin::CMessageBoxService::Clear();
    }

    static Draxon::IApplication& App() { return TestHost(); }
    static void CloseAll() { CloseTestHostDocuments(); }
    static void ResetSwitch()
    {
        g_nRunningCommand = 0;
        g_bRestartPending = false;
        g_bStopOnRepost = false;
        g_bReposted = false;
        g_nRepostedCommand = 0;
        g_nPlacementDepth = 0;
    }
    // Delivers every posted message.
    static void Pump()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // A new active sheet with a frame window.
    Draxon::IDocument* NewSheetWithFrame()
    {
        Draxon::IDocument* pDocument = App().AddDocument(Draxon::EDocKind::Sheet);
        m_hFrame = VXWin::CreateWindowHandle(&m_frame, Recorder(m_frameMessages));
        pDocument->SetFrameWindow(m_hFrame);
        return pDocument;
    }

    // Remembers a new SQLite component database as the component database.
    void ChooseDatabase()
    {
        CDBConnectionSettings settings;
        settings.SetDBMSType(2);
        settings.m_strDatabase = m_dir.filePath(QStringLiteral("components.db"));
        QString sError;
        ASSERT_TRUE(DemoComponents::CreateFileDatabase(settings.m_strDatabase, sError))
            << sError.toStdString();
        ASSERT_TRUE(settings.Save());
        CUGODBSave::Instance().m_bReopen = 1;
    }

    static int Count(const std::vector<VXWin::SMessage>& messages, std::uint32_t nMessage,
                     std::uint64_t wParam)
    {
        int n = 0;
        for (const VXWin::SMessage& msg : messages)
            n += msg.nMessage == nMessage && msg.wParam == wParam;
        return n;
    }
    static int BoxCount(const QString& sText)
    {
        int n = 0;
        for (const VXWin::SMessageBox& box : VXWin::CMessageBoxService::Shown())
            n += box.sText == sText;
        return n;
    }

    QTemporaryDir m_dir;
    QObject m_main;
    QObject m_frame;
    VXWin::HWnd m_hMain = 0;
    VXWin::HWnd m_hFrame = 0;
    std::vector<VXWin::SMessage> m_mainMessages;
    std::vector<VXWin::SMessage> m_frameMessages;

private:
    static VXWin::FnWindowProc Recorder(std::vector<VXWin::SMessage>& messages)
    {
        return [&messages](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
            messages.push_back(msg);
            return std::int64_t(0);
        };
    }
};

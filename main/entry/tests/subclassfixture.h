#pragma once

// The host's main window subclassed by the library, with a project whose circuit sheet is active
// and bound to a host document: the messages the library posts to the window reach their
// handlers.

#include "main/entry/librarymessages.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/tests/entryfixture.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"

#include <QObject>

class CSubclassedSheetTest : public CEntryTest
{
protected:
    void SetUp() override
    {
        CEntryTest::SetUp();
        ASSERT_TRUE(RegisterLibraryMessages());
        m_hMain = VXWin::CreateWindowHandle(
            &m_mainWindow,
            [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return std::int64_t(0); });
        Host().SetMainWindow(m_hMain);
        DestroyMainWindowSubclass();
        ASSERT_TRUE(AttachMainWindowSubclass(GetMainWindowSubclass()));
        CProjectContainer& container = CProjectContainer::Instance();
        m_pProject = container.AddProject();
        m_pSheet = dynamic_cast<CSheetE3*>(
            m_pProject->GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Лист 1")));
        ASSERT_NE(m_pSheet, nullptr);
        container.SetActiveSheet(m_pSheet);
        m_pDoc = Host().AddDocument(Draxon::EDocKind::Sheet);
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
    }
    void TearDown() override
    {
        DetachMainWindowSubclass(GetMainWindowSubclass());
        DestroyMainWindowSubclass();
        Host().SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hMain);
        CEntryTest::TearDown();
    }

    QObject m_mainWindow;
    VXWin::HWnd m_hMain = 0;
    CProject* m_pProject = nullptr;
    CSheetE3* m_pSheet = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
};

#include "main/entry/host/tests/hostfixture.h"

#include <QCoreApplication>
#include <QFileInfo>

using CdaTest = CHostAccessTest;

TEST_F(CdaTest, HostObjectsAreLoadedFromTheHostProgramsFolderOnce)
{
    const QString sPath = HostLibraryPath("dAPI7");
    EXPECT_EQ(QFileInfo(sPath).absolutePath(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFileInfo::exists(sPath));

    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    ASSERT_NE(pApp, nullptr);
    EXPECT_EQ(CDA::GetDraxonApplication(), pApp);
    Draxon::IDraxonObject* pObject = GetDraxonObject();
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(GetDraxonObject(), pObject);
    // Both host libraries serve the one model.
    EXPECT_EQ(pObject->Application(), pApp);
    Draxon::IDocument* pDoc = NewSheet();
    EXPECT_EQ(pObject->ActiveDocument2D(), pDoc);
}

TEST_F(CdaTest, VersionAndMainWindowComeFromTheHost)
{
    EXPECT_EQ(GetDraxonVersion(), App().Version().nMajor);
    EXPECT_GT(GetDraxonVersion(), 9);
    App().SetMainWindow(0x1234);
    EXPECT_EQ(GetDraxonMainWindow(), 0x1234u);
    App().SetMainWindow(0);
}

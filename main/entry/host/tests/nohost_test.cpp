// The host access in a program whose folder holds no host libraries.
#include "main/entry/host/cda.h"
#include "main/entry/host/hostpicture.h"
#include "main/entry/host/hostviews.h"
#include "main/entry/host/libraryattributes.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

TEST(NoHostTest, MissingHostLibrariesAreReportedAndRetried)
{
    using namespace VXWin;
    ASSERT_FALSE(QFileInfo::exists(HostLibraryPath("dAPI5")));
    CMessageBoxService::Clear();

    EXPECT_EQ(CDA::GetDraxonApplication(), nullptr);
    EXPECT_TRUE(CMessageBoxService::Shown().empty()); // the object interface fails silently

    EXPECT_EQ(GetDraxonObject(), nullptr);
    EXPECT_EQ(GetDraxonObject(), nullptr); // tried again, reported again
    const auto shown = CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].sText, "Невозможно загрузить библиотеку: dAPI5.DLL");
    EXPECT_EQ(shown[0].sCaption, "Ошибка");
    EXPECT_EQ(shown[0].eIcon, EMsgIcon::Error);
    EXPECT_EQ(shown[0].hOwner, 0u);
    CMessageBoxService::Clear();
}

TEST(NoHostTest, HostCallsWithoutHostDoNothingOrRefuse)
{
    using namespace VXWin;
    EXPECT_EQ(GetDraxonVersion(), 0);
    EXPECT_EQ(GetDraxonMainWindow(), 0u);
    SetLibraryAttribute(5, 1, 2, 3, true);
    EXPECT_EQ(GetLibraryAttribute(5), 0u);
    EXPECT_EQ(FindHostObject(1, 2, 3, true), 0u);
    EXPECT_THROW(FindHostObject(1, 2, 3, false), CVXError);
    EXPECT_THROW(HostRotatePoint({1, 0}, {0, 0}, 90), CVXError);
    EXPECT_EQ(CTemporaryHostDocument().Document(), nullptr);
    CMessageBoxService::Clear();
}

#include "main/settings/appprofile.h"
#include "main/settings/regappsettings.h"

#include <gtest/gtest.h>

TEST(AppProfileTest, ValuesGoToTheCurrentApplicationSettings)
{
    CRegAppSettings app(QStringLiteral("AppProfileTest"));
    app.SetRegistryKey(QStringLiteral("VoltrixTests\\AppProfile"));
    CRegAppSettings::SetCurrent(&app);
    VX_Shared::IProfile& profile = CAppProfile::Instance();
    const QByteArray placement(44, '\x07');
    const QString sSection = QStringLiteral("SaveSettingForClampSelectDlg");
    ASSERT_TRUE(profile.WriteProfileBinary(sSection, "WindowPlacement", placement));
    EXPECT_EQ(app.GetProfileBinary(sSection, "WindowPlacement"), placement);
    ASSERT_TRUE(profile.WriteProfileInt(sSection, "Width", -5));
    EXPECT_EQ(app.GetProfileInt(sSection, "Width", 0), -5);
    ASSERT_TRUE(profile.WriteProfileString(sSection, "Name", QStringLiteral("Клеммы")));
    EXPECT_EQ(profile.GetProfileString(sSection, "Name", {}), QStringLiteral("Клеммы"));
    EXPECT_FALSE(profile.GetProfileBinary(sSection, "Missing"));
    CRegAppSettings::SetCurrent(nullptr);
}

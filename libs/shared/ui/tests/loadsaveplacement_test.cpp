#include "libs/shared/ui/loadsaveplacement.h"
#include "libs/shared/ui/resizedialog.h"
#include "libs/shared/ui/tests/registryprofile.h"

#include <gtest/gtest.h>

using namespace VX_Shared;

namespace {

const QString kSection = QStringLiteral("SaveSettingForClampSelectDlg");

} // namespace

TEST(LoadSavePlacementTest, TheValueHoldsFortyFourLittleEndianBytes)
{
    CRegistryProfile profile;
    QWidget window;
    window.setGeometry(10, 20, 300, 200);
    CLoadSavePlacement placement(&window);
    placement.SavePlacement(kSection, nullptr, QStringLiteral("Другое"));
    const std::optional<QByteArray> stored = profile.GetProfileBinary(kSection, kPlacementEntry);
    ASSERT_TRUE(stored);
    // Length 44, flags 0, shown normally, positions left to the system, then 10, 20, 310, 220.
    const QByteArray expected = QByteArray::fromHex("2c000000"
                                                    "00000000"
                                                    "01000000"
                                                    "ffffffffffffffffffffffffffffffff"
                                                    "0a000000140000003601000"
                                                    "0dc000000");
    EXPECT_EQ(stored->toHex(), expected.toHex());
    // A null window always means the entry "WindowPlacement".
    EXPECT_FALSE(profile.GetProfileBinary(kSection, QStringLiteral("Другое")));
}

TEST(LoadSavePlacementTest, OnlyAValueOfExactlyFortyFourBytesIsApplied)
{
    CRegistryProfile profile;
    QWidget source;
    source.setGeometry(40, 50, 320, 240);
    const QByteArray good = CLoadSavePlacement::PlacementOf(source);
    for (const QByteArray& stored : {good.left(40), good + QByteArray(4, '\0')}) {
        profile.WriteProfileBinary(kSection, kPlacementEntry, stored);
        QWidget window;
        window.setGeometry(1, 2, 100, 80);
        CLoadSavePlacement(&window).LoadPlacement(kSection);
        EXPECT_EQ(window.geometry(), QRect(1, 2, 100, 80)) << stored.size();
    }
    profile.WriteProfileBinary(kSection, kPlacementEntry, good);
    QWidget window;
    CLoadSavePlacement(&window).LoadPlacement(kSection);
    EXPECT_EQ(window.geometry(), QRect(40, 50, 320, 240));
}

TEST(LoadSavePlacementTest, AResizedDialogReopensWhereTheUserLeftIt)
{
    CRegistryProfile profile;
    {
        CResizeDialog dialog;
        dialog.resize(300, 200);
        dialog.OnInitDialog();
        dialog.LoadPlacement(dialog.m_sPlacementSection); // nothing stored yet
        EXPECT_EQ(dialog.size(), QSize(300, 200));
        dialog.setGeometry(70, 80, 420, 260);
        dialog.SavePlacement(dialog.m_sPlacementSection);
    }
    CResizeDialog dialog;
    dialog.resize(300, 200);
    dialog.OnInitDialog();
    dialog.LoadPlacement(dialog.m_sPlacementSection);
    dialog.show(); // the layout follows the size once the window is there
    EXPECT_EQ(dialog.geometry(), QRect(70, 80, 420, 260));
    // Its grip followed the restored size.
    ASSERT_TRUE(dialog.Grip());
    EXPECT_EQ(dialog.Grip()->geometry(), QRect(404, 244, 16, 16));
}

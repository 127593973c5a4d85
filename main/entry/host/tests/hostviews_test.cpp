#include "main/entry/host/hostviews.h"
#include "main/entry/host/tests/hostfixture.h"

using namespace Draxon;

using HostViewsTest = CHostAccessTest;

TEST_F(HostViewsTest, ZoneTextOfAPointComesWithTheCountOfZones)
{
    IDocument* pDoc = NewSheet(); // A4 landscape: 5 columns, 4 rows inside the frame
    std::int32_t nCount = 0;
    EXPECT_EQ(HostZoneText(pDoc, 150, 100, nCount), "C3");
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(HostZoneText(pDoc, 21, 204, nCount), "A1");
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(HostZoneText(pDoc, 1, 1, nCount), "");
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(HostZoneText(nullptr, 150, 100, nCount), "");
    EXPECT_EQ(nCount, -1);
    EXPECT_EQ(HostZoneText(App().AddDocument(EDocKind::Fragment), 150, 100, nCount), "");
    EXPECT_EQ(nCount, -1);
}

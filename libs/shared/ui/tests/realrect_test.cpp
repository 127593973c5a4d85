#include "libs/shared/ui/realrect.h"

#include <gtest/gtest.h>

#include <limits>

using namespace VX_Shared;

TEST(RealRectTest, IntersectionIsEmptyWithoutOverlapOrWithNaN)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CRealRect(0, 0, 1, 1) & CRealRect(2, 2, 3, 3), CRealRect(0, 0, 0, 0));
    EXPECT_EQ(CRealRect(0, 0, 2, 2) & CRealRect(1, 1, 3, 3), CRealRect(1, 1, 2, 2));
    EXPECT_EQ(CRealRect(0, 0, 2, 2) & CRealRect(fNaN, 0, 3, 3), CRealRect(0, 0, 0, 0));
}

TEST(RealRectTest, ConversionTruncatesTowardZero)
{
    const QRect rect = CRealRect(1.9f, -1.9f, 2.5f, 3.0f);
    EXPECT_EQ(rect.left(), 1);
    EXPECT_EQ(rect.top(), -1);
    EXPECT_EQ(rect.left() + rect.width(), 2);
    EXPECT_EQ(rect.top() + rect.height(), 3);
    EXPECT_EQ(CRealRect(QRect(10, 20, 30, 40)), CRealRect(10, 20, 40, 60));
}

TEST(RealRectTest, SumLeavesBothOperandsAlone)
{
    const CRealRect a(1, 2, 3, 4);
    const CRealRect b(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(a + b, CRealRect(1.5f, 2.5f, 3.5f, 4.5f));
    EXPECT_EQ(a, CRealRect(1, 2, 3, 4));
    EXPECT_EQ(b, CRealRect(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(a.Width(), 2);
    EXPECT_TRUE(a.IsNormalized());
    EXPECT_FALSE(CRealRect(3, 0, 1, 1).IsNormalized());
}

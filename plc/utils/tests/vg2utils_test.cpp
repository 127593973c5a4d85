#include "plc/utils/vg2utils.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

TEST(Vg2Utils, RoundGoesHalfAwayFromZeroAndClampsTo32Bits)
{
    const struct
    {
        double x;
        std::int32_t nExpected;
    } cases[] = {{2.5, 3},  {-2.5, -3},         {2.49, 2},
                 {-0.4, 0}, {1e12, 2147483647}, {-1e12, -2147483647 - 1},
                 {0.0, 0},  {3.125, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.x), c.nExpected) << c.x;
    EXPECT_EQ(RoundD(2.5), 3.0);
    EXPECT_EQ(RoundD(-2.5), -3.0);
    EXPECT_EQ(RoundD(1e12 + 0.4), 1e12);
}

TEST(Vg2Utils, PointsAndMillimetres)
{
    EXPECT_EQ(Mm2Points(25.4), 72);
    EXPECT_EQ(Mm2Points(3.0), 9);
    EXPECT_DOUBLE_EQ(Points2Mm(72), 25.4);
}

TEST(Vg2Utils, NormCoordSwapsEachAxisOnItsOwn)
{
    int x1 = 50, y1 = 10, x2 = 10, y2 = 30;
    NormCoord(&x1, &y1, &x2, &y2);
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{10, 10, 50, 30}));
    int a = 1, b = 2;
    Swap(&a, &b);
    EXPECT_EQ(a, 2);
    double c = 1.5, d = 2.5;
    Swap(&c, &d);
    EXPECT_EQ(c, 2.5);
}

TEST(Vg2Utils, EqualityToleranceIsStrict)
{
    EXPECT_FALSE(EQ_rea(1, 1, 0));
    EXPECT_TRUE(EQ_rea(1, 1.05, 0.1));
    EXPECT_FALSE(EQ_rea(1, 1.5, 0.5));
    EXPECT_DOUBLE_EQ(Q_R_m_2_t(0, 0, 3, 4), 25);
    EXPECT_DOUBLE_EQ(R_m_2_t(0, 0, 3, 4), 5);
}

TEST(Vg2Utils, LineThroughTwoPointsIsNormalised)
{
    double A = 9, B = 9, C = 9, len = 9;
    EXPECT_EQ(Opr_ABC(1, 1, 1.005, 1.005, &A, &B, &C, &len), 0);
    EXPECT_EQ(C, 0);
    EXPECT_EQ(len, 0);

    // Horizontal line y = 2: A = 0, B = -1 turned to +1? The sign rule makes A <= 0.
    ASSERT_EQ(Opr_ABC(0, 2, 4, 2, &A, &B, &C, &len), 1);
    EXPECT_DOUBLE_EQ(len, 4);
    EXPECT_NEAR(std::hypot(A, B), 1.0, 1e-12);
    EXPECT_NEAR(A * 3 + B * 2 + C, 0, 1e-12);
    EXPECT_FALSE(A > 0);
    EXPECT_FALSE(std::abs(A) < 1e-6 && B < 0);

    ASSERT_EQ(Opr_ABC(0, 0, 3, 4, &A, &B, &C, &len), 1);
    EXPECT_DOUBLE_EQ(len, 5);
    EXPECT_LE(A, 0);
    EXPECT_NEAR(A * 6 + B * 8 + C, 0, 1e-12);
}

TEST(Vg2Utils, DistanceToALineAndWhereItsFootLies)
{
    const struct
    {
        double px, py;
        int nResult;
        double dDist;
    } cases[] = {
        {5, 3, 1, 3},  // above the middle
        {0, -2, 1, 2}, // foot on the first end
        {10, 1, 1, 1}, // foot on the second end
        {12, 4, 2, 4}, // beyond the second end
        {-1, 0, 2, 0}, // on the line, before the first end
    };
    for (const auto& c : cases) {
        double dist = -1;
        EXPECT_EQ(Opr_Rast_Ot_Tochki_Do_Linii(0, 0, 10, 0, c.px, c.py, &dist), c.nResult)
            << c.px << "," << c.py;
        EXPECT_NEAR(dist, c.dDist, 1e-9);
    }
    double dist = -1;
    EXPECT_EQ(Opr_Rast_Ot_Tochki_Do_Linii(1, 1, 1, 1, 5, 5, &dist), 0);
    EXPECT_EQ(dist, 0);
}

TEST(Vg2Utils, SideOfAPointWithItsTolerance)
{
    // The line y = 0 as 0·x + 1·y + 0.
    EXPECT_EQ(Znak_Pol_Tochki(0, 1, 0, 0, 0.0004), 0);
    EXPECT_EQ(Znak_Pol_Tochki(0, 1, 0, 0, -0.0004), 0);
    EXPECT_EQ(Znak_Pol_Tochki(0, 1, 0, 0, 0.0007), 1);
    EXPECT_EQ(Znak_Pol_Tochki(0, 1, 0, 0, -0.0007), -1);
    EXPECT_EQ(Znak_Pol_Tochki(0, 1, 0, 0, 5), 1);
}

TEST(Vg2Utils, PathOfAFileNameKeepsItsSeparatorAndAnyLength)
{
    const QString sLong = QString(400, QLatin1Char('d'));
    const struct
    {
        QString sPath;
        QString sExpected;
    } cases[] = {
        {QStringLiteral("/home/user/project.vg2"), QStringLiteral("/home/user/")},
        {QStringLiteral("C:\\Проекты\\стенд.vg2"), QStringLiteral("C:\\Проекты\\")},
        {QStringLiteral("C:file.txt"), QStringLiteral("C:")},
        {QStringLiteral("file.txt"), QString()},
        {QStringLiteral("/") + sLong + QStringLiteral("/") + sLong + QStringLiteral(".txt"),
         QStringLiteral("/") + sLong + QStringLiteral("/")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPathFromFName(c.sPath), c.sExpected) << c.sPath.toStdString();
}

TEST(Vg2Utils, FileExistsOnlyForARegularFile)
{
    QTemporaryDir dir;
    const QString sFile = dir.filePath(QStringLiteral("a.txt"));
    EXPECT_FALSE(bFileExist(sFile));
    QFile file(sFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(bFileExist(sFile));
    EXPECT_FALSE(bFileExist(dir.path()));
}

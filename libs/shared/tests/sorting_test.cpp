#include "libs/shared/sorting.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {

// Each chain is in ascending natural order.
const std::vector<QStringList> kAscendingChains = {
    {"a2", "a10"},
    {"X-2", "X-11"},
    {"1", "9", "10", "100"},
    {"x1", "x01", "x001"},
    {"a b", "a1", "aa"},
    {"B1", "a1"},
    {"z9", QString::fromUtf8("а1")},
    {"n2147483649", "n2147483648"},
    {"", "a"},
    {"ab", "abc"},
    {"a10", "a10b"},
    {"a9b", "a10", "a10b", "a10c", "a11"},
};

TEST(CSortingTest, ChainsKeepTheirNaturalOrderBothWays)
{
    for (const QStringList& chain : kAscendingChains) {
        for (qsizetype i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(CSorting::Cmp_AsInt(chain[i], chain[i]), 0) << chain[i].toStdString();
            EXPECT_FALSE(CSorting::IsLess_AsInt(chain[i], chain[i]));
            for (qsizetype j = i + 1; j < chain.size(); ++j) {
                SCOPED_TRACE(chain[i].toStdString() + " < " + chain[j].toStdString());
                EXPECT_EQ(CSorting::Cmp_AsInt(chain[i], chain[j]), -1);
                EXPECT_EQ(CSorting::Cmp_AsInt(chain[j], chain[i]), 1);
                EXPECT_TRUE(CSorting::IsLess_AsInt(chain[j], chain[i]));
                EXPECT_FALSE(CSorting::IsLess_AsInt(chain[i], chain[j]));
            }
        }
    }
}

TEST(CSortingTest, IsLessMeansComesAfter)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool bAfter;
    };
    const Case cases[] = {
        {"a10", "a2", true},   {"a2", "a10", false},   {"a10", "a10", false},
        {"a10b", "a10", true}, {"a10", "a10b", false}, {"a", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSorting::IsLess_AsInt(c.a, c.b), c.bAfter) << c.a << " vs " << c.b;
}

// std::sort needs a strict weak order; random names with digit runs, leading zeros and
// prefixes must never break irreflexivity, asymmetry or transitivity.
TEST(CSortingTest, ComparisonIsAStrictWeakOrderOnRandomNames)
{
    QRandomGenerator rng(12345);
    const QString alphabet = QStringLiteral("0019aB -") + QString::fromUtf8("я");
    QStringList names;
    for (int n = 0; n < 120; ++n) {
        QString s;
        const int len = rng.bounded(6);
        for (int k = 0; k < len; ++k)
            s += alphabet[rng.bounded(int(alphabet.size()))];
        names << s;
    }
    auto less = [](const QString& a, const QString& b) { return CSorting::Cmp_AsInt(a, b) < 0; };
    for (const QString& a : names) {
        EXPECT_FALSE(less(a, a));
        for (const QString& b : names) {
            EXPECT_EQ(CSorting::Cmp_AsInt(a, b), -CSorting::Cmp_AsInt(b, a));
            EXPECT_EQ(CSorting::IsLess_AsInt(a, b), less(b, a));
            for (const QString& c : names) {
                if (less(a, b) && less(b, c)) {
                    ASSERT_TRUE(less(a, c))
                        << a.toStdString() << "|" << b.toStdString() << "|" << c.toStdString();
                }
            }
        }
    }
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), less);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), less));
}

TEST(CSortingTest, GetNumberCutsTrailingDigits)
{
    struct Case
    {
        const char* name;
        int nValue;
        const char* stem;
    };
    const Case cases[] = {{"Cable12", 12, "Cable"}, {"W", 0, "W"}, {"X007", 7, "X"},
                          {"12", 12, ""},           {"", 0, ""},   {"A1B2", 2, "A1B"}};
    for (const Case& c : cases) {
        QString sStem = c.name;
        EXPECT_EQ(CSorting::GetNumber(c.name, sStem), c.nValue) << c.name;
        EXPECT_EQ(sStem, QString(c.stem)) << c.name;
    }
}

TEST(CSortingTest, GetNextContinuesTheSeries)
{
    EXPECT_EQ(CSorting::GetNext("Cable9"), "Cable10");
    EXPECT_EQ(CSorting::GetNext("W"), "W1");
    EXPECT_EQ(CSorting::GetNext("X007"), "X8");
    EXPECT_EQ(CSorting::GetNext(""), "1");
    EXPECT_EQ(CSorting::GetNext("K99999999999"), "K2147483648");
}

} // namespace

#include "libs/geditor/dataconnection.h"

#include <gtest/gtest.h>

using namespace VX_GEditor;

namespace {

CGDataConnection Record(const QString& from, const QString& clampFrom, int numberFrom,
                        const QString& to, const QString& clampTo, int numberTo)
{
    CGDataConnection record;
    record.SetApparatusFrom(from);
    record.SetClampFrom(clampFrom);
    record.SetNumberClampFrom(numberFrom);
    record.SetApparatusTo(to);
    record.SetClampTo(clampTo);
    record.SetNumberClampTo(numberTo);
    return record;
}

} // namespace

TEST(DataConnectionTest, Defaults)
{
    const CGDataConnection record;
    EXPECT_EQ(record.GetNumberClampFrom(), 1);
    EXPECT_EQ(record.GetNumberClampTo(), 1);
    EXPECT_EQ(record.GetVisible(), 1);
    EXPECT_FALSE(record.IsReadOnly());
    EXPECT_EQ(record.GetRC_ID(), 0u);
    EXPECT_EQ(record.GetCableID(), 0u);
    EXPECT_EQ(record.GetWireID(), 0u);
    EXPECT_TRUE(record.GetApparatusFrom().isEmpty());
}

TEST(DataConnectionTest, EqualityComparesOnlyTheRouting)
{
    const CGDataConnection base = Record("K1", "A1", 1, "X1", "2", 2);

    CGDataConnection decorated = base;
    decorated.SetApparatusOPFrom("OP1");
    decorated.SetApparatusOPTo("OP2");
    decorated.SetRC_ID(7);
    decorated.SetCableID(8);
    decorated.SetWireID(9);
    decorated.SetVisible(0);
    decorated.SetReadOnly(true);
    EXPECT_TRUE(decorated == base);

    EXPECT_FALSE(Record("K1", "a1", 1, "X1", "2", 2) == base);
    EXPECT_FALSE(Record("k1", "A1", 1, "X1", "2", 2) == base);
    EXPECT_FALSE(Record("K1", "A1", 3, "X1", "2", 2) == base);
    EXPECT_FALSE(Record("K1", "A1", 1, "X1", "2", 3) == base);
    EXPECT_FALSE(Record("X1", "2", 2, "K1", "A1", 1) == base);
    const CGDataConnection loop = Record("K1", "A1", 1, "K1", "A1", 1);
    EXPECT_TRUE(Record("K1", "A1", 1, "K1", "A1", 1) == loop);
}

TEST(DataConnectionTest, AssignmentKeepsTheOwnOpTexts)
{
    CGDataConnection source = Record("K1", "A1", 4, "X1", "2", 5);
    source.SetApparatusOPFrom("source from");
    source.SetApparatusOPTo("source to");
    source.SetRC_ID(11);
    source.SetCableID(12);
    source.SetWireID(13);
    source.SetVisible(0);
    source.SetReadOnly(true);

    CGDataConnection target;
    target.SetApparatusOPFrom("own from");
    target.SetApparatusOPTo("own to");
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_EQ(target.GetApparatusOPFrom(), "own from");
    EXPECT_EQ(target.GetApparatusOPTo(), "own to");
    EXPECT_EQ(target.GetRC_ID(), 11u);
    EXPECT_EQ(target.GetCableID(), 12u);
    EXPECT_EQ(target.GetWireID(), 13u);
    EXPECT_EQ(target.GetVisible(), 0);
    EXPECT_TRUE(target.IsReadOnly());

    const CGDataConnection copy(source);
    EXPECT_EQ(copy.GetApparatusOPFrom(), "source from");
    EXPECT_EQ(copy.GetApparatusOPTo(), "source to");
}

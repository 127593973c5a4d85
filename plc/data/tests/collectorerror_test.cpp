// The error collector: one error per group, level and message, removal by group and node, its
// archive form and its copies.
#include "archivebytes.h"

#include "plc/data/collectorerror.h"

using namespace ArchiveBytes;

namespace {

using CollectorErrorTest = ArchiveTest;

CNavigationError at(const QString& sNode, std::int32_t nNumber = -1)
{
    CNavigationError navigation;
    navigation.m_sNode = sNode;
    navigation.m_nKind = nNumber < 0 ? CNavigationError::KindApparatus : CNavigationError::KindRow;
    navigation.m_sText = QStringLiteral("KM1");
    navigation.m_nNumber = nNumber;
    return navigation;
}

QStringList describe(const CCollectorError& errors)
{
    QStringList lines;
    for (const auto& pError : errors.GetListError())
        lines << QStringLiteral("%1/%2 %3 @%4")
                     .arg(pError->m_nGroup)
                     .arg(pError->m_nLevel)
                     .arg(pError->m_sMessage, pError->m_navigation.m_sNode);
    return lines;
}

} // namespace

TEST_F(CollectorErrorTest, SameGroupLevelAndMessageIsKeptOnceWithTheFirstTarget)
{
    CCollectorError errors;
    EXPECT_TRUE(errors.AddError(GROUP_SAU_SYNTAX, LEVEL_ERROR, "bad", at("U1")));
    EXPECT_FALSE(errors.AddError(GROUP_SAU_SYNTAX, LEVEL_ERROR, "bad", at("U2")));
    EXPECT_TRUE(errors.AddError(GROUP_SAU_SYNTAX, LEVEL_WARNING, "bad", at("U2")));
    EXPECT_TRUE(errors.AddError(GROUP_EPR_SYNTAX, LEVEL_ERROR, "bad", at("U2")));
    EXPECT_TRUE(errors.AddError(GROUP_SAU_SYNTAX, LEVEL_ERROR, "Bad", at("U2")));
    EXPECT_EQ(describe(errors),
              (QStringList{"0/1 bad @U1", "0/0 bad @U2", "1/1 bad @U2", "0/1 Bad @U2"}));
}

TEST_F(CollectorErrorTest, RemovalByGroupAndNodeKeepsTheOrderOfTheRest)
{
    CCollectorError errors;
    errors.AddError(GROUP_SAU_TO_EPR, LEVEL_ERROR, "a", at("U1"));
    errors.AddError(GROUP_SAU_SYNTAX, LEVEL_ERROR, "b", at("U1"));
    errors.AddError(GROUP_SAU_TO_EPR, LEVEL_ERROR, "c", at("U2"));
    errors.AddError(GROUP_SAU_TO_EPR, LEVEL_ERROR, "d", at("U1"));

    CCollectorError byNode(errors);
    byNode.RemoveAllErrorThisGroup(GROUP_SAU_TO_EPR, "U1");
    EXPECT_EQ(describe(byNode), (QStringList{"0/1 b @U1", "2/1 c @U2"}));
    // What was removed can be added again; what stayed is still a duplicate.
    EXPECT_TRUE(byNode.AddError(GROUP_SAU_TO_EPR, LEVEL_ERROR, "a", at("U3")));
    EXPECT_FALSE(byNode.AddError(GROUP_SAU_TO_EPR, LEVEL_ERROR, "c", at("U3")));

    CCollectorError wholeGroup(errors);
    wholeGroup.RemoveAllErrorThisGroup(GROUP_SAU_TO_EPR, QString());
    EXPECT_EQ(describe(wholeGroup), (QStringList{"0/1 b @U1"}));

    errors.RemoveAllError();
    EXPECT_TRUE(errors.GetListError().empty());
    EXPECT_TRUE(errors.AddError(GROUP_SAU_TO_EPR, LEVEL_ERROR, "a", at("U1")));
}

TEST_F(CollectorErrorTest, ClearingACopyLeavesTheSource)
{
    CCollectorError errors;
    errors.AddError(GROUP_MODEL, LEVEL_CRITICAL, "m", CNavigationError());
    CCollectorError copy;
    copy = errors;
    copy.RemoveAllError();
    EXPECT_EQ(describe(errors), (QStringList{"8/2 m @"}));
    EXPECT_FALSE(errors.AddError(GROUP_MODEL, LEVEL_CRITICAL, "m", CNavigationError()));
}

TEST_F(CollectorErrorTest, ArchiveFormOfErrorsAndTargets)
{
    CCollectorError errors;
    errors.AddError(GROUP_MODEL, LEVEL_WARNING, "W", CNavigationError());
    errors.AddError(GROUP_EPR_LOGIC, LEVEL_CRITICAL, "Ц", at("U1", 3));
    const QByteArray expected = u32(2) + i32(8) + i32(0) + str("W") + str("") + i32(0) + str("") +
                                i32(-1) + i32(6) + i32(2) + str("Ц") + str("U1") + i32(2) +
                                str("KM1") + i32(3);
    EXPECT_EQ(bytesOf(errors), expected);

    CCollectorError loaded = roundTrip(errors);
    EXPECT_EQ(describe(loaded), describe(errors));
    EXPECT_EQ(loaded.GetListError().back().m_navigation.m_nNumber, 3);
    // The loaded errors count as present.
    EXPECT_FALSE(loaded.AddError(GROUP_EPR_LOGIC, LEVEL_CRITICAL, "Ц", CNavigationError()));
}

TEST_F(CollectorErrorTest, RepeatedErrorsOfAnArchiveAreRemovedOneByOne)
{
    const QByteArray error = i32(2) + i32(1) + str("x") + str("U1") + i32(0) + str("") + i32(-1);
    const QByteArray other = i32(2) + i32(1) + str("x") + str("U2") + i32(0) + str("") + i32(-1);
    CCollectorError errors;
    ASSERT_TRUE(read(errors, u32(2) + error + other));
    errors.RemoveAllErrorThisGroup(GROUP_SAU_TO_EPR, "U1");
    ASSERT_EQ(errors.GetListError().size(), 1u);
    // One copy is still there, so the message stays a duplicate.
    EXPECT_FALSE(errors.AddError(GROUP_SAU_TO_EPR, LEVEL_ERROR, "x", CNavigationError()));
    errors.RemoveAllErrorThisGroup(GROUP_SAU_TO_EPR, "U2");
    EXPECT_TRUE(errors.AddError(GROUP_SAU_TO_EPR, LEVEL_ERROR, "x", CNavigationError()));
}

// The owning list: its archive form, its limits and its deep copies.
#include "archivebytes.h"

#include "libs/base/vg2error.h"
#include "plc/data/elementstrcheck.h"
#include "plc/data/vg2ptrlist.h"

using namespace ArchiveBytes;

namespace {

using List = Cvg2PtrList<CElementStrCheck>;
using Vg2PtrListTest = ArchiveTest;

void append(List& list, const QString& sName, bool bCheck = false)
{
    auto pEntry = std::make_unique<CElementStrCheck>();
    pEntry->m_sName = sName;
    pEntry->m_bCheck = bCheck;
    list.push_back(std::move(pEntry));
}

QStringList namesOf(const List& list)
{
    QStringList names;
    for (const auto& pEntry : list)
        names << pEntry->m_sName;
    return names;
}

// count entries of one character name and a check flag each.
QByteArray entries(std::uint32_t nCount)
{
    QByteArray body = u32(nCount);
    const QByteArray entry = str(QStringLiteral("x")) + flag(true);
    body.reserve(body.size() + qsizetype(nCount) * entry.size());
    for (std::uint32_t i = 0; i < nCount; ++i)
        body += entry;
    return body;
}

} // namespace

TEST_F(Vg2PtrListTest, EmptyListIsItsCountAlone)
{
    List list;
    EXPECT_EQ(bytesOf(list), u32(0));
    append(list, QStringLiteral("stale"));
    EXPECT_TRUE(read(list, u32(0)));
    EXPECT_TRUE(list.empty());
}

TEST_F(Vg2PtrListTest, RecordsFollowTheirCountInOrder)
{
    List list;
    append(list, QStringLiteral("A"), true);
    append(list, QStringLiteral("Б"));
    EXPECT_EQ(bytesOf(list), u32(2) + str(QStringLiteral("A")) + flag(true) +
                                 str(QStringLiteral("Б")) + flag(false));
    EXPECT_EQ(namesOf(roundTrip(list)), (QStringList{"A", "Б"}));
}

TEST_F(Vg2PtrListTest, CountLimitIsInclusive)
{
    List list;
    ASSERT_TRUE(read(list, entries(List::kMaxCount)));
    EXPECT_EQ(list.size(), List::kMaxCount);
    EXPECT_TRUE(list.back().m_bCheck);
}

TEST_F(Vg2PtrListTest, CountAboveTheLimitFailsWithTheArchiveNameAndAnEmptyList)
{
    List list;
    append(list, QStringLiteral("stale"));
    vg2Error::SetError(0);
    const QString sName = QStringLiteral("limit.vg2");
    EXPECT_FALSE(load(
        u32(List::kMaxCount + 1) + entries(1).mid(4),
        [&list](Cvg2Archive& ar) { return list.Serialize(ar); }, 10, sName));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(vg2Error::GetErrorCode(), vg2Error::Project);
    EXPECT_TRUE(vg2Error::GetErrorMsg().endsWith(sName)) << vg2Error::GetErrorMsg().toStdString();
}

TEST_F(Vg2PtrListTest, FailureAtOneRecordKeepsTheCountWithDefaultsBehind)
{
    // The second of four records has a string longer than any archive may hold.
    const QByteArray body = u32(4) + str(QStringLiteral("a")) + flag(true) + i32(200000) +
                            str(QStringLiteral("c")) + flag(true);
    List list;
    append(list, QStringLiteral("stale"));
    EXPECT_FALSE(read(list, body));
    ASSERT_EQ(list.size(), 4u);
    auto it = list.begin();
    EXPECT_EQ((*it)->m_sName, "a");
    EXPECT_TRUE((*it)->m_bCheck);
    ++it;
    ++it;
    for (; it != list.end(); ++it) {
        EXPECT_TRUE((*it)->m_sName.isEmpty());
        EXPECT_FALSE((*it)->m_bCheck);
    }
}

TEST_F(Vg2PtrListTest, AssignmentCopiesDeeplyAndSelfAssignmentKeepsTheList)
{
    List source;
    append(source, QStringLiteral("A"), true);
    append(source, QStringLiteral("B"));

    List copy;
    append(copy, QStringLiteral("replaced"));
    copy = source;
    EXPECT_EQ(namesOf(copy), namesOf(source));
    copy.front().m_sName = QStringLiteral("changed");
    copy.erase(std::next(copy.begin()));
    EXPECT_EQ(namesOf(source), (QStringList{"A", "B"}));
    EXPECT_NE(&copy.front(), &source.front());

    List constructed(source);
    EXPECT_EQ(namesOf(constructed), namesOf(source));
    EXPECT_TRUE(constructed.front().m_bCheck);

    auto& alias = source;
    source = alias;
    EXPECT_EQ(namesOf(source), (QStringList{"A", "B"}));

    source = List();
    EXPECT_TRUE(source.empty());
}

TEST_F(Vg2PtrListTest, SortOrdersTheRecords)
{
    List list;
    for (const char* pName : {"c", "a", "b"})
        append(list, QString::fromLatin1(pName));
    list.sort(
        [](const CElementStrCheck& a, const CElementStrCheck& b) { return a.m_sName < b.m_sName; });
    EXPECT_EQ(namesOf(list), (QStringList{"a", "b", "c"}));
}

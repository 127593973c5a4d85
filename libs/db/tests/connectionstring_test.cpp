#include "libs/db/connectionstring.h"
#include "libs/db/databasemng.h"

#include <gtest/gtest.h>

namespace {

using VX_DB::CConnectionString;
using VX_DB::CDatabaseMng;

TEST(CConnectionStringTest, HostileValuesStayInsideTheirKey)
{
    const QString values[] = {
        "plain",    "",    "a;b",      "x;DBNAME=/etc/other.fdb",      "=",
        "{braced}", "}}{", " padded ", QString::fromUtf8("Пароль;=}"),
    };
    for (const QString& sValue : values) {
        const QString sText =
            CConnectionString::Build({{"UID", "user"}, {"PWD", sValue}, {"X", "1"}});
        const auto parsed = CConnectionString::Parse(sText);
        ASSERT_TRUE(parsed) << sText.toStdString();
        EXPECT_EQ(parsed->size(), 3u) << sText.toStdString();
        EXPECT_EQ(parsed->at("PWD"), sValue) << sText.toStdString();
        EXPECT_EQ(parsed->at("UID"), "user");
        EXPECT_EQ(parsed->at("X"), "1");
    }
}

TEST(CConnectionStringTest, MalformedTextIsRefused)
{
    for (const char* szText : {"DBNAME", "PWD={open", "PWD={a}b;", "=x;", "PWD=a}b;"})
        EXPECT_FALSE(CConnectionString::Parse(szText)) << szText;
    EXPECT_TRUE(CConnectionString::Parse(""));
}

TEST(CConnectionStringTest, BuildersOfTheFourSystems)
{
    const auto ib = CConnectionString::Parse(
        CDatabaseMng::GetInterbaseConnectionString("srv/3051", "/data/base.fdb", "SYSDBA", "k"));
    ASSERT_TRUE(ib);
    EXPECT_EQ(ib->at("DBNAME"), "srv/3051:/data/base.fdb");
    EXPECT_EQ(ib->at("UID"), "SYSDBA");
    EXPECT_EQ(ib->at("PWD"), "k");
    const auto local = CConnectionString::Parse(
        CDatabaseMng::GetInterbaseConnectionString("", "/a.fdb", "u", "p"));
    ASSERT_TRUE(local);
    EXPECT_EQ(local->at("DBNAME"), "/a.fdb");

    const QString sIntegrated =
        CDatabaseMng::GetSQLServerConnectionString("srv", "base", "user", "secret", true);
    EXPECT_FALSE(sIntegrated.contains("user"));
    EXPECT_FALSE(sIntegrated.contains("secret"));
    EXPECT_TRUE(sIntegrated.endsWith("DATABASE=base;Trusted_Connection=Yes;"));
    const QString sSqlServer =
        CDatabaseMng::GetSQLServerConnectionString("srv", "base", "user", "secret", false);
    EXPECT_FALSE(sSqlServer.contains("Persist Security Info", Qt::CaseInsensitive));
    EXPECT_EQ(CConnectionString::Parse(sSqlServer)->at("PWD"), "secret");

    const QString sOsOracle = CDatabaseMng::GetOracleConnectionString("TNS1", "u", "p", true);
    EXPECT_FALSE(sOsOracle.contains("PWD"));
    EXPECT_EQ(CConnectionString::Parse(sOsOracle)->at("DBQ"), "TNS1");

    // The file database keeps no credentials in its string.
    const QString sFile = CDatabaseMng::GetAccessConnectionStringEx("/d/a;b.db", "u", "secret");
    EXPECT_FALSE(sFile.contains("secret"));
    EXPECT_EQ(CConnectionString::Parse(sFile)->at("DATA SOURCE"), "/d/a;b.db");
}

} // namespace

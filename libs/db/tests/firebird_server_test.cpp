#include "libs/db/databasemng.h"
#include "libs/db/tests/firebirdchecks.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using VX_DB::CDatabaseMng;

// A private Firebird server on 127.0.0.1, reached over TCP with its user and password.
class FirebirdServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString sError;
        ASSERT_TRUE(m_server.Start(sError)) << sError.toStdString();
        m_sFile = m_server.FilePath("components.fdb");
        ASSERT_TRUE(FirebirdTest::CreateDatabase(m_server.Address() + u':' + m_sFile,
                                                 m_server.User(), m_server.Password(), sError))
            << sError.toStdString();
    }

    CDatabaseMng Connect(const QString& sPassword)
    {
        return CDatabaseMng(CDatabaseMng::GetInterbaseConnectionString(m_server.Address(), m_sFile,
                                                                       m_server.User(), sPassword),
                            VX_DB::DB_INTERBASE);
    }

    FirebirdTest::CServer m_server;
    QString m_sFile;
};

TEST_F(FirebirdServerTest, SchemaKeysAndBlobsOverTcp)
{
    CDatabaseMng db = Connect(m_server.Password());
    ASSERT_TRUE(db.Open());
    CheckFirebirdSchema(db);
    db.Close();

    // A fresh database for the behaviour of its keys, blobs and transactions.
    CDatabaseMng second = Connect(m_server.Password());
    QString sError;
    const QString sOther = m_server.FilePath("second.fdb");
    ASSERT_TRUE(FirebirdTest::CreateDatabase(m_server.Address() + u':' + sOther, m_server.User(),
                                             m_server.Password(), sError))
        << sError.toStdString();
    second.SetConnectionParam(CDatabaseMng::GetInterbaseConnectionString(
                                  m_server.Address(), sOther, m_server.User(), m_server.Password()),
                              VX_DB::DB_INTERBASE);
    ASSERT_TRUE(second.Open());
    CheckFirebirdKeyBehaviour(second);
}

TEST_F(FirebirdServerTest, WrongPasswordIsRefusedAndTheManagerCanTryAgain)
{
    CDatabaseMng db = Connect(m_server.Password() + "x");
    try {
        db.Open();
        FAIL() << "wrong password accepted";
    } catch (const CVXError& error) {
        EXPECT_FALSE(error.Message().isEmpty());
        EXPECT_FALSE(error.Message().contains(m_server.Password()));
    }
    EXPECT_FALSE(db.IsConnected());
    db = Connect(m_server.Password());
    ASSERT_TRUE(db.Open());
    CheckFirebirdTransactionsAndVersion(db);
}

} // namespace

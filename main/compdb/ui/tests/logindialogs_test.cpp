#include "main/compdb/dbconnectionsettings.h"
#include "main/compdb/ui/getdbpassword.h"
#include "main/compdb/ui/serverandpathdlg.h"
#include "platform/win/ui/dialogservice.h"
#include "testing/findchild.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using VXTest::Find;
using VXWin::CDialogService;

namespace {

class LoginDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDialogService::Clear();
        m_values.sCaption = QStringLiteral("Voltrix");
    }
    void TearDown() override { CDialogService::Clear(); }

    SLoginValues m_values;
};

TEST_F(LoginDialogTest, WithoutASystemNeitherOkNorTheDatabaseButtonDoAnything)
{
    CGet_DBPassWord dialog(m_values, nullptr);
    EXPECT_EQ(Find<QComboBox>(dialog, "dbms")->currentIndex(), -1);
    Find<QPushButton>(dialog, "database")->click();
    EXPECT_TRUE(CDialogService::Shown().empty()); // no server dialog
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    Find<QComboBox>(dialog, "dbms")->setCurrentIndex(2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_values.nDBMS, 2);
}

TEST_F(LoginDialogTest, TypedUserNameIsUpperCase)
{
    m_values.nDBMS = 1;
    CGet_DBPassWord dialog(m_values, nullptr);
    QLineEdit* pUser = Find<QLineEdit>(dialog, "user");
    pUser->insert("sysdba"); // as typed
    EXPECT_EQ(pUser->text(), "SYSDBA");
    dialog.accept();
    EXPECT_EQ(m_values.sUser, "SYSDBA");
    EXPECT_EQ(Find<QLineEdit>(dialog, "password")->echoMode(), QLineEdit::Password);
}

TEST_F(LoginDialogTest, ChangingTheSystemStoresItAtOnceAndLoadsItsParameters)
{
    CDBConnectionSettings stored;
    stored.SetDBMSType(2);
    stored.m_strDatabase = QStringLiteral("/data/access.db");
    stored.m_strUser = QStringLiteral("ADMIN");
    ASSERT_TRUE(stored.Save());
    stored.SetDBMSType(1);
    stored.m_strDatabase = QStringLiteral("/data/fb.fdb");
    stored.m_strUser = QStringLiteral("SYSDBA");
    ASSERT_TRUE(stored.Save());

    CDBConnectionSettings settings;
    ASSERT_TRUE(settings.Load());
    m_values.nDBMS = settings.GetDBMSIndex();
    m_values.sUser = settings.m_strUser;
    {
        CGet_DBPassWord dialog(m_values, &settings);
        Find<QComboBox>(dialog, "dbms")->setCurrentIndex(2);
        EXPECT_EQ(Find<QLineEdit>(dialog, "user")->text(), "ADMIN");
        EXPECT_EQ(m_values.sDatabase, "/data/access.db");
        dialog.reject();
    }
    CDBConnectionSettings after;
    after.Load();
    EXPECT_EQ(after.m_strDBMS, "Access"); // stored although the dialog was cancelled
}

TEST_F(LoginDialogTest, ServerDialogRulesBySystem)
{
    SServerValues oracle{3, QString(), QStringLiteral("TNS")};
    CServerAndPath_Dlg forOracle(oracle);
    EXPECT_FALSE(forOracle.OkButton()->isEnabled());
    Find<QLineEdit>(forOracle, "database")->insert("1");
    EXPECT_TRUE(forOracle.OkButton()->isEnabled()); // the driver may stay empty now

    SServerValues access{2, QString(), QString()};
    CServerAndPath_Dlg forAccess(access);
    EXPECT_FALSE(Find<QLineEdit>(forAccess, "server")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(forAccess, "browse")->isEnabled());
    EXPECT_FALSE(forAccess.OkButton()->isEnabled());
    forAccess.accept();
    EXPECT_NE(forAccess.result(), QDialog::Accepted);
    EXPECT_EQ(CServerRules::InitialFilter(2), "MS Access (*.mdb)");

    SServerValues sqlServer{0, QStringLiteral("srv"), QString()};
    CServerAndPath_Dlg forSqlServer(sqlServer);
    EXPECT_FALSE(Find<QPushButton>(forSqlServer, "browse")->isEnabled());
    EXPECT_EQ(CServerRules::DatabaseLabel(0), "Имя присоединенной к MS SQLServer базы данных:");
}

TEST_F(LoginDialogTest, ScriptAnswersTheLoginAndTheServerDialog)
{
    CDialogService::QueueAnswer({QStringLiteral("Выбор базы данных"),
                                 {{QStringLiteral("database"), QStringLiteral("demo.db")}},
                                 {QStringLiteral("ok")}});
    CDialogService::QueueAnswer({QStringLiteral("Voltrix"),
                                 {{QStringLiteral("dbms"), QStringLiteral("MS Access")},
                                  {QStringLiteral("user"), QStringLiteral("admin")},
                                  {QStringLiteral("remember"), QStringLiteral("1")}},
                                 {QStringLiteral("База данных"), QStringLiteral("ok")}});
    ASSERT_TRUE(CGet_DBPassWord::Run(m_values, nullptr));
    EXPECT_EQ(m_values.nDBMS, 2);
    EXPECT_EQ(m_values.sUser, "ADMIN");
    EXPECT_TRUE(m_values.bRemember);
    // A file named relative to the current folder is kept as a full path.
    EXPECT_EQ(m_values.sDatabase, QDir::current().absoluteFilePath("demo.db"));
    EXPECT_EQ(CDialogService::PendingAnswers(), 0u);

    // Nothing answers the next login: it counts as cancelled.
    EXPECT_FALSE(CGet_DBPassWord::Run(m_values, nullptr));
}

} // namespace

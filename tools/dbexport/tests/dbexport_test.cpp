#include "libs/db/databasemng.h"
#include "libs/db/tests/storagedb.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"
#include "tools/dbexport/copyingdlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using VXWin::CDialogService;
using VXWin::CMessageBoxService;

int RunDbexport(const QStringList& arguments, QString* pErrors = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(DBEXPORT_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(240000));
    if (pErrors)
        *pErrors = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(DbexportCommandLine, UnusableCommandLineEndsWithOne)
{
    EXPECT_EQ(RunDbexport({"a.db", "INTERBASE", "", "SYSDBA", "x"}), 1);
    EXPECT_EQ(RunDbexport({"", "INTERBASE", "", "SYSDBA", "x", "t.fdb"}), 1);
    EXPECT_EQ(RunDbexport({"a.db", "", "", "SYSDBA", "x", "t.fdb"}), 1);
}

TEST(DbexportCommandLine, SourceThatCannotBeOpenedEndsWithThree)
{
    QTemporaryDir dir;
    EXPECT_EQ(RunDbexport({dir.filePath("missing.db"), "INTERBASE", "", "SYSDBA", "x",
                           dir.filePath("target.fdb")}),
              3);
}

class CopyingDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMessageBoxService::Clear();
        CDialogService::Clear();
    }

    QString NewSource(const QString& sName, int nVersion)
    {
        auto pDb = NewComponentDatabase(VX_DB::DB_ACCESS, m_dir, sName);
        InsertLibraryRoots(*pDb, nVersion);
        return m_dir.filePath(sName + ".db");
    }

    // The login answered with the file database at sPath.
    static void QueueLogin(const QString& sPath)
    {
        CDialogService::QueueAnswer({QStringLiteral("Выбор базы данных"),
                                     {{QStringLiteral("database"), sPath}},
                                     {QStringLiteral("ok")}});
        CDialogService::QueueAnswer({QString::fromUtf8(CMTR_CopyingDlg::kCaption),
                                     {{QStringLiteral("dbms"), QStringLiteral("MS Access")}},
                                     {QStringLiteral("База данных"), QStringLiteral("ok")}});
    }

    template <class T>
    T* Child(const char* szName)
    {
        T* pWidget = m_dialog.findChild<T*>(QLatin1String(szName));
        EXPECT_TRUE(pWidget) << szName;
        return pWidget;
    }

    QTemporaryDir m_dir;
    CMTR_CopyingDlg m_dialog;
};

TEST_F(CopyingDialogTest, CopyNeedsTwoDifferentDatabases)
{
    const QString sSource = NewSource("source", VX_DB::DB_STRUCTURE_VERSION);
    QueueLogin(sSource);
    Child<QPushButton>("source")->click();
    QueueLogin(sSource);
    Child<QPushButton>("target")->click();
    EXPECT_EQ(Child<QPushButton>("source")->text(), "Отсоединить");
    EXPECT_EQ(Child<QLineEdit>("sourceText")->text(), Child<QLineEdit>("targetText")->text());
    EXPECT_FALSE(Child<QPushButton>("copy")->isEnabled());
    Child<QPushButton>("target")->click(); // detaches
    EXPECT_EQ(Child<QPushButton>("target")->text(), "Выбрать...");
    EXPECT_TRUE(Child<QLineEdit>("targetText")->text().isEmpty());
}

TEST_F(CopyingDialogTest, SourceOfAnotherVersionIsRefused)
{
    QueueLogin(NewSource("old", 12));
    Child<QPushButton>("source")->click();
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_TRUE(CMessageBoxService::Shown()[0].sText.startsWith(
        "Версия базы данных комплектующих изделий не совпадает"));
    EXPECT_EQ(Child<QPushButton>("source")->text(), "Выбрать...");
    EXPECT_TRUE(Child<QLineEdit>("sourceText")->text().isEmpty());
    // Closed after the refusal: another source can be chosen.
    QueueLogin(NewSource("current", VX_DB::DB_STRUCTURE_VERSION));
    Child<QPushButton>("source")->click();
    EXPECT_EQ(Child<QPushButton>("source")->text(), "Отсоединить");
}

TEST_F(CopyingDialogTest, CopiesWithProgressAndTheFinalMessage)
{
    const QString sSource = NewSource("source", VX_DB::DB_STRUCTURE_VERSION);
    {
        VX_DB::CDatabaseMng db(VX_DB::CDatabaseMng::GetAccessConnectionString(sSource, "", ""),
                               VX_DB::DB_ACCESS);
        db.Open();
        db.ExecuteSQL("INSERT INTO SGLB (ID,PARENT_ID,NAME,NUMBER_) VALUES (1,0,'Реле',1)");
        db.ExecuteSQL("INSERT INTO SGLB (ID,PARENT_ID,NAME,NUMBER_) VALUES (2,5,'Сирота',1)");
    }
    const QString sTarget = m_dir.filePath("target.db");
    NewComponentDatabase(VX_DB::DB_ACCESS, m_dir, "target", false, false);
    QueueLogin(sSource);
    Child<QPushButton>("source")->click();
    QueueLogin(sTarget);
    Child<QPushButton>("target")->click();
    ASSERT_TRUE(Child<QPushButton>("copy")->isEnabled());
    Child<QPushButton>("copy")->click();
    ASSERT_FALSE(CMessageBoxService::Shown().empty());
    EXPECT_EQ(CMessageBoxService::Shown().back().sText,
              "Экспорт базы данных комплектующих завершен успешно!");
    EXPECT_FALSE(Child<QProgressBar>("progress")->isVisible());
    EXPECT_EQ(Child<QProgressBar>("progress")->value(), 28); // 29 steps on a bar of 28
    VX_DB::CDatabaseMng target(VX_DB::CDatabaseMng::GetAccessConnectionString(sTarget, "", ""),
                               VX_DB::DB_ACCESS);
    target.Open();
    EXPECT_EQ(target.GetVersion(), VX_DB::DB_STRUCTURE_VERSION);
    EXPECT_EQ(target.OpenRecordset("SELECT NAME FROM SGLB WHERE ID=1")->GetValue(0).toString(),
              "Реле");
    // A second copy into the same target fails at the first table and says so.
    Child<QPushButton>("copy")->click();
    EXPECT_EQ(CMessageBoxService::Shown().back().sCaption, "Ошибка");
}

} // namespace

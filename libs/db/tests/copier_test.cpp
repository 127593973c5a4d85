#include "libs/db/copyingdatabasemng.h"
#include "libs/db/databasemng.h"
#include "libs/db/tests/storagedb.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

using VX_DB::CCopyingDatabaseMng;
using VX_DB::CDatabaseMng;

std::vector<std::pair<int, QString>>& Progress()
{
    static std::vector<std::pair<int, QString>> s_progress;
    return s_progress;
}

void Record(int nStep, const QString& sMessage)
{
    Progress().emplace_back(nStep, sMessage);
}

std::vector<int> Steps()
{
    std::vector<int> steps;
    for (const auto& [nStep, sMessage] : Progress())
        if (nStep > 0)
            steps.push_back(nStep);
    return steps;
}

std::vector<int> OneTo(int nLast)
{
    std::vector<int> steps;
    for (int i = 1; i <= nLast; ++i)
        steps.push_back(i);
    return steps;
}

// The target kind is the parameter: an SQLite file, or Firebird through the local engine.
class CopierTest : public ::testing::TestWithParam<VX_DB::DatabaseType>
{
protected:
    void SetUp() override
    {
        Progress().clear();
        m_pSource = NewComponentDatabase(VX_DB::DB_ACCESS, m_dir, "source", false);
        ASSERT_TRUE(m_pSource);
        m_pTarget = NewComponentDatabase(GetParam(), m_dir, "target", false, false);
        ASSERT_TRUE(m_pTarget);
    }

    int LastStep() const { return GetParam() == VX_DB::DB_ACCESS ? 28 : 29; }

    QTemporaryDir m_dir;
    std::unique_ptr<CDatabaseMng> m_pSource;
    std::unique_ptr<CDatabaseMng> m_pTarget;
};

TEST_P(CopierTest, EveryTableArrivesRowByRowWithTheSteps)
{
    SeedEveryTable(*m_pSource);
    CCopyingDatabaseMng copier(m_pSource.get(), m_pTarget.get(), &Record);
    ASSERT_EQ(copier.Run(), 1) << (Progress().empty() ? ""
                                                      : Progress().back().second.toStdString());
    EXPECT_EQ(Steps(), OneTo(LastStep()));
    // The PLC section is named by the copy, whatever its name in the source.
    m_pSource->ExecuteSQL("UPDATE HIERARCHY SET NAME = 'ПЛК' WHERE ID=1 AND PARENT_ID=1");
    ExpectSameRows(*m_pSource, *m_pTarget);
}

TEST_P(CopierTest, EmptySourceCopiesSilentlyWithoutCallback)
{
    CCopyingDatabaseMng copier(m_pSource.get(), m_pTarget.get(), nullptr);
    EXPECT_EQ(copier.Run(), 1);
    EXPECT_EQ(m_pTarget->OpenRecordset("SELECT ID FROM RECORDS")->GetRecordCount(), 0);
}

TEST_P(CopierTest, MissingPlcTableEndsTheRunBeforeTheKeys)
{
    SeedEveryTable(*m_pSource);
    m_pSource->ExecuteSQL("DROP TABLE Kompl_ZEV");
    CCopyingDatabaseMng copier(m_pSource.get(), m_pTarget.get(), &Record);
    EXPECT_EQ(copier.Run(), 0);
    EXPECT_EQ(Steps(), OneTo(27)); // the tables, then the 26 steps of the catalogue
    ASSERT_FALSE(Progress().empty());
    EXPECT_EQ(Progress().back().first, -1);
    EXPECT_TRUE(Progress().back().second.startsWith("Ошибка копирования таблицы KOMPL_ZEV\n"))
        << Progress().back().second.toStdString();
    // The catalogue went over before the failure.
    EXPECT_EQ(m_pTarget->OpenRecordset("SELECT ID FROM COMPRISES")->GetRecordCount(), 3);
}

TEST_P(CopierTest, TargetWithoutPlcRowStaysUnchanged)
{
    SeedEveryTable(*m_pSource);
    m_pSource->ExecuteSQL("UPDATE HIERARCHY SET PARENT_ID=2 WHERE ID=1");
    CCopyingDatabaseMng copier(m_pSource.get(), m_pTarget.get(), &Record);
    ASSERT_EQ(copier.Run(), 1);
    const auto pRow = m_pTarget->OpenRecordset("SELECT NAME FROM HIERARCHY WHERE ID=1");
    EXPECT_NE(pRow->GetValue(0).toString(), QStringLiteral("ПЛК"));
}

TEST_P(CopierTest, UnknownTargetKindIsRefusedWithTheWarning)
{
    CDatabaseMng unknown;
    CCopyingDatabaseMng copier(m_pSource.get(), &unknown, &Record);
    VXWin::CMessageBoxService::Clear();
    EXPECT_EQ(copier.Run(), 0);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sText,
              "Копирование для данного типа БД пока не реализовано.");
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sCaption, "Предупреждение");
}

INSTANTIATE_TEST_SUITE_P(Kinds, CopierTest, ::testing::ValuesIn(TestedKinds()));

} // namespace

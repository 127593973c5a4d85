#include "libs/db/formdocdatabasemng.h"
#include "libs/db/tests/storagedb.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>

namespace {

using VX_DB::CFormDocDatabaseMng;

class FormDocTest : public ::testing::TestWithParam<VX_DB::DatabaseType>
{
protected:
    void SetUp() override
    {
        m_pDb = NewComponentDatabase(GetParam(), m_dir, "forms");
        ASSERT_TRUE(m_pDb);
        InsertLibraryRoots(*m_pDb);
    }

    QString AddForm(const QString& sName, std::int32_t nCatalog)
    {
        QString sId;
        EXPECT_TRUE(m_forms.AddFormDoc(sId, sName, QByteArray("<form/>"), nullptr, nCatalog));
        return sId;
    }

    std::set<QString> Found(const QString& sText, bool bCase, bool bWhole)
    {
        std::vector<CFormDocDatabaseMng::CFindInfo> found;
        m_forms.Find(sText, 0, bCase, bWhole, nullptr, found);
        std::set<QString> names;
        for (const auto& info : found)
            names.insert(info.name);
        return names;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<VX_DB::CDatabaseMng> m_pDb;
    CFormDocDatabaseMng m_forms{nullptr};
};

TEST_P(FormDocTest, IdsAndNumbersComeFromTheMaxima)
{
    m_forms = CFormDocDatabaseMng(m_pDb.get());
    std::int32_t nFirst = 0;
    std::int32_t nSecond = 0;
    ASSERT_TRUE(m_forms.AddCatalog(nFirst, "Схемы", 0));
    ASSERT_TRUE(m_forms.AddCatalog(nSecond, "Вложенный", nFirst));
    EXPECT_EQ(nFirst, 1);
    EXPECT_EQ(nSecond, 2);
    std::vector<CFormDocDatabaseMng::CCatalogInfo> catalogs;
    ASSERT_EQ(m_forms.GetCatalogList(0, catalogs), 1u); // never the root itself
    EXPECT_EQ(catalogs[0].name, "Схемы");
    EXPECT_EQ(catalogs[0].number, 1);
    std::int32_t nNumber = 0;
    std::int32_t nParent = -1;
    ASSERT_TRUE(m_forms.GetCatalog(nSecond, nullptr, &nParent, &nNumber));
    EXPECT_EQ(nParent, nFirst);
    EXPECT_EQ(nNumber, 2);

    const QString sA = AddForm("Перечень", 0);
    const QString sB = AddForm("Спецификация", nSecond);
    EXPECT_EQ(sA.size(), 32);
    std::int32_t nA = 0;
    std::int32_t nB = 0;
    QVariant preview = 1;
    QVariant xml;
    ASSERT_TRUE(m_forms.GetFormDoc(sA, nullptr, &xml, &preview, nullptr, &nA));
    ASSERT_TRUE(m_forms.GetFormDoc(sB, nullptr, nullptr, nullptr, nullptr, &nB));
    EXPECT_EQ(nA, 1);
    EXPECT_EQ(nB, 2); // over the whole library, not within the catalogue
    EXPECT_EQ(xml.toByteArray(), "<form/>");
    EXPECT_TRUE(preview.isNull());

    const QVariant picture = QByteArray("\x89PNG", 4);
    const QString sRenamed = "Перечень элементов";
    ASSERT_TRUE(m_forms.SetFormDoc(sA, &sRenamed, nullptr, &picture, nullptr, nullptr));
    QString sName;
    ASSERT_TRUE(m_forms.GetFormDoc(sA, &sName, nullptr, &preview, nullptr, nullptr));
    EXPECT_EQ(sName, sRenamed);
    EXPECT_EQ(preview.toByteArray(), picture.toByteArray());
    const QVariant empty;
    ASSERT_TRUE(m_forms.SetFormDoc(sA, nullptr, nullptr, &empty, nullptr, nullptr));
    ASSERT_TRUE(m_forms.GetFormDoc(sA, nullptr, nullptr, &preview, nullptr, nullptr));
    EXPECT_TRUE(preview.isNull());
    EXPECT_FALSE(
        m_forms.GetFormDoc(QString(32, u'F'), nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(m_forms.SetCatalog(99, nullptr, nullptr, nullptr));
}

TEST_P(FormDocTest, DelCatalogRemovesTheSubtreeAndItsFormsByTheKey)
{
    m_forms = CFormDocDatabaseMng(m_pDb.get());
    std::int32_t nTop = 0;
    std::int32_t nMiddle = 0;
    std::int32_t nDeep = 0;
    std::int32_t nOther = 0;
    ASSERT_TRUE(m_forms.AddCatalog(nTop, "A", 0));
    ASSERT_TRUE(m_forms.AddCatalog(nMiddle, "B", nTop));
    ASSERT_TRUE(m_forms.AddCatalog(nDeep, "C", nMiddle));
    ASSERT_TRUE(m_forms.AddCatalog(nOther, "D", 0));
    AddForm("в A", nTop);
    AddForm("в C", nDeep);
    const QString sKept = AddForm("в D", nOther);
    ASSERT_TRUE(m_forms.DelCatalog(nTop));
    EXPECT_EQ(m_pDb->OpenRecordset("SELECT ID FROM REPORT_CATALOG")->GetRecordCount(), 2);
    const auto pForms = m_pDb->OpenRecordset("SELECT ID FROM REPORT_FORMS");
    ASSERT_EQ(pForms->GetRecordCount(), 1);
    EXPECT_EQ(pForms->GetValue(0).toString(), sKept);
    EXPECT_TRUE(m_forms.DelCatalog(77)); // no such row is no failure
}

TEST_P(FormDocTest, WholeWordSearch)
{
    m_forms = CFormDocDatabaseMng(m_pDb.get());
    for (const char* szName : {"AB", "(AB)", "X AB", "ABC AB", "ABC", "XAB", "XAB A", "Реле РП"})
        AddForm(QString::fromUtf8(szName), 0);
    const std::set<QString> expected = {"AB", "(AB)", "X AB", "ABC AB"};
    EXPECT_EQ(Found("ab", false, true), expected);
    EXPECT_EQ(Found("AB", true, true), expected);
    EXPECT_EQ(Found("реле", false, true), std::set<QString>{"Реле РП"});
    EXPECT_EQ(Found("", false, true), std::set<QString>{});
    EXPECT_EQ(Found("", false, false).size(), 8u);
    std::vector<CFormDocDatabaseMng::CFindInfo> found(3);
    EXPECT_EQ(m_forms.Find("AB", 1, false, false, nullptr, found), 0u);
    EXPECT_TRUE(found.empty());
}

TEST_P(FormDocTest, CaseSensitiveSearchOnTheFileDatabase)
{
    if (GetParam() != VX_DB::DB_ACCESS)
        GTEST_SKIP() << "the file database's own rule";
    m_forms = CFormDocDatabaseMng(m_pDb.get());
    for (const char* szName : {"Ab", "AB", "ab", "ab A", "Абв"})
        AddForm(QString::fromUtf8(szName), 0);
    EXPECT_EQ(Found("Ab", true, false), std::set<QString>{"Ab"});
    EXPECT_EQ(Found("абв", false, false), std::set<QString>{"Абв"});
    EXPECT_EQ(Found("абв", true, false), std::set<QString>{});
}

TEST_P(FormDocTest, NotConnectedEmptiesTheLists)
{
    CFormDocDatabaseMng forms(nullptr);
    std::vector<CFormDocDatabaseMng::CCatalogInfo> catalogs(2);
    std::vector<CFormDocDatabaseMng::CFormDocInfo> docs(2);
    EXPECT_EQ(forms.GetCatalogList(0, catalogs), 0u);
    EXPECT_EQ(forms.GetFormDocList(0, docs), 0u);
    EXPECT_TRUE(catalogs.empty());
    EXPECT_TRUE(docs.empty());
    std::int32_t nId = 0;
    EXPECT_FALSE(forms.AddCatalog(nId, "X", 0));
    EXPECT_FALSE(forms.DelFormDoc(QString(32, u'0')));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FormDocTest, ::testing::ValuesIn(TestedKinds()));

} // namespace

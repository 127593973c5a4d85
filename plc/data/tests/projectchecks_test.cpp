// The project's check, the cross test of apparatus and programs, the readiness of the data for
// each document kind and the numbering of documents.
#include "plcfixtures.h"

#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

using namespace PlcFixtures;

namespace {

class ProjectChecksTest : public ::testing::Test
{
protected:
    void SetUp() override { VXWin::CMessageBoxService::Clear(); }
    void TearDown() override { VXWin::CMessageBoxService::Clear(); }

    static QStringList shown()
    {
        QStringList texts;
        for (const VXWin::SMessageBox& box : VXWin::CMessageBoxService::Shown()) {
            EXPECT_EQ(box.eButtons, VXWin::EMsgButtons::Ok);
            EXPECT_EQ(box.eIcon, VXWin::EMsgIcon::None);
            texts << box.sText;
        }
        VXWin::CMessageBoxService::Clear();
        return texts;
    }

    Cvg2Project m_project;
};

CElementNumStrDoc& record(Cvg2PtrList<CElementNumStrDoc>& list, int nKind)
{
    for (const auto& pRecord : list)
        if (pRecord->m_nType == nKind)
            return *pRecord;
    throw std::logic_error("no record");
}

void set(CElementNumStrDoc& record, int nCreate, int nNum1, int nNum2)
{
    record.m_nNumCreate = nCreate;
    record.m_nNum1 = nNum1;
    record.m_nNum2 = nNum2;
}

std::vector<int> values(const CElementNumStrDoc& r)
{
    return {r.m_nNumCreate, r.m_nNum1, r.m_nNum2, r.m_nPrevNumCreate, r.m_nPrevNum1, r.m_nPrevNum2};
}

} // namespace

TEST_F(ProjectChecksTest, CrossTestBothWaysWithTheirTargets)
{
    CDataNodeProject& u1 = node(m_project, "U1");
    apparatus(u1, "KM1");
    apparatus(u1, "SB2");
    for (int i = 0; i < 6; ++i)
        otherRow(u1, ROW_EPR_TEXT);
    programRow(u1, {"SB2", "KM5"});
    programRow(u1, {"U2-KM5", "KM5"});
    CDataNodeProject& u2 = node(m_project, "u2");
    apparatus(u2, "KM5");
    CCollectorError errors;
    m_project.CrossTestSauEpr(errors, nullptr, nullptr, &m_project);
    EXPECT_EQ(messages(errors),
              (QStringList{"Аппарат KM1, заданный в САУ узла U1,  не используется ни в одном ЭПР.",
                           "Аппарат KM5, используемый в ЭПР узла U1, не занесен в САУ."}));
    const CElementERROR& sau = errors.GetListError().front();
    EXPECT_EQ(sau.m_nGroup, GROUP_SAU_TO_EPR);
    EXPECT_EQ(sau.m_nLevel, LEVEL_WARNING);
    EXPECT_EQ(sau.m_navigation.m_sNode, "U1");
    EXPECT_EQ(sau.m_navigation.m_nKind, CNavigationError::KindApparatus);
    EXPECT_EQ(sau.m_navigation.m_sText, "KM1");
    EXPECT_EQ(sau.m_navigation.m_nNumber, -1);
    // The first row that misses the apparatus.
    const CElementERROR& epr = errors.GetListError().back();
    EXPECT_EQ(epr.m_nGroup, GROUP_EPR_TO_SAU);
    EXPECT_EQ(epr.m_navigation.m_sNode, "U1");
    EXPECT_EQ(epr.m_navigation.m_nKind, CNavigationError::KindRow);
    EXPECT_TRUE(epr.m_navigation.m_sText.isEmpty());
    EXPECT_EQ(epr.m_navigation.m_nNumber, 7);
    EXPECT_EQ(m_project.m_mapSAU.size(), 3u);
    EXPECT_EQ(m_project.m_mapEPR.size(), 4u);
}

TEST_F(ProjectChecksTest, TheWholeCheckReplacesTheErrorsAndEndsOnTheLastNode)
{
    m_project.m_config.m_nCountGOInLine = 2;
    CDataNodeProject& u1 = node(m_project, "U1");
    apparatus(u1, "ZZ1");
    programRow(u1, {"SB1", ""});
    node(m_project, "U2");
    CcommAllData data = common();
    CCollectorError errors;
    errors.AddError(GROUP_MEMORY, LEVEL_ERROR, "старая", CNavigationError());
    m_project.AutoTest(errors, &data, nullptr, &m_project);
    EXPECT_EQ(messages(errors),
              (QStringList{"Некорректное позиционное обозначение ZZ1.",
                           "У аппарата SB1 не задан вид изображения на схеме.",
                           "Аппарат ZZ1, заданный в САУ узла U1,  не используется ни в одном ЭПР.",
                           "Аппарат SB1, используемый в ЭПР узла U1, не занесен в САУ.",
                           "В строке узла U1 нет катушки."}));
    EXPECT_EQ(m_project.m_sCurNode, "U2");
    EXPECT_EQ(u1.m_listEPR.front().m_nZone, 0);
}

TEST_F(ProjectChecksTest, ReadinessPerDocumentKind)
{
    struct SCase
    {
        int nKind;
        bool bReady;
        QStringList messages;
    };
    const QString sNodes = "Не задано исходных данных для проекта.";
    const QString sModules = "Не выполнено распределение памяти.";
    const QString sBlocks = "Не выполнено распределение модулей по блокам.";
    const QString sBoxes = "Не выполнено распределение блоков по шкафам.";
    const auto check = [this](std::initializer_list<SCase> cases) {
        for (const SCase& c : cases) {
            EXPECT_EQ(m_project.IsDataForDocum(c.nKind), c.bReady) << c.nKind;
            EXPECT_EQ(shown(), c.messages) << c.nKind;
        }
    };
    check({{18, false, {sNodes}},
           {20, false, {sNodes}},
           {22, false, {sNodes}},
           {26, false, {sNodes}},
           {28, false, {"Список ошибок пустой."}},
           {29, false, {"Журнал учета изменений пустой."}},
           {19, false, {}},
           {3, false, {}}});
    node(m_project, "U1");
    check({{18, false, {sModules}}, {26, false, {sModules}}});
    add(m_project.m_listCreateMdl);
    check({{18, false, {sBlocks}}, {20, false, {sBlocks}}, {22, true, {}}, {26, true, {}}});
    add(m_project.m_listMBL);
    check({{18, false, {sBoxes}}, {20, true, {}}});
    add(m_project.m_listBox);
    m_project.m_errors.AddError(GROUP_MEMORY, LEVEL_ERROR, "e", CNavigationError());
    add(m_project.m_listJournal);
    check({{18, true, {}}, {28, true, {}}, {29, true, {}}});
}

TEST_F(ProjectChecksTest, WhetherTheProjectHasApparatusOfAKnownCode)
{
    CcommAllData data = common();
    EXPECT_FALSE(m_project.IsData(&data, nullptr));
    CDataNodeProject& u1 = node(m_project, "U1");
    apparatus(u1, "ZZ1");
    EXPECT_FALSE(m_project.IsData(&data, nullptr));
    apparatus(u1, "KM1");
    EXPECT_TRUE(m_project.IsData(&data, nullptr));
}

TEST_F(ProjectChecksTest, Numbering)
{
    CDataNodeProject& u1 = node(m_project, "U1");
    EXPECT_EQ(m_project.GetLastNumCreate(), 0);
    CElementNumStrDoc& memory = record(m_project.m_listNumStrDoc, DOC_MEMORY_TABLE);
    CElementNumStrDoc& program = record(u1.m_listNumStrDoc, DOC_PROGRAM);
    CElementNumStrDoc& functions = record(u1.m_listNumStrDoc, DOC_FUNCTION_TABLE);
    CElementNumStrDoc& scheme = record(m_project.m_listNumStrDoc, DOC_SCHEME);
    EXPECT_EQ(m_project.GetElementNumStrDocByType(DOC_MEMORY_TABLE), &memory);
    EXPECT_EQ(m_project.GetElementNumStrDocByType(DOC_PROGRAM), nullptr);

    // A document made for the first time takes the next number and leaves the others current.
    set(memory, 1, 10, 11);
    set(program, 2, 20, 21);
    m_project.ActualityNumDoc({{"u1", DOC_FUNCTION_TABLE, 30, 31}});
    EXPECT_EQ(values(functions), (std::vector<int>{3, 30, 31, 0, 0, 0}));
    EXPECT_EQ(values(memory), (std::vector<int>{1, 10, 11, 0, 0, 0}));
    EXPECT_EQ(values(program), (std::vector<int>{2, 20, 21, 0, 0, 0}));
    EXPECT_EQ(m_project.GetLastNumCreate(), 3);

    // The same numbers: nothing changes.
    m_project.ActualityNumDoc({{"", DOC_MEMORY_TABLE, 10, 11}});
    EXPECT_EQ(values(memory), (std::vector<int>{1, 10, 11, 0, 0, 0}));

    // New numbers: every document made after it is no longer current, and it is the last made.
    m_project.ActualityNumDoc({{"", DOC_MEMORY_TABLE, 12, 13}});
    EXPECT_EQ(values(memory), (std::vector<int>{2, 12, 13, 1, 10, 11}));
    EXPECT_EQ(values(program), (std::vector<int>{0, 0, 0, 2, 20, 21}));
    EXPECT_EQ(values(functions), (std::vector<int>{0, 0, 0, 3, 30, 31}));

    // Entries of a kind of the other side, of an unknown node or of no kind are skipped.
    m_project.ActualityNumDoc({{"", DOC_PROGRAM, 1, 1},
                               {"U1", DOC_SCHEME, 1, 1},
                               {"U9", DOC_PROGRAM, 1, 1},
                               {"", 12, 1, 1}});
    EXPECT_EQ(values(scheme), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(values(program), (std::vector<int>{0, 0, 0, 2, 20, 21}));

    // A record whose first number is 0 and second is not takes the entry as it is.
    set(scheme, 0, 0, 5);
    m_project.ActualityNumDoc({{"", DOC_SCHEME, 40, 41}});
    EXPECT_EQ(values(scheme), (std::vector<int>{3, 40, 41, 0, 0, 0}));

    m_project.ClearAllAfter(2);
    EXPECT_EQ(values(scheme), (std::vector<int>{0, 0, 0, 3, 40, 41}));
    EXPECT_EQ(values(memory), (std::vector<int>{2, 12, 13, 1, 10, 11}));
}

// The built-in memory steps of the allocation and their correction against the project, the
// model and the common data.
#include "plcfixtures.h"

#include <gtest/gtest.h>

using namespace PlcFixtures;

namespace {

QStringList names(const Cvg2PtrList<CElementStrCheck>& list, bool bTickedOnly = false)
{
    QStringList result;
    for (const auto& pEntry : list)
        if (!bTickedOnly || pEntry->m_bCheck)
            result << pEntry->m_sName;
    return result;
}

const CDataStepMem& step(const Cvg2PtrList<CDataStepMem>& list, const QString& sName)
{
    for (const auto& pStep : list)
        if (pStep->m_sName == sName)
            return *pStep;
    throw std::logic_error("no step");
}

class StepMemTest : public ::testing::Test
{
protected:
    StepMemTest() : m_data(common({"KM", "SB", "SF "}))
    {
        node(m_project, "И");
        CDataNodeProject& a1 = node(m_project, "A1");
        apparatus(a1, "KM1", "O7").m_sPlace = " ПЦ ";
        apparatus(a1, "SB1", "I1");
        realType(m_model, "S", MDL_SYSTEM, "", "");
        realType(m_model, "O7", MDL_OUTPUT, "0", "7");
        realType(m_model, "I1", MDL_INPUT, "8", "F");
        logicalType(m_model, "T", "0", "1", 1);
    }

    Cvg2Project m_project;
    CcommAllData m_data;
    CzevAllDataOneModel m_model;
};

} // namespace

TEST_F(StepMemTest, BuiltInStepsForTheNodesOfTheProject)
{
    Cvg2PtrList<CDataStepMem> list;
    add(list).m_sName = "старый";
    m_project.SetDefaultFalueListStepMem(list, &m_data);
    ASSERT_EQ(list.size(), 14u);
    QStringList stepNames;
    for (const auto& pStep : list) {
        stepNames << pStep->m_sName;
        EXPECT_TRUE(pStep->m_bOn);
        ASSERT_EQ(pStep->m_listFiltrNode.size(), 2u) << pStep->m_sName.toStdString();
        EXPECT_EQ(names(pStep->m_listKTM), (QStringList{"I1", "I2", "O5", "O6", "O7", "O8", "O9",
                                                        "OA", "N", "M", "T", "C"}));
    }
    EXPECT_EQ(stepNames.front(), "Входы");
    EXPECT_EQ(stepNames[8], "110В пускатели, реле, сирена");
    EXPECT_EQ(stepNames.back(), "Все остальное");

    const CDataStepMem& inputs = list.front();
    EXPECT_EQ(inputs.m_sBusLeft, "И81");
    EXPECT_EQ(inputs.m_sBusRight, "0");
    const CElementFiltrNode& i = inputs.m_listFiltrNode.front();
    const CElementFiltrNode& a1 = inputs.m_listFiltrNode.back();
    EXPECT_EQ(i.m_sName, "И");
    EXPECT_TRUE(i.m_bOn);
    EXPECT_EQ(a1.m_sName, "A1");
    EXPECT_FALSE(a1.m_bOn);
    EXPECT_EQ(i.m_nReserveEach, 1);
    EXPECT_EQ(a1.m_nReserveEach, 1);
    EXPECT_TRUE(i.m_sReserveTotal.isEmpty());
    EXPECT_EQ(names(inputs.m_listKTM, true), (QStringList{"I1", "I2"}));
    EXPECT_EQ(inputs.m_listKPOS.size(), 19u);
    EXPECT_EQ(inputs.m_listKPOS.back().m_sName, "SF ");

    const CDataStepMem& tables = step(list, "Пульты наладочные силовых столов");
    EXPECT_FALSE(tables.m_listFiltrNode.front().m_bOn);
    EXPECT_TRUE(tables.m_listFiltrNode.back().m_bOn);
    EXPECT_EQ(tables.m_listFiltrNode.back().m_nReserveEach, 0);
    EXPECT_EQ(names(tables.m_listPlace, true), (QStringList{"ПH"}));
    EXPECT_EQ(names(step(list, "Электромагнитные муфты").m_listKPOS), (QStringList{"YC", "YC"}));
    const CDataStepMem& relays = step(list, "110В пускатели, реле, сирена");
    EXPECT_EQ(relays.m_sBusRight, "И70");
    EXPECT_TRUE(step(list, "Таймеры").m_sBusLeft.isEmpty());

    const CDataStepMem& rest = list.back();
    EXPECT_EQ(names(rest.m_listKTM, true).size(), 12);
    EXPECT_EQ(names(rest.m_listKPOS, true), (QStringList{"KM", "SB", "SF "}));
    EXPECT_EQ(names(rest.m_listPlace, true), (QStringList{"ПЦ", "Место установки не задано"}));
}

TEST_F(StepMemTest, CorrectionFollowsTheProjectTheModelAndTheCommonData)
{
    Cvg2PtrList<CDataStepMem> list;
    CDataStepMem& filter = add(list);
    filter.m_sBusLeft = "  ";
    filter.m_sBusRight = "";
    CElementFiltrNode& deleted = add(filter.m_listFiltrNode);
    deleted.m_sName = "U9";
    CElementFiltrNode& kept = add(filter.m_listFiltrNode);
    kept.m_sName = "a1";
    kept.m_bOn = true;
    add(filter.m_listKTM).m_sName = "X";
    CElementStrCheck& ticked = add(filter.m_listKTM);
    ticked.m_sName = "T";
    ticked.m_bCheck = true;
    add(filter.m_listKPOS).m_sName = "SF ";
    add(filter.m_listKPOS).m_sName = "QQ";
    add(filter.m_listPlace).m_sName = "гараж";

    m_project.CorrectListStepMem(list, &m_data, &m_model);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(filter.m_sBusLeft, "И80");
    EXPECT_EQ(filter.m_sBusRight, "0");
    ASSERT_EQ(filter.m_listFiltrNode.size(), 2u);
    EXPECT_EQ(filter.m_listFiltrNode.front().m_sName, "a1");
    EXPECT_TRUE(filter.m_listFiltrNode.front().m_bOn);
    // The new node's row is switched off, as one row of the step is on.
    EXPECT_EQ(filter.m_listFiltrNode.back().m_sName, "И");
    EXPECT_FALSE(filter.m_listFiltrNode.back().m_bOn);
    // System modules stay out; the list is sorted.
    EXPECT_EQ(names(filter.m_listKTM), (QStringList{"I1", "O7", "T"}));
    EXPECT_EQ(names(filter.m_listKTM, true), (QStringList{"T"}));
    EXPECT_EQ(names(filter.m_listKPOS), (QStringList{"KM", "SB", "SF "}));
    // Nothing ticked: everything is.
    EXPECT_EQ(names(filter.m_listKPOS, true).size(), 3);
    EXPECT_EQ(names(filter.m_listPlace), (QStringList{"Место установки не задано", "ПЦ"}));
    EXPECT_EQ(m_project.m_listNode.back().m_listSAU.front().m_sPlace, "ПЦ");

    // All rows switched off: every row is switched on.
    for (const auto& pRow : filter.m_listFiltrNode)
        pRow->m_bOn = false;
    m_project.CorrectListStepMem(list, &m_data, &m_model);
    EXPECT_TRUE(filter.m_listFiltrNode.front().m_bOn && filter.m_listFiltrNode.back().m_bOn);

    // A common data set without the SF code drops it.
    CcommAllData fewer = common({"KM", "SB"});
    m_project.CorrectListStepMem(list, &fewer, &m_model);
    EXPECT_EQ(names(filter.m_listKPOS), (QStringList{"KM", "SB"}));

    // Without apparatus of a known code the list is emptied.
    CcommAllData none = common({"QF"});
    m_project.CorrectListStepMem(list, &none, &m_model);
    EXPECT_TRUE(list.empty());
}

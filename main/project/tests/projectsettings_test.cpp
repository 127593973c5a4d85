#include "main/entry/streams/streamvalues.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/settingstable.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

TEST(ProjectSettings, NewProjectsStartFromTheNewProjectSettings)
{
    WriteSetting(71, 12);
    WriteStringSetting(8, "1 0 3.00 1 1 0 Кабель");
    CProject project;
    const CPS::CSettings& values = project.GetSettings().m_values;
    EXPECT_EQ(values.GetIntValue(58), 12);
    EXPECT_EQ(values.GetStringValue(7), "1 0 3.00 1 1 0 Кабель");
    EXPECT_TRUE(values.IsLoaded());
    EXPECT_FALSE(values.IsModified());
    EXPECT_TRUE(project.GetSettings().m_circuits.empty());
    WriteSetting(71, 1000000);
    WriteStringSetting(8, "0 0 0.00 1 1 0 Тип кабеля (входной)");
}

TEST(ProjectSettings, FindPotentialNodeSettings)
{
    CProject project;
    ProjectSettings& settings = project.GetSettings();
    settings.m_circuits.push_back({"", {}, "пустое имя", {}, "", "", 0});
    settings.m_circuits.push_back({"A", {}, "первая", {}, "", "", 0});
    settings.m_circuits.push_back({"A", {}, "вторая", {}, "", "", 0});
    EXPECT_EQ(settings.FindPotentialNodeSettings(""), nullptr);
    ASSERT_NE(settings.FindPotentialNodeSettings("A"), nullptr);
    EXPECT_EQ(settings.FindPotentialNodeSettings("A")->m_sTerminalName, "первая");
    EXPECT_EQ(settings.FindPotentialNodeSettings("a"), nullptr);
}

TEST(ProjectSettings, EnsureBlankCircuitAddsItOnce)
{
    CProject project;
    ProjectSettings& settings = project.GetSettings();
    settings.m_circuits.push_back({"Силовая", {}, "", {}, "", "", 0});
    EXPECT_FALSE(settings.EnsureBlankCircuit(project));
    EXPECT_TRUE(settings.EnsureBlankCircuit(project));
    ASSERT_EQ(settings.m_circuits.size(), 2u);
    EXPECT_EQ(settings.m_circuits.back(), CFunctionalCircuit{" "});
    EXPECT_EQ(project.CircuitNames(), QStringList{" "});
}

TEST(ProjectSettings, LongerStoredListsKeepTheFirstValuesAndStayInStep)
{
    omemstream out;
    WriteValue(out, std::uint32_t(100));
    for (std::int32_t i = 0; i < 100; ++i)
        WriteValue(out, i * 2);
    WriteValue(out, std::uint32_t(37));
    for (int i = 0; i < 37; ++i)
        WriteString(out, QStringLiteral("текст %1").arg(i));
    WriteValue(out, std::uint32_t(0));
    WriteValue(out, std::uint32_t(0));
    for (int i = 0; i < 12; ++i)
        WriteString(out, "s");
    WriteValue(out, std::uint32_t(1));
    WriteValue(out, std::uint32_t(0));
    WriteValue(out, std::uint32_t(0));
    WriteString(out, "");
    WriteString(out, "");
    WriteValue(out, std::uint32_t(0)); // circuits
    WriteValue(out, std::uint32_t(8));

    CProject project;
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, 313, &project);
    ProjectSettings& settings = project.GetSettings();
    settings.Load(ls);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(settings.m_values.GetIntValue(95), 190);
    EXPECT_EQ(settings.m_values.GetStringValue(35), "текст 35");
    EXPECT_EQ(settings.m_values.SymbolAfter(5), "s");
    EXPECT_EQ(settings.m_nTablePage, 1u);
    EXPECT_EQ(settings.m_nValue4, 8u);
}

TEST(ProjectSettings, OlderModelsTakeTheLastTwoColumnTextsFromTheRegistry)
{
    // 34 texts, as models before 312 stored them.
    const auto streamOf = [](std::uint32_t nTexts) {
        omemstream out;
        WriteValue(out, std::uint32_t(0));
        WriteValue(out, nTexts);
        for (std::uint32_t i = 0; i < nTexts; ++i)
            WriteString(out, "старый");
        WriteValue(out, std::uint32_t(0));
        WriteValue(out, std::uint32_t(0));
        return out.bytes();
    };
    WriteStringSetting(35, "0 21 1.00 1 1 0 Конт.");
    struct
    {
        std::uint32_t nVersion;
        std::uint32_t nTexts;
        const char* pszLast;
    } const cases[] = {
        {300, 34, "0 22 0.00 1 1 0 Контакт (копия)"}, {311, 36, "старый"}, {312, 34, "задано"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        CProject project;
        CPS::CSettings& values = project.GetSettings().m_values;
        values.SetStringValue(35, "задано");
        const QByteArray bytes = streamOf(c.nTexts);
        imemstream in(bytes);
        CProjectLoadStruct ls(in, c.nVersion, &project);
        values.Load(ls);
        EXPECT_EQ(values.GetStringValue(35), QString::fromUtf8(c.pszLast));
        if (c.nVersion == 300) {
            EXPECT_EQ(values.GetStringValue(34), "0 21 1.00 1 1 0 Конт.");
        }
        EXPECT_FALSE(values.IsModified());
    }
    WriteStringSetting(35, "1 21 0.00 1 1 0 Контакт");
}

TEST(ProjectSettings, CircuitsOfDatabaseRecordsAreRefused)
{
    omemstream out;
    WriteValue(out, std::int32_t(1));
    WriteValue(out, 1.0);
    WriteValue(out, std::int32_t(1));
    WriteValue(out, std::uint32_t(0));
    WriteValue(out, std::uint32_t(0));
    WriteValue(out, std::uint32_t(0));
    WriteString(out, "");
    WriteString(out, "");
    WriteValue(out, std::uint32_t(1));
    out.write(QByteArray(60, 'x').constData(), 60);
    CProject project;
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, 202, &project);
    EXPECT_THROW(project.GetSettings().Load(ls), CVXError);
    EXPECT_TRUE(project.GetSettings().m_circuits.empty());
}

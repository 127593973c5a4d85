#include "platform/core/vxerror.h"
#include "platform/draxon/program/script.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Draxon;

namespace {

struct SRejected
{
    const char* szScript;
    const char* szMessage; // the whole error text
};

// Each script must fail to parse with exactly its message.
void ExpectRejected(std::initializer_list<SRejected> cases)
{
    for (const SRejected& c : cases) {
        try {
            CScript::Parse(QString::fromUtf8(c.szScript), "demo.vxs");
            ADD_FAILURE() << "accepted: " << c.szScript;
        } catch (const CVXError& error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(c.szMessage)) << c.szScript;
        }
    }
}

} // namespace

TEST(ScriptTest, EveryStepIsReadWithItsLine)
{
    const auto steps = CScript::Parse(R"(# a comment
new sheet
command 7
command "Линия электрической связи"
point 10.5 -20

escape
answer YES
answer no All
open "in put/a.dxd"
save
save out.dxd
render sheet.PNG
close
)",
                                      "demo.vxs");
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].eKind, EStep::New);
    EXPECT_EQ(steps[0].eDocKind, EDocKind::Sheet);
    EXPECT_EQ(steps[0].nLine, 2);
    EXPECT_EQ(steps[1].nCommand, 7);
    EXPECT_EQ(steps[2].nCommand, 0);
    EXPECT_EQ(steps[2].sText, "Линия электрической связи");
    EXPECT_EQ(steps[3].point, QPointF(10.5, -20));
    EXPECT_EQ(steps[4].eKind, EStep::Escape);
    EXPECT_EQ(steps[4].nLine, 7);
    EXPECT_EQ(steps[5].eAnswer, VXWin::EMsgResult::Yes);
    EXPECT_FALSE(steps[5].bApplyToAll);
    EXPECT_EQ(steps[6].eAnswer, VXWin::EMsgResult::No);
    EXPECT_TRUE(steps[6].bApplyToAll);
    EXPECT_EQ(steps[7].sText, "in put/a.dxd");
    EXPECT_TRUE(steps[8].sText.isEmpty());
    EXPECT_EQ(steps[9].sText, "out.dxd");
    EXPECT_EQ(steps[10].eKind, EStep::Render);
    EXPECT_EQ(steps[11].eKind, EStep::Close);
}

TEST(ScriptTest, BadStepsNameTheirFileAndLine)
{
    ExpectRejected({
        {"new sheet\nfly 1 2", "demo.vxs:2: неизвестный шаг «fly»"},
        {"point 1", "demo.vxs:1: неверное число аргументов шага «point»"},
        {"point 1 nan", "demo.vxs:1: «nan» не число"},
        {"point x 2", "demo.vxs:1: «x» не число"},
        {"command 0", "demo.vxs:1: номер команды вне 1..65535"},
        {"command 70000", "demo.vxs:1: номер команды вне 1..65535"},
        {"command a b", "demo.vxs:1: неверное число аргументов шага «command»"},
        {"answer maybe", "demo.vxs:1: неизвестное значение «maybe»"},
        {"answer ok some", "demo.vxs:1: после ответа допускается только «all»"},
        {"answer ok all now", "demo.vxs:1: неверное число аргументов шага «answer»"},
        {"new drawing", "demo.vxs:1: неизвестное значение «drawing»"},
        {"\n\nescape now", "demo.vxs:3: неверное число аргументов шага «escape»"},
        {"render sheet.bmp", "demo.vxs:1: рисунок бывает только SVG, PNG или PDF"},
        // What the script quotes reaches a terminal only with its control characters escaped.
        {"\x1b[2J\x1b]0;x\x07 1", "demo.vxs:1: неизвестный шаг «\\x1b[2J\\x1b]0;x\\x07»"},
        {"point 1 \x1b[31m", "demo.vxs:1: «\\x1b[31m» не число"},
    });
}

TEST(ScriptTest, MissingScriptFileIsAClearError)
{
    try {
        CScript::Load("/nonexistent/demo.vxs");
        FAIL() << "loaded a missing script";
    } catch (const CVXError& error) {
        EXPECT_TRUE(error.Message().contains("/nonexistent/demo.vxs"));
    }
}

TEST(ScriptTest, DialogStepTakesValuesThenButtons)
{
    const auto steps = CScript::Parse(
        R"(dialog "Новый проект" name="Стенд А" "Папка проекта:"="~/a=b" #8019=3 "Подробно..." OK)",
        "demo.vxs");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].eKind, EStep::Dialog);
    const VXWin::SDialogAnswer& answer = steps[0].dialog;
    EXPECT_EQ(answer.sCaption, "Новый проект");
    using SValue = std::pair<QString, QString>;
    EXPECT_EQ(
        answer.values,
        (std::vector<SValue>{{"name", "Стенд А"}, {"Папка проекта:", "~/a=b"}, {"#8019", "3"}}));
    EXPECT_EQ(answer.buttons, (std::vector<QString>{"Подробно...", "ok"}));

    for (const char* szBad : {"dialog \"Новый проект\"", "dialog \"Новый проект\" name=a",
                              "dialog \"Новый проект\" ok name=a", "dialog X =a ok"}) {
        EXPECT_THROW(CScript::Parse(QString::fromUtf8(szBad), "demo.vxs"), CVXError) << szBad;
    }
}

TEST(ScriptTest, MouseAndKeyStepsAreReadAndCheckedToo)
{
    const auto steps = CScript::Parse("click 20 10.5\nselect 40 60 0 -1\nkey Ctrl+Shift+Z\n"
                                      "key Delete\ncursor 12.9 -3.7",
                                      "demo.vxs");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[4].eKind, EStep::Cursor);
    EXPECT_EQ(steps[4].point, QPointF(12.9, -3.7));
    EXPECT_EQ(steps[0].eKind, EStep::Click);
    EXPECT_EQ(steps[0].point, QPointF(20, 10.5));
    EXPECT_EQ(steps[1].eKind, EStep::Select);
    EXPECT_EQ(steps[1].point, QPointF(40, 60));
    EXPECT_EQ(steps[1].point2, QPointF(0, -1));
    EXPECT_EQ(steps[2].key, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z));
    EXPECT_EQ(steps[3].key, QKeyCombination(Qt::Key_Delete));

    ExpectRejected({
        {"click 1", "demo.vxs:1: неверное число аргументов шага «click»"},
        {"cursor 1 2 3", "demo.vxs:1: неверное число аргументов шага «cursor»"},
        {"select 1 2 3", "demo.vxs:1: неверное число аргументов шага «select»"},
        {"select 1 2 3 inf", "demo.vxs:1: «inf» не число"},
        {"key", "demo.vxs:1: неверное число аргументов шага «key»"},
        {"key Ctrl+Nothing", "demo.vxs:1: «Ctrl+Nothing» не клавиша"},
        {"key A,B", "demo.vxs:1: «A,B» не клавиша"},
    });
}

TEST(ScriptTest, PanelAndSpecialPointStepsAreRead)
{
    const auto steps =
        CScript::Parse("property 61718 3\nspecpoint 1 4 1 0\nspecpoint 5 6 3 2 БЦО\n", "demo.vxs");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].eKind, EStep::Property);
    EXPECT_EQ(steps[0].nControl, 61718);
    EXPECT_EQ(steps[0].point.x(), 3.0);
    EXPECT_EQ(steps[1].eKind, EStep::SpecPoint);
    EXPECT_EQ(steps[1].specPoint, (std::array<std::int32_t, 4>{1, 4, 1, 0}));
    EXPECT_TRUE(steps[1].sText.isEmpty());
    EXPECT_EQ(steps[2].sText, "БЦО");
    ExpectRejected({
        {"property x 3", "demo.vxs:1: номер элемента панели не число"},
        {"property 1", "demo.vxs:1: неверное число аргументов шага «property»"},
        {"specpoint 1 2 x 0", "demo.vxs:1: особая точка задаётся числами"},
        {"specpoint 1 2 3", "demo.vxs:1: неверное число аргументов шага «specpoint»"},
    });
}

TEST(ScriptTest, StampAndLayoutStepsAreRead)
{
    const auto steps = CScript::Parse("stamp 2 \"Схема соединений\"\nlayout add 3\n"
                                      "layout format 1 2 vertical\nlayout numbering 5\n"
                                      "layout numbering off\n",
                                      "demo.vxs");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].eKind, EStep::Stamp);
    EXPECT_EQ(steps[0].nControl, 2);
    EXPECT_EQ(steps[0].sText, "Схема соединений");
    EXPECT_EQ(steps[1].eLayout, ELayoutChange::Add);
    EXPECT_EQ(steps[1].format.nFormat, 3);
    EXPECT_FALSE(steps[1].format.bVertical);
    EXPECT_EQ(steps[2].eLayout, ELayoutChange::Format);
    EXPECT_EQ(steps[2].nSheet, 1);
    EXPECT_EQ(steps[2].format.nFormat, 2);
    EXPECT_TRUE(steps[2].format.bVertical);
    EXPECT_EQ(steps[3].numbering, (CNumbering{true, 5}));
    EXPECT_EQ(steps[4].numbering.bAutomatic, false);
    ExpectRejected({
        {"stamp 2", "demo.vxs:1: неверное число аргументов шага «stamp»"},
        {"stamp 0 x", "demo.vxs:1: «0» вне 1..65535"},
        {"layout remove 1", "demo.vxs:1: неизвестное значение «remove»"},
        {"layout add 6", "demo.vxs:1: «6» вне 0..5"},
        {"layout add 3 sideways", "demo.vxs:1: после формата допускается только «vertical»"},
        {"layout format 1", "demo.vxs:1: шагу «layout» нужен формат листа"},
        {"layout numbering 1.5", "demo.vxs:1: «1.5» вне 1..9999"},
    });
}

TEST(ScriptTest, SelectionEditStepsAreRead)
{
    const auto steps =
        CScript::Parse("move 5 -2.5\nmirror 1 2 3 4\ncopy\ncut\npaste 0 20\n", "demo.vxs");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].eKind, EStep::Move);
    EXPECT_EQ(steps[0].point, QPointF(5, -2.5));
    EXPECT_EQ(steps[1].eKind, EStep::Mirror);
    EXPECT_EQ(steps[1].point, QPointF(1, 2));
    EXPECT_EQ(steps[1].point2, QPointF(3, 4));
    EXPECT_EQ(steps[2].eKind, EStep::Copy);
    EXPECT_EQ(steps[3].eKind, EStep::Cut);
    EXPECT_EQ(steps[4].eKind, EStep::Paste);
    EXPECT_EQ(steps[4].point, QPointF(0, 20));
    ExpectRejected({
        {"move 5", "demo.vxs:1: неверное число аргументов шага «move»"},
        {"move 5 x", "demo.vxs:1: «x» не число"},
        {"mirror 1 2 3", "demo.vxs:1: неверное число аргументов шага «mirror»"},
        {"copy all", "demo.vxs:1: неверное число аргументов шага «copy»"},
        {"paste", "demo.vxs:1: неверное число аргументов шага «paste»"},
    });
}

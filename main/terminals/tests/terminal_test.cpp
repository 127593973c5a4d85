#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/items/apparatus.h"
#include "main/items/appdescription.h"
#include "main/items/tests/testapparatus.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

class TerminalTest : public ::testing::Test
{
protected:
    void SetUp() override { VXWin::CMessageBoxService::Clear(); }
    void TearDown() override { VXWin::CMessageBoxService::Clear(); }

    CTerminal* AddStrip(std::uint32_t nID, const QString& sDesignation)
    {
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        return strips.Add(std::make_unique<CTerminal>(&strips, nID, nullptr, false, sDesignation));
    }
    CAppDescription* AddDescription(const QString& sName)
    {
        CAppDescription description;
        description.SetGUID(QUuid::createUuid());
        description.m_strName = sName;
        return m_project.GetADContainer().Add(description);
    }
    CClamp* AddClamp(CTerminal* pStrip, std::int32_t nNumber, CPU* pPU = nullptr)
    {
        CClamp clamp(&m_project.GetClampContainer(), m_project.GetNewID(CClampContainer::kIDKind));
        clamp.SetNumber(nNumber);
        CClamp* pStored = m_project.GetClampContainer().Append(clamp);
        pStored->SetTerminal(pStrip);
        pStored->SetPU(pPU);
        return pStored;
    }
    static std::vector<std::int32_t> Numbers(const std::vector<CClamp*>& clamps)
    {
        std::vector<std::int32_t> numbers;
        for (const CClamp* pClamp : clamps)
            numbers.push_back(pClamp->GetNumber());
        return numbers;
    }

    CProject m_project;
};

struct MarkCase
{
    // Value and visibility of the five parts.
    std::array<const char*, 5> values;
    std::array<bool, 5> visible;
    const char* pszDesignation;
    const char* pszFull;
    const char* pszVisibleOnly;
    const char* pszView;
    const char* pszViewWithFunction;
};

} // namespace

TEST_F(TerminalTest, NewStripTakesTheProjectsTerminalSettings)
{
    CPS::CSettings& values = m_project.GetSettings().m_values;
    values.SetIntValue(59, 3);
    values.SetIntValue(58, 40);
    values.SetIntValue(25, 1);
    values.SetIntValue(95, 0);
    values.SetIntValue(61, 7);
    values.SetStringValue(33, "А5");
    values.SetStringValue(4, "Перемычка");
    const QUuid jumper = QUuid::createUuid();
    values.SetBinaryValue(0, jumper);

    const CTerminal* pStrip = AddStrip(30, "XT1");
    EXPECT_EQ(pStrip->GetConnections(), 3);
    EXPECT_EQ(pStrip->GetClampLimit(), 40);
    EXPECT_TRUE(pStrip->IsMarkByWire());
    EXPECT_FALSE(pStrip->IsMarkByPosition());
    EXPECT_EQ(pStrip->GetConnectionMode(), 2) << "a mode other than 0 and 1 is mixed";
    EXPECT_EQ(pStrip->GetStartMark(), "А5");
    EXPECT_EQ(pStrip->GetJumperName(), "Перемычка");
    EXPECT_EQ(pStrip->GetJumperGUID(), jumper);
    EXPECT_EQ(pStrip->GetStartNumber(), 1);
    EXPECT_EQ(pStrip->GetTierCount(), 1);
    EXPECT_EQ(pStrip->GetKind(), 30);
    EXPECT_EQ(pStrip->GetFullMarkCache(), "XT1");

    const std::array<const char*, 5> prefixes{"=", "#", "+", "", ":"};
    const std::array<const char*, 5> captions{"Устройство", "Функциональная группа",
                                              "Конструктивное обозначение", "Функция",
                                              "Обозначение контакта"};
    for (int i = 0; i < CTerminal::kPartCount; ++i) {
        EXPECT_EQ(pStrip->GetPart(i).m_strPrefix, prefixes[std::size_t(i)]);
        EXPECT_EQ(pStrip->GetPart(i).m_strCaption, captions[std::size_t(i)]);
        EXPECT_FALSE(pStrip->GetPart(i).m_bVisible);
    }

    values.SetIntValue(61, 1);
    EXPECT_EQ(AddStrip(31, "XT2")->GetConnectionMode(), 1);
}

TEST_F(TerminalTest, FullMarksJoinTheVisibleParts)
{
    const MarkCase cases[] = {
        // No part: the designation alone, without "-".
        {{"", "", "", "", ""}, {}, "XT1", "XT1", "XT1", "XT1", "XT1"},
        // The sample of the designation page.
        {{"A12", "T8", "204", "", ""},
         {true, true, true, false, false},
         "K4",
         "=A12#T8+204-K4",
         "=A12#T8+204-K4",
         "=A12#T8+204-K4",
         "=A12#T8+204-K4"},
        // Hidden upper parts drop out of the visible forms; function and contact stay in the
        // full marks whatever their flags, but not in the view marks.
        {{"A1", "", "3", "F", "7"},
         {false, false, true, false, false},
         "X2",
         "=A1+3-X2F:7",
         "+3-X2F:7",
         "+3-X2",
         "+3-X2"},
        // Visible function and contact: the function only with its flag asked for.
        {{"", "", "", "F", "7"},
         {false, false, false, true, true},
         "X3",
         "X3F:7",
         "X3F:7",
         "X3:7",
         "X3F:7"},
    };
    for (const MarkCase& c : cases) {
        CTerminal* pStrip = AddStrip(30, c.pszDesignation);
        for (int i = 0; i < CTerminal::kPartCount; ++i) {
            pStrip->Part(i).m_strValue = QString::fromUtf8(c.values[std::size_t(i)]);
            pStrip->Part(i).m_bVisible = c.visible[std::size_t(i)];
        }
        SCOPED_TRACE(c.pszFull);
        EXPECT_EQ(pStrip->GetFullMark(false), c.pszFull);
        EXPECT_EQ(pStrip->GetFullMark(true), c.pszVisibleOnly);
        EXPECT_EQ(pStrip->GetViewFullMark(false), c.pszView);
        EXPECT_EQ(pStrip->GetViewFullMark(true), c.pszViewWithFunction);
        EXPECT_EQ(pStrip->GetClampMark(false), c.pszViewWithFunction);
        EXPECT_EQ(pStrip->GetFullMarkCache(), c.pszDesignation)
            << "the cache changes only with UpdateFullMark";
        pStrip->UpdateFullMark();
        EXPECT_EQ(pStrip->GetFullMarkCache(), c.pszFull);
    }
}

TEST_F(TerminalTest, ClampMarkDesignationAndSuffixes)
{
    CTerminal* pStrip = AddStrip(30, "XT1");
    pStrip->SetClampMarkDesignation("Прибор");
    pStrip->Part(0).m_strValue = "A1";
    pStrip->Part(0).m_strSuffix = ".1";
    pStrip->Part(0).m_bVisible = true;
    EXPECT_EQ(pStrip->GetClampMark(true), "Прибор");
    EXPECT_EQ(pStrip->GetClampMark(false), "=A1.1-XT1");
    pStrip->Part(0).m_strValue.clear();
    EXPECT_EQ(pStrip->GetFullMark(false), "XT1") << "a part without value adds no suffix";
}

TEST_F(TerminalTest, CmpMarkComparesDesignationAndPartsButFunction)
{
    CTerminal* pThis = AddStrip(30, "XT1");
    CTerminal* pOther = AddStrip(31, "XT1");
    const auto reset = [&] {
        for (CTerminal* p : {pThis, pOther}) {
            p->Init();
            p->SetDesignation("XT1");
            p->Part(0).m_strValue = "A1";
        }
    };
    struct Case
    {
        const char* pszWhat;
        std::function<void()> change;
        bool bEqual;
    };
    const Case cases[] = {
        {"same", [] {}, true},
        {"function differs", [&] { pOther->Part(3).m_strValue = "F"; }, true},
        {"visibility differs", [&] { pOther->Part(0).m_bVisible = true; }, true},
        {"own designation empty",
         [&] {
             pThis->SetDesignation("");
             pOther->SetDesignation("XT9");
         },
         true},
        {"designation differs", [&] { pOther->SetDesignation("XT2"); }, false},
        {"letter case of a value", [&] { pOther->Part(0).m_strValue = "a1"; }, false},
        {"contact prefix", [&] { pOther->Part(4).m_strPrefix = "/"; }, false},
        {"location suffix", [&] { pOther->Part(2).m_strSuffix = "."; }, false},
        {"group value", [&] { pThis->Part(1).m_strValue = "G"; }, false},
    };
    for (const Case& c : cases) {
        reset();
        c.change();
        EXPECT_EQ(pThis->CmpMark(pOther), c.bEqual) << c.pszWhat;
    }
}

TEST_F(TerminalTest, DesignationNumberAndPrefixSplitTheTrailingDigits)
{
    const struct
    {
        const char* pszDesignation;
        int nNumber;
        const char* pszPrefix;
    } cases[] = {{"XT12", 12, "XT"}, {"XT", 0, "XT"}, {"12", 12, ""},
                 {"X1A", 0, "X1A"},  {"", 0, ""},     {"X2-05", 5, "X2-"}};
    for (const auto& c : cases) {
        CTerminal* pStrip = AddStrip(30, c.pszDesignation);
        EXPECT_EQ(pStrip->GetDesignationNumber(), c.nNumber) << c.pszDesignation;
        EXPECT_EQ(pStrip->GetDesignationPrefix(), c.pszPrefix) << c.pszDesignation;
    }
}

TEST_F(TerminalTest, FunctionalCircuitsMatchBlankAndTrimmedNames)
{
    CTerminal* pStrip = AddStrip(30, "XT1");
    EXPECT_FALSE(pStrip->HasFZ(""));
    pStrip->SetFZ("Питание");
    pStrip->SetFZ(" Питание ");
    pStrip->SetFZ("Управление");
    EXPECT_EQ(pStrip->GetFZList(), QStringList({"Питание", "Управление"}))
        << "a name equal after trimming is not added again";
    EXPECT_TRUE(pStrip->HasFZ("  Управление"));
    EXPECT_FALSE(pStrip->HasFZ("управление"));
    EXPECT_FALSE(pStrip->HasFZ(""));

    // An empty argument is the blank circuit, and an empty entry counts as one.
    pStrip->SetFZ(" ");
    EXPECT_TRUE(pStrip->HasFZ(""));
    CTerminal* pOther = AddStrip(31, "XT2");
    pOther->SetFZ("");
    EXPECT_EQ(pOther->GetFZList(), QStringList({""}));
    EXPECT_TRUE(pOther->HasFZ(""));
    EXPECT_TRUE(pOther->HasFZ(" "));
    pOther->SetFZ(" ");
    EXPECT_EQ(pOther->GetFZList().size(), 1) << "the empty entry is the blank circuit";

    pStrip->SetFZ("Сигнал");
    pStrip->RemoveFZ(" Сигнал");
    EXPECT_TRUE(pStrip->HasFZ("Сигнал")) << "only equal entries are removed";
    pStrip->RemoveFZ("Сигнал");
    EXPECT_FALSE(pStrip->HasFZ("Сигнал"));

    pStrip->SetFZ("Резерв");
    EXPECT_EQ(pStrip->RemoveFZNotIn({" Питание", "Резерв"}), QStringList({"Управление", " "}));
    EXPECT_EQ(pStrip->GetFZList(), QStringList({"Питание", "Резерв"}));
}

TEST_F(TerminalTest, TypeIsOneUseOfTheDescription)
{
    CTerminal* pStrip = AddStrip(30, "XT1");
    CAppDescription* pFirst = AddDescription("Клеммник 1");
    const QUuid first = pFirst->GetGUID();
    pStrip->SetDescription(pFirst);
    EXPECT_EQ(pFirst->GetUseCount(), 1);

    CAppDescription* pSecond = AddDescription("Клеммник 2");
    pStrip->SetDescription(pSecond);
    EXPECT_EQ(m_project.GetADContainer().Find(first), nullptr)
        << "the last use given back drops the description";
    EXPECT_EQ(pSecond->GetUseCount(), 1);
    pStrip->SetDescription(pSecond);
    EXPECT_EQ(pSecond->GetUseCount(), 1) << "setting the same type keeps one use";
    pStrip->SetDescription(nullptr);
    EXPECT_EQ(m_project.GetADContainer().GetCount(), 0u);
}

TEST_F(TerminalTest, ProjectFindsStripsByFullMarkAndListsDescriptionUsers)
{
    CTerminal* pStrip = AddStrip(30, "XT1");
    pStrip->Part(0).m_strValue = "a1";
    AddStrip(31, "XT2");
    EXPECT_EQ(m_project.FindTerminalByMark("=A1-xt1"), pStrip);
    EXPECT_EQ(m_project.FindTerminalByMark("XT1"), nullptr) << "the full mark has every part";
    EXPECT_EQ(m_project.FindTerminalByMark(""), nullptr);
    EXPECT_EQ(m_project.FindTerminalByMark("xt2")->GetID(), 31u);

    CAppDescription* pType = AddDescription("Клемма");
    pStrip->SetDescription(pType);
    QStringList users;
    m_project.CollectDescriptionUsers(pType->GetGUID(), users);
    EXPECT_EQ(users, QStringList({"XT1"}));
    m_project.CollectDescriptionUsers(QUuid::createUuid(), users);
    EXPECT_EQ(users, QStringList({"XT1"}));
}

TEST_F(TerminalTest, ClampQueriesSelectAndOrderTheStripsClamps)
{
    m_project.GetSettings().m_circuits.push_back({"Питание"});
    CPUContainer& nodes = m_project.GetPUContainer();
    CPU* pPower = nodes.AddPU();
    pPower->SetFunctionalCircuit("Питание");
    CPU* pBare = nodes.AddPU();
    CTerminal* pStrip = AddStrip(30, "XT1");
    CTerminal* pOther = AddStrip(31, "XT2");
    CClamp* p3 = AddClamp(pStrip, 3, pPower);
    CClamp* p1 = AddClamp(pStrip, 1);
    AddClamp(pOther, 2, pPower);
    AddClamp(pStrip, 2, pBare);
    CClamp* p5 = AddClamp(pStrip, 5, pPower);

    EXPECT_EQ(Numbers(pStrip->GetClampsSorted(false)), (std::vector<std::int32_t>{3, 1, 2, 5}));
    EXPECT_EQ(Numbers(pStrip->GetClampsSorted(true)), (std::vector<std::int32_t>{1, 2, 3, 5}));
    EXPECT_EQ(Numbers(pStrip->GetClampsOfPU(pPower)), (std::vector<std::int32_t>{3, 5}));
    EXPECT_TRUE(pStrip->GetClampsOfPU(nullptr).empty());
    EXPECT_EQ(Numbers(pStrip->GetFreeClamps()), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Numbers(pStrip->GetClampsTerminal("Питание")), (std::vector<std::int32_t>{3, 5}));
    // A clamp without node or on a node without circuit is on the blank circuit.
    EXPECT_EQ(Numbers(pStrip->GetClampsTerminal(" ")), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(pStrip->GetClampsTerminal("Сигнал").empty());

    // Typed clamps: by number with one tier, tier 1 in container order with more.
    CAppDescription* pType = AddDescription("Клемма");
    for (CClamp* p : {p3, p1, p5})
        p->SetDescription(pType);
    p1->SetTier(2);
    EXPECT_EQ(Numbers(pStrip->GetTypedClamps()), (std::vector<std::int32_t>{1, 3, 5}));
    pStrip->SetTierCount(2);
    EXPECT_EQ(Numbers(pStrip->GetTypedClamps()), (std::vector<std::int32_t>{3, 5}));

    // A strip type takes the place of the clamps' own types, which they give back.
    pType->AddRef();
    EXPECT_EQ(pType->GetUseCount(), 4);
    pStrip->SetDescription(AddDescription("Клеммник"));
    EXPECT_TRUE(pStrip->GetTypedClamps().empty());
    EXPECT_EQ(pType->GetUseCount(), 1);
}

TEST_F(TerminalTest, ClampWithRoomCountsTheChosenSides)
{
    CPU* pNode = m_project.GetPUContainer().AddPU();
    CTerminal* pStrip = AddStrip(30, "XT1");
    pStrip->SetConnections(2);
    AddClamp(pStrip, 4, pNode);
    CClamp* pFirst = AddClamp(pStrip, 2, pNode);
    AddClamp(pStrip, 1);
    // No wires yet: two places on each side.
    const struct
    {
        int nCount;
        int nChoice;
        bool bFound;
    } cases[] = {{2, 0, true},  {2, 1, true},  {3, 0, false}, {4, 2, true},
                 {5, 2, false}, {1, 3, false}, {0, 3, true}};
    for (const auto& c : cases)
        EXPECT_EQ(pStrip->FindClampWithRoom(pNode, c.nCount, c.nChoice),
                  c.bFound ? pFirst : nullptr)
            << c.nCount << " on " << c.nChoice;
    EXPECT_EQ(pStrip->FindClampWithRoom(m_project.GetPUContainer().AddPU(), 0, 0), nullptr);
}

TEST_F(TerminalTest, CanInsertClampUpToTheLimit)
{
    CTerminal* pStrip = AddStrip(30, "XT1");
    pStrip->SetClampLimit(2);
    AddClamp(pStrip, 1);
    EXPECT_EQ(pStrip->CanInsertClamp(true), 1);
    AddClamp(pStrip, 2);
    EXPECT_EQ(pStrip->CanInsertClamp(false), -1);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty()) << "no message without the flag";
    EXPECT_EQ(pStrip->CanInsertClamp(true), -1);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u) << shown[0].sText.toStdString();
    EXPECT_EQ(shown[0].sText, "Данный тип клеммника не содержит свободных клемм");
    EXPECT_EQ(shown[0].sCaption, "Предупреждение");
    EXPECT_EQ(shown[0].eIcon, VXWin::EMsgIcon::Warning);
    pStrip->SetClampLimit(CTerminal::kUnlimitedClamps);
    EXPECT_EQ(pStrip->CanInsertClamp(true), 1);
}

TEST_F(TerminalTest, DeletingAStripDeletesItsClampsWhateverItsTiers)
{
    CPU* pNode = m_project.GetPUContainer().AddPU();
    for (std::int32_t nTiers : {1, 3}) {
        SCOPED_TRACE(nTiers);
        CTerminal* pStrip = AddStrip(30, "XT1");
        pStrip->SetTierCount(nTiers);
        CAppDescription* pType = AddDescription("Клеммник");
        const QUuid type = pType->GetGUID();
        pStrip->SetDescription(pType);
        CTerminal* pKept = AddStrip(31, "XT2");
        CClamp* pKeptClamp = AddClamp(pKept, 1, pNode);
        for (std::int32_t n = 1; n <= 4; ++n)
            AddClamp(pStrip, n, n % 2 ? pNode : nullptr)->SetTier(n);

        EXPECT_TRUE(m_project.GetTerminalContainer().DeleteTerminal(30));
        EXPECT_EQ(m_project.GetTerminalContainer().GetTerminalByID(30), nullptr);
        EXPECT_EQ(m_project.GetADContainer().Find(type), nullptr) << "the type was given back";
        for (const CClamp& clamp : m_project.GetClampContainer().GetClamps())
            EXPECT_EQ(clamp.GetTerminal(), pKept) << "no clamp points at the deleted strip";
        EXPECT_TRUE(m_project.GetClampContainer().GetClampsOfOwner(30, false).empty());
        EXPECT_EQ(m_project.GetClampContainer().FindClamp(pKeptClamp->GetID()), pKeptClamp);
        EXPECT_FALSE(m_project.GetTerminalContainer().DeleteTerminal(30));
        EXPECT_TRUE(m_project.GetTerminalContainer().DeleteTerminal(31));
    }
}

TEST_F(TerminalTest, ClampsListTheirStripAndNumberAsDescriptionUsers)
{
    CTerminal* pStrip = AddStrip(30, "XT1");
    CAppDescription* pType = AddDescription("Клемма");
    AddClamp(pStrip, 7)->SetDescription(pType);
    AddClamp(pStrip, 8);
    CClamp* pLoose = AddClamp(nullptr, 9);
    pLoose->SetDescription(pType);
    QStringList users;
    m_project.CollectDescriptionUsers(pType->GetGUID(), users);
    EXPECT_EQ(users, QStringList({"XT1:7", ":9"}));
}

TEST_F(TerminalTest, EndsAreOnTheStripsSurfaceBySurfaceID)
{
    CEComponents& enclosures = m_project.GetEComponents();
    CESurface* pLeft = AddTestSurface(enclosures, 7, "Левая");
    CESurface* pRight = AddTestSurface(enclosures, 8, "Правая");
    CTerminal* pStrip = AddStrip(30, "XT1");
    pStrip->SetSurface(pLeft);
    CTerminal* pNear = AddStrip(31, "XT2");
    pNear->SetSurface(pLeft);
    CTerminal* pFar = AddStrip(32, "XT3");
    pFar->SetSurface(pRight);
    CTerminal* pLoose = AddStrip(33, "XT4");

    CApparatus& onLeft = AddTestApparatus(m_project, 1, "A1");
    onLeft.SetSurface(pLeft);
    CApparatus& onRight = AddTestApparatus(m_project, 2, "A2");
    onRight.SetSurface(pRight);
    CApparatus& nowhere = AddTestApparatus(m_project, 3, "A3");
    const auto end = [](CApparatus& apparatus) {
        return CRealConnectionBase::CCOA(&apparatus.GetParts().front(), "1");
    };
    EXPECT_TRUE(pStrip->IsApparatusOnSameSurface(end(onLeft)));
    EXPECT_FALSE(pStrip->IsApparatusOnSameSurface(end(onRight)));
    EXPECT_FALSE(pStrip->IsApparatusOnSameSurface(end(nowhere)));
    EXPECT_FALSE(pStrip->IsApparatusOnSameSurface(CRealConnectionBase::CCOA()));

    EXPECT_TRUE(pStrip->IsStripOnSameSurface({AddClamp(pNear, 1), 1}));
    EXPECT_FALSE(pStrip->IsStripOnSameSurface({AddClamp(pFar, 1), 0}));
    EXPECT_FALSE(pStrip->IsStripOnSameSurface({AddClamp(pLoose, 1), 1}));
    EXPECT_FALSE(pLoose->IsStripOnSameSurface({AddClamp(pLoose, 2), 1}))
        << "two strips without surface are not on one";
}

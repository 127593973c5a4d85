// Repairs that a project gets when it is read back.

#include "main/items/adcontainer.h"
#include "main/items/cablecontainer.h"
#include "main/items/cdcontainer.h"
#include "main/items/tests/apparatuscatalogue.h"
#include "main/items/tests/testapparatus.h"
#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "platform/draxon/application.h"
#include "platform/win/messagebox.h"

namespace {

QByteArray SavedModel(CProject& project)
{
    omemstream out;
    WriteString(out, QStringLiteral("Щит"));
    project.Save(out);
    return out.bytes();
}

TEST(ProjectRepair, ReopenedProjectLosesBusTextsWithoutBusAndNetsNothingCarries)
{
    CProject project;
    auto* pSheet = dynamic_cast<CGraphSheet*>(
        project.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Лист 1")));
    ASSERT_TRUE(pSheet);
    CPU* pNode = project.GetPUContainer().AddPU();
    pNode->SetBusName(QStringLiteral("Ш1"));
    const std::uint32_t nNode = pNode->GetID();
    CLContainer& lines = project.GetLContainer();
    auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, 100, pSheet,
                                               CDPoint(0, 0), CDPoint(50, 0), &lines);
    pLine->AddWire()->m_pPU = pNode;
    lines.AddLine(std::move(pLine));
    const std::uint32_t nLoose = project.GetPUContainer().AddPU()->GetID();

    const QByteArray bytes = SavedModel(project);
    CProject reopened;
    imemstream in(bytes);
    ASSERT_EQ(reopened.Load(in, false), CProject::kLoadOk);
    ASSERT_TRUE(reopened.GetPUContainer().FindPU(nNode));
    EXPECT_EQ(reopened.GetPUContainer().FindPU(nNode)->GetBusName(), QString());
    EXPECT_EQ(reopened.GetPUContainer().FindPU(nLoose), nullptr);
}

TEST(ProjectRepair, CircuitNamesFollowTheDescriptionsTheProjectHolds)
{
    CProject project;
    CCableDescription cable;
    cable.SetGUID(QUuid::createUuid());
    cable.m_strName = QStringLiteral("ПуГВ 1х1,5");
    project.GetCDContainer().Add(cable);
    CFunctionalCircuit known;
    known.m_sName = QStringLiteral("Силовая");
    known.m_cableGUID = cable.GetGUID();
    known.m_sCableName = QStringLiteral("старое");
    CFunctionalCircuit missing;
    missing.m_sName = QStringLiteral("Цепи управления");
    missing.m_cableGUID = QUuid::createUuid();
    missing.m_sCableName = QStringLiteral("нет в проекте");
    missing.m_terminalGUID = QUuid::createUuid();
    missing.m_sTerminalName = QStringLiteral("ЗНИ-4");
    project.GetSettings().m_circuits = {known, missing};
    project.GetSettings().UpdateCircuitNames(project);
    EXPECT_EQ(project.GetSettings().m_circuits.front().m_sCableName, cable.m_strName);
    EXPECT_EQ(project.GetSettings().m_circuits.back().m_sCableName, "нет в проекте");
    EXPECT_EQ(project.GetSettings().m_circuits.back().m_sTerminalName, "ЗНИ-4");
}

TEST(ProjectLoad, ShowsItsProgressInTheStatusBarOnlyWhenAsked)
{
    CProject project;
    project.GetPUContainer().AddPU();
    const QByteArray bytes = SavedModel(project);
    Draxon::CApplication& host = Draxon::CApplication::Instance();
    std::vector<Draxon::SStatusProgress> seen;
    host.SetStatusObserver([&] { seen.push_back(host.StatusProgress()); });

    CProject quiet;
    imemstream quietIn(bytes);
    ASSERT_EQ(quiet.Load(quietIn, false), CProject::kLoadOk);
    EXPECT_TRUE(seen.empty());

    CProject shown;
    imemstream shownIn(bytes);
    ASSERT_EQ(shown.Load(shownIn, true), CProject::kLoadOk);
    host.SetStatusObserver(nullptr);
    ASSERT_GT(seen.size(), 3u);
    EXPECT_TRUE(seen.front().bShown);
    EXPECT_EQ(seen.front().nMaximum, 15000);
    EXPECT_EQ(seen.front().sText, "Открытие проекта Voltrix ...");
    EXPECT_EQ(seen[1].nPos, 50);
    for (std::size_t i = 2; i + 1 < seen.size(); ++i)
        EXPECT_LE(seen[i - 1].nPos, seen[i].nPos) << i;
    // The repairs start from the last position; the indicator is gone when the load returns.
    EXPECT_EQ(seen[seen.size() - 2].nPos, 14200);
    EXPECT_FALSE(seen.back().bShown);
    EXPECT_FALSE(host.StatusProgress().bShown);
}

TEST(ProjectRepair, ReopenedProjectKeepsOnlyTheCablesItsWiresUse)
{
    CProjectFileFolders folders;
    CProject project;
    CCableDescription type;
    type.SetGUID(QUuid::createUuid());
    project.GetCDContainer().Add(type);
    CLugDescription lugType;
    lugType.SetGUID(QUuid::createUuid());
    project.GetLDContainer().Add(lugType);
    CCableContainer& cables = project.GetCableContainer();
    const std::uint32_t nUsed =
        cables.CreateItem(project.GetCDContainer().Find(type.GetGUID()))->GetID();
    CCable* pUnused = cables.CreateItem(project.GetCDContainer().Find(type.GetGUID()));
    const std::uint32_t nUnused = pUnused->GetID();
    // A lug on the cable that goes must not keep pointing at it.
    project.GetLugContainer()
        .CreateItem(project.GetLDContainer().Find(lugType.GetGUID()))
        ->SetOwner(pUnused);
    CPart& from = AddTestApparatus(project, 1, "A1").GetParts().front();
    CPart& to = AddTestApparatus(project, 2, "A2").GetParts().front();
    CRealConnectionAA wire(&project.GetRCContainer(), 0);
    wire.SetEnds({&from, "1"}, {&to, "1"});
    wire.SetCable(std::int32_t(nUsed));
    project.GetRCContainer().AddAA(wire);

    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(project, folders.filePath("Щит.vxp"), reopened));
    EXPECT_NE(reopened.GetCableContainer().Find(nUsed), nullptr);
    EXPECT_EQ(reopened.GetCableContainer().Find(nUnused), nullptr);
    ASSERT_EQ(reopened.GetLugContainer().GetCount(), 1u);
    EXPECT_EQ(reopened.GetLugContainer().begin()->GetOwner(), nullptr);
}

// A catalogue that knows one clamp type; the project holds one cable type.
class CircuitTypeCheck : public ApparatusCatalogue
{
protected:
    static CFunctionalCircuit Circuit(const char* pszName, const QUuid& terminal,
                                      const char* pszTerminal, const QUuid& cable,
                                      const char* pszCable)
    {
        CFunctionalCircuit circuit;
        circuit.m_sName = QString::fromUtf8(pszName);
        circuit.m_terminalGUID = terminal;
        circuit.m_sTerminalName = QString::fromUtf8(pszTerminal);
        circuit.m_cableGUID = cable;
        circuit.m_sCableName = QString::fromUtf8(pszCable);
        circuit.m_sText = QStringLiteral("примечание");
        return circuit;
    }

    const QUuid m_clampType = QUuid::createUuid();
    const QUuid m_cableType = QUuid::createUuid();
};

TEST_F(CircuitTypeCheck, TypesMissingEverywhereAreListedTerminalsFirstAndClearedOnCancel)
{
    AddRecord(m_clampType, "ЗНИ-4");
    AddApparatus("XT", m_clampType);
    const QUuid part = QUuid::createUuid();
    AddPart(part, "XT", "1", 0);
    AddClamp(QUuid::createUuid(), part, "1");
    CProject project;
    CCableDescription cable;
    cable.SetGUID(m_cableType);
    project.GetCDContainer().Add(cable);
    project.GetSettings().m_circuits = {
        Circuit("Питание", m_clampType, "ЗНИ-4", m_cableType, "ПуГВ"),
        Circuit("Освещение", QUuid::createUuid(), "ЗНИ-9", QUuid::createUuid(), "ВВГ"),
        Circuit("Сигнальная", {}, "", QUuid::createUuid(), "КГ"),
    };
    const QByteArray bytes = SavedModel(project);

    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Cancel);
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Ok);
    CProject loaded;
    imemstream in(bytes);
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);

    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].sText,
              "В подключенной базе данных отсутствуют данные о типе клемм для: Освещение-ЗНИ-9.\n"
              "Нажмите \"Ок\" , подключите соответствующую базу данных и сохраните проект.\n"
              "Нажмите \"Отмена\" для  удаления некорректных данных о типе клемм из настроек "
              "проекта.");
    EXPECT_TRUE(shown[1].sText.startsWith("В подключенной базе данных отсутствуют данные о типе "
                                          "кабелей для: Освещение-ВВГ, Сигнальная-КГ.\n"));
    for (const auto& box : shown) {
        EXPECT_EQ(box.sCaption, "Ошибка VX");
        EXPECT_EQ(box.eButtons, VXWin::EMsgButtons::OkCancel);
        EXPECT_EQ(box.eIcon, VXWin::EMsgIcon::Warning);
    }

    // Cancel cleared the missing clamp type; OK kept the missing cable types.
    const auto& circuits = loaded.GetSettings().m_circuits;
    const CFunctionalCircuit& lighting = *std::next(circuits.begin());
    EXPECT_TRUE(lighting.m_terminalGUID.isNull());
    EXPECT_TRUE(lighting.m_sTerminalName.isEmpty());
    EXPECT_FALSE(lighting.m_cableGUID.isNull());
    EXPECT_EQ(lighting.m_sCableName, "ВВГ");
    // The types found are held: the clamp type read from the catalogue, the cable type kept.
    ASSERT_NE(loaded.GetADContainer().Find(m_clampType), nullptr);
    EXPECT_EQ(loaded.GetADContainer().Find(m_clampType)->GetUseCount(), 1);
    ASSERT_NE(loaded.GetCDContainer().Find(m_cableType), nullptr);
    EXPECT_EQ(loaded.GetCDContainer().Find(m_cableType)->GetUseCount(), 1);
}

TEST_F(CircuitTypeCheck, CancelOnMissingCablesClearsTheirTypeAndTexts)
{
    CProject project;
    project.GetSettings().m_circuits = {Circuit("Силовая", {}, "", m_cableType, "ВВГ")};
    const QByteArray bytes = SavedModel(project);
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Cancel);
    CProject loaded;
    imemstream in(bytes);
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    const CFunctionalCircuit& circuit = loaded.GetSettings().m_circuits.front();
    EXPECT_TRUE(circuit.m_cableGUID.isNull());
    EXPECT_TRUE(circuit.m_sCableName.isEmpty());
    EXPECT_TRUE(circuit.m_sText.isEmpty());
    EXPECT_EQ(circuit.m_sName, "Силовая");
}

} // namespace

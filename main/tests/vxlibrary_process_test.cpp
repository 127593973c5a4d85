// The main library loaded by the host program, run as a process in batch mode.

#include "examples/componentdb/democomponentdb.h"
#include "main/compdb/dbconnectionsettings.h"
#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/streams/imemstream.h"
#include "main/items/apparatus.h"
#include "main/items/appdescription.h"
#include "main/items/bobushkacontainer.h"
#include "main/items/coaxial.h"
#include "main/items/coaxialcontainer.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/conpointat.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/symbols/bobushka.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/planka.h"
#include "main/symbols/plankacontainer.h"
#include "main/symbols/tests/catalogtesting.h"
#include "main/symbols/ugoe3container.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

QString BinaryPath(const QString& sName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + sName;
}

// The centres, in sheet coordinates, of the circles of radius 1 in a rendered sheet: each stands
// in a group whose matrix places it, and the picture's view box is the page.
std::vector<std::pair<double, double>> DotCentres(const QByteArray& svg)
{
    static const QRegularExpression matrix(
        QStringLiteral(R"(matrix\(([^,]+),([^,]+),([^,]+),([^,]+),([^,]+),([^)]+)\))"));
    std::array<double, 6> m{1, 0, 0, 1, 0, 0};
    double dPageHeight = 0;
    std::vector<std::pair<double, double>> centres;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            if (const auto match = matrix.match(a.value("transform").toString()); match.hasMatch())
                for (int i = 0; i < 6; ++i)
                    m[std::size_t(i)] = match.captured(i + 1).toDouble();
        } else if (xml.name() == QLatin1String("svg")) {
            const QStringList box = a.value("viewBox").toString().split(QLatin1Char(' '));
            dPageHeight = box.size() == 4 ? box[3].toDouble() : 0;
        } else if (xml.name() == QLatin1String("circle") && a.value("r").toDouble() == 1) {
            const double x = a.value("cx").toDouble();
            const double y = a.value("cy").toDouble();
            centres.emplace_back(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]);
        }
    }
    for (auto& [x, y] : centres) {
        x = std::round(x * 100) / 100;
        y = std::round((dPageHeight - y) * 100) / 100;
    }
    std::sort(centres.begin(), centres.end());
    return centres;
}

struct SRun
{
    int nExitCode = -1;
    QString sOut;
};

class VXLibraryProcessTest : public ::testing::Test
{
protected:
    // The child runs as the same user: it sees the database chosen here.
    void ChooseDatabase(bool bChosen = true)
    {
        CDBConnectionSettings settings;
        settings.SetDBMSType(2);
        if (bChosen) {
            settings.m_strDatabase = m_dir.filePath(QStringLiteral("components.db"));
            QString sError;
            ASSERT_TRUE(DemoComponents::CreateFileDatabase(settings.m_strDatabase, sError))
                << sError.toStdString();
        }
        ASSERT_TRUE(settings.Save());
        auto key = VXWin::CRegKey::Open(VXWin::ERegHive::CurrentUser, settings.m_strRegKey);
        ASSERT_TRUE(key && key->Flush());
    }
    SRun Run(const QString& sLibrary, const QString& sScript)
    {
        const QString sScriptPath = m_dir.filePath(QStringLiteral("script.vxs"));
        QFile file(sScriptPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sScript.toUtf8());
        file.close();
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), QCoreApplication::applicationDirPath());
        // Working copies and the recovery file of this run only.
        QDir().mkpath(m_dir.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("TMPDIR"), m_dir.filePath(QStringLiteral("tmp")));
        process.setProcessEnvironment(env);
        QDir().mkpath(OutPath());
        process.setWorkingDirectory(OutPath());
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Files that a script's dialogs name go where the script's results go.
        QDir().mkpath(OutPath());
        process.setWorkingDirectory(OutPath());
        process.start(BinaryPath(QStringLiteral("draxon")),
                      {"--library", sLibrary, "--script", sScriptPath, "--out", OutPath()});
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }
    QString OutPath(const QString& sName = {}) const { return m_dir.filePath("out/" + sName); }
    // A project saved with one circuit sheet gets strip XT1 of two clamps on a surface, its
    // table drawn on the sheet at (100, 200); what a script needs of the table is noted.
    struct SStripTable
    {
        std::uint32_t nTable = 0;
        QRectF band; // the table's drawing and a millimetre around it
        CDPoint designation;
        std::vector<CDPoint> connectionPoints;
    };
    static void DrawStripTable(const QString& sProject, SStripTable& table)
    {
        CProject project;
        ASSERT_TRUE(ReadProject(sProject, project));
        std::vector<CSheetBase*> sheets;
        ASSERT_EQ(project.GetDocuments().GetDocuments().size(), 1u);
        project.GetDocuments().GetDocuments().front()->GetSheets(sheets);
        ASSERT_EQ(sheets.size(), 1u);
        auto* pSheet = dynamic_cast<CGraphSheet*>(sheets.front());
        ASSERT_NE(pSheet, nullptr);
        CESurface* pSurface = project.GetEComponents()
                                  .AddBox(QStringLiteral("Ш"), {}, {}, {}, {})
                                  ->AddSurface(QStringLiteral("1"), {}, {}, {}, {});
        CTerminalContainer& strips = project.GetTerminalContainer();
        CTerminal* pStrip = strips.Add(std::make_unique<CTerminal>(
            &strips, project.GetNewID(CTerminal::kKind), pSurface, false, QStringLiteral("XT1")));
        CTerminal::GraphTerminal* pGraph =
            pStrip->AddGraphTerminal(std::make_unique<CTerminal::GraphTerminal>());
        for (int n = 1; n <= 2; ++n) {
            CClampContainer& clamps = project.GetClampContainer();
            CClamp* pClamp =
                clamps.Append(CClamp(&clamps, project.GetNewID(CClampContainer::kIDKind)));
            pClamp->SetNumber(n);
            pClamp->SetName(QString::number(n));
            pClamp->SetTerminal(pStrip);
            pGraph->AddClampEntry(pClamp->GetID(), 7.0);
        }
        CUGOTerminal* pTable = project.GetUGOTerminalContainer().CreateTable(
            pSheet, {100.0, 200.0}, false, true, true, true);
        pTable->SetTerminal(pStrip);
        pTable->SetTerminalID(pStrip->GetID());
        pTable->SetGraph(pGraph);
        pGraph->m_lstTables.push_back(pTable->GetID());
        table.nTable = pTable->GetID();

        QString sSheetFile;
        ASSERT_TRUE(project.GetProjectFile().PrepareSheetFile(*pSheet, sSheetFile));
        Draxon::IDocument* pDoc = CDA::GetDraxonApplication()->OpenDocument(sSheetFile);
        ASSERT_TRUE(pSheet->GetStorage().Attach(pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(pSheet);
        // The table is drawn as the library draws it: its macro object names the library.
        CHostLibraryInfo::SetLibraryPath(BinaryPath(QStringLiteral("libVX.so")));
        const std::uint32_t nObject = pTable->Draw(pDoc, true);
        ASSERT_NE(nObject, 0u);
        table.band = pDoc->Object(nObject)->BoundingBox().adjusted(-1, -1, 1, 1);
        table.designation = pTable->GetDesignationText().GetPosition();
        table.connectionPoints = pTable->GetConnectionPoints();
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        pDoc->Save();
        pSheet->GetStorage().Detach();
        pDoc->Close();
        pSheet->SetEdited(true);
        ASSERT_TRUE(project.SaveToFile(false));
    }
    // The model of a saved project file, read into a fresh project.
    static ::testing::AssertionResult ReadProject(const QString& sPath, CProject& project)
    {
        project.GetProjectFile().SetPath(sPath);
        QByteArray block;
        if (project.GetProjectFile().Read(block, false) != CProjectFile::kReadOk)
            return ::testing::AssertionFailure() << "the project file does not read";
        imemstream in(block);
        if (project.Load(in, false) != CProject::kLoadOk)
            return ::testing::AssertionFailure() << "the model does not load";
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VXLibraryProcessTest, DemoScriptRunsCommandsThroughTheGatesAndWritesTheSheet)
{
    // The demo chooses its database itself, through the login and "Выбор базы данных...".
    QDir().mkpath(OutPath());
    ASSERT_TRUE(OpenDemoCatalog(OutPath("components.db")));
    CUGODBSave::Instance().Close();
    QFile demo(QStringLiteral(VX_SOURCE_DIR "/examples/vx-demo.vxs"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const SRun run = Run(BinaryPath(QStringLiteral("libVX.so")), QString::fromUtf8(demo.readAll()));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains(
        "box \"Сообщение\" \"Функция использования перемычки недоступна.\" -> ok"))
        << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("box \"Voltrix\" \"Текущий документ не принадлежит проекту "
                                  "Voltrix. Для продолжения работы откройте документ проекта.\""))
        << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("dialog \"Выбор базы данных\"")) << run.sOut.toStdString();
    EXPECT_TRUE(QFile::exists(OutPath("demo.dxd")));
    EXPECT_FALSE(QImage(OutPath("demo.png")).isNull());
    QFile svg(OutPath("demo.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    EXPECT_GT(QFileInfo(OutPath("demo.pdf")).size(), 0);
    // The project made in the project manager, saved, reopened and its sheet rendered.
    for (const char* szStep : {"dialog \"Запрос\" -> ok", "dialog \"Новый документ\" -> ok",
                               "dialog \"Сохранить как\" -> ok", "dialog \"Открыть\" -> ok"})
        EXPECT_TRUE(run.sOut.contains(QString::fromUtf8(szStep))) << szStep;
    EXPECT_GT(QFileInfo(OutPath("Стенд.vxp")).size(), 0);
    EXPECT_FALSE(QImage(OutPath("stend.png")).isNull());
    EXPECT_GT(QFileInfo(OutPath("stend.pdf")).size(), 0);

    // The control circuit came back with the reopened project: its symbols with their
    // designations, and the lines between them, split where others join them (the upper rail
    // also where the feed line ends on it) and turned to the nearest 45-degree direction.
    EXPECT_TRUE(run.sOut.contains("cursor 140 154\n")) << run.sOut.toStdString();
    QFile circuit(OutPath("circuit.svg"));
    ASSERT_TRUE(circuit.open(QIODevice::ReadOnly));
    const QByteArray sCircuit = circuit.readAll();
    // A segment in either direction.
    const auto hasSegment = [&sCircuit](const char* szSegment) {
        const QList<QByteArray> ends = QByteArray(szSegment).split(' ');
        return sCircuit.contains("points=\"" + ends[0] + ' ' + ends[1]) ||
               sCircuit.contains("points=\"" + ends[1] + ' ' + ends[0]);
    };
    for (const auto& [szDesignation, nCount] :
         {std::pair(">SB1<", 1), std::pair(">KM1<", 3), std::pair(">HL1<", 1)})
        EXPECT_EQ(sCircuit.count(szDesignation), nCount) << szDesignation;
    for (const char* szSegment :
         {"60,150 80,150", "80,150 100,150", "100,150 120,150", "120,150 130,150",
          "140,150 130,150", "120,165 120,150", "60,50 80,50", "80,50 130,50", "140,50 130,50",
          "80,150 80,132.5", "80,82.5 80,100", "80,100 80,117.5", "80,67.5 80,50",
          "100,150 100,132.5", "100,117.5 100,100", "100,100 80,100", "130,150 130,132.5",
          "130,82.5 130,117.5", "130,67.5 130,50"})
        EXPECT_TRUE(hasSegment(szSegment)) << szSegment;
    EXPECT_FALSE(hasSegment("100,150 130,150")) << "the rail ended on is split";
    // A junction dot where three lines meet, the feed line's end on the rail too; none at a
    // corner of two lines (100, 100) or at a free end.
    const std::vector<std::pair<double, double>> dots = {
        {80, 50}, {80, 100}, {80, 150}, {100, 150}, {120, 150}, {130, 50}, {130, 150}};
    EXPECT_EQ(DotCentres(sCircuit), dots);
    EXPECT_FALSE(QImage(OutPath("circuit.png")).isNull());
    EXPECT_GT(QFileInfo(OutPath("circuit.pdf")).size(), 0);

    // The saved project holds the five symbols and the apparatus they show: the contacts of KM1
    // are the contactor's.
    CProject project;
    ASSERT_TRUE(ReadProject(OutPath(QStringLiteral("Стенд.vxp")), project));
    QStringList designations;
    for (const CUGOE3& symbol : project.GetUGOE3Container()) {
        designations << symbol.GetDesignation().GetCode();
        EXPECT_NE(symbol.GetApparatus(), nullptr) << symbol.GetID();
    }
    designations.sort();
    EXPECT_EQ(designations, QStringList({"HL1", "HL2", "HL3", "KM1", "KM1", "KM1", "SB1"}));
    EXPECT_EQ(project.GetAppContainer().GetCount(), 5u);
    // The enclosure with its one surface made in the project manager, and the circuit diagram
    // with its one sheet: the second sheet was deleted again.
    const CEComponents& components = project.GetEComponents();
    ASSERT_EQ(components.GetBoxes().size(), 1u);
    EXPECT_EQ(components.GetBoxes().front().m_sName, "Шкаф управления");
    ASSERT_EQ(components.GetBoxes().front().GetSurfaceList().size(), 1u);
    EXPECT_EQ(components.GetBoxes().front().GetSurfaceList().front().m_sName, "Монтажная панель");
    const CDocumentBase* pCircuit =
        project.GetDocuments().FindDocumentByName("Схема электрическая принципиальная");
    ASSERT_NE(pCircuit, nullptr);
    std::vector<CSheetBase*> circuitSheets;
    pCircuit->GetSheets(circuitSheets);
    ASSERT_EQ(circuitSheets.size(), 1u);
    EXPECT_EQ(circuitSheets.front()->GetName(), "Э3.1");
    EXPECT_TRUE(run.sOut.contains("box \"Подтверждение\" \"Вы действительно хотите удалить лист "
                                  "Э3.2 ?\" -> yes"))
        << run.sOut.toStdString();

    // Beside the circuit: the bus, the plug-in connection of HL2 and HL3, and the line break.
    for (const char* szDesignation : {">HL2<", ">HL3<"})
        EXPECT_EQ(sCircuit.count(szDesignation), 1) << szDesignation;
    std::vector<const CLineBase*> buses;
    std::vector<const CLineBase*> plugIns;
    for (const auto& pLine : project.GetLContainer().GetItems()) {
        if (pLine->GetLineKind() == CLineBase::kBus)
            buses.push_back(pLine.get());
        if (pLine->GetLineKind() == CLineBase::kPlugIn)
            plugIns.push_back(pLine.get());
    }
    ASSERT_EQ(buses.size(), 1u);
    EXPECT_TRUE(buses[0]->GetStart().Coincides(CDPoint(60, 30)));
    EXPECT_TRUE(buses[0]->GetEnd().Coincides(CDPoint(140, 30)));
    ASSERT_EQ(plugIns.size(), 1u);
    EXPECT_TRUE(plugIns[0]->GetStart().Coincides(CDPoint(170, 117.5)));
    const CCrossRefUGOContainer& breaks = project.GetCrossRefContainer();
    std::vector<std::int32_t> breakKinds;
    for (const auto& pBreak : breaks.GetSymbols()) {
        if (pBreak->GetSymbolKind() == CCrossRefUGOSpecSymb::kGround ||
            pBreak->GetSymbolKind() == CSpecSymbWithPoint::kCableMark)
            continue;
        breakKinds.push_back(pBreak->GetSymbolKind());
        EXPECT_NE(pBreak->GetConnection(), nullptr);
    }
    EXPECT_EQ(breakKinds.size(), 2u);

    // Beside the circuit: the ground symbol at its line's end with its three bars, the cable
    // mark's circle of radius 6, the screen's oval, the coaxial cable's circle and tangent; on
    // the connection diagram the bar from (100, 100) 10 to the right and the boss's two circles.
    QFile marks(OutPath("marks.svg"));
    ASSERT_TRUE(marks.open(QIODevice::ReadOnly));
    const QByteArray sMarks = marks.readAll();
    for (const char* szPart :
         {"points=\"250,110 250,105 \"", "points=\"247.5,105 252.5,105 \"",
          "points=\"249.5,103 250.5,103 \"", "d=\"M0,6 C-3.31371,6 -6,3.31371 -6,0",
          "d=\"M268,140 C268,138.895", "<circle cx=\"280\" cy=\"110\" r=\"3\"/>",
          "points=\"277,107 283,107 \""})
        EXPECT_TRUE(sMarks.contains(szPart)) << szPart;
    QFile mounting(OutPath("mounting.svg"));
    ASSERT_TRUE(mounting.open(QIODevice::ReadOnly));
    const QByteArray sMounting = mounting.readAll();
    for (const char* szPart :
         {"d=\"M100,95 L110,95 L110,105 L100,105 L100,95\"",
          "<circle cx=\"60\" cy=\"100\" r=\"5\"/>", "<circle cx=\"60\" cy=\"100\" r=\"3\"/>"})
        EXPECT_TRUE(sMounting.contains(szPart)) << szPart;
    EXPECT_FALSE(QImage(OutPath("marks.png")).isNull());
    EXPECT_FALSE(QImage(OutPath("mounting.png")).isNull());
    std::vector<std::int32_t> symbolKinds;
    for (const auto& pSymbol : project.GetCrossRefContainer().GetSymbols())
        if (pSymbol->GetSymbolKind() == CCrossRefUGOSpecSymb::kGround ||
            pSymbol->GetSymbolKind() == CSpecSymbWithPoint::kCableMark)
            symbolKinds.push_back(pSymbol->GetSymbolKind());
    EXPECT_EQ(symbolKinds, std::vector<std::int32_t>(
                               {CCrossRefUGOSpecSymb::kGround, CSpecSymbWithPoint::kCableMark}));
    // The cable mark keeps its connection point through both reopenings of the project.
    for (const auto& pSymbol : project.GetCrossRefContainer().GetSymbols()) {
        if (auto* pMark = dynamic_cast<CSpecSymbWithPoint*>(pSymbol.get());
            pMark && pMark->GetSymbolKind() == CSpecSymbWithPoint::kCableMark) {
            EXPECT_NE(project.GetPContainer().FindPointOfSpecSymbol(pMark), nullptr);
        }
    }
    EXPECT_EQ(project.GetGCContainer().GetCount(), 1u);
    EXPECT_EQ(project.GetCoaxialContainer().GetCount(), 1u);
    EXPECT_EQ(project.GetPlankaContainer().GetCount(), 1u);
    EXPECT_EQ(project.GetBobushkaContainer().GetCount(), 1u);

    // The terminal clamp in the rail (its circle of radius 1 at (70, 150)) and the contact at
    // the feed line's free end, drawn and saved.
    QFile terminals(OutPath("terminals.svg"));
    ASSERT_TRUE(terminals.open(QIODevice::ReadOnly));
    const std::vector<std::pair<double, double>> clampDots = DotCentres(terminals.readAll());
    EXPECT_NE(std::find(clampDots.begin(), clampDots.end(), std::pair(70.0, 150.0)),
              clampDots.end());
    EXPECT_FALSE(QImage(OutPath("terminals.png")).isNull());
    std::vector<std::tuple<std::int32_t, std::int32_t, double, double>> clamps;
    for (const auto& pClamp : project.GetUGOClampContainer().GetItems())
        clamps.emplace_back(pClamp->GetSymbolClass(), pClamp->GetTypeCode(),
                            pClamp->GetConnectionPoint().x, pClamp->GetConnectionPoint().y);
    std::sort(clamps.begin(), clamps.end());
    EXPECT_EQ(clamps, (std::vector<std::tuple<std::int32_t, std::int32_t, double, double>>{
                          {0, 0, 70.0, 150.0}, {1, 5, 120.0, 165.0}}));
    EXPECT_TRUE(hasSegment("60,150 80,150")) << "the rail was whole before the clamp";
    // The rail's apparatus stand on the panel, so the clamp got a strip there: XT1, given its
    // catalogue type later.
    ASSERT_EQ(project.GetTerminalContainer().GetCount(), 1u);
    const CTerminal* pStrip = project.GetTerminalContainer().GetAllTerminal().front();
    EXPECT_EQ(pStrip->GetDesignation(), QStringLiteral("XT1"));
    EXPECT_EQ(pStrip->GetSurface(), &components.GetBoxes().front().GetSurfaceList().front());
    EXPECT_EQ(project.GetClampContainer().CountClampsOfOwner(pStrip->GetID()), 1u);
    ASSERT_NE(pStrip->GetDescription(), nullptr);
    EXPECT_EQ(pStrip->GetDescription()->GetName(), QStringLiteral("КН-4 ЗНИ-4мм2"));

    // The line beside the circuit, dragged by its start handle, is drawn and saved from its new
    // start; the line that ran straight to its ground before is gone.
    QFile edits(OutPath("edits.svg"));
    ASSERT_TRUE(edits.open(QIODevice::ReadOnly));
    const QByteArray sEdits = edits.readAll();
    EXPECT_TRUE(sEdits.contains("points=\"220,95 250,110 ") ||
                sEdits.contains("points=\"250,110 220,95 "));
    EXPECT_FALSE(sEdits.contains("points=\"220,110 250,110 "));
    EXPECT_FALSE(QImage(OutPath("edits.png")).isNull());
    const auto dragged =
        std::find_if(project.GetLContainer().GetItems().begin(),
                     project.GetLContainer().GetItems().end(), [](const auto& pLine) {
                         return pLine->GetEnd().Coincides(CDPoint(250, 110)) ||
                                pLine->GetStart().Coincides(CDPoint(250, 110));
                     });
    ASSERT_NE(dragged, project.GetLContainer().GetItems().end());
    EXPECT_TRUE((*dragged)->GetStart().Coincides(CDPoint(220, 95)) ||
                (*dragged)->GetEnd().Coincides(CDPoint(220, 95)));
    EXPECT_TRUE(run.sOut.contains("handle 0 220 95 "));
    // SB1, flipped after the drag, is drawn and saved in its mirrored variant.
    EXPECT_TRUE(sEdits.contains("points=\"81.5,125 86,125 \""));
    EXPECT_FALSE(sEdits.contains("points=\"78.5,125 74,125 \""));
    const auto button = std::find_if(
        project.GetUGOE3Container().begin(), project.GetUGOE3Container().end(),
        [](const CUGOE3& symbol) { return symbol.GetDesignation().GetCode() == "SB1"; });
    ASSERT_NE(button, project.GetUGOE3Container().end());
    EXPECT_EQ(button->GetOrientation(), 8);

    // The rectangle drawn on the layout sheet is the mounting panel's main view there, drawn in
    // its place of the picked polyline.
    QFile layout(OutPath("layout.svg"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const QByteArray sLayout = layout.readAll();
    EXPECT_TRUE(sLayout.contains("d=\"M40,60 L240,60 L240,180 L40,180 L40,60\""));
    // XT1's view, the 24 x 40 outline of its type, stands on the main view where it was placed.
    EXPECT_TRUE(sLayout.contains("d=\"M50,120 L74,120 L74,160 L50,160 L50,120\""));
    EXPECT_FALSE(QImage(OutPath("layout.png")).isNull());
    const CESurfView* pMainView =
        components.GetBoxes().front().GetSurfaceList().front().GetView(0);
    ASSERT_NE(pMainView, nullptr);
    EXPECT_EQ(pMainView->GetViewNumber(), 1u);
    ASSERT_NE(pMainView->GetSheet(), nullptr);
    EXPECT_EQ(pMainView->GetSheet()->GetName(), QStringLiteral("Э7.1"));

    // Arranged after the main view, XT1's table stands on the connection diagram: its title and
    // the row of its clamp, which leads to KM1's clamp 13.
    const std::vector<CUGOTerminal*> tables = project.GetUGOTerminalContainer().GetTables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.front()->GetTerminal(), pStrip);
    ASSERT_NE(tables.front()->GetSheet(), nullptr);
    EXPECT_EQ(tables.front()->GetSheet()->GetName(), QStringLiteral("Э4.1"));
    QFile strip(OutPath("strip.svg"));
    ASSERT_TRUE(strip.open(QIODevice::ReadOnly));
    const QByteArray sStrip = strip.readAll();
    EXPECT_TRUE(sStrip.contains(">XT1</text>"));
    EXPECT_TRUE(sStrip.contains(">KM1:13</text>"));
    EXPECT_TRUE(sStrip.contains(">Адрес входа</text>"));
    EXPECT_FALSE(QImage(OutPath("strip.png")).isNull());
}

TEST_F(VXLibraryProcessTest, ABatchRunEndsWellThoughTheRegistryCannotBeWritten)
{
    const QString sHive = VXWin::CRegKey::HiveFile(VXWin::ERegHive::CurrentUser);
    ChooseDatabase(false);
    const QByteArray good = [&] {
        QFile file(sHive);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(good.isEmpty());
    // A read-only file, then a folder where the file belongs: neither can be written.
    ASSERT_TRUE(QFile::setPermissions(sHive, QFile::ReadOwner));
    SRun run = Run(BinaryPath(QStringLiteral("libVX.so")), "new sheet\nsave a.dxd\n");
    EXPECT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(QFile::exists(OutPath("a.dxd")));
    QFile file(sHive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), good);
    file.close();

    ASSERT_TRUE(QFile::setPermissions(sHive, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::remove(sHive));
    ASSERT_TRUE(QDir().mkdir(sHive));
    run = Run(BinaryPath(QStringLiteral("libVX.so")), "new sheet\nsave b.dxd\n");
    EXPECT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(QFile::exists(OutPath("b.dxd")));
    EXPECT_TRUE(QFileInfo(sHive).isDir());
    ASSERT_TRUE(QDir().rmdir(sHive));
}

TEST_F(VXLibraryProcessTest, WithoutDatabaseTheLoginAsksAndCancelEndsTheCommand)
{
    ChooseDatabase(false);
    const SRun run = Run(BinaryPath(QStringLiteral("libVX.so")),
                         "new sheet\ndialog \"Voltrix\" cancel\ncommand 19\n");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("dialog \"Voltrix\"")) << run.sOut.toStdString();
    EXPECT_FALSE(run.sOut.contains("box")) << run.sOut.toStdString();
}

TEST_F(VXLibraryProcessTest, ADatabaseOfAnotherVersionIsClosedAndNoCommandRuns)
{
    ChooseDatabase();
    {
        VX_DB::CDatabaseMng db(
            VX_DB::CDatabaseMng::GetAccessConnectionString(m_dir.filePath("components.db"), {}, {}),
            VX_DB::DB_ACCESS);
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.ExecuteSQL("UPDATE SETTINGS SET VERSION = 12"));
    }
    const SRun run =
        Run(BinaryPath(QStringLiteral("libVX.so")), "new sheet\nanswer ok\ncommand 19\n");
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("Версия базы данных комплектующих изделий не совпадает"))
        << run.sOut.toStdString();
    EXPECT_FALSE(run.sOut.contains("перемычки")) << run.sOut.toStdString();
}

TEST_F(VXLibraryProcessTest, LibraryWithoutAttributeLibraryRefusesToLoad)
{
    const QString sLink = m_dir.filePath(QStringLiteral("libVX.so"));
    ASSERT_TRUE(QFile::link(BinaryPath(QStringLiteral("libVX.so")), sLink));
    const SRun run = Run(sLink, "new sheet\n");
    EXPECT_EQ(run.nExitCode, 2);
    EXPECT_TRUE(run.sOut.contains(
        QStringLiteral("Невозможно найти файл VX.nxq\nПродолжение работы невозможно.")))
        << run.sOut.toStdString();
}

TEST_F(VXLibraryProcessTest, ASymbolPlacedInBatchModeComesBackWithTheSavedProject)
{
    ChooseDatabase();
    // The chosen database with the demo's components.
    ASSERT_TRUE(OpenDemoCatalog(m_dir.filePath(QStringLiteral("components.db"))));
    CUGODBSave::Instance().Close();
    const SRun run = Run(BinaryPath(QStringLiteral("libVX.so")), QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Запрос" name=Пульт ok
key Ctrl+N
window "Voltrix. Менеджер проектов" tree="Пульт\Документы"
dialog "Новый документ" kind="Схема электрическая принципиальная (Э3)" ok
key Ctrl+N
dialog "Сохранить как" fileNameEdit=Пульт.vxp ok
key Ctrl+S
dialog "Выбор УГО" folders=УГО/Сигнализация symbols="Лампа сигнальная" ok
dialog "Свойства аппарата" designation=HL7 component="AD22DS 230В зеленая" ok
command "УГО..."
dialog "Выбор УГО" cancel
cursor 45 55
point 50 60
render lamp.svg
answer yes
window "Voltrix. Менеджер проектов" tree=Пульт "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    for (const char* szStep : {"dialog \"Выбор УГО\" -> ok", "dialog \"Свойства аппарата\" -> ok",
                               "dialog \"Выбор УГО\" -> cancel"})
        EXPECT_TRUE(run.sOut.contains(QString::fromUtf8(szStep))) << szStep;
    QFile svg(OutPath("lamp.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(">HL7<"));

    // The project read back holds the symbol where it was put, with its apparatus.
    CProject project;
    ASSERT_TRUE(ReadProject(OutPath(QStringLiteral("Пульт.vxp")), project));
    CUGOE3Container& symbols = project.GetUGOE3Container();
    ASSERT_EQ(symbols.GetCount(), 1u);
    const CUGOE3& lamp = *symbols.begin();
    EXPECT_DOUBLE_EQ(lamp.GetBasePoint().x, 50.0);
    EXPECT_DOUBLE_EQ(lamp.GetBasePoint().y, 60.0);
    EXPECT_EQ(lamp.GetDesignation().GetCode(), "HL7");
    ASSERT_NE(lamp.GetApparatus(), nullptr);
    ASSERT_NE(lamp.GetApparatus()->GetDescription(), nullptr);
    EXPECT_EQ(lamp.GetApparatus()->GetDescription()->GetName(), "AD22DS 230В зеленая");
    EXPECT_EQ(project.GetAppContainer().GetCount(), 1u);
}



TEST_F(VXLibraryProcessTest, ALineDrawnInBatchModeRoutesItsNetOverTwoSurfacesThroughNewStrips)
{
    ChooseDatabase();
    ASSERT_TRUE(OpenDemoCatalog(m_dir.filePath(QStringLiteral("components.db"))));
    CUGODBSave::Instance().Close();
    const QString sLibrary = BinaryPath(QStringLiteral("libVX.so"));
    // Two lamps on a circuit sheet, their clamps 2 (HL1) and 1 (HL2) facing each other.
    SRun run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Запрос" name=Щит ok
key Ctrl+N
window "Voltrix. Менеджер проектов" tree="Щит\Документы"
dialog "Новый документ" kind="Схема электрическая принципиальная (Э3)" ok
key Ctrl+N
dialog "Сохранить как" fileNameEdit=Щит.vxp ok
key Ctrl+S
dialog "Выбор УГО" folders=УГО/Сигнализация symbols="Лампа сигнальная" ok
dialog "Свойства аппарата" designation=HL1 component="AD22DS 230В зеленая" ok
command "УГО..."
dialog "Выбор УГО" folders=УГО/Сигнализация symbols="Лампа сигнальная" ok
dialog "Свойства аппарата" designation=HL2 component="AD22DS 230В зеленая" ok
point 50 100
dialog "Выбор УГО" cancel
point 50 60
answer yes
window "Voltrix. Менеджер проектов" tree=Щит "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();

    // The fixture: HL1 stands on surface "1" of the enclosure, HL2 on surface "2"; neither
    // surface holds a strip.
    const QString sProject = OutPath(QStringLiteral("Щит.vxp"));
    std::uint32_t nSurface1 = 0;
    std::uint32_t nSurface2 = 0;
    {
        CProject project;
        ASSERT_TRUE(ReadProject(sProject, project));
        CEBox* pBox = project.GetEComponents().AddBox(QStringLiteral("Ш"), {}, {}, {}, {});
        CESurface* pSurface1 = pBox->AddSurface(QStringLiteral("1"), {}, {}, {}, {});
        CESurface* pSurface2 = pBox->AddSurface(QStringLiteral("2"), {}, {}, {}, {});
        nSurface1 = pSurface1->GetID();
        nSurface2 = pSurface2->GetID();
        for (const CUGOE3& symbol : project.GetUGOE3Container()) {
            ASSERT_NE(symbol.GetApparatus(), nullptr);
            const QString sCode = symbol.GetDesignation().GetCode();
            ASSERT_TRUE(sCode == "HL1" || sCode == "HL2") << sCode.toStdString();
            (sCode == "HL1" ? pSurface1 : pSurface2)->AddApparatus(symbol.GetApparatus());
        }
        EXPECT_EQ(project.GetTerminalContainer().GetCount(), 0u);
        ASSERT_TRUE(project.SaveToFile(false));
    }

    // The line between the lamps makes their net; the refresh after it leads the net through a
    // clamp on each surface.
    run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Открыть" fileNameEdit=Щит.vxp ok
key Ctrl+O
window "Voltrix. Менеджер проектов" "tree=Щит\Документы\Схема электрическая принципиальная\Э3.1" "Открыть лист"
command "Линия электрической связи"
point 50 67.5
point 50 92.5
escape
escape
answer yes
window "Voltrix. Менеджер проектов" tree=Щит "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();

    CProject project;
    ASSERT_TRUE(ReadProject(sProject, project));
    ASSERT_EQ(project.GetPUContainer().GetAllPUs().size(), 1u) << run.sOut.toStdString();
    const CPU& node = *project.GetPUContainer().GetAllPUs().front();
    // A new strip on each surface, with one clamp of the net.
    const auto& strips = project.GetTerminalContainer().GetTerminals();
    ASSERT_EQ(strips.size(), 2u) << run.sOut.toStdString();
    std::vector<std::uint32_t> surfaces;
    for (const auto& pStrip : strips) {
        EXPECT_TRUE(pStrip->GetDesignation().startsWith(QStringLiteral("XT")))
            << pStrip->GetDesignation().toStdString();
        ASSERT_NE(pStrip->GetSurface(), nullptr);
        surfaces.push_back(pStrip->GetSurface()->GetID());
        const std::vector<CClamp*> clamps = pStrip->GetClampsSorted(true);
        ASSERT_EQ(clamps.size(), 1u);
        EXPECT_EQ(clamps.front()->GetPU(), &node);
    }
    std::sort(surfaces.begin(), surfaces.end());
    EXPECT_EQ(surfaces, (std::vector<std::uint32_t>{nSurface1, nSurface2}));
    // Each lamp is wired to the clamp on its own surface, and the two clamps to each other.
    std::vector<CRealConnectionBase*> wires;
    project.GetRCContainer().CollectPUConnections(node, wires);
    QStringList texts;
    for (const CRealConnectionBase* p : wires)
        texts << p->GetEnd1Text(true, true) + u'-' + p->GetEnd2Text(true, true);
    ASSERT_EQ(wires.size(), 3u) << texts.join(", ").toStdString();
    int nAT = 0;
    int nTT = 0;
    for (const CRealConnectionBase* p : wires) {
        if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p)) {
            ++nAT;
            ASSERT_NE(pAT->GetEnd1().GetSurface(), nullptr);
            EXPECT_EQ(pAT->GetEnd1().GetSurface(), pAT->GetEnd2().GetSurface())
                << texts.join(", ").toStdString();
        } else if (const auto* pTT = dynamic_cast<const CRealConnectionTT*>(p)) {
            ++nTT;
            EXPECT_NE(pTT->GetEnd1().GetSurface(), pTT->GetEnd2().GetSurface());
        }
    }
    EXPECT_EQ(nAT, 2) << texts.join(", ").toStdString();
    EXPECT_EQ(nTT, 1) << texts.join(", ").toStdString();
}

TEST_F(VXLibraryProcessTest, AStripTableSavedWithTheProjectShowsOnItsReopenedSheet)
{
    ChooseDatabase();
    const QString sLibrary = BinaryPath(QStringLiteral("libVX.so"));
    SRun run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Запрос" name=Клеммы ok
key Ctrl+N
window "Voltrix. Менеджер проектов" tree="Клеммы\Документы"
dialog "Новый документ" kind="Схема электрическая принципиальная (Э3)" ok
key Ctrl+N
dialog "Сохранить как" fileNameEdit=Клеммы.vxp ok
key Ctrl+S
window "Voltrix. Менеджер проектов" tree=Клеммы "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();

    // The fixture: strip XT1 of two clamps on a surface, its table drawn on the circuit sheet.
    const QString sProject = OutPath(QStringLiteral("Клеммы.vxp"));
    SStripTable fixture;
    ASSERT_NO_FATAL_FAILURE(DrawStripTable(sProject, fixture));
    const std::uint32_t nTable = fixture.nTable;
    const QRectF band = fixture.band;

    // The reopened sheet shows the table (a selection band around it takes it alone); the
    // library saves the project again when it is closed.
    run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Открыть" fileNameEdit=Клеммы.vxp ok
key Ctrl+O
window "Voltrix. Менеджер проектов" "tree=Клеммы\Документы\Схема электрическая принципиальная\Э3.1" "Открыть лист"
select %1 %2 %3 %4
render table.svg
answer yes
window "Voltrix. Менеджер проектов" tree=Клеммы "Закрыть проект"
)vxs")
                            .arg(band.left())
                            .arg(band.top())
                            .arg(band.right())
                            .arg(band.bottom()));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains(QStringLiteral("selected 1\n"))) << run.sOut.toStdString();
    QFile svg(OutPath(QStringLiteral("table.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray sSvg = svg.readAll();
    EXPECT_TRUE(sSvg.contains(">XT1<")) << "the table's designation";
    for (const char* szCell : {">1<", ">2<", ">Адрес входа<"})
        EXPECT_TRUE(sSvg.contains(QByteArray(szCell))) << szCell;

    CProject project;
    ASSERT_TRUE(ReadProject(sProject, project));
    const auto& strips = project.GetTerminalContainer().GetTerminals();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips.front()->GetFullMarkCache(), QStringLiteral("XT1"));
    EXPECT_EQ(strips.front()->GetClampsSorted(true).size(), 2u);
    const CUGOTerminal* pTable = project.GetUGOTerminalContainer().GetUGOTerminalByID(nTable);
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->GetTerminal(), strips.front().get());
    EXPECT_DOUBLE_EQ(pTable->GetAnchor().x, 100.0);
    EXPECT_DOUBLE_EQ(pTable->GetAnchor().y, 200.0);
}

TEST_F(VXLibraryProcessTest, ClampsGoIntoLinesAndAStripTableIsDraggedByItsHandlesInBatchMode)
{
    ChooseDatabase();
    const QString sLibrary = BinaryPath(QStringLiteral("libVX.so"));
    SRun run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Запрос" name=Клеммы ok
key Ctrl+N
window "Voltrix. Менеджер проектов" tree="Клеммы\Документы"
dialog "Новый документ" kind="Схема электрическая принципиальная (Э3)" ok
key Ctrl+N
dialog "Сохранить как" fileNameEdit=Клеммы.vxp ok
key Ctrl+S
window "Voltrix. Менеджер проектов" tree=Клеммы "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    const QString sProject = OutPath(QStringLiteral("Клеммы.vxp"));
    SStripTable fixture;
    ASSERT_NO_FATAL_FAILURE(DrawStripTable(sProject, fixture));

    // Two lines far from the table take a terminal clamp inside the upper one and a contact at
    // the free end of the lower one. The table's insertion point is dragged to (130, 170) and
    // released; a second drag of it and a drag of its text are cancelled.
    const QString sScript = QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Открыть" fileNameEdit=Клеммы.vxp ok
key Ctrl+O
window "Voltrix. Менеджер проектов" "tree=Клеммы\Документы\Схема электрическая принципиальная\Э3.1" "Открыть лист"
command "Линия электрической связи"
point 220 60
point 300 60
escape
escape
command "Линия электрической связи"
point 220 40
point 300 40
escape
escape
command 24
point 260 60
escape
command 50
point 300 40
escape
select %1 %2 %3 %4
drag 0 130 170
release
drag 0 180 170
escape
drag 1 150 150
escape
render terminals.svg
answer yes
window "Voltrix. Менеджер проектов" tree=Клеммы "Закрыть проект"
)vxs")
                                .arg(fixture.band.left())
                                .arg(fixture.band.top())
                                .arg(fixture.band.right())
                                .arg(fixture.band.bottom());
    run = Run(sLibrary, sScript);
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    // The table shows its two handles, with their hints, when it is selected; the drag moves
    // the table by the way its insertion point went.
    static const QRegularExpression shown(
        QStringLiteral("selected 1\nhandles 2\nhandle 0 (\\S+) (\\S+) \"0\" \"Точка вставки\"\n"
                       "handle 1 \\S+ \\S+ \"\" \"Переместить текст\"\n"));
    const QRegularExpressionMatch match = shown.match(run.sOut);
    ASSERT_TRUE(match.hasMatch()) << run.sOut.toStdString();
    const CDPoint delta =
        CDPoint(130, 170) - CDPoint(match.captured(1).toDouble(), match.captured(2).toDouble());

    QFile svg(OutPath(QStringLiteral("terminals.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray sSvg = svg.readAll();
    EXPECT_TRUE(sSvg.contains(">XT1<")) << "the table's designation";
    const std::vector<std::pair<double, double>> dots = DotCentres(sSvg);
    QStringList found;
    for (const auto& [x, y] : dots)
        found << QStringLiteral("(%1, %2)").arg(x).arg(y);
    EXPECT_NE(std::find(dots.begin(), dots.end(), std::pair(260.0, 60.0)), dots.end())
        << "the clamp's circle among " << found.join(' ').toStdString();

    CProject project;
    ASSERT_TRUE(ReadProject(sProject, project));
    std::vector<std::tuple<std::int32_t, std::int32_t, double, double>> clamps;
    for (const auto& pClamp : project.GetUGOClampContainer().GetItems())
        clamps.emplace_back(pClamp->GetSymbolClass(), pClamp->GetTypeCode(),
                            pClamp->GetConnectionPoint().x, pClamp->GetConnectionPoint().y);
    std::sort(clamps.begin(), clamps.end());
    EXPECT_EQ(clamps, (std::vector<std::tuple<std::int32_t, std::int32_t, double, double>>{
                          {0, 0, 260.0, 60.0}, {1, 3, 300.0, 40.0}}));
    // The accepted drag moved the table, its text and its connection points; the cancelled
    // ones left them there.
    CUGOTerminal* pTable = project.GetUGOTerminalContainer().GetUGOTerminalByID(fixture.nTable);
    ASSERT_NE(pTable, nullptr);
    auto expectMoved = [&delta](const CDPoint& actual, const CDPoint& before, const char* szWhat) {
        EXPECT_NEAR(actual.x, before.x + delta.x, 1e-6) << szWhat;
        EXPECT_NEAR(actual.y, before.y + delta.y, 1e-6) << szWhat;
    };
    expectMoved(pTable->GetAnchor(), CDPoint(100, 200), "anchor");
    expectMoved(pTable->GetDesignationText().GetPosition(), fixture.designation, "designation");
    ASSERT_EQ(pTable->GetConnectionPoints().size(), fixture.connectionPoints.size());
    for (std::size_t i = 0; i < fixture.connectionPoints.size(); ++i)
        expectMoved(pTable->GetConnectionPoints()[i], fixture.connectionPoints[i], "point");
}

TEST_F(VXLibraryProcessTest, SymbolsOnLinesGroupingMarksBarsAndBossesComeBackWithTheProject)
{
    ChooseDatabase();
    const SRun run = Run(BinaryPath(QStringLiteral("libVX.so")), QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Запрос" name=Щит ok
key Ctrl+N
window "Voltrix. Менеджер проектов" tree="Щит\Документы"
dialog "Новый документ" kind="Схема электрическая принципиальная (Э3)" ok
key Ctrl+N
dialog "Сохранить как" fileNameEdit=Щит.vxp ok
key Ctrl+S
command "Линия электрической связи"
point 20 20
point 60 20
escape
escape
command "Групповая линия связи"
point 20 60
point 100 60
escape
escape
command "Заземление"
point 20 20
escape
answer ok
command "Соединение с корпусом"
point 40 20
escape
answer ok
command "Обозначение кабеля"
point 40 60
escape
escape
command "Экранирование"
point 70 60
escape
command "Скрутка"
point 80 80
escape
command "Коаксиальный кабель"
point 90 90
escape
render e3.svg
window "Voltrix. Менеджер проектов" tree="Щит\Документы"
dialog "Новый документ" kind="Схема электрическая соединений (Э4)" ok
key Ctrl+N
command "Планка заземления"
point 100 50
escape
command "Бобышка заземления"
point 60 50
escape
render e4.svg
answer yes
window "Voltrix. Менеджер проектов" tree=Щит "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_EQ(run.sOut.count(QStringLiteral("box \"Предупреждение\" \"Не назначен тип кабеля.\"")),
              1)
        << "the new mark finds no cable on its lines";
    EXPECT_TRUE(run.sOut.contains(QStringLiteral(
        "box \"Draxon\" \"Нельзя одновременно ставить символы заземления и корпуса\\x0a\\x0d на "
        "один потенциальный узел!\"")))
        << "a frame symbol on the grounded net is refused";
    for (const char* szFile : {"e3.svg", "e4.svg"})
        EXPECT_GT(QFileInfo(OutPath(szFile)).size(), 0) << szFile;

    CProject project;
    ASSERT_TRUE(ReadProject(OutPath(QStringLiteral("Щит.vxp")), project));
    // The ground at the simple line's start; the frame refused.
    std::vector<std::pair<std::int32_t, CDPoint>> symbols;
    for (const auto& pSymbol : project.GetCrossRefContainer().GetSymbols())
        symbols.emplace_back(pSymbol->GetSymbolKind(), *pSymbol->GetAttachPoint());
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0].first, CCrossRefUGOSpecSymb::kGround);
    EXPECT_DOUBLE_EQ(symbols[0].second.x, 20);
    EXPECT_DOUBLE_EQ(symbols[0].second.y, 20);
    EXPECT_EQ(symbols[1].first, CSpecSymbWithPoint::kCableMark);
    EXPECT_DOUBLE_EQ(symbols[1].second.x, 40);
    EXPECT_DOUBLE_EQ(symbols[1].second.y, 60);
    std::vector<std::int32_t> kinds;
    for (const CGroupCabel& mark : project.GetGCContainer())
        kinds.push_back(mark.GetMarkKind());
    EXPECT_EQ(kinds, std::vector<std::int32_t>({CGroupCabel::kScreen, CGroupCabel::kTwist}));
    ASSERT_EQ(project.GetCoaxialContainer().GetCount(), 1u);
    EXPECT_DOUBLE_EQ(project.GetCoaxialContainer().GetMarks().front()->GetBasePoint().x, 90);
    ASSERT_EQ(project.GetPlankaContainer().GetCount(), 1u);
    const CPlanka& bar = *project.GetPlankaContainer().begin();
    EXPECT_DOUBLE_EQ(bar.GetStartPoint().x, 100);
    EXPECT_DOUBLE_EQ(bar.GetEndPoint().x, 110);
    EXPECT_DOUBLE_EQ(bar.GetEndPoint().y, 50);
    ASSERT_EQ(project.GetBobushkaContainer().GetCount(), 1u);
    EXPECT_DOUBLE_EQ(project.GetBobushkaContainer().begin()->GetSheetCentre().x, 60);
}

TEST_F(VXLibraryProcessTest, BusesPlugInsPointsAndLineBreaksComeBackWithTheSavedProject)
{
    ChooseDatabase();
    ASSERT_TRUE(OpenDemoCatalog(m_dir.filePath(QStringLiteral("components.db"))));
    CUGODBSave::Instance().Close();
    const SRun run = Run(BinaryPath(QStringLiteral("libVX.so")), QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Запрос" name=Щит ok
key Ctrl+N
window "Voltrix. Менеджер проектов" tree="Щит\Документы"
dialog "Новый документ" kind="Схема электрическая принципиальная (Э3)" ok
key Ctrl+N
dialog "Сохранить как" fileNameEdit=Щит.vxp ok
key Ctrl+S
command "Электрическая шина"
point 20 20
cursor 40 25
point 21 20
point 23 60
escape
escape
dialog "Выбор УГО" folders=УГО/Сигнализация symbols="Лампа сигнальная" ok
dialog "Свойства аппарата" designation=HL1 component="AD22DS 230В зеленая" ok
command "УГО..."
dialog "Выбор УГО" folders=УГО/Сигнализация symbols="Лампа сигнальная" ok
dialog "Свойства аппарата" designation=HL2 component="AD22DS 230В зеленая" ok
point 100 100
dialog "Выбор УГО" cancel
point 100 85
command "Втычное соединение"
point 100 92.5
escape
command "Линия электрической связи"
point 40 100
point 80 100
escape
point 60 80
point 60 120
escape
point 40 140
point 80 140
escape
point 40 160
point 80 160
escape
escape
command "Точка связи"
point 50 100
point 60 100
escape
command "Обрыв линии связи"
point 80 140
point 80 160
escape
render board.svg
answer yes
window "Voltrix. Менеджер проектов" tree=Щит "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    QFile svg(OutPath("board.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(">HL2<"));

    CProject project;
    ASSERT_TRUE(ReadProject(OutPath(QStringLiteral("Щит.vxp")), project));
    std::vector<const CLineBase*> buses;
    std::vector<const CLineBase*> plugIns;
    for (const auto& pLine : project.GetLContainer().GetItems()) {
        if (pLine->GetLineKind() == CLineBase::kBus)
            buses.push_back(pLine.get());
        if (pLine->GetLineKind() == CLineBase::kPlugIn)
            plugIns.push_back(pLine.get());
    }
    // The bus: 1 to the right pushed past its minimal length, then up from there.
    ASSERT_EQ(buses.size(), 2u);
    EXPECT_TRUE(buses[0]->GetStart().Coincides(CDPoint(20, 20)));
    EXPECT_TRUE(buses[0]->GetEnd().Coincides(CDPoint(23.01, 20)));
    EXPECT_TRUE(buses[1]->GetEnd().Coincides(CDPoint(23.01, 60)));
    // The plug-in connection where the two lamps' clamps touch.
    ASSERT_EQ(plugIns.size(), 1u);
    EXPECT_TRUE(plugIns[0]->GetStart().Coincides(CDPoint(100, 92.5)));
    EXPECT_TRUE(plugIns[0]->GetEnd().Coincides(CDPoint(100, 92.5)));
    // The connection point on the crossing, none on the single line.
    CSheetBase* pSheet = buses[0]->GetSheet();
    EXPECT_NE(FindConPointAt(project.GetPContainer(), pSheet, CDPoint(60, 100)), nullptr);
    EXPECT_EQ(FindConPointAt(project.GetPContainer(), pSheet, CDPoint(50, 100)), nullptr);
    // The line break: two halves at the ends of the two lower lines, linked as one pair.
    const CCrossRefUGOContainer& breaks = project.GetCrossRefContainer();
    ASSERT_EQ(breaks.GetCount(), 2u);
    EXPECT_EQ(breaks.GetPendingCrossRef(), nullptr);
    for (const auto& pBreak : breaks.GetSymbols()) {
        EXPECT_EQ(pBreak->GetSymbolKind(), CCrossRefUGO::kSameView);
        EXPECT_NE(pBreak->GetConnection(), nullptr);
    }
}

namespace {

// A contour's vertices, to compare.
std::vector<QPointF> Points(const CPolylineObject& contour)
{
    std::vector<QPointF> points;
    for (const CDPoint& p : contour.m_points)
        points.emplace_back(p.x, p.y);
    return points;
}

} // namespace

TEST_F(VXLibraryProcessTest, ARectangleDrawnOnTheLayoutSheetIsPickedAsASurfaceView)
{
    ChooseDatabase();
    const QString sLibrary = BinaryPath(QStringLiteral("libVX.so"));
    SRun run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Запрос" name=Шкаф ok
key Ctrl+N
window "Voltrix. Менеджер проектов" tree="Шкаф\Документы"
dialog "Новый документ" kind="Схема электрическая расположения (Э7)" ok
key Ctrl+N
dialog "Сохранить как" fileNameEdit=Шкаф.vxp ok
key Ctrl+S
window "Voltrix. Менеджер проектов" tree=Шкаф "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    const QString sProject = OutPath(QStringLiteral("Шкаф.vxp"));
    {
        CProject project;
        ASSERT_TRUE(ReadProject(sProject, project));
        project.GetEComponents()
            .AddBox(QStringLiteral("Ш"), {}, {}, {}, {})
            ->AddSurface(QStringLiteral("П"), {}, {}, {}, {});
        ASSERT_TRUE(project.SaveToFile(false));
    }

    // The user draws the zone's rectangle, opens the surface's properties from the project
    // manager, picks the rectangle for the main view and ends the picking with Escape.
    run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Открыть" fileNameEdit=Шкаф.vxp ok
key Ctrl+O
window "Voltrix. Менеджер проектов" "tree=Шкаф\Документы\Схема электрическая расположения\Э7.1" "Открыть лист"
rectangle 40 60 240 180
dialog "Свойства поверхности (П)" pages="Проекционные виды и зоны" views=Главный "Указать на чертеже"
dialog "Свойства поверхности (П)" ok
window "Voltrix. Менеджер проектов" "tree=Шкаф\Комплектующие\Ш\П" "Свойства поверхности"
point 40.5 100
escape
render layout.svg
answer yes
window "Voltrix. Менеджер проектов" tree=Шкаф "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains(
        QStringLiteral("prompt \"Укажите замкнутые ломаные для зоны установки поверхности. Для "
                       "завершения нажмите Esc.\"\npoint 40.5 100\n")))
        << run.sOut.toStdString();

    CProject project;
    ASSERT_TRUE(ReadProject(sProject, project));
    const CESurface* pSurface = project.GetEComponents()
                                    .GetBoxByName(QStringLiteral("Ш"))
                                    ->GetSurfaceByName(QStringLiteral("П"));
    ASSERT_NE(pSurface, nullptr);
    const CESurfView* pView = pSurface->GetView(0);
    ASSERT_NE(pView, nullptr) << run.sOut.toStdString();
    EXPECT_EQ(pView->GetViewNumber(), 1u);
    ASSERT_NE(pView->GetSheet(), nullptr);
    EXPECT_EQ(pView->GetSheet()->GetName(), QStringLiteral("Э7.1"));
    ASSERT_EQ(pView->GetContours().size(), 1u);
    EXPECT_EQ(Points(pView->GetContours()[0]),
              (std::vector<QPointF>{{40, 60}, {240, 60}, {240, 180}, {40, 180}}));
}

TEST_F(VXLibraryProcessTest, HandleDragDeleteFlipMoveAndCloseReachTheSavedProjectInBatchMode)
{
    ChooseDatabase();
    const QString sLibrary = BinaryPath(QStringLiteral("libVX.so"));
    SRun run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Запрос" name=Правка ok
key Ctrl+N
window "Voltrix. Менеджер проектов" tree="Правка\Документы"
dialog "Новый документ" kind="Схема электрическая принципиальная (Э3)" ok
key Ctrl+N
dialog "Сохранить как" fileNameEdit=Правка.vxp ok
key Ctrl+S
window "Voltrix. Менеджер проектов" tree=Правка "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();

    // Three lines and a contact at the free end of the lowest. The upper line's start handle is
    // dragged to (200, 60); the middle line is deleted with the Delete key; the contact is
    // flipped, then moved with its line 20 down. The sheet is closed through the host, the
    // project closed and saved.
    run = Run(sLibrary, QString::fromUtf8(R"vxs(
command "Менеджер проектов..."
dialog "Открыть" fileNameEdit=Правка.vxp ok
key Ctrl+O
window "Voltrix. Менеджер проектов" "tree=Правка\Документы\Схема электрическая принципиальная\Э3.1" "Открыть лист"
command "Линия электрической связи"
point 220 60
point 300 60
escape
escape
command "Линия электрической связи"
point 220 40
point 300 40
escape
escape
command "Линия электрической связи"
point 220 100
point 300 100
escape
escape
command 50
point 300 100
escape
render before.png
click 260 60
drag 0 200 60
release
click 260 40
key Delete
select 290 85 320 115
key Ctrl+Shift+F
select 210 85 320 115
move 0 -20
render edits.png
close
answer yes
window "Voltrix. Менеджер проектов" tree=Правка "Закрыть проект"
)vxs"));
    ASSERT_EQ(run.nExitCode, 0) << run.sOut.toStdString();
    EXPECT_TRUE(run.sOut.contains("moved 2\n")) << run.sOut.toStdString();

    CProject project;
    ASSERT_TRUE(ReadProject(OutPath(QStringLiteral("Правка.vxp")), project));
    std::vector<std::tuple<double, double, double, double>> lines;
    for (const auto& pLine : project.GetLContainer().GetItems()) {
        const CDPoint a = pLine->GetStart();
        const CDPoint b = pLine->GetEnd();
        lines.emplace_back(std::min(a.x, b.x), a.y, std::max(a.x, b.x), b.y);
    }
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::tuple<double, double, double, double>>{
                         {200, 60, 300, 60}, {220, 80, 300, 80}}));
    ASSERT_EQ(project.GetUGOClampContainer().GetItems().size(), 1u);
    const CUGOClamp& contact = *project.GetUGOClampContainer().GetItems().front();
    EXPECT_TRUE(contact.GetConnectionPoint().Coincides(CDPoint(300, 80)));
    EXPECT_NEAR(std::remainder(contact.GetDirection() - 180.0, 360.0), 0, 1e-9)
        << "turned round from " << contact.GetDirection();

    // The sheet as the edits left it, against the sheet before them: what the frame and the
    // stamp draw is in both.
    const QImage before(OutPath(QStringLiteral("before.png")));
    const QImage after(OutPath(QStringLiteral("edits.png")));
    ASSERT_FALSE(before.isNull());
    ASSERT_EQ(after.size(), before.size());
    const auto inkNear = [](const QImage& image, double x, double y) {
        const double dPixels = 96 / 25.4; // per millimetre, y upwards from the page's foot
        const QPoint centre(qRound(x * dPixels), qRound(image.height() - y * dPixels));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (const QPoint p = centre + QPoint(dx, dy);
                    image.valid(p) && qGray(image.pixel(p)) < 160)
                    return true;
        return false;
    };
    const struct
    {
        double x, y;
        bool bBefore, bAfter;
        const char* szWhat;
    } places[] = {{210, 60, false, true, "the dragged start"},
                  {260, 40, true, false, "the deleted line"},
                  {260, 100, true, false, "where the moved line was"},
                  {260, 80, false, true, "where it went"}};
    for (const auto& place : places) {
        EXPECT_EQ(inkNear(before, place.x, place.y), place.bBefore) << "before: " << place.szWhat;
        EXPECT_EQ(inkNear(after, place.x, place.y), place.bAfter) << "after: " << place.szWhat;
    }
}

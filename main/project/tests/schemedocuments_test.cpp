#include "main/project/tests/sheetfixture.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/project/documentkinds.h"
#include "main/project/documenttypes.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectmanagerstate.h"
#include "main/project/undorecorder.h"
#include "platform/core/vxerror.h"
#include "platform/win/newfile.h"
#include "testing/filesizelimit.h"

#include <QDateTime>

#include <optional>

namespace {

CGraphSheet* GraphSheetOf(CSheetBase* pSheet)
{
    return dynamic_cast<CGraphSheet*>(pSheet);
}

} // namespace

// A project in the container, with its files on disk, whose documents are made in the tests.
class SchemeDocuments : public CStandProjectTest
{
protected:
    static constexpr std::int64_t kCreated = 1'700'000'000;

    void SetUp() override
    {
        CStandProjectTest::SetUp();
        m_pProject->SetDesignation("АБВГ.001");
        m_pProject->SetProductName("Шкаф");
        m_pProject->SetLeadDeveloper("Петров");
        CreateProjectFile();
    }

    // A new sheet whose drawing holds nCircles circles, packed when the project is saved.
    CGraphSheet* AddDrawnSheet(CDocumentBase& doc, const QString& sName, int nCircles)
    {
        CGraphSheet* pSheet = GraphSheetOf(doc.AddSheet(sName));
        EXPECT_NE(pSheet, nullptr);
        if (!pSheet || !pSheet->CreateSheet())
            return nullptr;
        for (int i = 0; i < nCircles; ++i)
            pSheet->GetHostDocument()->AddObject(Circle(10.0 * i));
        pSheet->SaveSheet();
        EXPECT_TRUE(pSheet->CloseSheet());
        return pSheet;
    }
};

TEST_F(SchemeDocuments, CreatedSheetsAreStampedFromTheirDocument)
{
    const QString sDate =
        QDateTime::fromSecsSinceEpoch(kCreated, Qt::LocalTime).toString("dd.MM.yy");
    struct
    {
        int nType;
        const char* pszDesignation;
    } const cases[] = {
        {0, "АБВГ.001 Э3"}, {1, "АБВГ.001 Э4"}, {2, "АБВГ.001 Э5"},
        {3, "АБВГ.001 Э6"}, {4, "АБВГ.001 Э7"}, {14, "АБВГ.001 Д1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(c.nType);
        ASSERT_NE(pDoc, nullptr);
        pDoc->SetText(CDocumentBase::kChecker, "Сидоров");
        pDoc->SetText(CDocumentBase::kApprover, "Главный");
        CGraphSheet* pSheet = GraphSheetOf(pDoc->AddSheet(QStringLiteral("Лист %1").arg(c.nType)));
        ASSERT_NE(pSheet, nullptr);
        pSheet->SetCreated(kCreated);
        ASSERT_TRUE(pSheet->CreateSheet());
        EXPECT_EQ(pSheet->GetStampCellLines(1, 0),
                  QStringList({"Шкаф", VXDocType::DefaultName(c.nType)}));
        EXPECT_EQ(pSheet->GetStampCellText(2, 0), QString::fromUtf8(c.pszDesignation));
        EXPECT_EQ(pSheet->GetStampCellText(110, 0), "Петров");
        EXPECT_EQ(pSheet->GetStampCellText(111, 0), "Сидоров");
        EXPECT_EQ(pSheet->GetStampCellText(115, 0), "Главный");
        EXPECT_EQ(pSheet->GetStampCellText(130, 0), sDate);
        EXPECT_TRUE(pSheet->CloseSheet());
    }
}

TEST_F(SchemeDocuments, DocumentsWithSheetsComeBackFromTheProjectFile)
{
    CDocContainer& docs = m_pProject->GetDocuments();
    CDocumentBase* pCircuit = docs.CreateDocument(0);
    CDocumentBase* pCyclogram = docs.CreateDocument(14);
    CDocumentBase* pLayout = docs.CreateDocument(4);
    struct
    {
        CDocumentBase* pDoc;
        const char* pszName;
        int nCircles;
    } const drawn[] = {
        {pCircuit, "Питание", 1},      {pCircuit, "Управление", 2}, {pCyclogram, "Такты", 3},
        {pCircuit, "Сигнализация", 4}, {pLayout, "Шкаф", 5},
    };
    std::vector<std::uint32_t> ids;
    for (const auto& d : drawn) {
        CGraphSheet* pSheet = AddDrawnSheet(*d.pDoc, d.pszName, d.nCircles);
        ASSERT_NE(pSheet, nullptr);
        ids.push_back(pSheet->GetID());
    }
    static_cast<CSheetE3*>(pCircuit->FindSheet(ids[1]))->SetMergeLinesPending(true);
    ASSERT_TRUE(m_pProject->SaveToFile(false));

    CProject& reopened = Reopen();
    // Read before the sheet is opened: opening it runs the pending merge.
    EXPECT_TRUE(static_cast<CSheetE3*>(reopened.FindSheet(ids[1]))->IsMergeLinesPending());
    const auto& read = reopened.GetDocuments().GetDocuments();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read.front()->GetType(), 0);
    EXPECT_EQ(read.front()->GetSheetCount(), 3);
    EXPECT_EQ(read.back()->GetType(), 4);
    for (std::size_t i = 0; i < std::size(drawn); ++i) {
        SCOPED_TRACE(drawn[i].pszName);
        CGraphSheet* pSheet = GraphSheetOf(reopened.FindSheet(ids[i]));
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(pSheet->GetName(), drawn[i].pszName);
        EXPECT_EQ(pSheet->GetDocument()->GetID(), drawn[i].pDoc->GetID());
        EXPECT_EQ(typeid(*pSheet), typeid(*m_pProject->FindSheet(ids[i])));
        ASSERT_TRUE(pSheet->OpenSheet());
        EXPECT_EQ(pSheet->GetHostDocument()->ObjectCount(), std::size_t(drawn[i].nCircles));
        EXPECT_EQ(pSheet->GetStampCellText(2, 0),
                  drawn[i].pDoc->GetText(CDocumentBase::kDesignation));
        EXPECT_TRUE(pSheet->CloseSheet());
    }
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(SchemeDocuments, ARemovedSheetLeavesTheProjectFileAtTheNextSave)
{
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(1);
    CGraphSheet* pFirst = AddDrawnSheet(*pDoc, "Первый", 1);
    CGraphSheet* pSecond = AddDrawnSheet(*pDoc, "Второй", 2);
    CGraphSheet* pThird = AddDrawnSheet(*pDoc, "Третий", 3);
    ASSERT_TRUE(pFirst && pSecond && pThird);
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    const std::uint32_t nRemoved = pSecond->GetID();
    const std::uint32_t nThird = pThird->GetID();
    pDoc->RemoveSheet(nRemoved);
    ASSERT_TRUE(m_pProject->SaveToFile(false));

    CProject& reopened = Reopen();
    EXPECT_EQ(reopened.FindSheet(nRemoved), nullptr);
    CSheetE4 removed(static_cast<CDocumentE4*>(reopened.GetDocuments().FindDocument(pDoc->GetID())),
                     nRemoved, "Второй", false);
    QString sPath;
    EXPECT_FALSE(reopened.GetProjectFile().ExtractSheet(removed, sPath))
        << "the removed sheet's drawing is no longer in the file";
    CGraphSheet* pKept = GraphSheetOf(reopened.FindSheet(nThird));
    ASSERT_NE(pKept, nullptr);
    ASSERT_TRUE(pKept->OpenSheet());
    EXPECT_EQ(pKept->GetHostDocument()->ObjectCount(), 3u);
    EXPECT_TRUE(pKept->CloseSheet());
}

TEST_F(SchemeDocuments, OpeningAConnectionDiagramSheetDrawsItsTerminalTablesAnew)
{
    struct
    {
        int nType;
        bool bDropsRegistered;
    } const cases[] = {{1, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(c.nType);
        CGraphSheet* pSheet =
            GraphSheetOf(pDoc->AddSheet(QStringLiteral("Таблицы %1").arg(c.nType)));
        ASSERT_TRUE(pSheet->CreateSheet());
        Draxon::IDocument* pHostDoc = pSheet->GetHostDocument();
        const std::uint32_t nTable = pHostDoc->AddObject(Circle(20))->Reference();
        const std::uint32_t nSymbol = pHostDoc->AddObject(Circle(40))->Reference();
        SetLibraryAttribute(nTable, 26, 0, 70, false);
        SetLibraryAttribute(nSymbol, 5, 0, 71, false);
        pSheet->SaveSheet();
        ASSERT_TRUE(pSheet->CloseSheet());
        ASSERT_TRUE(m_pProject->SaveToFile(false));

        // Registered while the sheet was closed: both drawings go at the next opening.
        pSheet->RegisterObject(70, 26, 0);
        pSheet->RegisterObject(71, 5, 0);
        ASSERT_TRUE(pSheet->OpenSheet());
        EXPECT_EQ(pSheet->GetHostDocument()->ObjectCount(), 0u);
        EXPECT_TRUE(pSheet->GetPendingDeletes().empty());
        // The connection diagram also forgets what was registered on this sheet object.
        EXPECT_EQ(pSheet->GetRegistered().empty(), c.bDropsRegistered);
        EXPECT_TRUE(pSheet->CloseSheet());
    }
}

TEST_F(SchemeDocuments, TheCurrentSheetSearchFindsAnyOpenSheetOfADocument)
{
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(0);
    CGraphSheet* pFirst = AddDrawnSheet(*pDoc, "Первый", 1);
    CGraphSheet* pSecond = AddDrawnSheet(*pDoc, "Второй", 2);
    ASSERT_TRUE(pFirst && pSecond);
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    // Both drawings carry the document's identity; the open one is the current sheet.
    ASSERT_TRUE(pSecond->OpenSheet());
    CProjectContainer& container = CProjectContainer::Instance();
    container.SetActiveSheet(nullptr);
    EXPECT_EQ(container.GetActiveSheet(true), pSecond);
    ASSERT_TRUE(pSecond->CloseSheet());
}

TEST_F(SchemeDocuments, SheetsOfOneNameInTwoDocumentsKeepTheirOwnDrawings)
{
    CDocumentBase* pCircuit = m_pProject->GetDocuments().CreateDocument(0);
    CDocumentBase* pConnection = m_pProject->GetDocuments().CreateDocument(1);
    CGraphSheet* pFirst = AddDrawnSheet(*pCircuit, "Лист 1", 1);
    CGraphSheet* pSecond = AddDrawnSheet(*pConnection, "Лист 1", 2);
    ASSERT_TRUE(pFirst && pSecond);
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    CProject& reopened = Reopen();
    for (const auto& [nID, nCircles] : {std::pair{pFirst->GetID(), 1u}, {pSecond->GetID(), 2u}}) {
        CGraphSheet* pSheet = GraphSheetOf(reopened.FindSheet(nID));
        ASSERT_NE(pSheet, nullptr);
        ASSERT_TRUE(pSheet->OpenSheet());
        EXPECT_EQ(pSheet->GetHostDocument()->ObjectCount(), nCircles);
        EXPECT_TRUE(pSheet->CloseSheet());
    }
}

TEST_F(SchemeDocuments, UndoBringsBackTheSheetsAndTheOpenDrawingOfAState)
{
    CUndoRecorder recorder;
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(0);
    CGraphSheet* pSheet = GraphSheetOf(pDoc->AddSheet("Питание"));
    ASSERT_TRUE(pSheet->CreateSheet());
    pSheet->GetHostDocument()->AddObject(Circle(0));
    pSheet->SaveSheet();
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    const std::uint32_t nSheet = pSheet->GetID();
    ASSERT_TRUE(recorder.TakeUndoSnapshot(m_pProject));

    // A second sheet and a second circle on the open drawing, then back.
    const std::uint32_t nAdded = pDoc->AddSheet("Управление")->GetID();
    pSheet->GetHostDocument()->AddObject(Circle(20));
    ASSERT_TRUE(recorder.TakeUndoSnapshot(m_pProject));
    ASSERT_TRUE(recorder.Undo(m_pProject));
    m_pProject = CProjectContainer::Instance().GetProjects().back().get();

    EXPECT_EQ(m_pProject->FindSheet(nAdded), nullptr);
    auto* pRestored = GraphSheetOf(m_pProject->FindSheet(nSheet));
    ASSERT_NE(pRestored, nullptr);
    EXPECT_NE(dynamic_cast<CSheetE3*>(pRestored), nullptr);
    ASSERT_TRUE(pRestored->IsOpen());
    EXPECT_EQ(pRestored->GetHostDocument()->ObjectCount(), 1u);
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), pRestored);
    EXPECT_TRUE(pRestored->CloseSheet());
}

TEST_F(SchemeDocuments, AnUndoneDrawingSurvivesClosingBeforeTheNextSave)
{
    CUndoRecorder recorder;
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(0);
    CGraphSheet* pSheet = GraphSheetOf(pDoc->AddSheet("Питание"));
    ASSERT_TRUE(pSheet->CreateSheet());
    pSheet->SaveSheet();
    ASSERT_TRUE(m_pProject->SaveToFile(false)); // the file holds the empty drawing
    const std::uint32_t nSheet = pSheet->GetID();
    pSheet->GetHostDocument()->AddObject(Circle(0));
    ASSERT_TRUE(recorder.TakeUndoSnapshot(m_pProject));
    pSheet->GetHostDocument()->AddObject(Circle(20));
    ASSERT_TRUE(recorder.TakeUndoSnapshot(m_pProject));
    ASSERT_TRUE(recorder.Undo(m_pProject));
    m_pProject = CProjectContainer::Instance().GetProjects().back().get();

    // The restored drawing (one circle) is in no project file yet: closing must keep it.
    auto* pRestored = GraphSheetOf(m_pProject->FindSheet(nSheet));
    ASSERT_NE(pRestored, nullptr);
    ASSERT_TRUE(pRestored->CloseSheet());
    ASSERT_TRUE(pRestored->OpenSheet());
    EXPECT_EQ(pRestored->GetHostDocument()->ObjectCount(), 1u);
    EXPECT_TRUE(pRestored->CloseSheet());
}

TEST_F(SchemeDocuments, AKeptDrawingThatCannotBeWrittenLeavesTheProjectAndItsOpenSheet)
{
    // The library's own recorder: the sheets know a restore by it.
    CUndoRecorder& recorder = CUndoRecorder::Instance();
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(0);
    CGraphSheet* pSheet = GraphSheetOf(pDoc->AddSheet("Питание"));
    ASSERT_TRUE(pSheet->CreateSheet());
    pSheet->SaveSheet();
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    const QString sWorking = pSheet->GetFilePath();
    const QString sFolder = m_pProject->GetProjectFile().GetWorkingFolder();
    const QStringList files = QDir(sFolder).entryList(QDir::Files);
    // Two states a circle apart: undo would bring back the drawing of the first.
    const auto takeTwoStates = [&] {
        recorder.Clear();
        m_pProject->SetDesignation("до");
        ASSERT_TRUE(recorder.TakeUndoSnapshot(m_pProject));
        pSheet->GetHostDocument()->AddObject(Circle(0));
        m_pProject->SetDesignation("после");
        ASSERT_TRUE(recorder.TakeUndoSnapshot(m_pProject));
    };
    using VXWin::EFileStep;
    // No step: the disk is full.
    const std::optional<EFileStep> failures[] = {std::nullopt,     EFileStep::Open,
                                                 EFileStep::Write, EFileStep::Sync,
                                                 EFileStep::Close, EFileStep::Rename};
    for (const std::optional<EFileStep>& failure : failures) {
        SCOPED_TRACE(failure ? int(*failure) : -1);
        takeTwoStates();
        const std::size_t nObjects = pSheet->GetHostDocument()->ObjectCount();
        const QByteArray drawing = ReadBytes(sWorking);
        VXWin::CMessageBoxService::Clear();
        if (failure) {
            VXWin::CNewFile::InjectFault(*failure, 1);
            EXPECT_FALSE(recorder.Undo(m_pProject));
            EXPECT_TRUE(VXWin::CNewFile::FaultHappened());
        } else {
            const CFileSizeLimit limit(16);
            EXPECT_FALSE(recorder.Undo(m_pProject));
        }
        const auto shown = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].sText.startsWith("Невозможно записать файл листа \"" + sWorking));
        ASSERT_EQ(CProjectContainer::Instance().GetProjects().size(), 1u);
        EXPECT_EQ(CProjectContainer::Instance().GetProjects().front().get(), m_pProject);
        EXPECT_EQ(m_pProject->GetDesignation(), "после");
        ASSERT_TRUE(pSheet->IsOpen());
        EXPECT_EQ(pSheet->GetHostDocument()->ObjectCount(), nObjects);
        EXPECT_EQ(ReadBytes(sWorking), drawing);
        EXPECT_EQ(QDir(sFolder).entryList(QDir::Files), files);
    }

    {
        SCOPED_TRACE("a sheet whose drawing the project file holds");
        ASSERT_TRUE(m_pProject->SaveToFile(false));
        recorder.Clear();
        ASSERT_TRUE(recorder.TakeUndoSnapshot(m_pProject));
        m_pProject->SetDesignation("без чертежа");
        ASSERT_TRUE(recorder.TakeUndoSnapshot(m_pProject));
        const std::size_t nObjects = pSheet->GetHostDocument()->ObjectCount();
        VXWin::CNewFile::InjectFault(EFileStep::Write, 1);
        EXPECT_FALSE(recorder.Undo(m_pProject));
        EXPECT_EQ(m_pProject->GetDesignation(), "без чертежа");
        ASSERT_TRUE(pSheet->IsOpen());
        EXPECT_EQ(pSheet->GetHostDocument()->ObjectCount(), nObjects);
    }

    VXWin::CNewFile::ClearFault();
    takeTwoStates();
    const std::size_t nObjects = pSheet->GetHostDocument()->ObjectCount();
    ASSERT_TRUE(recorder.Undo(m_pProject));
    m_pProject = CProjectContainer::Instance().GetProjects().back().get();
    EXPECT_EQ(m_pProject->GetDesignation(), "до");
    CSheetBase* pRestored = CProjectContainer::Instance().GetActiveSheet();
    ASSERT_NE(pRestored, nullptr);
    EXPECT_EQ(pRestored->GetHostDocument()->ObjectCount(), nObjects - 1);
    EXPECT_TRUE(pRestored->CloseSheet());
}

TEST_F(SchemeDocuments, ADrawingTheHostCannotSaveStopsTheSwitchAndTheUndoState)
{
    CUndoRecorder recorder;
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(0);
    CGraphSheet* pOther = AddDrawnSheet(*pDoc, "Управление", 2);
    CGraphSheet* pSheet = GraphSheetOf(pDoc->AddSheet("Питание"));
    ASSERT_TRUE(pSheet->CreateSheet());
    pSheet->GetHostDocument()->AddObject(Circle(0));
    pSheet->SaveSheet();
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    const QString sCopy = m_pProject->GetProjectFile().GetWorkingCopyPath();
    const QByteArray copy = ReadBytes(sCopy);
    const QByteArray drawing = ReadBytes(pSheet->GetFilePath());
    pSheet->GetHostDocument()->AddObject(Circle(20));

    for (const VXWin::EFileStep eStep : {VXWin::EFileStep::Write, VXWin::EFileStep::Sync}) {
        SCOPED_TRACE(int(eStep));
        VXWin::CNewFile::InjectFault(eStep, 1);
        EXPECT_THROW(recorder.TakeUndoSnapshot(m_pProject), CVXError);
        EXPECT_EQ(recorder.GetList().GetCount(), 0u);
        VXWin::CNewFile::InjectFault(eStep, 1);
        EXPECT_THROW(m_pProject->CloseDocument(pOther), CVXError);
        // Nothing of the failed save reached the working copy or the sheet's file.
        EXPECT_EQ(ReadBytes(sCopy), copy);
        EXPECT_EQ(ReadBytes(pSheet->GetFilePath()), drawing);
        EXPECT_TRUE(pSheet->IsOpen());
        EXPECT_TRUE(pSheet->IsDocumentModified());
        EXPECT_FALSE(pOther->IsOpen());
    }
    VXWin::CNewFile::ClearFault();
    ASSERT_TRUE(m_pProject->CloseDocument(pOther));
    EXPECT_FALSE(pSheet->IsOpen());
    EXPECT_TRUE(pOther->IsOpen());
    EXPECT_TRUE(pOther->CloseSheet());
}

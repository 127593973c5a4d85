#include "main/project/tests/sheetfixture.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hosthelpers.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/projectmanagerstate.h"
#include "platform/win/newfile.h"

#include <QFileInfo>

// A project with one document of two graphic sheets whose drawings are packed in the project
// file on disk.
class GraphSheet : public CProjectFileTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        CloseHostDocuments();
        CProjectManagerState::Instance() = CProjectManagerState();
        m_pProject = CProjectContainer::Instance().AddProject();
        m_pProject->SetName("Схема");
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Схема"));
        m_pDoc = AddDocument(*m_pProject);
        m_pDoc->SetID(21);
        m_pDoc->SetName("Схема");
        m_pSheet = m_pDoc->Add<CGraphSheet>(3, "Лист 1");
        m_pOther = m_pDoc->Add<CGraphSheet>(5, "Лист 2");
        for (CGraphSheet* pSheet : {m_pSheet, m_pOther}) {
            ASSERT_TRUE(pSheet->CreateSheet());
            pSheet->GetHostDocument()->AddObject(Circle(pSheet->GetID()));
            ASSERT_TRUE(pSheet->CloseSheet());
        }
        m_pProject->GetProjectFile().SetPath(Path("Схема.vxp"));
        ASSERT_TRUE(m_pProject->SaveToFile(false));
        for (CGraphSheet* pSheet : {m_pSheet, m_pOther}) {
            pSheet->ResetChangeMarks();
            pSheet->RemoveSheetFile();
        }
        VXWin::CMessageBoxService::Clear();
    }
    void TearDown() override
    {
        CloseHostDocuments();
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        m_pProject->GetProjectFile().Clear();
        container.RemoveProject(m_pProject->GetProjectNumber());
        CProjectManagerState::Instance() = CProjectManagerState();
        CProjectFileTest::TearDown();
    }
    QString WorkingPath(const CSheetBase& sheet) const
    {
        return m_pProject->GetProjectFile().GetSheetFilePath(sheet);
    }

    CProject* m_pProject = nullptr;
    CSheetsDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pOther = nullptr;
};

TEST_F(GraphSheet, CreatedSheetIsBoundMarkedAndSetUp)
{
    CGraphSheet* pNew = m_pDoc->Add<CGraphSheet>(9, "Новый");
    ASSERT_TRUE(pNew->CreateSheet());
    Draxon::IDocument* pDoc = pNew->GetHostDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pNew->IsOpen());
    EXPECT_EQ(pNew->GetFilePath(), WorkingPath(*pNew));
    EXPECT_EQ(pDoc->Information(), "Название проекта: Новый");
    EXPECT_EQ(pDoc->View(pDoc->ViewCount() - 1).sName, "Вид 1");
    EXPECT_EQ(pDoc->ActiveView(), pDoc->View(pDoc->ViewCount() - 1).nNumber);
    EXPECT_EQ(GetDocumentLibraryID(pDoc->Reference()), 21u);
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), pNew);
    EXPECT_EQ(pNew->GetFormats().size(), 1u);
    // The grid follows the system setting (on by default).
    EXPECT_TRUE(Host().IsCommandOn(CGraphSheet::kGridCommand));
}

TEST_F(GraphSheet, OpenSaveCloseGoThroughTheWorkingFolderAndTheProjectFile)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    Draxon::IDocument* pDoc = m_pSheet->GetHostDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(m_pSheet->IsExtracted());
    EXPECT_EQ(pDoc->ObjectCount(), 1u);
    EXPECT_EQ(pDoc->PathName(), WorkingPath(*m_pSheet));
    EXPECT_TRUE(m_pSheet->IsDocumentActive());
    EXPECT_FALSE(m_pSheet->IsDocumentModified());

    pDoc->AddObject(Circle(50));
    EXPECT_TRUE(m_pSheet->IsDocumentModified());
    const QString sStem = WorkingPath(*m_pSheet).chopped(4);
    WriteBytes(sStem + ".bak", "old backup");
    m_pSheet->SaveSheet();
    EXPECT_FALSE(m_pSheet->IsDocumentModified());
    EXPECT_FALSE(QFileInfo::exists(sStem + ".bak"));
    EXPECT_TRUE(m_pSheet->IsDocumentChanged());

    // Packed into the project file, then the sheet closes and its working file goes.
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_FALSE(m_pSheet->IsOpen());
    EXPECT_EQ(m_pSheet->GetHostDocument(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(WorkingPath(*m_pSheet)));
    EXPECT_EQ(Host().DocumentCount(), 0);
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), nullptr);

    // Extracted again from the project file with the saved edit.
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 2u);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(GraphSheet, HiddenModeOpensInvisibleWritesTheExportCopyAndCloses)
{
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = true;
    state.m_nHiddenMode = 1;
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(state.m_nVisibleDocuments, 0);
    EXPECT_FALSE(m_pSheet->IsOpen());
    EXPECT_EQ(Host().DocumentCount(), 0);
    const QString sExport = WorkingPath(*m_pSheet).chopped(4) + ".exp";
    ASSERT_TRUE(QFileInfo::exists(sExport));
    // The export copy is a plain drawing: no library attribute on the document.
    Draxon::IDocument* pExport = Host().OpenDocument(sExport, false);
    EXPECT_FALSE(pExport->IsVisible());
    EXPECT_EQ(GetDocumentLibraryID(pExport->Reference()), 0u);
    EXPECT_EQ(pExport->ObjectCount(), 1u);
}

class CCircuitDocument : public CSheetsDocument
{
public:
    using CSheetsDocument::CSheetsDocument;
    int GetType() const override { return 0; }
};

TEST_F(GraphSheet, AFailedOpenIsReportedAndOffersRecoveryForCircuitDocuments)
{
    // A drawing damaged in the working folder after extraction: the replacement file of the
    // project manager stands for it.
    const QString sDamaged = Path("damaged.dxq");
    WriteBytes(sDamaged, "not a drawing");
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = true;
    state.m_sReplacementFile = sDamaged;
    EXPECT_FALSE(m_pSheet->OpenSheet());
    auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, "Невозможно открыть лист " + WorkingPath(*m_pSheet) + ".");
    EXPECT_EQ(shown[0].sCaption, "Ошибка");
    EXPECT_TRUE(state.m_sReplacementFile.isEmpty());
    EXPECT_FALSE(m_pSheet->IsOpen());

    // A circuit sheet whose drawing cannot be read may be made anew.
    auto* pCircuit = static_cast<CCircuitDocument*>(m_pProject->GetDocuments().AppendDocument(
        std::make_unique<CCircuitDocument>(&m_pProject->GetDocuments())));
    CGraphSheet* pSheet = pCircuit->Add<CGraphSheet>(11, "Э3");
    for (const auto eAnswer : {VXWin::EMsgResult::No, VXWin::EMsgResult::Yes}) {
        VXWin::CMessageBoxService::Clear();
        WriteBytes(WorkingPath(*pSheet), "not a drawing");
        pSheet->SetExtracted(true);
        pSheet->SetEdited(true);
        VXWin::CMessageBoxService::QueueAnswer(eAnswer);
        EXPECT_EQ(pSheet->OpenSheet(), eAnswer == VXWin::EMsgResult::Yes);
        shown = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].sText, "Невозможно открыть лист " + WorkingPath(*pSheet) +
                                      ". Выполнить восстановление?");
    }
    EXPECT_TRUE(pSheet->IsOpen());
    EXPECT_EQ(pSheet->GetHostDocument()->ObjectCount(), 0u);
}

TEST_F(GraphSheet, ReplacementFileIsCopiedBeforeTheWorkingFileGoes)
{
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = true;
    // A replacement that cannot be copied leaves the working file in place.
    state.m_sReplacementFile = Path("absent.dxq");
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 1u);
    ASSERT_TRUE(m_pSheet->CloseSheet());

    // A real replacement takes the working file's place once.
    Draxon::IDocument* pOther = Host().AddDocument(Draxon::EDocKind::Sheet, false);
    pOther->AddObject(Circle(1));
    pOther->AddObject(Circle(2));
    pOther->AddObject(Circle(3));
    pOther->SaveAs(Path("replacement.dxq"));
    pOther->Close();
    state.m_sReplacementFile = Path("replacement.dxq");
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 3u);
    EXPECT_TRUE(state.m_sReplacementFile.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Path("replacement.dxq")));
}

TEST_F(GraphSheet, AReplacementThatFailsAtAnyStepLosesNoFile)
{
    Draxon::IDocument* pOther = Host().AddDocument(Draxon::EDocKind::Sheet, false);
    pOther->AddObject(Circle(1));
    pOther->AddObject(Circle(2));
    pOther->SaveAs(Path("replacement.dxq"));
    pOther->Close();
    const QByteArray replacement = ReadBytes(Path("replacement.dxq"));
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = true;
    using VXWin::EFileStep;
    for (const EFileStep eStep : {EFileStep::Open, EFileStep::Write, EFileStep::Sync,
                                  EFileStep::Close, EFileStep::Rename}) {
        SCOPED_TRACE(int(eStep));
        VXWin::CMessageBoxService::Clear();
        state.m_sReplacementFile = Path("replacement.dxq");
        VXWin::CNewFile::InjectFault(eStep, 1);
        // The sheet opens its own drawing, whole.
        ASSERT_TRUE(m_pSheet->OpenSheet());
        EXPECT_TRUE(VXWin::CNewFile::FaultHappened());
        EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 1u);
        const auto shown = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].sText.startsWith("Невозможно заменить файл листа \"" +
                                              WorkingPath(*m_pSheet) + "\"."));
        EXPECT_TRUE(state.m_sReplacementFile.isEmpty());
        EXPECT_EQ(ReadBytes(Path("replacement.dxq")), replacement);
        EXPECT_EQ(QDir(m_pProject->GetProjectFile().GetWorkingFolder()).entryList(QDir::Files),
                  QStringList{"Лист 1.dxq"});
        ASSERT_TRUE(m_pSheet->CloseSheet());
    }
}

TEST_F(GraphSheet, ClosingKeepsUnsavedChanges)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->GetHostDocument()->AddObject(Circle(70));
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_EQ(Host().DocumentCount(), 0);
    // The edit is in the working file, which stays until the project file holds it.
    EXPECT_TRUE(QFileInfo::exists(WorkingPath(*m_pSheet)));
    ASSERT_TRUE(m_pSheet->OpenSheet());
    EXPECT_EQ(m_pSheet->GetHostDocument()->ObjectCount(), 2u);
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_FALSE(QFileInfo::exists(WorkingPath(*m_pSheet)));
}

TEST_F(GraphSheet, OperationsOnASheetUseItsOwnDocumentNotTheActiveOne)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->GetHostDocument()->SetLayoutFormat(0, Draxon::CSheetFormat{3, false, 1, 0, 0, 2});
    ASSERT_TRUE(m_pOther->OpenSheet());
    Draxon::IDocument* pOtherDoc = m_pOther->GetHostDocument();
    ASSERT_EQ(Host().ActiveDocument(), pOtherDoc);

    EXPECT_EQ(m_pSheet->UpdateFormatName(), "A3");
    EXPECT_EQ(m_pOther->UpdateFormatName(), "A4");
    ASSERT_TRUE(m_pSheet->UpdateFormats());
    EXPECT_EQ(m_pSheet->GetFormats()[0], (CFormatRect{0, 297, 420, 0}));

    // Closing the first sheet closes its document, not the active one of the second sheet.
    ASSERT_TRUE(m_pSheet->CloseSheet());
    EXPECT_FALSE(m_pSheet->IsOpen());
    ASSERT_EQ(Host().DocumentCount(), 1);
    EXPECT_EQ(Host().Document(0), pOtherDoc);
    EXPECT_TRUE(m_pOther->IsOpen());
    EXPECT_TRUE(pOtherDoc->IsOpen());
}

TEST_F(GraphSheet, AStoredPathNeverSteersWhereFilesGo)
{
    const QString sForeign = Path("foreign.dxq");
    WriteBytes(sForeign, "someone else's file");
    m_pSheet->SetFilePath(sForeign);
    m_pSheet->RemoveSheetFile();
    EXPECT_TRUE(QFileInfo::exists(sForeign));

    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->SetFilePath(sForeign);
    m_pSheet->GetHostDocument()->AddObject(Circle(80));
    m_pSheet->SaveSheet();
    EXPECT_EQ(ReadBytes(sForeign), "someone else's file");
    EXPECT_EQ(m_pSheet->GetFilePath(), WorkingPath(*m_pSheet));

    // A path read from a stream is kept for the stream only; the project writer packs the
    // working file.
    omemstream out;
    m_pSheet->SetFilePath(sForeign);
    m_pSheet->Save(out);
    CGraphSheet loaded(m_pProject, 0);
    loaded.SetDocument(m_pDoc);
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, CProject::kFormatVersion, m_pProject);
    ASSERT_TRUE(loaded.Load(ls));
    EXPECT_EQ(loaded.GetFilePath(), sForeign);
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    EXPECT_EQ(ReadBytes(sForeign), "someone else's file");
}

TEST_F(GraphSheet, StampCellsAreEscapedWrittenOnceAndKeepPositiveHeights)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    Draxon::IDocument* pDoc = m_pSheet->GetHostDocument();
    m_pSheet->SetStampCell(0, 9, {"ООО «Ток & $вет»"});
    const Draxon::CStampText text = pDoc->StampText(0, 9);
    ASSERT_EQ(text.size(), 1u);
    ASSERT_EQ(text[0].size(), 1u);
    EXPECT_EQ(text[0][0].sText, EscapeHostText("ООО «Ток & $вет»", true));
    EXPECT_NE(text[0][0].sText, "ООО «Ток & $вет»");
    EXPECT_EQ(m_pSheet->GetStampCellTextAt(9, 0), "ООО «Ток & $вет»");

    // The same lines again do not touch the document.
    pDoc->SetModified(false);
    m_pSheet->SetStampCell(0, 9, {"ООО «Ток & $вет»"});
    EXPECT_FALSE(pDoc->IsModified());

    // Many lines share the cell and never get a height of zero or less.
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many.append(QString::number(i));
    m_pSheet->SetStampCell(0, 10, many);
    const Draxon::CStampText crowded = pDoc->StampText(0, 10);
    ASSERT_EQ(crowded.size(), 1u);
    ASSERT_EQ(crowded[0].size(), 30u);
    for (const Draxon::CStampItem& item : crowded[0])
        EXPECT_GT(item.dHeight, 0);
    // An index beyond the layout sheets writes nothing.
    m_pSheet->SetStampCell(1, 11, {"нет"});
    EXPECT_TRUE(pDoc->StampText(0, 11).empty());
}

TEST(StampTextHeight, ByLineCount)
{
    struct SCase
    {
        int nLines;
        bool bTable;
        double dHeight; // 0: the font's own height stays
    };
    const SCase cases[] = {
        {1, false, 0},
        {1, true, 0},
        {4, false, 0},
        {5, false, 3.5},
        {6, false, 20.0 / 6 - 0.6},
        {10, false, 1.0},
        {14, false, 10.0 / 14},
        {15, false, 10.0 / 15},
        {40, false, 10.0 / 40},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nLines);
        EXPECT_NEAR(CSheetBase::StampTextHeight(c.nLines, c.bTable), c.dHeight, 1e-12);
    }
}

namespace {

QByteArray StampRecord(const QStringList& strings)
{
    omemstream out;
    for (const QString& s : strings)
        WriteString(out, s);
    return out.bytes();
}

QStringList ReadRecord(const QByteArray& bytes)
{
    imemstream in(bytes);
    QStringList strings;
    for (int i = 0; i < 15; ++i) {
        QString s;
        ReadString(in, s);
        strings.append(s);
    }
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(in.remaining(), 0u);
    return strings;
}

} // namespace

TEST_F(GraphSheet, StampTravelsThroughItsRecordAndNumbersTheLayoutSheets)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->SetStampCell(0, 1, {"Изделие", "АБВ.001", "Схема", "принципиальная"});
    m_pSheet->SetStampCell(0, 2, {"АБВ.001 Э3"});
    m_pSheet->SetStampCell(0, 110, {"Иванов"});
    m_pSheet->SetStampCell(0, 130, {"05.03.24"});
    omemstream out;
    m_pSheet->WriteStamp(out);
    const QStringList written = ReadRecord(out.bytes());
    EXPECT_EQ(written[0], "Изделие\\АБВ.001");
    EXPECT_EQ(written[1], "Схема\\принципиальная");
    EXPECT_EQ(written[2], "АБВ.001 Э3");
    EXPECT_EQ(written[8], "Иванов");
    EXPECT_EQ(written[14], "05.03.24");
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    ASSERT_TRUE(m_pSheet->CloseSheet());

    ASSERT_TRUE(m_pOther->OpenSheet());
    Draxon::IDocument* pDoc = m_pOther->GetHostDocument();
    EXPECT_EQ(m_pOther->AddLayoutSheet(), 1);
    EXPECT_EQ(m_pOther->AddLayoutSheet(), 2);
    EXPECT_EQ(m_pOther->GetFormatCount(), 3);
    QStringList record = written;
    record[3] = "3";
    imemstream in(StampRecord(record));
    m_pOther->ReadStamp(in);
    EXPECT_EQ(pDoc->Numbering().nFirst, 3);
    EXPECT_EQ(m_pOther->GetSheetNumbers(), QStringList({"3", "4", "5"}));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m_pOther->GetSheetNumberText(k), QString::number(3 + k));
        EXPECT_EQ(m_pOther->GetStampCellTextAt(1, k), "Изделие\nАБВ.001\nСхема\nпринципиальная");
        EXPECT_EQ(m_pOther->GetStampCellTextAt(130, k), "05.03.24");
    }
    // The numbers come back from the stamps when the sheet numbers are refreshed.
    ASSERT_TRUE(m_pOther->RefreshSheetNumbers());
    EXPECT_EQ(m_pOther->GetViewName(2), "5");
    EXPECT_EQ(m_pOther->GetViewName(-1), "");
    EXPECT_EQ(m_pOther->GetViewName(3), "");

    // Strings of one blank leave their cells alone.
    QStringList blanks(15, " ");
    imemstream blankIn(StampRecord(blanks));
    m_pOther->ReadStamp(blankIn);
    EXPECT_EQ(m_pOther->GetStampCellTextAt(2, 1), "АБВ.001 Э3");

    // A single name line is the second part.
    m_pOther->SetStampCell(0, 1, {"Одна строка"});
    omemstream single;
    m_pOther->WriteStamp(single);
    const QStringList singleWritten = ReadRecord(single.bytes());
    EXPECT_EQ(singleWritten[0], "");
    EXPECT_EQ(singleWritten[1], "Одна строка");
}

TEST_F(GraphSheet, NumberingThatCannotBeAppliedWarnsOnlyWhenAsked)
{
    struct SCase
    {
        const char* pszNumber;
        bool bAutomatic;
        bool bWarn;
        std::int32_t nFirst; // the document's first number afterwards
        bool bWarned;
    };
    const SCase cases[] = {
        {"0", true, true, 1, false}, {"abc", true, true, 1, false}, {"7", true, true, 7, false},
        {"7", false, true, 1, true}, {"7", false, false, 1, false}, {"2a", true, false, 2, false},
    };
    ASSERT_TRUE(m_pSheet->OpenSheet());
    Draxon::IDocument* pDoc = m_pSheet->GetHostDocument();
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszNumber << ' ' << c.bAutomatic << ' ' << c.bWarn);
        VXWin::CMessageBoxService::Clear();
        pDoc->SetNumbering(Draxon::CNumbering{c.bAutomatic, 1});
        m_pSheet->SetWarnNumbering(c.bWarn);
        QStringList record(15, QString());
        record[3] = c.pszNumber;
        imemstream in(StampRecord(record));
        m_pSheet->ReadStamp(in);
        EXPECT_EQ(pDoc->Numbering().nFirst, c.nFirst);
        EXPECT_FALSE(m_pSheet->IsWarnNumbering());
        const auto shown = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), c.bWarned ? 1u : 0u);
        if (c.bWarned) {
            EXPECT_EQ(shown[0].sCaption, "Предупреждение");
            EXPECT_TRUE(shown[0].sText.startsWith("Для изменения № листа, включите опцию"));
        }
    }
}

TEST_F(GraphSheet, LayoutSheetsLieSideBySideAndKeepTheirFreeArea)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    Draxon::IDocument* pDoc = m_pSheet->GetHostDocument();
    pDoc->SetLayoutFormat(0, Draxon::CSheetFormat{4, true, 1, 0, 0, 2});
    ASSERT_EQ(m_pSheet->AddLayoutSheet(), 1);
    pDoc->SetLayoutFormat(1, Draxon::CSheetFormat{3, false, 1, 0, 0, 2});
    ASSERT_TRUE(m_pSheet->UpdateFormats());
    ASSERT_EQ(m_pSheet->GetFormats().size(), 2u);
    EXPECT_EQ(m_pSheet->GetFormats()[0], (CFormatRect{0, 297, 210, 0}));
    EXPECT_EQ(m_pSheet->GetFormats()[1], (CFormatRect{210, 297, 630, 0}));
    EXPECT_EQ(m_pSheet->GetFormatRect(2), nullptr);

    struct SCase
    {
        QPointF point;
        int nView;
    };
    const SCase cases[] = {{{210, 100}, 0}, {{400, 100}, 1}, {{700, 100}, -1}, {{100, -1}, -1}};
    for (const SCase& c : cases)
        EXPECT_EQ(m_pSheet->FindViewAtPoint(c.point), c.nView) << c.point.x() << ' ' << c.point.y();
    EXPECT_EQ(m_pSheet->FindFormatByX(630), 1);
    EXPECT_EQ(m_pSheet->FindFormatByX(631), 2);
    EXPECT_EQ(m_pSheet->GetLayoutSheet(1), 1);
    EXPECT_EQ(m_pSheet->GetLayoutSheet(2), -1);

    // The stamp in the lower right corner of the upright A4 sheet leaves the part above it.
    EXPECT_EQ(m_pSheet->GetDrawingArea(0), (CFormatRect{0, 297, 210, 60}));
    EXPECT_EQ(m_pSheet->GetDrawingArea(5), (CFormatRect{}));
}

TEST_F(GraphSheet, PendingDrawingsAreDeletedWhenTheSheetIsOpen)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    Draxon::IDocument* pDoc = m_pSheet->GetHostDocument();
    const std::uint32_t nSymbol = pDoc->AddObject(Circle(20))->Reference();
    const std::uint32_t nMark = pDoc->AddObject(Circle(30))->Reference();
    SetLibraryAttribute(nSymbol, 5, 0, 77, false);
    SetLibraryAttribute(nMark, 3, 0, 78, false);
    m_pSheet->RegisterObject(77, 5, 0);
    m_pSheet->RegisterObject(78, 3, 0);

    // Entries of kind 3 are dropped without touching the drawing.
    m_pSheet->DeletePendingObjects();
    EXPECT_TRUE(m_pSheet->GetPendingDeletes().empty());
    EXPECT_EQ(pDoc->Object(nSymbol), nullptr);
    ASSERT_NE(pDoc->Object(nMark), nullptr);

    m_pSheet->DeleteRegisteredObjectsOfKind(3);
    EXPECT_TRUE(m_pSheet->GetRegistered().empty());
    EXPECT_EQ(pDoc->Object(nMark), nullptr);
}

TEST(ViewLayers, LibraryLayersTakeTheFirstFreeNumberAndTheWorkingViewIsKept)
{
    Draxon::IApplication& host = *CDA::GetDraxonApplication();
    VXWin::CMessageBoxService::Clear();
    Draxon::IDocument* pDoc = host.AddDocument(Draxon::EDocKind::Sheet, false);
    CLayers layers;
    EXPECT_EQ(layers.GetViewLayer(pDoc, CLayers::kInvisible), 1);
    EXPECT_EQ(layers.GetViewNumber(), pDoc->ActiveView());
    ASSERT_EQ(pDoc->LayerCount(), 2);
    EXPECT_EQ(pDoc->Layer(1).sName, "Невидимый слой Voltrix");
    EXPECT_FALSE(pDoc->Layer(1).bVisible);
    EXPECT_EQ(pDoc->CurrentLayer(), 0);
    EXPECT_EQ(layers.GetViewLayer(pDoc, CLayers::kInvisible), 1);
    EXPECT_EQ(pDoc->LayerCount(), 2);
    EXPECT_EQ(layers.GetViewLayer(pDoc, CLayers::kBackground), 2);
    EXPECT_TRUE(pDoc->Layer(2).bBackground);
    EXPECT_EQ(pDoc->Layer(2).sName, "Фоновый слой Voltrix");

    // A drawing that uses layers 1 to 3 gets the library's layer as 4.
    Draxon::IDocument* pUsed = host.AddDocument(Draxon::EDocKind::Sheet, false);
    for (std::int32_t n = 1; n <= 3; ++n)
        pUsed->SetLayer(Draxon::CLayerData{n, QStringLiteral("Слой %1").arg(n)});
    CLayers other;
    EXPECT_EQ(other.GetViewLayer(pUsed, CLayers::kInvisible), 4);
    // The user's layer 2 becomes current; resetting makes layer 0 current again.
    pUsed->SetCurrentLayer(2);
    other.ResetViewLayer(pUsed, CLayers::kInvisible);
    EXPECT_EQ(pUsed->CurrentLayer(), 0);

    // Inserting while another view is current switches back to the working view.
    const std::int32_t nWorking = layers.GetViewNumber();
    const int nOtherView = pDoc->AddView(Draxon::CViewData{0, "Вид 2", {0, 0}, 1, 0});
    layers.EnsureSheetView(pDoc);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    pDoc->SetActiveView(nOtherView);
    layers.EnsureSheetView(pDoc);
    EXPECT_EQ(pDoc->ActiveView(), nWorking);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText,
              QStringLiteral("Невозможно вставлять объекты схем в разные виды.\nДля "
                             "корректной работы будет включен вид № %1.")
                  .arg(nWorking));
    EXPECT_EQ(shown[0].sCaption, "Переключение вида");

    // An unrecorded view checks nothing.
    CLayers unrecorded;
    pDoc->SetActiveView(nOtherView);
    unrecorded.EnsureSheetView(pDoc);
    EXPECT_EQ(pDoc->ActiveView(), nOtherView);
    pDoc->Close();
    pUsed->Close();
    VXWin::CMessageBoxService::Clear();
}

TEST_F(GraphSheet, ADocumentClosedByTheHostLeavesNothingToClose)
{
    ASSERT_TRUE(m_pSheet->OpenSheet());
    m_pSheet->GetHostDocument()->Close();
    EXPECT_FALSE(m_pSheet->IsDocumentActive());
    EXPECT_FALSE(m_pSheet->IsDocumentModified());
    EXPECT_FALSE(m_pSheet->UpdateFormats());
    EXPECT_EQ(m_pSheet->GetStampCellTextAt(2, 0), "");
    EXPECT_FALSE(m_pSheet->CloseSheet());
    EXPECT_FALSE(m_pSheet->IsOpen());
    EXPECT_EQ(m_pSheet->GetHostDocument(), nullptr);
}

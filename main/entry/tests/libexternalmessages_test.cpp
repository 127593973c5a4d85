#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/libraryentry.h"
#include "main/entry/librarymessages.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/tests/subclassfixture.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/placement/events/documentevent.h"
#include "main/placement/events/object2devent.h"
#include "main/placement/hotpoints/externalseries.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/projectfile.h"
#include "main/project/sheete3.h"
#include "platform/draxon/application.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/ilibexternalobject.h"
#include "platform/win/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The host's delete and move commands call the library's external objects for the selected
// library objects; the message of the last call reaches the subclassed main window, whose
// handler brings the model up to date.
class LibExternalMessages : public CSubclassedSheetTest
{
protected:
    void SetUp() override
    {
        CSubclassedSheetTest::SetUp();
        if (HasFatalFailure())
            return;
        // The host reaches the library's external objects as the host program binds them: by
        // the library file its macro objects name.
        CHostLibraryInfo::SetLibraryPath(QStringLiteral("/opt/voltrix/libVX.so"));
        auto* pLibrary = dynamic_cast<Draxon::CLibrary*>(Host().Libraries().ItemByName("Voltrix"));
        ASSERT_NE(pLibrary, nullptr);
        pLibrary->SetInterfaceEntry([](std::int32_t nKind, std::int32_t nType) {
            void* pObject = nullptr;
            LibObjInterfaceEntry(nKind, nType, &pObject);
            return pObject;
        });
    }
    CLineBase* AddLine(CDPoint a, CDPoint b)
    {
        std::vector<CDPoint> points = {a, b};
        return m_pProject->GetLineContainers().AddLine(1, m_pDoc, m_pSheet, 1, points, 1, nullptr,
                                                       true, false, true, false, nullptr);
    }
    // The host's command calls an external object of each selected library object, the one it
    // processes being its current object.
    template <class Call>
    void CallForSelection(Call call)
    {
        for (Draxon::IDrawingObject* pObject : m_pDoc->Selection()) {
            auto* pExternal = static_cast<Draxon::ILibExternalObject*>(
                CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kExternal, 8016).Create());
            ASSERT_NE(pExternal, nullptr);
            m_pDoc->SetCurrentObject(pObject->Reference());
            call(*pExternal);
            pExternal->Release();
        }
    }
    std::vector<CLineBase*> LinesOnSheet()
    {
        std::vector<CLineBase*> lines;
        m_pProject->GetLContainer().GetLinesOnSheet(m_pSheet, lines);
        return lines;
    }

    Draxon::CDocument& HostDocument() { return *static_cast<Draxon::CDocument*>(m_pDoc); }
    // The line from (0, 0) to (20, 0), moved 5 up, as the model has it once the move is taken;
    // the host's move state is reset.
    const CLineBase* ExpectMovedUp(std::uint32_t nID)
    {
        const CLineBase* pMoved = m_pProject->GetLContainer().FindLine(nID);
        EXPECT_NE(pMoved, nullptr);
        if (pMoved) {
            EXPECT_TRUE(pMoved->GetStart().Coincides(CDPoint(0, 5)));
            EXPECT_TRUE(pMoved->GetEnd().Coincides(CDPoint(20, 5)));
        }
        EXPECT_EQ(Draxon::CApplication::Instance().State(8), 0);
        return pMoved;
    }
};

TEST_F(LibExternalMessages, DeletedBranchLeavesTheModelAndTheTrunkBecomesOneLine)
{
    ASSERT_NE(AddLine({0, 0}, {20, 0}), nullptr);
    CLineBase* pBranch = AddLine({10, 0}, {10, 10});
    ASSERT_NE(pBranch, nullptr);
    ASSERT_EQ(LinesOnSheet().size(), 3u) << "the trunk is split at the junction";
    const std::uint32_t nBranch = pBranch->GetID();
    const std::uint32_t nReference = pBranch->GetReference();
    m_pDoc->Select(HostDrawingObject(nReference), true);

    CallForSelection([](Draxon::ILibExternalObject& external) { external.DeleteObjects(); });
    HostDrawingObject(nReference)->Delete();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(m_pProject->GetLContainer().FindLine(nBranch), nullptr);
    const std::vector<CLineBase*> left = LinesOnSheet();
    ASSERT_EQ(left.size(), 1u);
    const double dLow = std::min(left[0]->GetStart().x, left[0]->GetEnd().x);
    const double dHigh = std::max(left[0]->GetStart().x, left[0]->GetEnd().x);
    EXPECT_DOUBLE_EQ(dLow, 0.0);
    EXPECT_DOUBLE_EQ(dHigh, 20.0);
    EXPECT_FALSE(g_bDeletingLibExternals);
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
}

TEST_F(LibExternalMessages, MovedLineIsReadFromTheHostAndTheHostStateReset)
{
    CLineBase* pLine = AddLine({0, 0}, {20, 0});
    ASSERT_NE(pLine, nullptr);
    const std::uint32_t nID = pLine->GetID();
    Draxon::IDrawingObject* pObject = HostDrawingObject(pLine->GetReference());
    ASSERT_NE(pObject, nullptr);
    m_pDoc->Select(pObject, true);
    Draxon::CObjectData data = pObject->Data();
    data.points.front() += QPointF(0, 5);
    pObject->SetData(data);
    pObject->Update();
    dr2dSetState(8, 1);

    CallForSelection([](Draxon::ILibExternalObject& external) { external.SyncObjects(); });
    QCoreApplication::sendPostedEvents();

    ASSERT_NE(ExpectMovedUp(nID), nullptr);
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
}

// The host's own commands: the external objects they call bring the model up to date once the
// posted message arrives.
TEST_F(LibExternalMessages, HostDeleteCommandTakesTheBranchOutOfTheModel)
{
    ASSERT_NE(AddLine({0, 0}, {20, 0}), nullptr);
    CLineBase* pBranch = AddLine({10, 0}, {10, 10});
    ASSERT_NE(pBranch, nullptr);
    const std::uint32_t nBranch = pBranch->GetID();
    m_pDoc->Select(HostDrawingObject(pBranch->GetReference()), true);

    ASSERT_TRUE(Host().RunHostCommand(Draxon::kHostCommandDelete));
    EXPECT_NE(m_pProject->GetLContainer().FindLine(nBranch), nullptr) << "not before the message";
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(m_pProject->GetLContainer().FindLine(nBranch), nullptr);
    ASSERT_EQ(LinesOnSheet().size(), 1u);
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
}

TEST_F(LibExternalMessages, HostMoveAndMirrorOfTheSelectionReachTheModel)
{
    ASSERT_TRUE(AdviseObject2DEvent(m_pDoc, 0));
    // A move is taken into the model only while the sheet is bound to its open drawing, its
    // working file.
    QTemporaryDir dir;
    m_pProject->GetProjectFile().SetPath(dir.filePath(QStringLiteral("Проба.vxp")));
    const QString sSheetFile = m_pProject->GetProjectFile().GetSheetFilePath(*m_pSheet);
    ASSERT_FALSE(sSheetFile.isEmpty());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sSheetFile).absolutePath()));
    m_pDoc->SaveAs(sSheetFile);
    ASSERT_TRUE(m_pSheet->BindHostDocument());
    CLineBase* pLine = AddLine({0, 0}, {20, 0});
    ASSERT_NE(pLine, nullptr);
    const std::uint32_t nID = pLine->GetID();
    m_pDoc->Select(HostDrawingObject(pLine->GetReference()), true);

    ASSERT_EQ(HostDocument().MoveSelected({0, 5}), 1u);
    EXPECT_EQ(Draxon::CApplication::Instance().State(8), 1) << "set while the move is prepared";
    QCoreApplication::sendPostedEvents();
    const CLineBase* pMoved = ExpectMovedUp(nID);
    ASSERT_NE(pMoved, nullptr);

    // About the vertical line x = 30: the line lies between 40 and 60 afterwards.
    m_pDoc->ClearSelection();
    m_pDoc->Select(HostDrawingObject(pMoved->GetReference()), true);
    ASSERT_EQ(HostDocument().MirrorSelected({30, 0}, {30, 10}), 1u);
    QCoreApplication::sendPostedEvents();
    const CLineBase* pMirrored = m_pProject->GetLContainer().FindLine(nID);
    ASSERT_NE(pMirrored, nullptr);
    EXPECT_DOUBLE_EQ(std::min(pMirrored->GetStart().x, pMirrored->GetEnd().x), 40.0);
    EXPECT_DOUBLE_EQ(std::max(pMirrored->GetStart().x, pMirrored->GetEnd().x), 60.0);
    EXPECT_DOUBLE_EQ(pMirrored->GetStart().y, 5.0);
    EXPECT_DOUBLE_EQ(pMirrored->GetEnd().y, 5.0);
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
}

TEST_F(LibExternalMessages, HostCopyAndCutOfALibraryObjectAreTheLibrarysAndOfAPlainOneTheHosts)
{
    ASSERT_TRUE(AdviseDocumentEvents(m_pDoc));
    CLineBase* pLine = AddLine({0, 0}, {20, 0});
    ASSERT_NE(pLine, nullptr);
    Draxon::IDrawingObject* pObject = HostDrawingObject(pLine->GetReference());
    m_pDoc->Select(pObject, true);
    VXWin::CMessageBoxService::Clear();

    EXPECT_FALSE(Host().RunHostCommand(Draxon::kHostCommandCopy));
    EXPECT_TRUE(Draxon::CApplication::Instance().Clipboard().empty());
    EXPECT_FALSE(Host().RunHostCommand(Draxon::kHostCommandCut));
    EXPECT_TRUE(pObject->Exists());
    const std::vector<VXWin::SMessageBox> shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u) << "the cut is refused with a word, the copy without";
    EXPECT_EQ(shown[0].sText,
              QStringLiteral("Команда может быть применена только к объектам Draxon-График."));

    Draxon::CObjectData segment;
    segment.eType = Draxon::EObjType::Segment;
    segment.points = {QPointF(0, 50), QPointF(10, 50)};
    m_pDoc->ClearSelection();
    m_pDoc->Select(m_pDoc->AddObject(segment), true);
    ASSERT_TRUE(Host().RunHostCommand(Draxon::kHostCommandCopy));
    ASSERT_TRUE(Draxon::CApplication::Instance().Paste({0, 10}));
    ASSERT_EQ(m_pDoc->Selection().size(), 1u);
    EXPECT_EQ(m_pDoc->Selection()[0]->Data().points[0], QPointF(0, 60));
    EXPECT_EQ(LinesOnSheet().size(), 1u) << "the model is not touched";
}

} // namespace

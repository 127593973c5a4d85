#include "main/placement/editors/editortable.h"
#include "main/placement/editors/ugoe7editor.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/pendingwork.h"
#include "main/placement/editors/tests/recordingmainwindow.h"
#include "main/symbols/tests/ugoe7fixture.h"

namespace {

class ViewEditorTest : public UGOE7Fixture
{
protected:
    void SetUp() override
    {
        UGOE7Fixture::SetUp();
        m_pMainWindow = std::make_unique<CRecordingMainWindow>();
    }
    void TearDown() override
    {
        m_pMainWindow.reset();
        UGOE7Fixture::TearDown();
    }
    // The view ids the delivered "WM_DELETE_UGOE7" messages name.
    std::vector<std::uint32_t> TakePostedViews()
    {
        const std::uint32_t nDelete = VXWin::RegisterWindowMessage("WM_DELETE_UGOE7");
        std::vector<std::uint32_t> ids;
        for (const auto& delivered : m_pMainWindow->Take())
            if (delivered.nMessage == nDelete)
                if (auto work = CPendingWork::Instance().Take<CDeleteViewWork>(delivered.wParam))
                    ids.push_back(work->nViewID);
        return ids;
    }

    std::unique_ptr<CRecordingMainWindow> m_pMainWindow;
};

TEST_F(ViewEditorTest, DeletingAViewPostsTheDeletionOfEachOfItsCopies)
{
    CUGOE7& view = Place({10, 10});
    CUGOE7& first = Place({40, 10});
    CUGOE7& second = Place({70, 10});
    first.SetDuplicate(true);
    second.SetDuplicate(true);
    const std::uint32_t nFirst = first.GetID();
    const std::uint32_t nSecond = second.GetID();
    const std::uint32_t nView = view.GetID();
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&view);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_EQ(Images().Find(nView), nullptr);
    // The copies go only when the messages are handled.
    EXPECT_NE(Images().Find(nFirst), nullptr);
    EXPECT_EQ(TakePostedViews(), (std::vector<std::uint32_t>{nFirst, nSecond}));
}

TEST_F(ViewEditorTest, DeletingACopyPostsNothing)
{
    Place({10, 10});
    CUGOE7& copy = Place({40, 10});
    copy.SetDuplicate(true);
    const std::uint32_t nCopy = copy.GetID();
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&copy);
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_EQ(Images().Find(nCopy), nullptr);
    EXPECT_TRUE(TakePostedViews().empty());
}

TEST_F(ViewEditorTest, ReadingFromTheHostTakesTheViewsOwnObject)
{
    CUGOE7& view = Place({10, 10});
    view.Draw(m_pDoc, true);
    CUGOE7& other = Place({90, 90});
    other.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pHost = HostDrawingObject(view.GetReference());
    ASSERT_NE(pHost, nullptr);
    Draxon::CObjectData data = pHost->Data();
    data.points = {QPointF(25, 15)};
    pHost->SetData(data);
    pHost->Update();
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&view);
    // The reference of another view is not read.
    EXPECT_EQ(editor->ReadPlacementFromHost(std::int32_t(other.GetReference())), S_OK);
    EXPECT_NEAR(view.GetPoint().x, 25, 1e-6);
    EXPECT_NEAR(view.GetPoint().y, 15, 1e-6);
}

} // namespace

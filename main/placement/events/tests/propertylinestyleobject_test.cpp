// The line-style panel in the host's property manager.

#include "main/placement/events/propertylinestyleobject.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/placement/events/applicationevent.h"
#include "main/placement/events/propertymanagerevent.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"

#include <gtest/gtest.h>

namespace {

class LineStylePanelTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetTestHost(); }
    void TearDown() override
    {
        DetachAllEventSinks();
        Host().CloseAllDocuments();
    }
    static Draxon::CApplication& Host() { return Draxon::CApplication::Instance(); }
    static Draxon::IPropertyManager& Manager() { return *Host().PropertyManager(); }
};

} // namespace

TEST_F(LineStylePanelTest, ShowBuildsThePanelWithTheStyleAndItsName)
{
    CPropertyLineStyleObject panel;
    ASSERT_EQ(panel.Show(&Host(), 4), 1);
    EXPECT_EQ(CPropertyLineStyleObject::Current(), &panel);
    EXPECT_EQ(panel.GetPropertyManager(), &Manager());
    EXPECT_EQ(Manager().Caption(), "Параметры линии");
    EXPECT_EQ(Manager().Options(), std::make_pair(2, 1));
    ASSERT_EQ(Manager().PageCount(), 1);
    Draxon::IPropertyPage* pPage = Manager().PageAt(0);
    EXPECT_EQ(pPage->Caption(), "Параметры линии");
    EXPECT_EQ(pPage->Switches(), (std::vector<bool>{true, true}));
    Draxon::IPropertyControl* pControl = pPage->ControlById(61718);
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(pControl->Kind(), 27);
    EXPECT_TRUE(pControl->Option());
    EXPECT_EQ(pControl->Switches(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(pControl->Text(0), "Сти&ль");
    EXPECT_EQ(pControl->Text(1), QString());
    EXPECT_EQ(pControl->Text(2), dr2dStyleName(5, 4));
    EXPECT_FALSE(pControl->Text(2).isEmpty());
    EXPECT_EQ(pControl->Value().toUInt(), 4u);
    EXPECT_EQ(panel.LineStyle(), 4);
}

TEST_F(LineStylePanelTest, AStyleChosenInThePanelBecomesTheObjectsStyle)
{
    CPropertyLineStyleObject panel;
    ASSERT_EQ(panel.Show(&Host(), 1), 1);
    Draxon::IPropertyControl* pControl = panel.StyleControl();
    ASSERT_TRUE(Manager().ChangeControl(61718, QVariant::fromValue(3u)));
    EXPECT_EQ(panel.LineStyle(), 3);
    EXPECT_EQ(pControl->Text(2), dr2dStyleName(5, 3));
    EXPECT_NE(dr2dStyleName(5, 3), dr2dStyleName(5, 1));

    // A control of another identifier changes nothing.
    Draxon::IPropertyControl* pOther = Manager().PageAt(0)->AddControl(1);
    pOther->SetId(5);
    ASSERT_TRUE(Manager().ChangeControl(5, QVariant::fromValue(9u)));
    EXPECT_EQ(panel.LineStyle(), 3);

    // A value that is no style number is refused.
    EXPECT_THROW(Manager().ChangeControl(61718, QStringLiteral("толстая")), CVXError);
    EXPECT_EQ(panel.LineStyle(), 3);

    EXPECT_EQ(
        CPropertyLineStyleObject::CallBackP(-1, nullptr, nullptr, nullptr, nullptr, nullptr, 0), 1);
}

TEST_F(LineStylePanelTest, WithoutAHostApplicationThePanelIsNotBuiltAndTheStyleStaysOne)
{
    CPropertyLineStyleObject panel;
    EXPECT_EQ(panel.Show(nullptr, 5), 0);
    EXPECT_EQ(panel.LineStyle(), 1);
    EXPECT_EQ(panel.StyleControl(), nullptr);
}

TEST_F(LineStylePanelTest, ThePanelDetachesOnlyItsOwnSinkWhenItGoes)
{
    Draxon::IDocument* pSheet = Host().AddDocument(Draxon::EDocKind::Sheet);
    ASSERT_EQ(AdviseSelectMngEvent(pSheet, 1), 1);
    {
        CPropertyLineStyleObject panel;
        ASSERT_EQ(panel.Show(&Host(), 1), 1);
        // The selection sink came with the document's document and frame sinks.
        EXPECT_EQ(EventSinks().size(), 4u);
        EXPECT_TRUE(FindEventSink(Draxon::kPropertyManagerEventIid, nullptr, -1));
    }
    EXPECT_EQ(EventSinks().size(), 3u);
    EXPECT_TRUE(FindEventSink(Draxon::kSelectMngEventIid, pSheet, -1));
    EXPECT_EQ(CPropertyLineStyleObject::Current(), nullptr);

    // The sinks may all be gone before the panel: it goes quietly, and events reach nobody.
    auto pPanel = std::make_unique<CPropertyLineStyleObject>();
    ASSERT_EQ(pPanel->Show(&Host(), 1), 1);
    DetachAllEventSinks();
    EXPECT_EQ(pPanel->Sink(), nullptr);
    EXPECT_TRUE(Manager().ChangeControl(61718, QVariant::fromValue(6u)));
    EXPECT_EQ(pPanel->LineStyle(), 1);
    pPanel.reset();
    EXPECT_TRUE(EventSinks().empty());
}

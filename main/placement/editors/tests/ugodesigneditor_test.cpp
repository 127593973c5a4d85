#include "main/placement/editors/editortable.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/tests/hostfixture.h"
#include "main/symbols/tests/descriptiontesting.h"
#include "main/symbols/ugodesign.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

namespace {

using DesignEditorTest = CHostAccessTest;

// The host placement of the design's macro object, or (-1, -1) without one.
QPointF HostPlacement(const CUGODesign& design)
{
    const Draxon::IDrawingObject* pMacro = HostDrawingObject(design.GetReference());
    return pMacro && !pMacro->Data().points.empty() ? pMacro->Data().points.front()
                                                    : QPointF(-1, -1);
}

TEST_F(DesignEditorTest, TheDesignStaysAtTheOriginWhateverTheHostDoes)
{
    Draxon::IDocument* pSheet = NewSheet();
    CUGODesign design(Contact(1), 0, nullptr, true, CUGODesign::kClampStage);
    ASSERT_NE(design.DrawDesign(pSheet), 0u);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&design);
    ASSERT_TRUE(editor);

    // A drag is answered by putting it back at the origin.
    Draxon::IDrawingObject* pMacro = HostDrawingObject(design.GetReference());
    Draxon::CObjectData data = pMacro->Data();
    data.points = {QPointF(30, 40)};
    data.dAngle = 90;
    pMacro->SetData(data);
    pMacro->Update();
    EXPECT_EQ(editor->CompleteEdit(1), S_OK);
    EXPECT_EQ(HostPlacement(design), QPointF(0, 0));
    EXPECT_EQ(HostDrawingObject(design.GetReference())->Data().dAngle, 0.0);

    // A deletion by the host is answered by drawing it again.
    pMacro = HostDrawingObject(design.GetReference());
    pMacro->Delete();
    ASSERT_EQ(HostDrawingObject(design.GetReference()), nullptr);
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    ASSERT_NE(HostDrawingObject(design.GetReference()), nullptr);
    EXPECT_EQ(HostPlacement(design), QPointF(0, 0));
    EXPECT_FALSE(HostDrawingObject(design.GetReference())->Children().empty());
}

} // namespace

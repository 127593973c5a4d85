#include "main/placement/editors/ugoe4editor.h"

#include "main/entry/host/hostobjects.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/editors/editortable.h"
#include "main/symbols/tests/connectionsymbolfixture.h"

namespace {

class ConnectionSymbolEditorTest : public ConnectionSymbolFixture
{
protected:
    // A line drawn by command on the sheet, ending at the point.
    void AddLineTo(const CDPoint& from, const CDPoint& to)
    {
        std::vector<CDPoint> points = {from, to};
        m_project.GetLineContainers().AddLine(1, m_pDoc, m_pSheet, 1, points, 1, nullptr, true,
                                              false, true, false, nullptr);
    }
};

TEST_F(ConnectionSymbolEditorTest, ACompletedSymbolJoinsItsClampAndItsDeletionLetsGo)
{
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, {50, 50});
    const CDPoint clamp = pSymbol->GetClampPoint(1);
    AddLineTo(clamp + CDPoint(-20, 0), clamp);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pSymbol);
    ASSERT_TRUE(dynamic_cast<CUGOE4Editor*>(editor.get()));
    EXPECT_EQ(editor->CompleteEdit(1), S_OK);
    CPContainer& points = m_project.GetPContainer();
    ASSERT_NE(points.FindConPointOfObject(pSymbol, 1), nullptr);
    // Drawn with its texts whatever the transfer flag.
    ASSERT_NE(HostDrawingObject(pSymbol->GetReference()), nullptr);

    const std::uint32_t nID = pSymbol->GetID();
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_EQ(Symbols().Find(nID), nullptr);
    CDPoint at = clamp;
    CPointQuery query;
    InitPointQuery(query, m_pSheet, &at, false, nullptr, false, false, false, false, false);
    points.FindAtPoint(query);
    const CConPoint* pLeft = query.pFoundPoint;
    FreePointQuery(query);
    EXPECT_TRUE(!pLeft || !pLeft->HasSymbol());
    // A second deletion finds nothing to remove.
    CUGOE4 stray(nID, m_pSheet, {0, 0}, &Symbols());
    EXPECT_EQ(CEditorTable::Instance().QueryEditor(&stray)->DeleteFromModel(), E_FAIL);
}

} // namespace

#include "main/placement/hotpoints/externalseries.h"
#include "main/placement/hotpoints/libexternalhandlers.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"

#include "main/entry/host/hostobjects.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pluginconnection.h"
#include "main/placement/editors/tests/recordingmainwindow.h"
#include "main/symbols/tests/placedsymbolfixture.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/ilibexternalobject.h"

namespace {

class ExternalSymbolDeletion : public CompositeApparatusFixture
{
protected:
    void SetUp() override
    {
        CompositeApparatusFixture::SetUp();
        ResetSeries();
        m_pDoc->Activate();
    }
    void TearDown() override
    {
        ResetSeries();
        CompositeApparatusFixture::TearDown();
    }
    static void ResetSeries()
    {
        ExternalSeries().Empty();
        ExternalSeries().m_nExpected = 0;
        ExternalSeries().m_nCalls = 0;
        g_bDeletingLibExternals = false;
    }
    // The host's delete command on the selection: one external object per selected object.
    void DeleteSelection()
    {
        const std::vector<Draxon::IDrawingObject*> selected = m_pDoc->Selection();
        for (Draxon::IDrawingObject* pObject : selected) {
            auto* pExternal = static_cast<Draxon::ILibExternalObject*>(
                CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kExternal, 8015).Create());
            ASSERT_NE(pExternal, nullptr);
            m_pDoc->SetCurrentObject(pObject->Reference());
            pExternal->DeleteObjects();
            pExternal->Release();
        }
        for (Draxon::IDrawingObject* pObject : selected)
            pObject->Delete();
    }
};

TEST_F(ExternalSymbolDeletion, ThePlugInLineOfADeletedSymbolGoesThroughTheLineContainer)
{
    // A plugs into B where A's clamp 2 meets B's clamp 1; a wire leaves A's clamp 1.
    CRecordingMainWindow mainWindow;
    Bound(100, {200, 0}); // the apparatus keeps a symbol, and so stays
    CUGOE3* pA = Bound(1, {0, 0});
    CUGOE3* pB = Bound(2, {10, 0});
    const std::uint32_t nA = pA->GetID();
    Wire(pA, 1);
    CConPoint* pWired = m_project.GetPContainer().FindConPointOfObject(pA, 1);
    ASSERT_NE(pWired, nullptr);
    const std::uint32_t nWire = pWired->GetLines().back()->GetID();

    CLContainer& lines = m_project.GetLContainer();
    const CDPoint at = pA->GetClampPoint(2);
    CLineBase* pPlugInLine = lines.CreateLine(CLineBase::kPlugIn, 500, m_pSheet, at, at);
    ASSERT_NE(pPlugInLine, nullptr);
    CPContainer& points = m_project.GetPContainer();
    const std::int32_t nKind = points.GetIDKind();
    auto pPoint = points.CreatePointAtSymbolClamp(
        std::make_unique<CLCPUGOSimple>(nKind, m_project.GetNewID(nKind), m_pSheet, at),
        pPlugInLine, pA, 2);
    pPoint->GetPlugInConnection()->AddClamp(pB, 1);
    points.ReindexConnection(std::move(pPoint));

    m_pDoc->ClearSelection();
    m_pDoc->Select(HostDrawingObject(pA->GetReference()), true);
    DeleteSelection();
    ASSERT_EQ(mainWindow.Take().size(), 1u);
    OnDeleteLibExternal();

    EXPECT_EQ(m_project.GetUGOE3Container().Find(nA), nullptr);
    EXPECT_EQ(lines.FindLine(500), nullptr) << "the plug-in line went with its symbol";
    EXPECT_NE(lines.FindLine(nWire), nullptr) << "a plain wire stays";
    EXPECT_NE(m_project.GetUGOE3Container().Find(pB->GetID()), nullptr);
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
}

} // namespace

#include "main/placement/hotpoints/externalseries.h"
#include "main/placement/hotpoints/libexternalhandlers.h"
#include "main/placement/hotpoints/libexternalobject.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"

#include "main/lines/linebasecontainer.h"
#include "main/placement/editors/tests/editorfixture.h"
#include "platform/win/windowmessages.h"

#include <cmath>

namespace {

constexpr std::int32_t kTypeCodes[] = {8015, 8016, 8017, 8021, 8022, 8023, 8037,
                                       8038, 8196, 8197, 8198, 8199, 8200, 8208,
                                       8210, 8211, 8220, 8229, 8230};

void ResetSeries()
{
    CExternalSeries& series = ExternalSeries();
    series.Empty();
    series.m_nExpected = 0;
    series.m_nCalls = 0;
    g_bDeletingLibExternals = false;
}

// What the host does with an external object: it asks the factory for one, calls it and lets
// it go.
struct SExternal
{
    SExternal()
        : pObject(static_cast<Draxon::ILibExternalObject*>(
              CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kExternal, 8016).Create()))
    {
    }
    ~SExternal()
    {
        if (pObject)
            pObject->Release();
    }
    Draxon::ILibExternalObject* operator->() const { return pObject; }
    Draxon::ILibExternalObject* pObject;
};

class ExternalObjectTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ResetSeries();
        m_pDoc->Activate();
    }
    void TearDown() override
    {
        ResetSeries();
        EditorFixture::TearDown();
    }

    void Select(const CMacroObject& object)
    {
        Draxon::IDrawingObject* pObject = HostDrawingObject(object.GetReference());
        ASSERT_NE(pObject, nullptr);
        m_pDoc->Select(pObject, true);
    }
    // The host moves the macro object by the offset.
    static void MoveInHost(const CMacroObject& object, const CDPoint& offset)
    {
        Draxon::IDrawingObject* pObject = HostDrawingObject(object.GetReference());
        ASSERT_NE(pObject, nullptr);
        Draxon::CObjectData data = pObject->Data();
        data.points.front() += QPointF(offset.x, offset.y);
        pObject->SetData(data);
        pObject->Update();
    }
    // The messages posted to the host's main window, by name.
    static int CountPosted(const std::vector<CRecordingMainWindow::SDelivered>& delivered,
                           const char* pszName)
    {
        const std::uint32_t nMessage = VXWin::RegisterWindowMessage(QString::fromLatin1(pszName));
        int nCount = 0;
        for (const auto& message : delivered)
            nCount += message.nMessage == nMessage ? 1 : 0;
        return nCount;
    }
    // A record of the kind, as the collection holds it, without a model object behind it; its
    // id is its reference.
    static ExternalObjectRecord* AddRecord(std::int32_t nReference, std::int32_t nKind)
    {
        CExternalSeries& series = ExternalSeries();
        ExternalObjectRecord& record = series.m_Records.emplace_back();
        record.nReference = nReference;
        record.nID = std::uint32_t(nReference);
        record.nKind = nKind;
        series.m_ByReference.emplace(nReference, &record);
        series.m_ByKind.emplace(nKind, &record);
        series.m_ByPriority.emplace(ExternalOrderKey{CExternalSeries::PriorityOf(nKind), 0.0},
                                    &record);
        return &record;
    }
};

TEST_F(ExternalObjectTest, EveryTypeCodeGetsAnObjectThatHoldsTheBusyCountAndRefusesIUnknown)
{
    const int nBusy = g_nBusyCount;
    for (const std::int32_t nTypeCode : kTypeCodes) {
        void* pRaw = CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kExternal, nTypeCode)
                         .Create();
        ASSERT_NE(pRaw, nullptr) << nTypeCode;
        auto* pObject = static_cast<Draxon::ILibExternalObject*>(pRaw);
        EXPECT_EQ(g_nBusyCount, nBusy + 1);
        void* pAnswer = pRaw;
        EXPECT_EQ(pObject->QueryInterface(Draxon::kUnknownIid, &pAnswer), Draxon::kENoInterface);
        EXPECT_EQ(pAnswer, nullptr);
        EXPECT_EQ(pObject->QueryInterface(Draxon::kLibHPObjectIid, &pAnswer),
                  Draxon::kENoInterface);
        ASSERT_EQ(pObject->QueryInterface(Draxon::kLibExternalObjectIid, &pAnswer), Draxon::kSOk);
        EXPECT_EQ(pAnswer, pRaw);
        EXPECT_EQ(pObject->Release(), 1u);
        EXPECT_EQ(CLibExternalObject::LiveCount(), 1u);
        EXPECT_EQ(pObject->Release(), 0u);
        EXPECT_EQ(CLibExternalObject::LiveCount(), 0u);
        EXPECT_EQ(g_nBusyCount, nBusy);
    }
    EXPECT_EQ(CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kExternal, 8207).Create(),
              nullptr);
}

TEST_F(ExternalObjectTest, ConstructionClearsTheDeletionFlag)
{
    g_bDeletingLibExternals = true;
    SExternal external;
    EXPECT_FALSE(g_bDeletingLibExternals);
}

TEST_F(ExternalObjectTest, DeletingThreeObjectsPostsOneMessageAndTheHandlerRemovesThem)
{
    CRecordingMainWindow mainWindow;
    std::vector<CLineBase*> lines = {Add(m_pCircuit, {0, 0}, {0, 20}),
                                     Add(m_pCircuit, {40, 0}, {40, 20}),
                                     Add(m_pCircuit, {80, 0}, {80, 20})};
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> references;
    for (CLineBase* pLine : lines) {
        ASSERT_NE(pLine, nullptr);
        ids.push_back(pLine->GetID());
        references.push_back(pLine->GetReference());
        Select(*pLine);
    }
    // The host's delete command: one call per selected library object, then the drawings go.
    for (std::size_t i = 0; i < references.size(); ++i) {
        SExternal external;
        m_pDoc->SetCurrentObject(references[i]);
        EXPECT_EQ(external->DeleteObjects(), 1);
        if (i + 1 < references.size()) {
            EXPECT_EQ(GetLibraryAttribute(references[i]), 0u) << i;
            EXPECT_EQ(CountPosted(mainWindow.Take(), "WM_DELETE_LIBEXTERNAL"), 0);
        }
    }
    for (const std::uint32_t nReference : references)
        HostDrawingObject(nReference)->Delete();
    EXPECT_EQ(CountPosted(mainWindow.Take(), "WM_DELETE_LIBEXTERNAL"), 1);
    ASSERT_EQ(ExternalSeries().m_ByReference.size(), 3u);

    OnDeleteLibExternal();
    for (const std::uint32_t nID : ids)
        EXPECT_EQ(L().FindLine(nID), nullptr) << nID;
    EXPECT_FALSE(g_bDeletingLibExternals);
    EXPECT_TRUE(ExternalSeries().m_ByReference.empty());
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
}

TEST_F(ExternalObjectTest, DeletionWithoutAnActiveSheetClearsItsFlagAndCollections)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 0}, {0, 20});
    Select(*pLine);
    {
        SExternal external;
        external->DeleteObjects();
    }
    ASSERT_EQ(ExternalSeries().m_ByReference.size(), 1u);
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    OnDeleteLibExternal();
    EXPECT_FALSE(g_bDeletingLibExternals);
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
    EXPECT_NE(L().FindLine(pLine->GetID()), nullptr);
}

TEST_F(ExternalObjectTest, ASelectionWithoutLibraryObjectsStartsNoSeries)
{
    CRecordingMainWindow mainWindow;
    Draxon::CObjectData segment;
    segment.eType = Draxon::EObjType::Segment;
    segment.points = {QPointF(0, 0), QPointF(10, 0)};
    m_pDoc->Select(m_pDoc->AddObject(segment), true);
    for (int i = 0; i < 3; ++i) {
        SExternal external;
        EXPECT_EQ(external->SyncObjects(), 1);
        EXPECT_EQ(external->DeleteObjects(), 1);
    }
    EXPECT_EQ(ExternalSeries().m_nCalls, 0);
    EXPECT_EQ(ExternalSeries().m_nExpected, 0);
    EXPECT_TRUE(mainWindow.Take().empty());
}

TEST_F(ExternalObjectTest, AFirstCallStartsCleanAfterASeriesThatNeverEnded)
{
    CRecordingMainWindow mainWindow;
    CLineBase* pFirst = Add(m_pCircuit, {0, 0}, {0, 20});
    CLineBase* pSecond = Add(m_pCircuit, {40, 0}, {40, 20});
    Select(*pFirst);
    Select(*pSecond);
    {
        SExternal external;
        external->SyncObjects();
    }
    // The host gave up after one call; the next command works on one object.
    ResetSeries();
    ExternalSeries().m_Records.emplace_back();
    ExternalSeries().m_ByReference.emplace(1, &ExternalSeries().m_Records.back());
    m_pDoc->ClearSelection();
    Select(*pSecond);
    {
        SExternal external;
        external->SyncObjects();
    }
    const auto delivered = mainWindow.Take();
    ASSERT_EQ(CountPosted(delivered, "WM_MOVE_LIBEXTERNAL"), 1);
    EXPECT_EQ(delivered.back().wParam, 0u);
    ASSERT_EQ(ExternalSeries().m_ByReference.size(), 1u);
    EXPECT_EQ(ExternalSeries().m_ByReference.begin()->second->pMacro, pSecond);
}

TEST_F(ExternalObjectTest, DiscardEndsTheSeriesAndEmptiesTheCollection)
{
    CRecordingMainWindow mainWindow;
    Select(*Add(m_pCircuit, {0, 0}, {0, 20}));
    Select(*Add(m_pCircuit, {40, 0}, {40, 20}));
    SExternal external;
    EXPECT_EQ(external->DiscardA(), 1);
    EXPECT_EQ(ExternalSeries().m_Records.size(), 2u); // counting goes on
    EXPECT_EQ(external->DiscardB(), 1);
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
    EXPECT_TRUE(mainWindow.Take().empty());
}

TEST_F(ExternalObjectTest, PlacementNotificationsNeedASheetWithAReadyHostDocument)
{
    CRecordingMainWindow mainWindow;
    Select(*Add(m_pCircuit, {0, 0}, {0, 20}));
    SExternal external;
    // The sheet is shown, but not bound to a host document of its own.
    EXPECT_EQ(external->SyncPlacementA(), 0);
    EXPECT_EQ(external->SyncPlacementB(), 0);
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    EXPECT_EQ(external->SyncPlacementA(), 0);
    EXPECT_EQ(ExternalSeries().m_nCalls, 0);
    EXPECT_TRUE(ExternalSeries().m_Records.empty());
    EXPECT_TRUE(mainWindow.Take().empty());
}

TEST_F(ExternalObjectTest, DetachedObjectStaysALibraryMacroBoundToNothing)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 0}, {0, 20});
    const std::uint32_t nReference = pLine->GetReference();
    ASSERT_NE(nReference, 0u);
    Draxon::CObjectData segment;
    segment.eType = Draxon::EObjType::Segment;
    segment.points = {QPointF(0, 0), QPointF(10, 0)};
    Draxon::IDrawingObject* pPlain = m_pDoc->AddObject(segment);
    SetLibraryAttribute(pPlain->Reference(), 1, 0, 77, false);

    SExternal external;
    m_pDoc->SetCurrentObject(nReference);
    EXPECT_EQ(external->DetachCurrentObject(), 1);
    const Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(GetLibraryAttribute(nReference), 0u);
    EXPECT_EQ(pObject->Type(), Draxon::EObjType::Macro);
    EXPECT_EQ(pObject->Data().sLibrary, CHostLibraryInfo::GetLibraryFileName());
    EXPECT_EQ(pObject->Data().sText, CHostLibraryInfo::LibraryName());
    EXPECT_EQ(pObject->Data().props, (std::array<std::int32_t, 4>{0, 0, 0, 0}));

    // A drawing object that is no macro object loses its attributes all the same.
    m_pDoc->SetCurrentObject(pPlain->Reference());
    EXPECT_EQ(external->DetachCurrentObject(), 0);
    EXPECT_EQ(GetLibraryAttribute(pPlain->Reference()), 0u);
}

TEST_F(ExternalObjectTest, DeletionOrderFollowsThePriorities)
{
    // Collected in this order: a symbol, a line, a strip table, a cross reference, a clamp
    // symbol, a point object, a scheduled plug-in line, a line table, another clamp symbol.
    const std::vector<std::pair<std::int32_t, std::int32_t>> collected = {
        {1, 5}, {2, 1}, {3, 26}, {4, 13}, {5, 18}, {6, 3}, {7, 1}, {8, 40}, {9, 18}};
    for (const auto& [nReference, nKind] : collected)
        AddRecord(nReference, nKind);
    const SExternalDeletionOrder order = ExternalDeletionOrder({7});
    std::vector<std::int32_t> byEditor;
    for (const ExternalObjectRecord* pRecord : order.byEditor)
        byEditor.push_back(pRecord->nReference);
    EXPECT_EQ(byEditor, (std::vector<std::int32_t>{5, 9, 4, 8, 6, 1, 2}));
    ASSERT_EQ(order.stripTables.size(), 1u);
    EXPECT_EQ(order.stripTables.front()->nReference, 3);
}

TEST_F(ExternalObjectTest, LinesMoveLastNearestTheScaledDisplacementFirst)
{
    CLineBase* pLeft = Add(m_pCircuit, {0, 0}, {0, 10});
    CLineBase* pRight = Add(m_pCircuit, {100, 0}, {100, 10});
    CLineBase* pMiddle = Add(m_pCircuit, {50, 0}, {50, 10});
    for (CLineBase* pLine : {pLeft, pRight, pMiddle}) {
        ASSERT_TRUE(CollectLibraryObject(std::int32_t(pLine->GetReference()), &m_project));
        MoveInHost(*pLine, {1, 0});
    }
    AddRecord(-1, 5);
    for (auto& [key, pRecord] : ExternalSeries().m_ByPriority)
        if (pRecord->editor)
            pRecord->editor->ReadPlacementFromHost(pRecord->nReference);
    BuildExternalMoveOrder(m_project);

    const CDPoint& ref = ExternalSeries().m_RefPoint;
    EXPECT_NEAR(ref.x, 10000.0, 1e-6);
    EXPECT_NEAR(ref.y, 0.0, 1e-6);
    std::vector<const CMacroObject*> order;
    for (const auto& [key, pRecord] : ExternalSeries().m_MoveOrder)
        order.push_back(pRecord->pMacro);
    EXPECT_EQ(order, (std::vector<const CMacroObject*>{nullptr, pRight, pMiddle, pLeft}));
    for (const auto& [key, pRecord] : ExternalSeries().m_MoveOrder) {
        if (!pRecord->pMacro)
            continue;
        auto* pLine = static_cast<CLineBase*>(pRecord->pMacro);
        const double dx = 10000.0 - 0.5 * (pLine->GetStart().x + pLine->GetEnd().x);
        const double dy = 0.0 - 0.5 * (pLine->GetStart().y + pLine->GetEnd().y);
        const double dRounded = std::floor(std::hypot(dx, dy) * 100.0 + 0.5) * 0.01;
        EXPECT_DOUBLE_EQ(key.dDistance, dRounded);
        EXPECT_DOUBLE_EQ(std::round(key.dDistance * 100.0), key.dDistance * 100.0);
    }
}

TEST_F(ExternalObjectTest, MovedLinesAreTakenIntoTheModel)
{
    // The host lengthened the first line's drawing as well: only the whole state takes that.
    struct SCase
    {
        bool bPlacementOnly;
        double dFirstEnd;
    };
    for (const SCase c : {SCase{true, 15}, SCase{false, 17}}) {
        CRecordingMainWindow mainWindow;
        CLineBase* pFirst = Add(m_pCircuit, {0, 0}, {0, 10});
        CLineBase* pSecond = Add(m_pCircuit, {30, 0}, {30, 10});
        const std::uint32_t nFirst = pFirst->GetID();
        const std::uint32_t nSecond = pSecond->GetID();
        m_pDoc->ClearSelection();
        Select(*pFirst);
        Select(*pSecond);
        DragInHost(*pFirst, {0, 0}, {0, 12});
        MoveInHost(*pFirst, {5, 5});
        MoveInHost(*pSecond, {5, 5});
        for (int i = 0; i < 2; ++i) {
            SExternal external;
            external->SyncObjects();
        }
        const auto delivered = mainWindow.Take();
        ASSERT_EQ(CountPosted(delivered, "WM_MOVE_LIBEXTERNAL"), 1);
        OnMoveLibExternal(c.bPlacementOnly);
        for (const auto& [nID, start, end] :
             {std::tuple{nFirst, CDPoint(5, 5), CDPoint(5, c.dFirstEnd)},
              std::tuple{nSecond, CDPoint(35, 5), CDPoint(35, 15)}}) {
            const CLineBase* pLine = L().FindLine(nID);
            ASSERT_NE(pLine, nullptr) << c.bPlacementOnly;
            EXPECT_TRUE(Near(pLine->GetStart(), start)) << c.bPlacementOnly;
            EXPECT_TRUE(Near(pLine->GetEnd(), end)) << c.bPlacementOnly;
            EXPECT_FALSE(pLine->m_bEditing);
        }
        EXPECT_EQ(g_nMovingLibExternalID, 0u);
        EXPECT_TRUE(ExternalSeries().m_Records.empty());
        for (const std::uint32_t nID : {nFirst, nSecond})
            L().DeleteLine(m_pDoc, nID, true, false);
    }
}

} // namespace

// The run-time interface factory behind the host's hot-point requests, the gates of the
// placement and edit commands whose work comes later, and the hand-over of gathered point
// changes, against the real host.

#include "main/entry/commandswitch.h"
#include "main/entry/commandtable.h"
#include "main/entry/editrequests.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/libraryentry.h"
#include "main/entry/placementgates.h"
#include "main/entry/tests/commandfixture.h"
#include "main/placement/hotpoints/libhpobject.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/application.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/draxon/ilibexternalobject.h"
#include "platform/win/messagebox.h"

namespace {

const QString kNotInProject = QStringLiteral(
    "Текущий документ не принадлежит проекту Voltrix. Для продолжения работы откройте "
    "документ проекта.");
const QString kUGONotFound =
    QStringLiteral("CRuntimeInterfaceFactory::GetCurrentUGO(): УГО не найдено");

// A hot-point class of the kind the later packages register: it knows the symbol it was made
// for.
class CProbeHPObject final : public CLibHPObject
{
public:
    explicit CProbeHPObject(CUGOBase* pSymbol) : m_pSymbol(pSymbol) {}
    std::int32_t BeginHotPoint(std::int32_t) override { return 0; }
    std::int32_t LibHotPnt_Complete(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t GetHotPoint(Draxon::SHotPoint*, std::int32_t) override { return 0; }
    std::int32_t LibHotPnt_Set(double*, std::int32_t) override { return 0; }
    std::int32_t GetHotPointHint(std::int32_t, const char**) override { return 0; }
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override { return 0; }
    CUGOBase* m_pSymbol;
};

class PlacementFrame : public CProjectCommandTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        CloseHostDocuments();
        VXWin::CMessageBoxService::Clear();
        CRuntimeInterfaceFactory::ForgetLastUGO();
        m_pProject = CProjectContainer::Instance().AddProject();
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
    }
    void TearDown() override
    {
        CRuntimeInterfaceFactory::Unregister(1, 8015);
        g_bReposted = false;
        g_nRepostedCommand = 0;
        CProjectCommandTest::TearDown();
    }
    CGraphSheet* OpenSheet(int nDocumentType)
    {
        return CProjectCommandTest::OpenSheet(m_pProject, nDocumentType);
    }
    // A host object of the sheet that carries the symbol's attribute (id, kind 5).
    std::uint32_t Bound(CGraphSheet* pSheet, std::uint32_t nId)
    {
        Draxon::IDrawingObject* pObject = pSheet->GetHostDocument()->AddObject(TestPointObject());
        SetLibraryAttribute(pObject->Reference(), 5, 0, nId, false);
        return pObject->Reference();
    }
    static int Boxes(const QString& sText)
    {
        int n = 0;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            n += box.sText == sText;
        return n;
    }
    static void* Request(std::int32_t nKind, std::int32_t nType)
    {
        void* pObject = reinterpret_cast<void*>(1);
        LibObjInterfaceEntry(nKind, nType, &pObject);
        return pObject;
    }

    CProject* m_pProject = nullptr;
};

} // namespace

TEST_F(PlacementFrame, FactoryTableAnswersNullForCodesWithoutAClass)
{
    ASSERT_NE(OpenSheet(0), nullptr);
    // Hot-point rows that have no hot-point object and codes outside the table; the rows
    // without a hot-point object still answer external objects.
    EXPECT_FALSE(CRuntimeInterfaceFactory::IsKnown(1, 8017));
    EXPECT_FALSE(CRuntimeInterfaceFactory::IsKnown(1, 8197));
    EXPECT_TRUE(CRuntimeInterfaceFactory::IsKnown(2, 8017));
    EXPECT_FALSE(CRuntimeInterfaceFactory::IsKnown(1, 8207));
    EXPECT_FALSE(CRuntimeInterfaceFactory::IsKnown(2, 8207));
    EXPECT_FALSE(CRuntimeInterfaceFactory::Register(
        1, 8017, [](const SEditedObject&) { return static_cast<void*>(nullptr); }));
    for (const auto& [nKind, nType] : std::vector<std::pair<int, int>>{
             {1, 8017}, {1, 8197}, {1, 8207}, {2, 8207}, {3, 8016}})
        EXPECT_EQ(Request(nKind, nType), nullptr) << nKind << ' ' << nType;
    for (const int nType : {8017, 8197}) {
        auto* pExternal = static_cast<Draxon::ILibExternalObject*>(Request(2, nType));
        ASSERT_NE(pExternal, nullptr) << nType;
        EXPECT_EQ(pExternal->Release(), 0u);
    }
    EXPECT_EQ(Boxes(kNotInProject), 0);
}

TEST_F(PlacementFrame, SymbolHotPointsFollowTheCurrentSymbolByItsIdAndKind)
{
    CGraphSheet* pSheet = OpenSheet(0);
    ASSERT_NE(pSheet, nullptr);
    CUGOE3Container& symbols = m_pProject->GetUGOE3Container();
    CUGOE3* pSymbol = symbols.Add(CUGOE3(41, pSheet, CDPoint(10, 10), &symbols));
    ASSERT_TRUE(CRuntimeInterfaceFactory::Register(1, 8015, [](const SEditedObject& edited) {
        auto* pObject = MakeHotPointObject<CProbeHPObject>(edited.pSymbol);
        pObject->AddRef();
        return static_cast<void*>(static_cast<Draxon::ILibHPObject*>(pObject));
    }));
    Draxon::IDocument* pDoc = pSheet->GetHostDocument();

    pDoc->SetCurrentObject(Bound(pSheet, 41));
    auto* pObject = static_cast<Draxon::ILibHPObject*>(Request(1, 8015));
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(static_cast<CProbeHPObject*>(pObject)->m_pSymbol, pSymbol);
    EXPECT_EQ(CLibHPObject::LiveCount(), 1u);
    EXPECT_EQ(g_nBusyCount, 1);

    // Only the hot-point interface is answered; the base interface is refused.
    void* pAsked = reinterpret_cast<void*>(1);
    EXPECT_EQ(pObject->QueryInterface(Draxon::kUnknownIid, &pAsked), Draxon::kENoInterface);
    EXPECT_EQ(pAsked, nullptr);
    ASSERT_EQ(pObject->QueryInterface(Draxon::kLibHPObjectIid, &pAsked), Draxon::kSOk);
    EXPECT_EQ(pAsked, pObject);
    EXPECT_EQ(pObject->Release(), 1u);
    EXPECT_EQ(pObject->Release(), 0u);
    EXPECT_EQ(CLibHPObject::LiveCount(), 0u);
    EXPECT_EQ(g_nBusyCount, 0);

    // An object without an id gets the last symbol again while it exists.
    pDoc->SetCurrentObject(pDoc->AddObject(TestPointObject())->Reference());
    pObject = static_cast<Draxon::ILibHPObject*>(Request(1, 8015));
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(static_cast<CProbeHPObject*>(pObject)->m_pSymbol, pSymbol);
    pObject->Release();
    ASSERT_TRUE(symbols.Delete(pDoc, 41, false));
    EXPECT_EQ(Request(1, 8015), nullptr);
    EXPECT_EQ(CRuntimeInterfaceFactory::GetCurrentUGO(8015), nullptr);

    // An id that names no symbol says so.
    pDoc->SetCurrentObject(Bound(pSheet, 99));
    EXPECT_EQ(Request(1, 8015), nullptr);
    EXPECT_EQ(Boxes(kUGONotFound), 1);
    EXPECT_EQ(Boxes(kNotInProject), 0);
}

TEST_F(PlacementFrame, ARequestOutsideAProjectDocumentIsRefusedExceptForTheDesignedSymbol)
{
    Host().AddDocument(Draxon::EDocKind::Sheet);
    EXPECT_EQ(Request(1, 8016), nullptr);
    EXPECT_EQ(Boxes(kNotInProject), 1);
    EXPECT_EQ(Request(1, 8022), nullptr); // no symbol is designed: no object, no message
    EXPECT_EQ(Boxes(kNotInProject), 1);
}

TEST_F(PlacementFrame, PointCommandGatesTellWhySheetsCannotTakeTheirObjects)
{
    struct SCase
    {
        std::int32_t nCommand;
        int nDocumentType; // the sheet the command finds: -1 none, 0 circuit, 1 connection
        QString sCaption;
        bool bRefused;
    };
    const QString kElement = QStringLiteral("Невозможно создать элемент");
    const QString kClamp = QStringLiteral("Невозможно создать клемму");
    for (const SCase& c : {
             SCase{4, -1, QStringLiteral("Невозможно создать заземление"), true},
             SCase{3, -1, QStringLiteral("Невозможно создать обрыв линии связи"), true},
             SCase{35, 0, kElement, true}, // a bar needs a connection diagram
             SCase{35, 1, kElement, false},
             SCase{24, 1, kClamp, true}, // a terminal needs a circuit diagram
             SCase{24, 0, kClamp, false},
             SCase{18, -1, QStringLiteral("Невозможно создать линию связи"), true},
             SCase{20, 1, QStringLiteral("Невозможно создать точку"), true},
         }) {
        VXWin::CMessageBoxService::Clear();
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        if (c.nDocumentType >= 0) {
            ASSERT_NE(OpenSheet(c.nDocumentType), nullptr);
        }
        g_bRestartPending = false;
        g_bStopOnRepost = false;
        // A command past its gate finds the user cancelling at once.
        if (!c.bRefused)
            Draxon::CApplication::Instance().QueuePointAnswer(std::nullopt);
        FindCommand(c.nCommand, false)->fnHandler();
        const auto shown = VXWin::CMessageBoxService::Shown();
        EXPECT_EQ(shown.size(), c.bRefused ? 1u : 0u) << c.nCommand;
        if (c.bRefused && !shown.empty()) {
            EXPECT_EQ(shown[0].sCaption, c.sCaption) << c.nCommand;
            EXPECT_EQ(shown[0].eIcon, VXWin::EMsgIcon::Warning);
        }
        // Every point command ends with both flags set, the bus too.
        EXPECT_TRUE(g_bStopOnRepost) << c.nCommand;
        g_nRunningCommand = 0;
    }
    // The gate-only commands stay on the list of commands still without their work.
    const auto missing = CommandsWithoutHandler();
    for (const std::int32_t n : {8200})
        EXPECT_NE(std::find(missing.begin(), missing.end(), n), missing.end()) << n;
    for (const std::int32_t n : {3, 4, 18, 20, 24, 32, 50, 51, 52, 53, 54, 56, 8015})
        EXPECT_EQ(std::find(missing.begin(), missing.end(), n), missing.end()) << n;
}

TEST_F(PlacementFrame, EditRequestsSayWhatTheyCannotFind)
{
    CGraphSheet* pSheet = OpenSheet(1);
    ASSERT_NE(pSheet, nullptr);
    Draxon::IDocument* pDoc = pSheet->GetHostDocument();
    // No object under edit: nothing at all, not even the end of the command.
    pDoc->SetCurrentObject(0);
    g_bRestartPending = false;
    RunEditUGOE4();
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    EXPECT_FALSE(g_bRestartPending);

    Draxon::IDrawingObject* pObject = pDoc->AddObject(TestPointObject());
    SetLibraryAttribute(pObject->Reference(), 32, 0, 12345, false);
    pDoc->SetCurrentObject(pObject->Reference());
    g_nRunningCommand = 8200;
    RunEditUGOE4();
    EXPECT_EQ(Boxes("CVXApp::EditUGOE4: Невозможно найти УГО."), 1);
    // The command ended and re-posted itself to run again.
    EXPECT_EQ(g_nRepostedCommand, 8200);
    EXPECT_FALSE(g_bStopOnRepost);
    g_nRunningCommand = 0;

    CProjectContainer::Instance().SetActiveSheet(nullptr);
    RemoveProjects();
    RunEditSelectedObject();
    EXPECT_EQ(Boxes("Для выполнения команды необходимо открыть документ, при помощи менеджера "
                    "проектов."),
              1);
}

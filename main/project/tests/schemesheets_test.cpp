#include "main/entry/host/cda.h"
#include "main/entry/pendingwork.h"
#include "main/project/documentkinds.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/settings/settingstable.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/windowmessages.h"

#include <QCoreApplication>
#include <QObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

TEST(SchemeSheets, EachDocumentKindMakesItsOwnSheetKind)
{
    struct
    {
        int nType;
        const std::type_info& sheetType;
        int nAcceptedKind; // 0: none
    } const cases[] = {
        {0, typeid(CSheetE3), 1}, {1, typeid(CSheetE4), 2}, {2, typeid(CSheetE5), 2},
        {3, typeid(CSheetE6), 2}, {4, typeid(CSheetE7), 3}, {14, typeid(CSheetMP), 0},
    };
    CProject project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        CDocumentBase* pDoc = project.GetDocuments().CreateDocument(c.nType);
        ASSERT_NE(pDoc, nullptr);
        CSheetBase* pSheet = pDoc->AddSheet("Лист");
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(typeid(*pSheet), c.sheetType);
        const auto* pGraph = dynamic_cast<const CGraphSheet*>(pSheet);
        ASSERT_NE(pGraph, nullptr);
        for (int nKind = -1; nKind <= 4; ++nKind)
            EXPECT_EQ(pGraph->AcceptsKind(nKind), nKind != 0 && nKind == c.nAcceptedKind) << nKind;
    }
    // Sheet kinds are told apart by their class: no scheme sheet passes for another.
    CSheetBase* pConnection = project.GetDocuments().CreateDocument(2)->AddSheet("Э5");
    EXPECT_EQ(dynamic_cast<CSheetE4*>(pConnection), nullptr);
    EXPECT_EQ(dynamic_cast<CSheetE6*>(pConnection), nullptr);
}

TEST(SchemeSheets, NewSheetsCarryTheirCreationTime)
{
    CProject project;
    const std::int64_t nBefore = QDateTime::currentSecsSinceEpoch();
    CSheetBase* pSheet = project.GetDocuments().CreateDocument(1)->AddSheet("Лист");
    EXPECT_GE(pSheet->GetCreated(), nBefore);
    EXPECT_LE(pSheet->GetCreated(), QDateTime::currentSecsSinceEpoch());
}

TEST(SchemeSheets, ACopyIsTheSameSheetButNeitherOpenNorExtracted)
{
    CProject project;
    auto* pDoc = static_cast<CDocumentE3*>(project.GetDocuments().CreateDocument(0));
    CSheetE3* pSheet = pDoc->AddSheet("Лист");
    pSheet->SetMergeLinesPending(true);
    pSheet->SetCreated(1234);
    pSheet->SetOpen(true);
    pSheet->SetExtracted(true);

    const CSheetE3 copy(*pSheet);
    EXPECT_TRUE(copy.IsSameSheet(*pSheet));
    EXPECT_EQ(copy.GetDocument(), pDoc);
    EXPECT_EQ(copy.GetCreated(), 1234);
    EXPECT_TRUE(copy.IsMergeLinesPending());
    EXPECT_FALSE(copy.IsOpen());
    EXPECT_FALSE(copy.IsExtracted());

    auto* pCyclogram = static_cast<CDocumentMP*>(project.GetDocuments().CreateDocument(14));
    CSheetMP* pTact = pCyclogram->AddSheet("Такты");
    pTact->SetOpen(true);
    const CSheetMP tactCopy(*pTact);
    EXPECT_TRUE(tactCopy.IsSameSheet(*pTact));
    EXPECT_EQ(tactCopy.GetCreated(), pTact->GetCreated());
    EXPECT_FALSE(tactCopy.IsOpen());
    EXPECT_FALSE(tactCopy.IsSameSheet(*pSheet));
}

namespace {

// The host's main window, as a window of this process that records what is posted to it.
class CRecordingMainWindow
{
public:
    CRecordingMainWindow()
    {
        m_hWnd = VXWin::CreateWindowHandle(
            &m_window, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                m_messages.push_back(msg.nMessage);
                m_params.push_back(msg.wParam);
                return std::int64_t(0);
            });
        CDA::GetDraxonApplication()->SetMainWindow(m_hWnd);
    }
    ~CRecordingMainWindow()
    {
        CDA::GetDraxonApplication()->SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hWnd);
    }
    // The messages delivered since the last call.
    std::vector<std::uint32_t> Take()
    {
        QCoreApplication::processEvents();
        m_params.clear();
        return std::exchange(m_messages, {});
    }
    // The first parameters of the messages delivered since the last call.
    std::vector<std::uint64_t> TakeParams()
    {
        QCoreApplication::processEvents();
        m_messages.clear();
        return std::exchange(m_params, {});
    }

private:
    QObject m_window;
    VXWin::HWnd m_hWnd = 0;
    std::vector<std::uint32_t> m_messages;
    std::vector<std::uint64_t> m_params;
};

} // namespace

TEST(SchemeSheets, RefreshAndRedrawAskForTheModelToBeRestored)
{
    constexpr int kRestoreSetting = 61;
    const std::uint32_t nRestore = VXWin::RegisterWindowMessage("WM_RESTORE_MODEL");
    CRecordingMainWindow mainWindow;
    CProject project;
    enum EOperation
    {
        kRefresh,
        kRedraw
    };
    struct
    {
        int nType;
        EOperation eOperation;
        bool bAsks;
    } const cases[] = {
        {0, kRefresh, true}, {0, kRedraw, true},    {1, kRefresh, true},  {1, kRedraw, true},
        {2, kRefresh, true}, {2, kRedraw, false},   {3, kRefresh, true},  {3, kRedraw, false},
        {4, kRefresh, true}, {14, kRefresh, false}, {14, kRedraw, false},
    };
    for (const int nSetting : {1, 0}) {
        WriteSetting(kRestoreSetting, nSetting);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.nType << " " << c.eOperation << " " << nSetting);
            auto* pSheet = static_cast<CGraphSheet*>(
                project.GetDocuments().CreateDocument(c.nType)->AddSheet("Лист"));
            if (c.eOperation == kRefresh)
                pSheet->RefreshSheet(nullptr);
            else
                pSheet->RedrawSheet(nullptr);
            const std::vector<std::uint32_t> expected = c.bAsks && nSetting == 1
                                                            ? std::vector<std::uint32_t>{nRestore}
                                                            : std::vector<std::uint32_t>{};
            EXPECT_EQ(mainWindow.Take(), expected);
        }
    }
    WriteSetting(kRestoreSetting, 1);
}

TEST(SchemeSheets, ACircuitSheetsSymbolRedrawPostsTheDesignationsOfItsSymbols)
{
    CRecordingMainWindow mainWindow;
    CProject project;
    auto* pDocument = static_cast<CDocumentE3*>(project.GetDocuments().CreateDocument(0));
    CSheetE3* pFirst = pDocument->AddSheet("Лист 1");
    CSheetE3* pSecond = pDocument->AddSheet("Лист 2");
    CUGOE3Container& symbols = project.GetUGOE3Container();
    const struct
    {
        std::uint32_t nID;
        CSheetE3* pSheet;
        const char* pszCode;
    } placed[] = {{1, pFirst, "K2"}, {2, pSecond, "A1"}, {3, pFirst, "A3"}};
    for (const auto& p : placed) {
        CUGOE3* pSymbol =
            symbols.Add(CUGOE3(p.nID, p.pSheet, CDPoint(0, 10.0 * p.nID), &symbols));
        CBCO designation;
        designation.SetCodes(p.pszCode, QString());
        pSymbol->SetNamedFieldValue(designation);
    }
    const std::uint32_t nXrefs = VXWin::RegisterWindowMessage("WM_XREFS_UPDATE");
    const auto postedDesignations = [&] {
        std::vector<QStringList> lists;
        const std::vector<std::uint64_t> params = mainWindow.TakeParams();
        for (const std::uint64_t nParam : params)
            if (auto list = CPendingWork::Instance().Take<QStringList>(nParam))
                lists.push_back(*list);
        return lists;
    };
    CProjectContainer& projects = CProjectContainer::Instance();
    const auto restoreActive = qScopeGuard([&] { projects.SetActiveSheet(nullptr); });

    project.RedrawSheetSymbols(pFirst, false);
    EXPECT_EQ(postedDesignations(), (std::vector<QStringList>{{"K2", "A3"}}));
    // No sheet means the active one.
    projects.SetActiveSheet(pSecond);
    project.RedrawSheetSymbols(nullptr, false);
    EXPECT_EQ(postedDesignations(), (std::vector<QStringList>{{"A1"}}));
    // Another project's sheet, and no active sheet at all, post nothing.
    CProject other;
    other.RedrawSheetSymbols(pFirst, false);
    projects.SetActiveSheet(nullptr);
    project.RedrawSheetSymbols(nullptr, false);
    const std::vector<std::uint32_t> messages = mainWindow.Take();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), nXrefs), 0);
}


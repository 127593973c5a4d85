#include "main/placement/editors/editortable.h"
#include "main/placement/editors/ugoe3editor.h"

#include "main/lines/lcpugosimple.h"
#include "main/lines/mctablepoint.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/pendingwork.h"
#include "main/placement/editors/tests/recordingmainwindow.h"
#include "main/symbols/tests/placedsymbolfixture.h"
#include "main/symbols/ugoe3container.h"
#include "platform/win/windowmessages.h"

namespace {

const QString kAddressKind = QStringLiteral("Адресная ссылка");

// The designation lists of the "WM_XREFS_UPDATE" messages that reached the main window.
std::vector<QStringList> TakeDesignations(CRecordingMainWindow& mainWindow)
{
    const std::uint32_t nXrefs = VXWin::RegisterWindowMessage("WM_XREFS_UPDATE");
    std::vector<QStringList> lists;
    for (const auto& delivered : mainWindow.Take())
        if (delivered.nMessage == nXrefs)
            if (auto list = CPendingWork::Instance().Take<QStringList>(delivered.wParam))
                lists.push_back(*list);
    return lists;
}

class CircuitSymbolEditorTest : public CompositeApparatusFixture
{
protected:
    // Address fields of clamps 1 and 2 in the description the symbols show.
    void AddAddressFields()
    {
        CUGOE3Description* pShown = m_project.GetUE3DContainer().Find(kSymbolGuid);
        ASSERT_NE(pShown, nullptr);
        AddDescriptionField(*pShown, QStringLiteral("АС1"), kAddressKind, 1, CDPoint(0, -3));
        AddDescriptionField(*pShown, QStringLiteral("АС2"), kAddressKind, 2, CDPoint(10, -3));
    }
    static QString Value(CUGOE3& symbol, const char* pszField, std::int32_t nType)
    {
        const CTextFieldValueDB* pValue =
            symbol.GetHolder().FindValueOfKind(QString::fromUtf8(pszField), nType);
        return pValue ? pValue->GetText() : QString();
    }
};

TEST_F(CircuitSymbolEditorTest, EachQueryGivesANewEditorOfTheSymbol)
{
    CUGOE3* pSymbol = Bound(1, {0, 0});
    CEditorRef first = CEditorTable::Instance().QueryEditor(pSymbol);
    CEditorRef second = CEditorTable::Instance().QueryEditor(pSymbol);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    auto* pEditor = dynamic_cast<CUGOE3Editor*>(first.get());
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(pEditor->GetUGO(), pSymbol);
    EXPECT_EQ(pEditor->GetRefCount(), 1u);
}

TEST_F(CircuitSymbolEditorTest, DeletionRemovesTheSymbolAndPostsItsDesignationOnce)
{
    CRecordingMainWindow mainWindow;
    CUGOE3* pSymbol = Bound(1, {0, 0});
    Wire(pSymbol, 1);
    const std::uint32_t nID = pSymbol->GetID();
    const CDPoint clamp = pSymbol->GetClampPoint(1);
    ASSERT_NE(m_project.GetPContainer().FindConPointOfObject(pSymbol, 1), nullptr);
    const QString sDesignation = pSymbol->GetDesignation().GetFullText();
    ASSERT_FALSE(sDesignation.isEmpty());
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pSymbol);
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_EQ(m_project.GetUGOE3Container().Find(nID), nullptr);
    EXPECT_EQ(TakeDesignations(mainWindow), (std::vector<QStringList>{{sDesignation}}));
    // The clamp let go of the point at it.
    CDPoint at = clamp;
    CPointQuery query;
    InitPointQuery(query, m_pSheet, &at, false, nullptr, false, false, false, false, false);
    m_project.GetPContainer().FindAtPoint(query);
    const CConPoint* pLeft = query.pFoundPoint;
    FreePointQuery(query);
    EXPECT_TRUE(!pLeft || !pLeft->HasSymbol());
}

TEST_F(CircuitSymbolEditorTest, ClampTextsAreRememberedOnlyWhereTheyHaveAValue)
{
    // Without address fields nothing is remembered.
    CUGOE3* pPlain = Bound(1, {0, 0});
    CUGOE3Editor plain(pPlain);
    plain.RememberClampTexts();
    EXPECT_TRUE(plain.GetClampTexts().empty());

    AddAddressFields();
    CUGOE3* pSymbol = Bound(2, {0, 40});
    pSymbol->GetHolder().SetValue(5, QStringLiteral("АС1"), QStringLiteral("K1:23"), false);
    pSymbol->GetHolder().SetValue(6, QStringLiteral("АС1"), QStringLiteral("W7"), false);
    CUGOE3Editor editor(pSymbol);
    editor.RememberClampTexts();
    EXPECT_EQ(editor.GetClampTexts(),
              (std::vector<ClampTextRecord>{{5, QStringLiteral("АС1"), QStringLiteral("K1:23"), 1},
                                            {6, QStringLiteral("АС1"), QStringLiteral("W7"), 1}}));
    // Remembering again appends.
    editor.RememberClampTexts();
    EXPECT_EQ(editor.GetClampTexts().size(), 4u);
}

TEST_F(CircuitSymbolEditorTest, ATextWhoseCounterpartIsGoneStaysAsTheEditLeftIt)
{
    AddAddressFields();
    CUGOE3* pSymbol = Bound(1, {0, 0});
    Wire(pSymbol, 1);
    // The text names the symbol's own clamp: the own end never counts.
    const QString sOwn = pSymbol->GetClampFullName(1, true);
    pSymbol->GetHolder().SetValue(5, QStringLiteral("АС1"), sOwn, false);
    pSymbol->GetHolder().SetValue(6, QStringLiteral("АС1"), QStringLiteral("W7"), false);
    CUGOE3Editor editor(pSymbol);
    editor.RememberClampTexts();
    ASSERT_EQ(editor.GetClampTexts().size(), 2u);
    pSymbol->GetHolder().SetValue(5, QStringLiteral("АС1"), QString(), false);
    pSymbol->GetHolder().SetValue(6, QStringLiteral("АС1"), QString(), false);
    editor.RestoreClampTexts();
    EXPECT_EQ(Value(*pSymbol, "АС1", 5), QString());
    // No wire at the clamp carries the core name.
    EXPECT_EQ(Value(*pSymbol, "АС1", 6), QString());
}

TEST_F(CircuitSymbolEditorTest, AnAddressTextNamingTheCounterpartOnTheNetComesBack)
{
    AddAddressFields();
    CUGOE3* pSymbol = Bound(1, {0, 0});
    CUGOE3* pCounterpart = Bound(2, {0, 40});
    // One net through both clamps 1.
    AddLine(pSymbol->GetClampPoint(1), pCounterpart->GetClampPoint(1));
    pSymbol->ConnectClampsToLines(m_pDoc);
    pCounterpart->ConnectClampsToLines(m_pDoc);
    const QString sOther = pCounterpart->GetClampFullName(1, true);
    ASSERT_FALSE(sOther.isEmpty());
    pSymbol->GetHolder().SetValue(5, QStringLiteral("АС1"), sOther, false);
    CUGOE3Editor editor(pSymbol);
    editor.RememberClampTexts();
    ASSERT_EQ(editor.GetClampTexts().size(), 1u);
    // The edit cleared it; the counterpart is still on the net.
    pSymbol->GetHolder().SetValue(5, QStringLiteral("АС1"), QString(), false);
    editor.RestoreClampTexts();
    EXPECT_EQ(Value(*pSymbol, "АС1", 5), sOther);
}

TEST_F(CircuitSymbolEditorTest, ASymbolInATransferIsDrawnWithoutItsTexts)
{
    CUGOE3* pSymbol = Bound(1, {0, 0});
    const auto texts = [pSymbol] {
        std::size_t n = 0;
        std::vector<Draxon::IDrawingObject*> open = {HostDrawingObject(pSymbol->GetReference())};
        while (!open.empty()) {
            Draxon::IDrawingObject* pObject = open.back();
            open.pop_back();
            if (!pObject)
                continue;
            n += pObject->Type() == Draxon::EObjType::Text;
            for (Draxon::IDrawingObject* pChild : pObject->Children())
                open.push_back(pChild);
        }
        return n;
    };
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pSymbol);
    ASSERT_EQ(editor->CompleteEdit(1), S_OK);
    const std::size_t nWithTexts = texts();
    ASSERT_GT(nWithTexts, 0u);
    editor->SetTransferFlag(1);
    EXPECT_EQ(editor->CompleteEdit(1), S_OK);
    EXPECT_EQ(texts(), 0u);
    editor->SetTransferFlag(0);
    EXPECT_EQ(editor->CompleteEdit(1), S_OK);
    EXPECT_EQ(texts(), nWithTexts);
}

TEST_F(CircuitSymbolEditorTest, RevertWritesTheModelPlacementBack)
{
    CUGOE3* pSymbol = Bound(1, {10, 20});
    Draxon::IDrawingObject* pHost = HostDrawingObject(pSymbol->GetReference());
    ASSERT_NE(pHost, nullptr);
    Draxon::CObjectData data = pHost->Data();
    data.points = {QPointF(50, 50)};
    pHost->SetData(data);
    pHost->Update();
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pSymbol);
    EXPECT_EQ(editor->Revert(), S_OK);
    const QPointF at = HostDrawingObject(pSymbol->GetReference())->Data().points.front();
    EXPECT_NEAR(at.x(), pSymbol->GetPoint().x, 1e-9);
    EXPECT_NEAR(at.y(), pSymbol->GetPoint().y, 1e-9);
}

TEST_F(CircuitSymbolEditorTest, DeletingATablePointDetachesItFromItsNodeSymbol)
{
    CUGOE3* pSymbol = Bound(1, {0, 0});
    Wire(pSymbol, 1);
    CConPoint* pPoint = m_project.GetPContainer().FindConPointOfObject(pSymbol, 1);
    ASSERT_NE(pPoint, nullptr);
    CLCPUGOSimple* pNode = pPoint->GetGraphic();
    ASSERT_NE(pNode, nullptr);
    pNode->SetTablePoint(std::make_unique<CMCTablePoint>(
        CMCTablePoint::kKindIndex, m_project.GetNewID(CMCTablePoint::kKindIndex), m_pSheet, pNode,
        CDPoint(30, 20), CMCTablePoint::kModeClampAtPoint));
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pNode->GetTablePoint());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    // The point at the clamp keeps its symbol, without a table.
    const CConPoint* pKept = m_project.GetPContainer().FindConPointOfObject(pSymbol, 1);
    ASSERT_NE(pKept, nullptr);
    ASSERT_NE(pKept->GetGraphic(), nullptr);
    EXPECT_EQ(pKept->GetGraphic()->GetTablePoint(), nullptr);
}

} // namespace

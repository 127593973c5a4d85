#include "main/placement/editors/editortable.h"

#include "main/placement/editors/lineeditor.h"
#include "main/placement/editors/tests/editorfixture.h"

namespace {

using EditorTableTest = EditorFixture;

TEST_F(EditorTableTest, EachQueryGivesANewEditorWithOneCount)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 0}, {20, 0});
    ASSERT_NE(pLine, nullptr);
    void* pFirst = nullptr;
    void* pSecond = nullptr;
    ASSERT_EQ(QueryMacroInterface(pLine, IID_IEditor, &pFirst), S_OK);
    ASSERT_EQ(QueryMacroInterface(pLine, IID_IEditor, &pSecond), S_OK);
    EXPECT_NE(pFirst, pSecond);
    auto* pEditor = static_cast<IEditor*>(pFirst);
    EXPECT_NE(dynamic_cast<CLineEditor*>(pEditor), nullptr);
    EXPECT_EQ(pEditor->AddRef(), 2u);
    EXPECT_EQ(pEditor->Release(), 1u);
    EXPECT_EQ(pEditor->Release(), 0u);
    EXPECT_EQ(static_cast<IEditor*>(pSecond)->Release(), 0u);
    // The last release left the line alone.
    EXPECT_TRUE(L().Holds(pLine));
    EXPECT_NE(pLine->GetReference(), 0u);
}

TEST_F(EditorTableTest, AnEditorAnswersOtherIdentifiersAsItsObjectDoes)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 0}, {20, 0});
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pLine);
    ASSERT_TRUE(editor);
    const QUuid other = QUuid::createUuidV5(QUuid(), QStringLiteral("other"));
    void* pv = reinterpret_cast<void*>(1);
    void* pObjectAnswer = reinterpret_cast<void*>(1);
    EXPECT_EQ(editor->QueryInterface(other, &pv),
              QueryMacroInterface(pLine, other, &pObjectAnswer));
    EXPECT_EQ(pv, pObjectAnswer);
    EXPECT_EQ(pv, nullptr);
    void* pSelf = nullptr;
    EXPECT_EQ(editor->QueryInterface(IID_IUnknown, &pSelf), S_OK);
    EXPECT_EQ(pSelf, editor.get());
    EXPECT_EQ(static_cast<IEditor*>(pSelf)->Release(), 1u);
}

TEST_F(EditorTableTest, AKindWithoutAnEditorIsNotHandled)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 0}, {20, 0});
    CEditorTable& table = CEditorTable::Instance();
    EXPECT_TRUE(table.IsRegistered(CLineBase::kLineKindIndex));
    // No macro class has this kind; the terminal-strip table (26) has its editor now.
    EXPECT_FALSE(table.IsRegistered(999));
    EXPECT_TRUE(table.IsRegistered(26));
    void* pv = reinterpret_cast<void*>(1);
    EXPECT_EQ(table.QueryInterface(nullptr, IID_IEditor, &pv), E_NOINTERFACE);
    EXPECT_EQ(pv, nullptr);
    EXPECT_FALSE(table.QueryEditor(nullptr));
    EXPECT_TRUE(table.QueryEditor(pLine));
}

TEST_F(EditorTableTest, AnyNonZeroFlagSetsTheTransferFlag)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 0}, {20, 0});
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pLine);
    editor->SetTransferFlag(2);
    EXPECT_TRUE(pLine->m_bEditing);
    editor->SetTransferFlag(0);
    EXPECT_FALSE(pLine->m_bEditing);
}

} // namespace

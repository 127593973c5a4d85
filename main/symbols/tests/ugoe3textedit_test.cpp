#include "main/symbols/tests/hostedsymbolfixture.h"

#include "main/entry/host/libraryattributes.h"
#include "main/symbols/ugoe3textedit.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/idocument.h"

namespace {

using Draxon::EObjType;
using Draxon::IDrawingObject;

const QString kPrompt = QStringLiteral("Для редактирования выберите текстовое поле");

std::vector<IDrawingObject*> TextsInside(IDrawingObject* pObject)
{
    std::vector<IDrawingObject*> texts;
    for (IDrawingObject* pChild : pObject->Children()) {
        if (pChild->Type() == EObjType::Text)
            texts.push_back(pChild);
        for (IDrawingObject* pText : TextsInside(pChild))
            texts.push_back(pText);
    }
    return texts;
}

// Marker points keep their own layer through an edit.
bool AllOnLayer(IDrawingObject* pObject, std::int32_t nLayer)
{
    for (IDrawingObject* pChild : pObject->Children())
        if (pChild->Type() != EObjType::Point &&
            (pChild->Data().style.nLayer != nLayer || !AllOnLayer(pChild, nLayer)))
            return false;
    return true;
}

// A symbol with its designation and note drawn: the designation above the segment, the note
// below it.
class UGOE3TextEditTest : public HostedSymbolFixture
{
protected:
    void SetUp() override
    {
        // No prompts, answers or input sources of earlier tests.
        Draxon::CApplication::Instance().CloseAllDocuments();
        HostedSymbolFixture::SetUp();
        m_pSymbol = NewSymbol(5, CDPoint(40, 30));
        m_pSymbol->GetHolder().SetValue(3, QStringLiteral("БЦО"), QStringLiteral("-K1"), false);
        m_pSymbol->GetHolder().SetValue(3, QStringLiteral("Прим"), QStringLiteral("прим."), false);
        m_pMacro = m_pDoc->Object(m_pSymbol->Draw(m_pDoc, true));
        ASSERT_TRUE(m_pMacro);
        ASSERT_EQ(TextsInside(m_pMacro).size(), 2u);
        m_nObjects = m_pDoc->ObjectCount();
        m_layersShown = LayerVisibility();
    }
    void TearDown() override
    {
        HostedSymbolFixture::TearDown();
        Draxon::CApplication::Instance().CloseAllDocuments();
    }

    IDrawingObject* Text(const QString& sText) const
    {
        for (IDrawingObject* pText : TextsInside(m_pMacro))
            if (pText->Data().sText == sText)
                return pText;
        return nullptr;
    }
    QString Value(const QString& sName) const
    {
        const CTextFieldValueDB* pValue = m_pSymbol->GetHolder().FindValue(sName);
        return pValue ? pValue->GetText() : QString();
    }
    // The symbol's texts, its layers and the document's objects are as SetUp left them.
    void ExpectUntouched(const QString& sDesignation = QStringLiteral("-K1"))
    {
        EXPECT_TRUE(Text(sDesignation));
        EXPECT_TRUE(Text(QStringLiteral("прим.")));
        EXPECT_EQ(TextsInside(m_pMacro).size(), 2u);
        EXPECT_TRUE(AllOnLayer(m_pMacro, 0));
        EXPECT_EQ(m_pDoc->ObjectCount(), m_nObjects) << "the copy and its group are gone";
        EXPECT_EQ(LayerVisibility(), m_layersShown);
    }
    std::vector<bool> LayerVisibility() const
    {
        std::vector<bool> shown;
        for (int i = 0; i < m_pDoc->LayerCount(); ++i)
            shown.push_back(m_pDoc->Layer(i).bVisible);
        return shown;
    }

    std::unique_ptr<CTestSymbol> m_pSymbol;
    IDrawingObject* m_pMacro = nullptr;
    std::size_t m_nObjects = 0;
    std::vector<bool> m_layersShown;
};

} // namespace

TEST_F(UGOE3TextEditTest, APickedTextEditedEndsInTheSymbolsTextAndFieldValue)
{
    IDrawingObject* pOld = Text(QStringLiteral("-K1"));
    ASSERT_TRUE(pOld);
    const Draxon::CObjectData old = pOld->Data();
    const QPointF at = pOld->BoundingBox().center();
    int nRequests = 0;
    TestHost().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        if (nRequests++ > 0)
            return std::nullopt;
        // The symbol's own objects are set aside: the pick finds the copy's text.
        EXPECT_FALSE(AllOnLayer(m_pMacro, 0));
        IDrawingObject* pPicked = dr2dObjectAt(m_pDoc, at, 1.0);
        EXPECT_TRUE(pPicked && pPicked != pOld && pPicked->Data().sText == "-K1");
        return at;
    });
    Draxon::CApplication::Instance().QueueTextAnswer(QStringLiteral("-K7"));
    CUGOE3TextEdit edit(*m_pSymbol);
    edit.EditTextsInPlace();

    EXPECT_EQ(TestHost().Prompts(), QStringList({kPrompt, kPrompt}));
    ExpectUntouched(QStringLiteral("-K7"));
    IDrawingObject* pNew = Text(QStringLiteral("-K7"));
    ASSERT_TRUE(pNew);
    EXPECT_EQ(pNew->Data().points, old.points);
    EXPECT_EQ(pNew->Data().sFont, old.sFont);
    EXPECT_EQ(pNew->Data().dHeight, old.dHeight);
    EXPECT_EQ(pNew->Parent(), pOld->Parent());
    EXPECT_EQ(FindAttributeValue(pNew->Reference(), kGraphicsAttributeKey, 5), 0u)
        << "the designation's field number";
    EXPECT_EQ(Value(QStringLiteral("БЦО")), "-K7");
    EXPECT_EQ(Value(QStringLiteral("Прим")), "прим.");
    ASSERT_EQ(edit.GetTextItems().size(), 2u);

    // The field keeps the text: a redraw of the whole symbol shows it again.
    m_pSymbol->Rebuild(m_pDoc);
    EXPECT_TRUE(Text(QStringLiteral("-K7")));
}

TEST_F(UGOE3TextEditTest, CancellingThePickOrTheEditorLeavesEverything)
{
    const QPointF at = Text(QStringLiteral("прим."))->BoundingBox().center();
    // Nothing picked at all.
    CUGOE3TextEdit(*m_pSymbol).EditTextsInPlace();
    ExpectUntouched();
    EXPECT_EQ(TestHost().Prompts(), QStringList({kPrompt}));

    // A miss, then the note picked but its editor cancelled.
    TestHost().QueuePointAnswer(QPointF(200, 200));
    TestHost().QueuePointAnswer(at);
    Draxon::CApplication::Instance().QueueTextAnswer(std::nullopt);
    CUGOE3TextEdit(*m_pSymbol).EditTextsInPlace();
    ExpectUntouched();
    EXPECT_EQ(Value(QStringLiteral("БЦО")), "-K1");
    EXPECT_EQ(Value(QStringLiteral("Прим")), "прим.");
}

TEST_F(UGOE3TextEditTest, ATextMovedInTheCopyIsNotWrittenBackAndKeepsItsText)
{
    const QPointF at = Text(QStringLiteral("-K1"))->BoundingBox().center();
    TestHost().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        // The user drags the copy's text away a little and changes it.
        if (IDrawingObject* pCopy = dr2dObjectAt(m_pDoc, at, 1.0)) {
            Draxon::CObjectData moved = pCopy->Data();
            moved.points.front() += QPointF(0.01, 0);
            moved.sText = QStringLiteral("-K9");
            pCopy->SetData(moved);
        }
        return std::nullopt;
    });
    CUGOE3TextEdit(*m_pSymbol).EditTextsInPlace();
    ExpectUntouched();
    EXPECT_EQ(Value(QStringLiteral("БЦО")), "-K1");
}

TEST_F(UGOE3TextEditTest, AFailedEditPutsTheSymbolBackAndRemovesTheCopy)
{
    const QPointF at = Text(QStringLiteral("-K1"))->BoundingBox().center();
    struct SCase
    {
        const char* szName;
        std::function<std::optional<QPointF>(const QString&)> source;
    };
    const std::vector<SCase> cases{
        {"the host's input fails",
         [](const QString&) -> std::optional<QPointF> {
             throw CVXError(Draxon::errHostState, QStringLiteral("Ввод прерван"));
         }},
        {"the user deletes the copy",
         [&](const QString&) -> std::optional<QPointF> {
             if (IDrawingObject* pText = dr2dObjectAt(m_pDoc, at, 1.0))
                 pText->Parent()->Delete();
             return std::nullopt;
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.szName);
        TestHost().SetPointSource(c.source);
        EXPECT_THROW(CUGOE3TextEdit(*m_pSymbol).EditTextsInPlace(), CVXError);
        ExpectUntouched();
    }
}

TEST_F(UGOE3TextEditTest, TwoTextsAtOnePlaceGiveTheEditToTheFirstItem)
{
    // A second text exactly over the designation, known to the symbol by another number.
    IDrawingObject* pDesignation = Text(QStringLiteral("-K1"));
    Draxon::CObjectData twin = pDesignation->Data();
    twin.sText = QStringLiteral("двойник");
    IDrawingObject* pTwin = m_pDoc->AddObject(twin, pDesignation->Parent());
    SetLibraryAttribute(pTwin->Reference(), kGraphicsAttributeKey, 5, 9, false);
    m_nObjects = m_pDoc->ObjectCount();

    const QPointF at = pDesignation->BoundingBox().center();
    TestHost().QueuePointAnswer(at);
    Draxon::CApplication::Instance().QueueTextAnswer(QStringLiteral("-K2"));
    CUGOE3TextEdit edit(*m_pSymbol);
    edit.EditTextsInPlace();

    // Both copies lie on the first item's place and go to it, the twin's read last; the twin's
    // own item is never reached and keeps its text.
    const std::vector<CUGOTextItem>& items = edit.GetTextItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].bEdited);
    EXPECT_EQ(items[0].sText, "двойник");
    EXPECT_FALSE(items[2].bEdited);
    EXPECT_EQ(items[2].nTextID, 9);
    EXPECT_EQ(TextsInside(m_pMacro).size(), 3u);
    EXPECT_FALSE(Text(QStringLiteral("-K1")));
    EXPECT_EQ(m_pDoc->ObjectCount(), m_nObjects);
}

TEST_F(UGOE3TextEditTest, EditSymbolTextFindsTheSymbolByItsIdentifierInTheProject)
{
    EXPECT_FALSE(EditSymbolText(nullptr, 5));
    EXPECT_FALSE(EditSymbolText(&m_project, 5)) << "the fixture's symbol is not the project's";
    EXPECT_TRUE(TestHost().Prompts().isEmpty());

    CUGOE3* pStored = m_project.GetUGOE3Container().Add(*m_pSymbol);
    ASSERT_TRUE(pStored);
    const QPointF at = Text(QStringLiteral("прим."))->BoundingBox().center();
    TestHost().QueuePointAnswer(at);
    Draxon::CApplication::Instance().QueueTextAnswer(QStringLiteral("см. лист 2"));
    EXPECT_TRUE(EditSymbolText(&m_project, 5));
    EXPECT_TRUE(Text(QStringLiteral("см. лист 2")));
    EXPECT_TRUE(Text(QStringLiteral("-K1"))) << "the designation shares the note's number";
    EXPECT_EQ(pStored->GetHolder().FindValue(QStringLiteral("Прим"))->GetText(), "см. лист 2");
}

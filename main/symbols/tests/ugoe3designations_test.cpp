#include "main/entry/host/documentrefresh.h"
#include "main/symbols/tests/placedsymbolfixture.h"

namespace {

CBCO Numbered(const QString& sCode, std::int32_t nNumber)
{
    CBCO designation = Designation(sCode);
    designation.SetOrdinalNumber(nNumber);
    return designation;
}

// Symbols of the project's container whose description carries a cross-reference field "ПС";
// a second description lacks it.
class UGOE3DesignationTest : public PlacedSymbolFixture
{
protected:
    void SetUp() override
    {
        m_plain = m_description;
        m_plain.SetGUID(QUuid::createUuid());
        AddField(QStringLiteral("ПС"), QStringLiteral("Перекрестная ссылка"), 0, CDPoint(5, 8));
        PlacedSymbolFixture::SetUp();
        m_project.GetUE3DContainer().Add(m_plain);
        m_pDocument->SetText(CDocumentBase::kDesignation, QStringLiteral("Д1"));
    }

    CUGOE3Container& Symbols() { return m_project.GetUGOE3Container(); }

    // A stored symbol, not drawn: its sheet, designation, zone and view name as given.
    CUGOE3* Place(std::uint32_t nID, CGraphSheet* pSheet, const CBCO& designation,
                  const QString& sZone = {}, const QString& sView = {}, bool bPlain = false)
    {
        CUGOE3* pSymbol = Symbols().Add(CUGOE3(nID, pSheet, CDPoint(0, 10.0 * nID), &Symbols()));
        pSymbol->SetDescription(
            m_project.GetUE3DContainer().Find(bPlain ? m_plain.GetGUID() : kSymbolGuid));
        pSymbol->SetNamedFieldValue(designation);
        pSymbol->SetZone(sZone);
        pSymbol->SetViewName(sView);
        pSymbol->m_bShowCrossReference = false;
        pSymbol->m_bShowDocumentDesignation = true;
        pSymbol->m_bShowSheetNumber = false;
        pSymbol->m_bShowZoneNumber = true;
        pSymbol->m_nReferencesPerLine = 0;
        pSymbol->m_nReferenceType = 2;
        return pSymbol;
    }

    static QString Value(CUGOE3* pSymbol, const char* pszField)
    {
        const CTextFieldValueDB* pValue = pSymbol->GetHolder().FindValue(pszField);
        return pValue ? pValue->GetText() : QStringLiteral("<none>");
    }
    static std::int32_t Number(const CUGOE3* pSymbol)
    {
        return pSymbol->GetDesignation().GetOrdinalNumber();
    }

    CUGOE3Description m_plain;
};

} // namespace

TEST_F(UGOE3DesignationTest, NewPositionCodesAreFreeInTheWholeProject)
{
    Place(1, m_pSheet, Designation("K"));
    Place(2, m_pSheet, Designation("K1"));
    Place(3, m_pSheet, Designation("1"));
    struct Case
    {
        const char* pszText;
        const char* pszCode;
    };
    for (const Case& c : {Case{"K", "K2"}, Case{"M", "M"}, Case{"", "2"}, Case{"K1", "K11"}})
        EXPECT_EQ(Symbols().CreateUniqueDesignationCode(c.pszText), c.pszCode) << c.pszText;
    Symbols().Erase(std::prev(Symbols().end()));
    EXPECT_EQ(Symbols().CreateUniqueDesignationCode(""), "1");
}

TEST_F(UGOE3DesignationTest, RenamingNumbersTheSymbolsThatShareTheNewText)
{
    CUGOE3* pFirst = AddSymbol(1, CDPoint(0, 0), "K1", {});
    CUGOE3* pRenamed = AddSymbol(2, CDPoint(0, 50), "K2", {});

    // One other symbol uses the text without a number: it becomes 1, the renamed one 2.
    Symbols().SetDesignation(*pRenamed, Designation("K1"), false);
    EXPECT_EQ(Number(pFirst), 1);
    EXPECT_EQ(Number(pRenamed), 2);
    EXPECT_EQ(pRenamed->GetDesignation().GetIndexedText(), "K1.2");
    EXPECT_EQ(Symbols().GetSymbolsByIndexedText("K1.1", nullptr), (std::vector<CUGOE3*>{pFirst}));

    // A third one taking a number already used gets the smallest free one; a free number stays.
    CUGOE3* pThird = AddSymbol(3, CDPoint(0, 100), "K5", {});
    Symbols().SetDesignation(*pThird, Numbered("K1", 1), false);
    EXPECT_EQ(Number(pThird), 3);
    CUGOE3* pFourth = AddSymbol(4, CDPoint(0, 150), "K5", {});
    Symbols().SetDesignation(*pFourth, Numbered("K1", 7), false);
    EXPECT_EQ(Number(pFourth), 7);
    EXPECT_EQ(Number(pFirst), 1) << "several groups: the others keep their numbers";

    // A text nobody else uses carries no number.
    Symbols().SetDesignation(*pFourth, Numbered("K9", 4), false);
    EXPECT_EQ(Number(pFourth), 0);
    // Skipping the renumbering hands the designation over as it is.
    Symbols().SetDesignation(*pFourth, Numbered("K8", 4), true);
    EXPECT_EQ(Number(pFourth), 4);
}

TEST_F(UGOE3DesignationTest, RenamingWithinTheSameTextChangesNoOtherSymbol)
{
    CUGOE3* pFirst = AddSymbol(1, CDPoint(0, 0), "K1", {});
    CUGOE3* pSecond = AddSymbol(2, CDPoint(0, 50), "K1", {});
    Symbols().SetDesignation(*pSecond, Numbered("K1", 5), false);
    EXPECT_EQ(Number(pFirst), 0);
    EXPECT_EQ(Number(pSecond), 5) << "the designation as given";
}

TEST_F(UGOE3DesignationTest, AssignRenumbersThroughTheContainer)
{
    CUGOE3* pFirst = AddSymbol(1, CDPoint(0, 0), "K1", {});
    CUGOE3* pTarget = AddSymbol(2, CDPoint(0, 50), "K2", {});
    CUGOE3 source(9, m_pSheet, CDPoint(0, 100), &Symbols());
    source.SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
    source.SetNamedFieldValue(Designation("K1"));
    pTarget->Assign(source);
    source.SetDescription(nullptr);
    EXPECT_EQ(Number(pFirst), 1);
    EXPECT_EQ(Number(pTarget), 2);
    EXPECT_EQ(pTarget->GetHolder().FindValue("БЦО")->GetText(), "K1");
}

TEST_F(UGOE3DesignationTest, ASymbolThatGoesLeavesSymbolsWithoutDesignationAlone)
{
    CUGOE3* pGoing = Place(1, m_pSheet, Numbered("K1", 1));
    CUGOE3* pUnnamed = Place(2, m_pSheet, CBCO());
    CUGOE3* pSibling = Place(3, m_pSheet, Numbered("K1", 2));
    pSibling->GetHolder().SetValue(CTextFieldValueDB::KIND_ORDINARY, "БЦО", "old", false);
    Symbols().RenumberOnDesignationChange(*pGoing, nullptr, true);
    EXPECT_EQ(Number(pUnnamed), 0);
    EXPECT_EQ(Number(pSibling), 2);
    EXPECT_EQ(Value(pSibling, "БЦО"), "K1") << "the remaining group's field is written again";
}

TEST_F(UGOE3DesignationTest, DesignationFieldsAreWrittenAgainForNumberedSymbols)
{
    CBCO shown = Numbered("K1", 1);
    shown.SetOrdinalNumberVisible(true);
    CUGOE3* pNumbered = Place(1, m_pSheet, shown);
    CUGOE3* pPlain = Place(2, m_pSheet, Designation("K2"));
    for (CUGOE3* pSymbol : {pNumbered, pPlain})
        pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_ORDINARY, "БЦО", "old", false);
    FlushPendingDocumentRefresh();

    Symbols().RefreshDesignationTexts();
    EXPECT_EQ(Value(pNumbered, "БЦО"), "K1.1");
    EXPECT_EQ(pNumbered->GetHolder().FindValue("БЦО")->GetKind(),
              CTextFieldValueDB::KIND_CHANNEL_ADDRESS);
    EXPECT_EQ(Value(pPlain, "БЦО"), "old") << "number 0";
    EXPECT_TRUE(IsDocumentRefreshPending());
    FlushPendingDocumentRefresh();
}

TEST_F(UGOE3DesignationTest, CrossReferencesListTheOtherGroupsByLineAndKind)
{
    std::vector<CUGOE3*> symbols;
    for (std::uint32_t n = 1; n <= 5; ++n)
        symbols.push_back(Place(n, m_pSheet, Numbered("K1", std::int32_t(n)),
                                QString(QChar(u'A' + char16_t(n - 1)))));
    symbols[0]->m_nReferencesPerLine = 2;
    symbols[1]->m_bShowCrossReference = true;
    Place(6, m_pSheet, Numbered("K2", 1), "F");

    EXPECT_EQ(Symbols().GetUGOsByMark("K1"), symbols);
    EXPECT_EQ(Value(symbols[0], "ПС"), "(B, C,\nD, E)");
    EXPECT_EQ(Value(symbols[1], "ПС"), "(A, C, D, E)");
    EXPECT_EQ(symbols[1]->GetHolder().FindValue("ПС")->GetKind(),
              CTextFieldValueDB::KIND_CHANNEL_ADDRESS);
    EXPECT_TRUE(symbols[1]->GetHolder().FindValue("ПС")->IsVisible());
    EXPECT_FALSE(symbols[2]->GetHolder().FindValue("ПС")->IsVisible());

    // A dependent symbol names only base symbols.
    symbols[0]->m_nReferenceType = 1;
    symbols[2]->m_nReferenceType = 0;
    symbols[4]->m_nReferenceType = 1;
    Symbols().GetUGOsByMark("K1");
    EXPECT_EQ(Value(symbols[0], "ПС"), "(C)");
    EXPECT_EQ(Value(symbols[1], "ПС"), "(A, C, D, E)");
    EXPECT_EQ(Symbols().GetUGOsByMark("K7"), std::vector<CUGOE3*>{});
}

TEST_F(UGOE3DesignationTest, AGroupWithoutTheFieldKeepsItsTextsAndIsStillNamed)
{
    CUGOE3* pPlain = Place(1, m_pSheet, Numbered("K1", 1), "A", {}, true);
    CUGOE3* pShown = Place(2, m_pSheet, Numbered("K1", 2), "B");
    CUGOE3* pThird = Place(3, m_pSheet, Numbered("K1", 3), "C");
    Symbols().GetUGOsByMark("K1");
    EXPECT_EQ(Value(pPlain, "ПС"), "<none>");
    EXPECT_EQ(Value(pShown, "ПС"), "(A, C)");
    EXPECT_EQ(Value(pThird, "ПС"), "(A, B)");
}

TEST_F(UGOE3DesignationTest, GroupsSortBySheetNumberThenZoneAndTiesKeepTheirOrder)
{
    CDocumentBase* pOther = m_project.GetDocuments().CreateDocument(0);
    pOther->SetText(CDocumentBase::kDesignation, QStringLiteral("Д2"));
    auto* pTen = dynamic_cast<CGraphSheet*>(pOther->AddSheet(QStringLiteral("Лист 10")));
    ASSERT_TRUE(pTen);
    pTen->SetNumberText(QStringLiteral("10"));
    m_pSheet->SetNumberText(QStringLiteral("9"));

    // Found in container order; "10" sorts after "9" as a number.
    Place(1, pTen, Numbered("K1", 1), "A", "10");
    Place(2, m_pSheet, Numbered("K1", 2), "B", "9b");
    Place(3, m_pSheet, Numbered("K1", 3), "B", "9a");
    Place(4, m_pSheet, Numbered("K1", 4), "A", "9");
    CUGOE3* pObserver = Place(5, m_pSheet, Numbered("K1", 5), "C", "9");
    pObserver->m_bShowSheetNumber = true;
    Symbols().GetUGOsByMark("K1");
    EXPECT_EQ(Value(pObserver, "ПС"), "(9,A, 9b,B, 9a,B, Д2,10,A)");

    pObserver->m_bShowDocumentDesignation = false;
    pObserver->m_bShowZoneNumber = false;
    Symbols().GetUGOsByMark("K1");
    EXPECT_EQ(Value(pObserver, "ПС"), "(9, 9b, 9a, 10)");
}

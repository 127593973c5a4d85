#include "main/symbols/tests/placedsymbolfixture.h"

#include "main/lines/putexts.h"
#include "main/nets/pu.h"
#include "main/symbols/holders/tfholderdb.h"

namespace {

// K1 and K2 on the active sheet of the real host, clamp 1 of each carrying an address reference
// and joined by one line of a net; the documents show address references.
class PUTextsTest : public CompositeApparatusFixture
{
protected:
    void SetUp() override
    {
        CompositeApparatusFixture::SetUp();
        AddField(QStringLiteral("АС1"), QStringLiteral("Адресная ссылка"), 1, CDPoint(0, -3));
        m_project.GetUE3DContainer().Find(kSymbolGuid)->m_Graphics = m_description.m_Graphics;
        m_pK1 = Bound(1, CDPoint(0, 0));
        m_pK2 = AddSymbol(2, CDPoint(0, 50), "K2", {});
        CAppContainer& apparatus = m_project.GetAppContainer();
        CApparatus* pK2 = apparatus.Add(CApparatus(10, m_pApparatus->GetDescription(), &apparatus));
        pK2->SetBCO(Designation("K2"));
        m_pK2->SetApparatus(pK2, m_pImage, false);
        for (CUGOE3* pSymbol : {m_pK1, m_pK2}) {
            pSymbol->RebuildTextPoints();
            pSymbol->GetHolder().ReconcileWithDescription();
        }
        m_pNet = AddLine(m_pK1->GetClampPoint(1), m_pK2->GetClampPoint(1));
        for (CUGOE3* pSymbol : {m_pK1, m_pK2})
            pSymbol->ConnectClampsToLines(m_pDoc);
        ShowAddressReferences(1);
    }

    void ShowAddressReferences(std::int32_t nShow)
    {
        CGDSettings& settings = *m_pDocument->GetSettings();
        settings.SetIntValue(settings.FindIntSlot(16), nShow); // "Отображать адресную ссылку"
    }

    static QString Reference(CUGOE3* pSymbol)
    {
        const CTextFieldValueDB* pValue = pSymbol->GetHolder().FindValue("АС1");
        return pValue ? pValue->GetText() : QStringLiteral("(нет поля)");
    }

    static void SetReference(CUGOE3* pSymbol, const QString& sText)
    {
        pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_ADDRESS_REFERENCE, "АС1", sText,
                                      false);
    }

    CUGOE3* m_pK1 = nullptr;
    CUGOE3* m_pK2 = nullptr;
    CPU* m_pNet = nullptr;
};

} // namespace

TEST_F(PUTextsTest, EachClampOfTheNetNamesTheOtherEnd)
{
    ASSERT_EQ(Reference(m_pK1), "");
    RefreshPUTexts(m_project, *m_pNet);
    EXPECT_EQ(Reference(m_pK1), "K2:13");
    EXPECT_EQ(Reference(m_pK2), "K1:13");

    // A reference that names no clamp of the net any more is rebuilt.
    SetReference(m_pK1, QStringLiteral("K9:13"));
    RefreshPUTexts(m_project, *m_pNet);
    EXPECT_EQ(Reference(m_pK1), "K2:13");
}

TEST_F(PUTextsTest, OnlyTheSymbolsOfTheActiveGraphicSheetAreRefreshed)
{
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    RefreshPUTexts(m_project, *m_pNet);
    EXPECT_EQ(Reference(m_pK1), "");

    // Another sheet of the document is active: the symbols of this one stay.
    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    ASSERT_TRUE(pOther);
    CProjectContainer::Instance().SetActiveSheet(pOther);
    RefreshPUTexts(m_project, *m_pNet);
    EXPECT_EQ(Reference(m_pK1), "");
    EXPECT_EQ(Reference(m_pK2), "");
}

TEST_F(PUTextsTest, TheProjectRefreshRebuildsTheTextsOfChangedNetsWhenTheDocumentShowsThem)
{
    constexpr std::uint32_t kNodeTexts = CProject::kRefreshNodeTexts;
    m_pNet->SetNeedsRefresh(false);
    m_project.Refresh(m_pDoc, m_pSheet, 0, kNodeTexts);
    EXPECT_EQ(Reference(m_pK1), "") << "the net was not changed";

    m_pNet->SetNeedsRefresh(true);
    m_project.Refresh(nullptr, m_pSheet, 0, kNodeTexts);
    EXPECT_EQ(Reference(m_pK1), "") << "no live document";
    ShowAddressReferences(0);
    m_project.Refresh(m_pDoc, m_pSheet, 0, kNodeTexts);
    EXPECT_EQ(Reference(m_pK1), "") << "the document shows no address references";

    ShowAddressReferences(1);
    m_project.Refresh(m_pDoc, m_pSheet, 0, kNodeTexts);
    EXPECT_EQ(Reference(m_pK1), "K2:13");
    EXPECT_EQ(Reference(m_pK2), "K1:13");
}

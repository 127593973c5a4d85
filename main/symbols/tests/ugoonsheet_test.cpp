#include "main/symbols/tests/symbolfixture.h"

#include "main/settings/gdsettings.h"
#include "main/settings/settingstable.h"

namespace {

class UGOOnSheetTest : public SymbolFixture
{
protected:
    CFontSettings& Font(int nRecord) { return m_pDocument->GetSettings()->FontValue(nRecord); }

    void SetFont(int nRecord, const char* pszName)
    {
        CFontSettings& font = Font(nRecord);
        font.m_sFontName = QString::fromUtf8(pszName);
        font.m_bUseDefaults = false;
        font.m_bApplyToExisting = true;
    }
};

} // namespace

TEST_F(UGOOnSheetTest, SettingTheDescriptionTurnsItsPointsByTheOrientation)
{
    const auto pSymbol = NewSymbol(1, CDPoint(40, 30));
    ASSERT_EQ(pSymbol->GetClampPoints().size(), 2u);
    EXPECT_DOUBLE_EQ(pSymbol->GetClampPoints()[1].point.x, 10.0);
    EXPECT_EQ(pSymbol->GetTextPoints().size(), 4u);
    EXPECT_EQ(pSymbol->SetOrientation(nullptr, 2), 0xFFFFFFFFu) << "no host object";
    EXPECT_EQ(pSymbol->GetOrientation(), 2);
    // A quarter turn counter-clockwise.
    EXPECT_NEAR(pSymbol->GetClampPoints()[1].point.x, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(pSymbol->GetClampPoints()[1].point.y, 10.0);
    ASSERT_EQ(pSymbol->GetMechanicalPoints().size(), 1u);
    EXPECT_DOUBLE_EQ(pSymbol->GetMechanicalPoints()[0].point.x, -2.0);
    EXPECT_EQ(pSymbol->GetClampPoint(2).y, 40.0) << "sheet point of clamp 2";
}

TEST_F(UGOOnSheetTest, BoxFromClampPointsIsWidenedWhereItIsFlat)
{
    const auto pSymbol = NewSymbol(1, CDPoint(40, 30));
    pSymbol->RecalcBounds(nullptr, false);
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxLow().x, 40.0);
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxHigh().x, 50.0);
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxLow().y, 27.0) << "\"3\" by default";
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxHigh().y, 33.0);

    m_project.GetSettings().m_values.SetStringValue(0, QStringLiteral("5 мм"));
    pSymbol->SetOrientation(nullptr, 2);
    pSymbol->RecalcBounds(nullptr, false);
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxLow().x, 35.0);
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxHigh().x, 45.0);
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxHigh().y, 40.0);
}

TEST_F(UGOOnSheetTest, SnappingTakesTheFirstClampWithinTheToleranceNotTheNearest)
{
    const auto pSymbol = NewSymbol(1, CDPoint(40, 30));
    CDPoint point(46, 30);
    EXPECT_FALSE(pSymbol->SnapToPoint(20, point)) << "the box is not computed";
    pSymbol->RecalcBounds(nullptr, false);
    EXPECT_TRUE(pSymbol->SnapToPoint(20, point));
    EXPECT_DOUBLE_EQ(point.x, 40.0);
    point = CDPoint(49.5, 30);
    EXPECT_TRUE(pSymbol->SnapToPoint(1, point));
    EXPECT_DOUBLE_EQ(point.x, 50.0);
    point = CDPoint(80, 80);
    EXPECT_FALSE(pSymbol->SnapToPoint(1, point));
    EXPECT_DOUBLE_EQ(point.x, 80.0);
}

TEST_F(UGOOnSheetTest, FieldsTakeTheDocumentFontOfTheirKind)
{
    SetFont(4, "Зажим");
    SetFont(0, "БЦО");
    SetFont(10, "Пользователь");
    const auto pSymbol = NewSymbol(1, CDPoint(40, 30));
    CTFHolderOnSheet& holder = pSymbol->GetHolder();
    EXPECT_EQ(holder.SetValue(4, QStringLiteral("З1"), "1", false)->GetStyle().m_sFontName,
              "Зажим");
    EXPECT_EQ(holder.SetValue(1, QStringLiteral("БЦО"), "-K1", false)->GetStyle().m_sFontName,
              "БЦО");
    EXPECT_EQ(holder.SetValue(0, QStringLiteral("Прим"), "x", false)->GetStyle().m_sFontName,
              "Пользователь");

    // A record that keeps the description's font takes name and height from the field's text.
    Font(4).m_bUseDefaults = true;
    const CTextFieldValueDB* pValue = holder.SetValue(4, QStringLiteral("З2"), "2", false);
    EXPECT_EQ(pValue->GetStyle().m_sFontName, "Описание");
    EXPECT_DOUBLE_EQ(pValue->GetStyle().m_dHeight, 3.5);

    // Only changed records are applied to existing values when asked so.
    SetFont(0, "Другой");
    Font(0).m_bApplyToExisting = false;
    CTextFieldValueDB* pDesignation = holder.FindValue(QStringLiteral("БЦО"));
    pSymbol->ApplyFieldStyle(*pDesignation, true);
    EXPECT_EQ(pDesignation->GetStyle().m_sFontName, "БЦО");
    pSymbol->ApplyFieldStyle(*pDesignation, false);
    EXPECT_EQ(pDesignation->GetStyle().m_sFontName, "Другой");
}

TEST_F(UGOOnSheetTest, LocationTextJoinsSheetViewAndZone)
{
    struct Case
    {
        const char *pszSheet, *pszView, *pszZone, *pszText;
    };
    const Case cases[] = {
        {"Лист 1", "2", "B3", "Лист 1.2, Зона B3"},
        {"", "", "B3", "Зона B3"},
        {"Лист 1", "", "", "Лист 1"},
        {"", "2", "A1", "2, Зона A1"},
        {"Лист 1", "2", "", "Лист 1.2"},
    };
    const auto pSymbol = NewSymbol(1, CDPoint(40, 30));
    for (const Case& c : cases) {
        m_pSheet->SetName(QString::fromUtf8(c.pszSheet));
        pSymbol->SetViewName(QString::fromUtf8(c.pszView));
        pSymbol->SetZone(QString::fromUtf8(c.pszZone));
        EXPECT_EQ(pSymbol->GetLocationText(), QString::fromUtf8(c.pszText));
    }
}

TEST_F(UGOOnSheetTest, ViewNameOutsideEveryNamedViewIsOne)
{
    const auto pSymbol = NewSymbol(1, CDPoint(40, 30));
    pSymbol->UpdateViewName();
    EXPECT_EQ(pSymbol->GetViewName(), "1");
}

TEST_F(UGOOnSheetTest, ClampNumberTextsAreSplitAtCommasForBoundClampsOnly)
{
    const auto pSymbol = NewSymbol(1, CDPoint(40, 30));
    CTFHolderOnSheet& holder = pSymbol->GetHolder();
    holder.SetValue(4, QStringLiteral("З1"), "1,,2,", false);
    holder.SetValue(4, QStringLiteral("З2"), "3", false);
    EXPECT_TRUE(pSymbol->GetClampNumberTexts().empty()) << "no clamp binding";

    pSymbol->m_names = {{1, {"A1"}}, {2, {"A2"}}};
    const CUGOOnSheet::ClampNumberTexts texts = pSymbol->GetClampNumberTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].first, 1);
    EXPECT_EQ(texts[0].second, QStringList({"1", "", "2"})) << "an empty tail is dropped";
    EXPECT_EQ(texts[1].second, QStringList({"3"}));

    pSymbol->m_names.erase(2);
    pSymbol->SetClampNumberTexts({{1, {"5", "6"}}, {2, {"7"}}});
    EXPECT_EQ(holder.FindValue(QStringLiteral("З1"))->GetText(), "5,6");
    EXPECT_EQ(holder.FindValue(QStringLiteral("З2"))->GetText(), "3") << "clamp 2 is not bound";
}

TEST_F(UGOOnSheetTest, CloneIsTheSameSymbolOutsideAnyContainer)
{
    const auto pSymbol = NewSymbol(12, CDPoint(40, 30));
    pSymbol->GetHolder().SetValue(1, QStringLiteral("БЦО"), "-K1", false);
    pSymbol->SetOrientation(nullptr, 8);
    pSymbol->m_nReferenceType = 1;
    const std::unique_ptr<CUGOImplementation> pClone = pSymbol->Clone();
    auto* pCopy = dynamic_cast<CUGOE3*>(pClone.get());
    ASSERT_TRUE(pCopy);
    EXPECT_EQ(pCopy->GetID(), 12u);
    EXPECT_EQ(pCopy->GetSymbolType(), CUGOBase::kCircuitSymbol);
    EXPECT_EQ(pCopy->GetKind(), 5);
    EXPECT_EQ(pCopy->GetDescription(), &m_description);
    EXPECT_EQ(pCopy->GetOrientation(), 8);
    EXPECT_TRUE(SameTextPoints(pCopy->GetTextPoints(), pSymbol->GetTextPoints()));
    EXPECT_EQ(pCopy->GetHolder().FindValue(QStringLiteral("БЦО"))->GetText(), "-K1");
    EXPECT_EQ(pCopy->m_nReferenceType, 1);
    EXPECT_DOUBLE_EQ(pCopy->GetClampPoints()[1].point.x, pSymbol->GetClampPoints()[1].point.x);
}

TEST_F(UGOOnSheetTest, CrossReferenceSettingsComeFromTheDocumentOnASheet)
{
    // By their rows in the settings table: "Отображать перекрестную ссылку", "Количество ссылок
    // в строке", "Тип ссылки", "Отображать обозначение документа".
    constexpr std::int32_t kShown = 17, kPerLine = 22, kType = 23, kDocument = 68;
    ASSERT_EQ(QString::fromUtf16(IntSettingRow(kDocument).m_pszKey),
              QStringLiteral("Отображать обозначение документа"));
    CGDSettings& document = *m_pDocument->GetSettings();
    CPS::CSettings& project = m_project.GetSettings().m_values;
    const auto set = [](CSavableSettings& settings, std::int32_t nID, std::int32_t nValue) {
        ASSERT_GE(settings.FindIntSlot(nID), 0) << nID;
        settings.SetIntValue(settings.FindIntSlot(nID), nValue);
    };
    set(document, kShown, 1);
    set(document, kType, 0);
    set(document, kPerLine, 4);
    set(document, kDocument, 0);
    set(project, kShown, 0);
    set(project, kType, 1);
    set(project, kPerLine, 7);
    set(project, kDocument, 1);
    CUGOE3 onSheet(1, m_pSheet, CDPoint(), &m_owner);
    EXPECT_TRUE(onSheet.m_bShowCrossReference);
    EXPECT_EQ(onSheet.m_nReferenceType, 0);
    EXPECT_EQ(onSheet.m_nReferencesPerLine, 4);
    EXPECT_FALSE(onSheet.m_bShowDocumentDesignation);
    CUGOE3 offSheet(2, nullptr, CDPoint(), &m_owner);
    EXPECT_FALSE(offSheet.m_bShowCrossReference) << "the project's settings";
    EXPECT_EQ(offSheet.m_nReferenceType, 1);
    EXPECT_EQ(offSheet.m_nReferencesPerLine, 7);
    EXPECT_TRUE(offSheet.m_bShowDocumentDesignation);
}

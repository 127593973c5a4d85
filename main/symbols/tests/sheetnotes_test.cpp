// The notes of connection-diagram symbols in the requirements text of their sheet's drawing.

#include "main/symbols/tests/connectionsymbolfixture.h"

#include "main/items/cable.h"
#include "platform/core/cp1251.h"
#include "platform/draxon/idocument.h"

namespace {

constexpr std::int32_t kShowAddressLink = 16;
constexpr std::int32_t kShowClampNumber = 18;
constexpr std::int32_t kShowWireType = 49;

Draxon::CRequirementLine TypedLine(const QString& sText)
{
    Draxon::CRequirementItem item;
    item.text.sText = sText;
    item.text.bBold = true;
    item.nType = 4;
    return {7, {item}};
}

// The line texts with the generated ones marked "*".
QStringList Lines(const Draxon::IDocument& document)
{
    QStringList lines;
    for (const Draxon::CRequirementLine& line : document.Requirements()) {
        QString sLine;
        for (const Draxon::CRequirementItem& item : line.items)
            sLine += (item.nProperty == 1 ? QStringLiteral("*") : QString()) + item.text.sText;
        lines << sLine;
    }
    return lines;
}

} // namespace

class SheetNotesTest : public ConnectionSymbolFixture
{
protected:
    CGraphSheet::TextEntries& Entries() { return m_pSheet->GetTextEntries(); }
};

TEST_F(SheetNotesTest, ProjectEntriesAreMergedAndWrittenBeforeTheLinesTypedByHand)
{
    Symbols().CountWireType(QStringLiteral("ПВ3 - ЖГ"));
    Entries()[VXText::toCp1251(QStringLiteral("старое"))] = {2};    // the project no longer has it
    Entries()[VXText::toCp1251(QStringLiteral("снятое"))] = {0, 3}; // gone: it holds a 0
    m_pDoc->SetRequirements({TypedLine(QStringLiteral("Примечание")),
                             TypedLine(QStringLiteral("ПВ3 - ЖГ")), // stands for its entry
                             TypedLine(QStringLiteral("помеченная  ")),
                             TypedLine(QStringLiteral("три пробела   "))});

    CGraphSheet::RefreshTextObjects(m_pSheet, 0);
    EXPECT_EQ(Lines(*m_pDoc),
              (QStringList{"*ПВ3 - ЖГ   ", "*старое   ", "Примечание", "три пробела   "}));
    EXPECT_EQ(m_pDoc->Requirements()[2], TypedLine(QStringLiteral("Примечание")))
        << "a kept line keeps its style, font, type and property";
    EXPECT_FALSE(Entries().contains(VXText::toCp1251(QStringLiteral("снятое"))));
    EXPECT_EQ(Entries().at(VXText::toCp1251(QStringLiteral("ПВ3 - ЖГ"))),
              std::set<std::int32_t>{1});

    CGraphSheet::RefreshTextObjects(m_pSheet, 0);
    EXPECT_EQ(Lines(*m_pDoc).size(), 4) << "generated lines are not kept as typed ones";

    CGraphSheet::RefreshTextObjects(m_pSheet, 1);
    EXPECT_EQ(Lines(*m_pDoc), (QStringList{"*ПВ3 - ЖГ   ", "*старое   "}));
}

TEST_F(SheetNotesTest, ADrawingWithoutRequirementsStillHasItsEntriesMerged)
{
    Draxon::IDocument* pFragment = TestHost().AddDocument(Draxon::EDocKind::Fragment);
    pFragment->Activate();
    ASSERT_FALSE(pFragment->HasRequirements());
    Symbols().CountWireType(QStringLiteral("ПВ3 - ЖГ"));
    Entries()[VXText::toCp1251(QStringLiteral("снятое"))] = {0};
    pFragment->SetModified(false);

    CGraphSheet::RefreshTextObjects(m_pSheet, 0);
    EXPECT_TRUE(Entries().contains(VXText::toCp1251(QStringLiteral("ПВ3 - ЖГ"))));
    EXPECT_FALSE(Entries().contains(VXText::toCp1251(QStringLiteral("снятое"))));
    EXPECT_FALSE(pFragment->IsModified());
}

TEST_F(SheetNotesTest, RefreshAllShowsTheCountedWireTypeOnceAndDeletionTakesItBack)
{
    const CCableDescription* pWireType = m_project.GetCDContainer().Find(kWireGUID);
    ASSERT_TRUE(pWireType);
    CFunctionalCircuit& circuit = m_project.GetSettings().m_circuits.emplace_back();
    circuit.m_sName = QStringLiteral("Цепь");
    circuit.m_sCableName = QStringLiteral("ПВ3");
    circuit.m_sText = pWireType->GetName();
    CRealConnectionAA* pWire = Wire(m_pA1, "2", m_pA2, "1", AddNet(QString(), circuit.m_sName));
    ASSERT_TRUE(pWire);
    pWire->SetCable(std::int32_t(m_project.GetRCContainer().CreateCable(kWireGUID)->GetID()));
    SetDocumentSetting(m_pSheet, kShowAddressLink, 1);
    SetDocumentSetting(m_pSheet, kShowClampNumber, 1);
    SetDocumentSetting(m_pSheet, kShowWireType, 1);
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
    ASSERT_TRUE(pSymbol->HasAddressTexts());
    m_pDoc->SetRequirements({TypedLine(QStringLiteral("Примечание"))});
    const QString sKey = QStringLiteral("ПВ3 -  ") + pWireType->m_strName + QStringLiteral(" ");

    Symbols().RefreshAll();
    const std::int32_t nCounted = Symbols().GetWireTypes().at(sKey).at(false);
    Symbols().RefreshAll();
    EXPECT_EQ(Symbols().GetWireTypes().at(sKey).at(false), nCounted) << "counted afresh";
    EXPECT_EQ(Lines(*m_pDoc), (QStringList{"*" + sKey + "   ", "Примечание"}));

    ASSERT_TRUE(Symbols().DeleteUGO(1, true));
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(Symbols().GetWireTypes().empty());
    EXPECT_EQ(Lines(*m_pDoc), QStringList{"Примечание"});
    m_project.GetRCContainer().RemoveWire(*pWire);
    m_project.GetSettings().m_circuits.pop_back();
}

#include "main/symbols/tests/placedsymbolfixture.h"

using UGOE3ClampsTest = PlacedSymbolFixture;
using UGOE3BindingTest = CompositeApparatusFixture;

TEST_F(UGOE3ClampsTest, ClampBindingComesFromTheImage)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(0, 0), "K1", {{1, "13", a}, {2, "14", b}, {2, "24", a}});
    EXPECT_TRUE(pSymbol->HasClampName(2, "24"));
    EXPECT_FALSE(pSymbol->HasClampName(1, "14"));
    EXPECT_EQ(pSymbol->GetClampNames(2), (QStringList{"14", "24"}));
    EXPECT_EQ(pSymbol->GetClampKeys(2), (std::vector<QUuid>{b, a}));
    EXPECT_EQ(pSymbol->GetDescriptionClamps(), (std::vector<std::int32_t>{1, 2, 2}));
    EXPECT_TRUE(pSymbol->GetClampFullName(1, true).isEmpty()) << "no apparatus";
    pSymbol->SetImage(nullptr);
    EXPECT_TRUE(pSymbol->GetClampNames(2).isEmpty());
    EXPECT_FALSE(pSymbol->HasClampName(1, "13"));
}

TEST_F(UGOE3ClampsTest, SnapTakesTheNearestClampWithinTheTolerance)
{
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(40, 30), "K1", {});
    struct Case
    {
        CDPoint at;
        double dTolerance;
        double dDistance;
        CDPoint snapped;
    };
    for (const Case& c : {Case{{41, 30}, 2.0, 1.0, {40, 30}}, Case{{48, 30}, 5.0, 2.0, {50, 30}},
                          Case{{45, 30}, 10.0, 5.0, {40, 30}}, // equally near: the first wins
                          Case{{45, 30}, 5.0, -1.0, {45, 30}}, // not strictly nearer
                          Case{{40, 40}, 3.0, -1.0, {40, 40}}}) {
        CDPoint point = c.at;
        EXPECT_DOUBLE_EQ(pSymbol->SnapToClamp(c.dTolerance, point), c.dDistance) << c.at.x;
        EXPECT_EQ(point.x, c.snapped.x);
        EXPECT_EQ(point.y, c.snapped.y);
    }
}

TEST_F(UGOE3ClampsTest, NetsAtAClampComeFromEverySymbolOfTheDesignation)
{
    // One apparatus clamp "13" shown on two symbols of K1; K2 and a clamp of another name on
    // K1 stay out.
    CUGOE3* pFirst = AddSymbol(1, CDPoint(0, 0), "K1", {{1, "13", {}}});
    CUGOE3* pSecond = AddSymbol(2, CDPoint(0, 50), "K1", {{1, "13", {}}});
    CUGOE3* pOther = AddSymbol(3, CDPoint(0, 100), "K2", {{1, "13", {}}});
    CUGOE3* pRenamed = AddSymbol(4, CDPoint(0, 150), "K1", {{1, "23", {}}});
    CPU* pNet = Wire(pFirst, 1);
    CPU* pSecondNet = Wire(pSecond, 1);
    Wire(pOther, 1);
    Wire(pRenamed, 1);

    EXPECT_EQ(pFirst->CollectForClamp(1), (std::vector<CPU*>{pNet, pSecondNet}));
    EXPECT_EQ(pSecond->CollectForClamp(1), (std::vector<CPU*>{pSecondNet, pNet}));
    EXPECT_TRUE(pFirst->CollectForClamp(2).empty()) << "a clamp without a line";
    EXPECT_EQ(pFirst->GetClampPU(1, "13"), pNet);
    EXPECT_TRUE(pFirst->IsClampAttached(1));
    EXPECT_FALSE(pFirst->IsClampAttached(2));

    // The lines of every appearance, each appearance entered once.
    CVisitedClamps visited, diagrams, tables;
    const CDPointID clamp(pFirst->GetClampPoint(1), 1);
    const std::vector<CLineBase*> lines = pFirst->CollectForPoint(clamp, visited, diagrams, tables);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->GetLastWire()->m_pPU, pSecondNet);
    ASSERT_EQ(visited.size(), 2u);
    EXPECT_EQ(visited[1].first, pSecond);
    EXPECT_TRUE(pFirst->CollectForPoint(clamp, visited, diagrams, tables).empty());
    EXPECT_EQ(visited.size(), 2u);
}

TEST_F(UGOE3ClampsTest, AClampTheSymbolLacksIsFoundOnTheOtherSymbolsOfItsDesignation)
{
    // The coil (clamps 1, 2) and a contact (clamps 3, 4) of one apparatus K1.
    CUGOE3* pCoil = AddSymbol(1, CDPoint(0, 0), "K1", {{1, "A1", {}}, {2, "A2", {}}});
    CUGOE3* pContact = AddSymbol(2, CDPoint(0, 50), "K1", {{3, "13", {}}, {4, "14", {}}});
    pContact->SetClampPoints({CDPointID(CDPoint(0, 0), 3), CDPointID(CDPoint(10, 0), 4)});
    CPU* pNet = Wire(pContact, 4);
    EXPECT_EQ(pCoil->GetClampPU(4, "14"), pNet);
    EXPECT_EQ(pCoil->GetClampPU(2, "A2"), nullptr) << "its own clamp, not connected: no walk";
    EXPECT_TRUE(pCoil->CollectForClamp(4).empty()) << "this walk starts only from a carried clamp";
    pContact->SetNamedFieldValue(Designation("K7"));
    EXPECT_EQ(pCoil->GetClampPU(4, "14"), nullptr) << "another apparatus now";
}

TEST_F(UGOE3ClampsTest, SinglePotentialSymbolsTakeTheNetOfAnyOtherConnectedClamp)
{
    m_project.GetUE3DContainer().Find(kSymbolGuid)->m_bSinglePotential = true;
    CUGOE3* pTerminal = AddSymbol(1, CDPoint(0, 0), "X1", {{1, "1", {}}, {2, "1", {}}});
    CPU* pNet = Wire(pTerminal, 2);
    EXPECT_EQ(pTerminal->CollectForClamp(1), (std::vector<CPU*>{pNet}));
    EXPECT_EQ(pTerminal->GetClampPU(1, "1"), pNet);
    CUGOE3* pPlain = AddSymbol(2, CDPoint(0, 50), "K1", {});
    CUGOE3Description plain = m_description;
    plain.SetGUID(QUuid::createUuid());
    pPlain->SetDescription(m_project.GetUE3DContainer().Add(plain));
    const std::vector<CClampEnd> ends{{pPlain, 1}, {pTerminal, 2}, {pTerminal, 1}};
    EXPECT_EQ(CUGOE3::FindSinglePotentialUGO(ends), pTerminal);
    EXPECT_EQ(CUGOE3::FindSinglePotentialUGO({{pPlain, 1}}), nullptr);
}

TEST_F(UGOE3ClampsTest, ClampEndsSortByDesignationThenUnsignedClampNumber)
{
    CUGOE3* pK1 = AddSymbol(1, CDPoint(0, 0), "K1", {});
    CUGOE3* pK2 = AddSymbol(2, CDPoint(0, 50), "K2", {});
    CUGOE3* pK10 = AddSymbol(3, CDPoint(0, 100), "K10", {});
    std::vector<CClampEnd> ends{{pK10, 1}, {pK1, -1}, {pK2, 2}, {pK1, 2}, {pK1, 1}};
    std::ranges::sort(ends, ClampRefLess);
    const std::vector<std::pair<CUGOE3*, std::int32_t>> expected{
        {pK1, 1}, {pK1, 2}, {pK1, -1}, {pK2, 2}, {pK10, 1}};
    ASSERT_EQ(ends.size(), expected.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_EQ(ends[i].pSymbol, expected[i].first) << i;
        EXPECT_EQ(ends[i].nClamp, expected[i].second) << i;
    }
    const QUuid key = QUuid::createUuid();
    EXPECT_TRUE(ClampRefEquals({pK1, 1, key}, {pK1, 1, key}));
    EXPECT_FALSE(ClampRefEquals({pK1, 1, key}, {pK1, 1, {}}));
    EXPECT_FALSE(ClampRefEquals({pK1, 1, key}, {pK2, 1, key}));
}

TEST_F(UGOE3ClampsTest, TheDesignationIndexFollowsEveryChangeInContainerOrder)
{
    CUGOE3Container& symbols = m_project.GetUGOE3Container();
    CUGOE3* p1 = AddSymbol(1, CDPoint(0, 0), "K1", {});
    CUGOE3* p2 = AddSymbol(2, CDPoint(0, 50), "K2", {});
    CUGOE3* p3 = AddSymbol(3, CDPoint(0, 100), "K1", {});
    const QString k1 = p1->GetDesignation().GetIndexedText();
    const QString k2 = p2->GetDesignation().GetIndexedText();
    EXPECT_EQ(symbols.GetSymbolsByIndexedText(k1, nullptr), (std::vector<CUGOE3*>{p1, p3}));

    p2->SetNamedFieldValue(Designation("K1"));
    EXPECT_EQ(symbols.GetSymbolsByIndexedText(k1, nullptr), (std::vector<CUGOE3*>{p1, p2, p3}))
        << "in container order";
    EXPECT_TRUE(symbols.GetSymbolsByIndexedText(k2, nullptr).empty());
    p1->SetNamedFieldValue(Designation("K2"));
    EXPECT_EQ(symbols.GetSymbolsByIndexedText(k2, nullptr), (std::vector<CUGOE3*>{p1}));
    symbols.Delete(m_pDoc, 2, true);
    EXPECT_EQ(symbols.GetSymbolsByIndexedText(k1, nullptr), (std::vector<CUGOE3*>{p3}));
    // A new identifier re-keys the stored symbol.
    p3->SetID(30);
    EXPECT_EQ(symbols.Find(30), p3);
    EXPECT_EQ(symbols.Find(3), nullptr);

    // With a symbol: the stored one of its identifier while the descriptions are equal.
    EXPECT_EQ(symbols.GetSymbolsByIndexedText(k1, p3), (std::vector<CUGOE3*>{p3}));
    EXPECT_TRUE(symbols.GetSymbolsByIndexedText(k1, p1).empty()) << "p1 is K2 now";
    CUGOE3Description other = m_description;
    other.SetGUID(QUuid::createUuid());
    other.AddClampPoint(20, 0, 3);
    auto pClone = p3->Clone();
    auto* pCopy = static_cast<CUGOE3*>(pClone.get());
    pCopy->SetDescription(&other);
    EXPECT_TRUE(symbols.GetSymbolsByIndexedText(k1, pCopy).empty());
    pCopy->SetDescription(nullptr);
}

TEST_F(UGOE3ClampsTest, OneClampSymbolsCarryTheirClampTextInTheDesignation)
{
    CUGOE3* pSymbol = AddSymbol(1, CDPoint(0, 0), "K1", {});
    pSymbol->SetClampPoints({CDPointID(CDPoint(0, 0), 1)});
    pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_CLAMP_NUMBER, "З1", "13", false);
    EXPECT_EQ(pSymbol->GetDesignation().GetField(4).m_strText, "13");
    pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_ORDINARY, "Прим", "x", false);
    EXPECT_EQ(pSymbol->GetDesignation().GetField(5).m_strText, "") << "not a clamp kind";

    CUGOE3* pTwo = AddSymbol(2, CDPoint(0, 50), "K2", {});
    pTwo->GetHolder().SetValue(CTextFieldValueDB::KIND_CLAMP_NUMBER, "З1", "13", false);
    EXPECT_EQ(pTwo->GetDesignation().GetField(4).m_strText, "") << "two clamp points";

    // The designation field shows the designation's display text, nothing while it is hidden.
    EXPECT_EQ(pTwo->GetHolder().FindValue("БЦО")->GetText(), "K2");
    CBCO hidden = Designation("K3");
    hidden.SetVisible(false);
    pTwo->SetNamedFieldValue(hidden);
    EXPECT_EQ(pTwo->GetHolder().FindValue("БЦО")->GetText(), "");
    CBCO numbered = Designation("K5");
    numbered.SetOrdinalNumber(7);
    pTwo->SetNamedFieldValue(&numbered);
    EXPECT_EQ(pTwo->GetDesignation().GetCode(), "K5");
    EXPECT_NE(pTwo->GetDesignation().GetOrdinalNumber(), 7) << "the symbol keeps its number";
}

TEST_F(UGOE3ClampsTest, AssignHandsTheDesignationToTheOwner)
{
    CUGOE3Container& symbols = m_project.GetUGOE3Container();
    CUGOE3* pTarget = AddSymbol(1, CDPoint(0, 0), "K1", {});
    CUGOE3* pSibling = AddSymbol(2, CDPoint(0, 50), "K1", {});
    CUGOE3 source(9, m_pSheet, CDPoint(0, 100), &symbols);
    source.SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
    source.SetNamedFieldValue(Designation("K9"));
    source.m_nReferenceType = 0;
    pTarget->Assign(source);
    source.SetDescription(nullptr);
    EXPECT_EQ(pTarget->GetDesignation().GetCode(), "K9");
    EXPECT_EQ(pTarget->GetHolder().FindValue("БЦО")->GetText(), "K9");
    EXPECT_EQ(pTarget->m_nReferenceType, 0);
    EXPECT_EQ(pSibling->GetDesignation().GetCode(), "K1") << "the group of a symbol is itself";
    EXPECT_EQ(symbols.GetSymbolsByIndexedText(source.GetDesignation().GetIndexedText(), nullptr),
              (std::vector<CUGOE3*>{pTarget}));
}

TEST_F(UGOE3BindingTest, BindingWritesClampNamesAndPartNamesAndUnbindingClearsThem)
{
    CUGOE3* pSymbol = Bound(1, CDPoint(0, 0));
    CTFHolderDB& holder = pSymbol->GetHolder();
    EXPECT_EQ(holder.FindValue("З1")->GetText(), "13");
    EXPECT_EQ(holder.FindValue("З1")->GetKind(), CTextFieldValueDB::KIND_CLAMP_NUMBER);
    EXPECT_EQ(holder.FindValue("З2")->GetText(), "") << "two names for clamp 2";
    EXPECT_EQ(holder.FindValue("Прим")->GetText(), "Контакт");
    EXPECT_EQ(pSymbol->FindClampPart(2)->GetGUID(), m_pApparatus->GetParts().front().GetGUID());
    EXPECT_EQ(pSymbol->GetClampFullName(1, true), "K1:13");
    EXPECT_EQ(pSymbol->GetClampFullName(2, true), "K1:14") << "the first name of the clamp";

    // keepClampNames leaves a field whose clamp has no single name as it is.
    pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_CLAMP_NUMBER, "З2", "x", false);
    pSymbol->SetApparatus(m_pApparatus, m_pImage, true);
    EXPECT_EQ(holder.FindValue("З2")->GetText(), "x");
    pSymbol->SetApparatus(m_pApparatus, m_pImage, false);
    EXPECT_EQ(holder.FindValue("З2")->GetText(), "");

    // The contact's designation goes into the second code.
    m_pImage->m_PartReferences.push_back({"БЦО", m_contact});
    pSymbol->SetApparatus(m_pApparatus, m_pImage, false);
    EXPECT_EQ(pSymbol->GetDesignation().GetSecondCode(), "Контакт");
    pSymbol->SetApparatus(nullptr, nullptr, false);
    EXPECT_EQ(pSymbol->GetDesignation().GetSecondCode(), "");
    EXPECT_EQ(holder.FindValue("З1")->GetText(), "") << "completed from the description";
    EXPECT_TRUE(pSymbol->GetClampFullName(1, true).isEmpty());
    EXPECT_EQ(pSymbol->FindClampPart(1), nullptr);
}

TEST_F(UGOE3BindingTest, AddressReferencesNameTheOtherEndOfTheNet)
{
    // Clamp 1 of each description carries an address reference.
    AddField(QStringLiteral("АС1"), QStringLiteral("Адресная ссылка"), 1, CDPoint(0, -3));
    m_project.GetUE3DContainer().Find(kSymbolGuid)->m_Graphics = m_description.m_Graphics;
    CUGOE3* pHere = Bound(1, CDPoint(0, 0));
    CUGOE3* pThere = AddSymbol(2, CDPoint(0, 50), "K2", {{1, "5", {}}});
    CApparatus* pOther = m_project.GetAppContainer().Add(
        CApparatus(10, m_pApparatus->GetDescription(), &m_project.GetAppContainer()));
    pOther->SetBCO(Designation("K2"));
    pThere->SetApparatus(pOther, &pOther->GetDescription()->GetCircuitImages().front(), false);
    pHere->RebuildTextPoints();
    pHere->GetHolder().ReconcileWithDescription();
    CGDSettings& settings = *m_pDocument->GetSettings();
    settings.SetIntValue(settings.FindIntSlot(16), 1); // "Отображать адресную ссылку"

    pHere->RefreshAddressReference({{pHere, 1}, {pThere, 1}}, 1);
    const CTextFieldValueDB* pValue = pHere->GetHolder().FindValue("АС1");
    ASSERT_TRUE(pValue);
    EXPECT_EQ(pValue->GetText(), "K2:13");
    EXPECT_EQ(pValue->GetKind(), CTextFieldValueDB::KIND_ADDRESS_REFERENCE);
    EXPECT_EQ(pValue->GetReferencedSymbol(), 2);
    EXPECT_TRUE(pValue->IsAddressShown());

    // Shown no more: the reference empties.
    settings.SetIntValue(settings.FindIntSlot(16), 0);
    pHere->RefreshAddressReference({{pHere, 1}, {pThere, 1}}, 1);
    EXPECT_EQ(pHere->GetHolder().FindValue("АС1")->GetText(), "");
    EXPECT_FALSE(pHere->GetHolder().FindValue("АС1")->IsAddressShown());
    // A symbol whose drawing is suppressed keeps its field.
    settings.SetIntValue(settings.FindIntSlot(16), 1);
    pHere->m_bSuppressed = true;
    pHere->RefreshAddressReference({{pHere, 1}, {pThere, 1}}, 1);
    EXPECT_EQ(pHere->GetHolder().FindValue("АС1")->GetText(), "");
}

TEST_F(UGOE3BindingTest, ApparatusKnowItsPlacedImagesAndTheNetsAtItsClamps)
{
    CUGOE3* pFirst = Bound(1, CDPoint(0, 0));
    CUGOE3* pSecond = Bound(2, CDPoint(0, 50));
    AddSymbol(3, CDPoint(0, 100), "K5", {}); // shows no image
    CAppDescription& description = *m_pApparatus->GetDescription();
    const auto placed = m_project.GetADContainer().GetPlacedImages(description);
    EXPECT_EQ(placed,
              (std::vector<std::pair<QUuid, QUuid>>(2, {m_pImage->GetID(), m_pImage->m_symbol})));

    // The first symbol that binds a clamp tells its net: 13 on clamp 1, 14 on clamp 2, which
    // 23 shares; at a shared clamp the point keeps a net per apparatus clamp, here for 14 only.
    // The second symbol's line is not asked.
    CPU* pNet13 = Wire(pFirst, 1);
    CPU* pNet14 = Wire(pFirst, 2);
    Wire(pSecond, 1);
    CConPoint* pShared = m_project.GetPContainer().FindConPointOfObject(pFirst, 2);
    ASSERT_TRUE(pShared && pShared->IsClampNumberRepeated());
    pShared->SetClampPUByNode(m_pApparatus->GetID(), m_pApparatus->GetParts().front().GetGUID(),
                              "14", pNet14);
    std::vector<CPU*> nets;
    m_pApparatus->CollectClampNets(nets);
    EXPECT_EQ(nets, (std::vector<CPU*>{pNet13, pNet14})) << "each net once, in clamp order";

    // The layout views of the description, once the project holds them.
    EXPECT_FALSE(m_pApparatus->HasLayoutViews());
    CAppE7Description views;
    views.SetGUID(QUuid::createUuid());
    views.AddView(CObjectParserE7(2), 2);
    m_project.GetAE7DContainer().Add(views);
    description.AddImage(4).m_symbol = views.GetGUID();
    EXPECT_TRUE(m_pApparatus->HasLayoutViews());
    EXPECT_FALSE(m_pApparatus->HasFirstLayoutView()) << "only view 2";
    m_project.GetAE7DContainer().Find(views.GetGUID())->AddView(CObjectParserE7(1), 1);
    EXPECT_TRUE(m_pApparatus->HasFirstLayoutView());
}

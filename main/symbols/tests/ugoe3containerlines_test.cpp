#include "main/symbols/tests/containerlinesfixture.h"

TEST_F(UGOE3ContainerLines, NewSymbolsStayAndSayThatNoEditorOpensOnThem)
{
    CUGOE3Description own = m_description;
    own.SetGUID(QUuid::createUuid());
    CUGOE3* pPlaced = Symbols().AddUGO(m_pSheet, &own, CDPoint(20, 30), 0);
    ASSERT_TRUE(pPlaced);
    EXPECT_EQ(Symbols().Find(pPlaced->GetID()), pPlaced);
    EXPECT_EQ(pPlaced->GetOrientation(),
              CUGOE3(0, m_pSheet, CDPoint(), &Symbols()).GetOrientation())
        << "orientation 0 keeps the default";
    const CUGOE3Description* pCached = m_project.GetUE3DContainer().Find(own.GetGUID());
    ASSERT_TRUE(pCached) << "the description entered the project's cache";
    EXPECT_EQ(pPlaced->GetDescription(), pCached);
    EXPECT_EQ(pCached->GetUseCount(), 1);

    CUGOE3* pTurned = Symbols().AddUGO(m_pSheet, &own, CDPoint(60, 30), 2);
    EXPECT_EQ(pTurned->GetOrientation(), 2);
    EXPECT_EQ(pTurned->GetID(), pPlaced->GetID() + 1);
    EXPECT_EQ(pCached->GetUseCount(), 2);

    CUGOE3* pCopy = Symbols().Add(pTurned, true);
    EXPECT_EQ(pCopy->GetBasePoint().x, 60.0);

    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& box : shown) {
        EXPECT_EQ(box.sCaption, QStringLiteral("Ошибка"));
        EXPECT_EQ(box.eIcon, VXWin::EMsgIcon::Warning);
    }
    EXPECT_EQ(shown[0].sText,
              QStringLiteral("CUGOE3Container::AddUGO: интерфейс IEditor не поддерживается."));
    EXPECT_EQ(shown[2].sText,
              QStringLiteral("CUGOE3Container::Add: интерфейс IEditor не поддерживается."));
}

TEST_F(UGOE3ContainerLines, ALineJoinsWhicheverSymbolTakesItNotOnlyTheLast)
{
    CUGOE3* pFirst = Place(1, CDPoint(0, 0));
    Place(2, CDPoint(100, 100));
    CLineBase* pLine = AddLine(CDPoint(10, 0), CDPoint(50, 0));
    EXPECT_TRUE(Symbols().ConnectLine(m_pDoc, pLine)) << "the first symbol took it";
    EXPECT_TRUE(m_project.GetPContainer().FindConPointOfObject(pFirst, 2));
    EXPECT_FALSE(m_project.GetPContainer().FindConPointOfObject(pFirst, 1));

    // A line that misses every clamp joins none; one on another sheet is not asked about.
    EXPECT_FALSE(Symbols().ConnectLine(m_pDoc, AddLine(CDPoint(0, 0.01), CDPoint(-20, 0.01))));
    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    EXPECT_FALSE(Symbols().ConnectLine(m_pDoc, AddLine(CDPoint(0, 0), CDPoint(-20, 0), pOther)));
    EXPECT_FALSE(m_project.GetPContainer().FindConPointOfObject(pFirst, 1));
}

TEST_F(UGOE3ContainerLines, TheLineNetworkJoinsANewLineToTheSymbolClampItMeets)
{
    CUGOE3* pSymbol = Place(1, CDPoint(0, 0));
    CLineBase* pLine = AddLine(CDPoint(10, 0), CDPoint(50, 0));
    ASSERT_FALSE(m_project.GetPContainer().FindConPointOfObject(pSymbol, 2));
    m_project.GetLContainer().ConnectLine(m_pDoc, pLine, false);
    EXPECT_TRUE(m_project.GetPContainer().FindConPointOfObject(pSymbol, 2));
    EXPECT_FALSE(m_project.GetPContainer().FindConPointOfObject(pSymbol, 1));
}

TEST_F(UGOE3ContainerLines, AClampWithinHalfAUnitIsAnObjectAtThePointUnlessItsKindIsExcepted)
{
    // Its clamp 2 stands at (10, 0); the box comes from its clamp points.
    Place(1, CDPoint(0, 0))->RecalcBounds(m_pDoc, false);
    CLineContainer& registry = m_project.GetLineContainers();
    CDPoint near(10.3, 0);
    EXPECT_TRUE(registry.HasObjectAt(m_pSheet, near, 0));
    EXPECT_DOUBLE_EQ(near.x, 10.0) << "the point moves onto the clamp";
    CDPoint excepted(10.3, 0);
    EXPECT_FALSE(registry.HasObjectAt(m_pSheet, excepted, 5));
    CDPoint far(12, 0);
    EXPECT_FALSE(registry.HasObjectAt(m_pSheet, far, 0));
}

TEST_F(UGOE3ContainerLines, ClampsAtAPointAreAnsweredUntilAFourthLiesThere)
{
    const CDPoint at(10, 0);
    // Clamp 2 of a symbol at the origin and clamp 1 of a symbol at (10, 0) lie at the point.
    const std::array<CDPoint, 4> bases = {CDPoint(0, 0), CDPoint(10, 0), CDPoint(0, 0),
                                          CDPoint(10, 0)};
    const std::array<std::int32_t, 4> clampNumbers = {2, 1, 2, 1};
    for (std::size_t n = 0; n < bases.size(); ++n) {
        Place(std::uint32_t(n + 1), bases[n]);
        // A symbol elsewhere, examined after the others, changes nothing.
        Place(std::uint32_t(n + 11), CDPoint(200, 10.0 * double(n)));
        std::vector<CSymbolClampRef> clamps = Symbols().GetClampsAtPoint(m_pSheet, at);
        if (n == 3) {
            EXPECT_TRUE(clamps.empty()) << "four clamps at one point";
            break;
        }
        ASSERT_EQ(clamps.size(), n + 1);
        for (std::size_t i = 0; i < clamps.size(); ++i) {
            EXPECT_EQ(clamps[i].pSymbol->GetID(), i + 1);
            EXPECT_EQ(clamps[i].nClamp, clampNumbers[i]);
            EXPECT_TRUE(clamps[i].guid.isNull()) << "no clamp binding";
        }
    }
    EXPECT_TRUE(Symbols().GetClampsAtPoint(m_pSheet, CDPoint(10.01, 0)).empty());
    // 0.0002 away still counts as the point.
    EXPECT_EQ(Symbols().GetClampsAtPoint(m_pSheet, CDPoint(0, 0.0002)).size(), 2u);

    std::vector<CSymbolClampRef> none;
    std::vector<CSymbolClampRef> alsoNone;
    EXPECT_TRUE(CUGOE3Container::SameClampReferences(none, alsoNone));
    std::vector<CSymbolClampRef> two = {{Symbols().Find(1), 2, {}}, {Symbols().Find(2), 1, {}}};
    std::vector<CSymbolClampRef> swapped = {two[1], two[0]};
    std::vector<CSymbolClampRef> one = {two[0]};
    EXPECT_TRUE(CUGOE3Container::SameClampReferences(two, swapped));
    EXPECT_TRUE(two.empty() && swapped.empty()) << "both lists are consumed";
    two = {one[0], {Symbols().Find(2), 1, {}}};
    EXPECT_FALSE(CUGOE3Container::SameClampReferences(two, one));
    EXPECT_TRUE(two.empty() && one.empty());

    CUGOE3Container::CClampAtPoint found;
    ASSERT_TRUE(Symbols().FindClampAtPoint(m_pSheet, CDPoint(10, 0), 1, found));
    EXPECT_EQ(found.pSymbol->GetID(), 1u);
    EXPECT_EQ(found.nPoint, 2u);
    ASSERT_TRUE(Symbols().FindClampAtPoint(m_pSheet, CDPoint(5, 2), 2, found))
        << "the mechanical point";
    EXPECT_EQ(found.nPoint, 7u);
    EXPECT_FALSE(Symbols().FindClampAtPoint(m_pSheet, CDPoint(5, 2), 1, found));
}

TEST_F(UGOE3ContainerLines, LookupsFollowBindingRenamingAndDeletion)
{
    CApparatus* pRelay = NewApparatus(7);
    CApparatus* pLamp = NewApparatus(8);
    CUGOE3* pA = Place(1, CDPoint(0, 0));
    CUGOE3* pB = Place(2, CDPoint(20, 0));
    CUGOE3* pC = Place(3, CDPoint(40, 0));
    pC->SetApparatus(pRelay, nullptr, false);
    pA->SetApparatus(pRelay, nullptr, false);
    std::vector<CUGOE3*> found;
    EXPECT_EQ(Symbols().GetSymbolsOfApparatus(7, found, false), 2u);
    EXPECT_EQ(IDs(found), (std::vector<std::uint32_t>{1, 3})) << "in container order";
    EXPECT_EQ(Symbols().GetSymbolsWithoutApparatus(found), 1u);
    EXPECT_EQ(IDs(found), std::vector<std::uint32_t>{2});

    pA->SetApparatus(pLamp, nullptr, false);
    pB->SetApparatus(pRelay, nullptr, false);
    Symbols().GetSymbolsOfApparatus(7, found, false);
    EXPECT_EQ(IDs(found), (std::vector<std::uint32_t>{2, 3}));
    Symbols().GetSymbolsOfApparatus(8, found, false);
    EXPECT_EQ(IDs(found), std::vector<std::uint32_t>{1});

    // Nested apparatus count for the outermost one.
    CAppDescription description;
    description.SetGUID(QUuid::createUuid());
    description.AddPart().SetGUID(QUuid::createUuid());
    ASSERT_EQ(m_project.GetADContainer().AddWithReferences(description), 0);
    CAppContainer& apparatus = m_project.GetAppContainer();
    CApparatus* pHolder = apparatus.Add(
        CApparatus(9, m_project.GetADContainer().Find(description.GetGUID()), &apparatus));
    ASSERT_TRUE(pLamp->SetAttachment(&pHolder->GetParts().front()));
    EXPECT_EQ(Symbols().GetSymbolsOfApparatus(9, found, true), 1u);
    EXPECT_EQ(Symbols().GetSymbolsOfApparatus(8, found, true), 0u) << "not the outermost";
    EXPECT_EQ(Symbols().GetSymbolsOfApparatusDescription(description.GetGUID(), found, true), 1u);
    ASSERT_TRUE(pLamp->SetAttachment(nullptr));

    CBCO k1;
    k1.SetCodes(QStringLiteral("K1"), QString());
    pB->SetNamedFieldValue(k1);
    const QString sK1 = pB->GetDesignation().GetIndexedText();
    EXPECT_EQ(IDs(Symbols().GetSymbolsByIndexedText(sK1, nullptr)), std::vector<std::uint32_t>{2});
    pC->SetNamedFieldValue(k1);
    EXPECT_EQ(IDs(Symbols().GetSymbolsByIndexedText(sK1, nullptr)),
              (std::vector<std::uint32_t>{2, 3}));
    found.clear();
    EXPECT_EQ(Symbols().GetSymbolsByDesignationCode(found, QStringLiteral("K1"), false), 2u);
    EXPECT_EQ(Symbols().GetSymbolsByDesignationCode(found, QStringLiteral("K1"), true), 0u);

    CUGOE3Description other = m_description;
    other.SetGUID(QUuid::createUuid());
    m_project.GetUE3DContainer().Add(other);
    pB->SetDescription(m_project.GetUE3DContainer().Find(other.GetGUID()));
    EXPECT_EQ(IDs(Symbols().GetSymbolsByDescription(kSymbolGuid)),
              (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(IDs(Symbols().GetSymbolsByDescription(other.GetGUID())),
              std::vector<std::uint32_t>{2});

    ASSERT_TRUE(Symbols().Delete(nullptr, 3, false));
    Symbols().GetSymbolsOfApparatus(7, found, false);
    EXPECT_EQ(IDs(found), std::vector<std::uint32_t>{2});
    EXPECT_EQ(IDs(Symbols().GetSymbolsByIndexedText(sK1, nullptr)), std::vector<std::uint32_t>{2});
    CUGOE3* pD = Place(4, CDPoint(60, 0));
    pD->SetApparatus(pRelay, nullptr, false);
    Symbols().GetSymbolsOfApparatus(7, found, false);
    EXPECT_EQ(IDs(found), (std::vector<std::uint32_t>{2, 4}));
}

TEST_F(UGOE3ContainerLines, TheLastSymbolTakesItsApparatusOnlyWhenItMayGoWithIt)
{
    CApparatus* pGoes = NewApparatus(7);
    CApparatus* pStays = NewApparatus(8);
    pStays->m_nRelated = 1;
    pStays->m_nRemovalAllowed = 0;
    Place(1, CDPoint(0, 0))->SetApparatus(pGoes, nullptr, false);
    Place(2, CDPoint(20, 0))->SetApparatus(pGoes, nullptr, false);
    Place(3, CDPoint(40, 0))->SetApparatus(pStays, nullptr, false);

    ASSERT_TRUE(Symbols().Delete(nullptr, 1, false));
    EXPECT_TRUE(m_project.GetAppContainer().Find(7)) << "another symbol shows it";
    ASSERT_TRUE(Symbols().Delete(nullptr, 2, false));
    EXPECT_FALSE(m_project.GetAppContainer().Find(7));
    ASSERT_TRUE(Symbols().Delete(nullptr, 3, false));
    EXPECT_TRUE(m_project.GetAppContainer().Find(8));
    EXPECT_FALSE(Symbols().Delete(nullptr, 3, false));
}

TEST_F(UGOE3ContainerLines, RemovingASheetTakesItsSymbolsAndLinesOnly)
{
    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    CUGOE3* pHere = Place(1, CDPoint(0, 0));
    Place(2, CDPoint(0, 0), pOther);
    CLineBase* pLine = AddLine(CDPoint(10, 0), CDPoint(50, 0));
    ASSERT_TRUE(Symbols().ConnectLine(m_pDoc, pLine));
    ASSERT_TRUE(m_project.GetPContainer().FindConPointOfObject(pHere, 2));
    AddLine(CDPoint(10, 0), CDPoint(50, 0), pOther);
    ASSERT_EQ(m_project.GetUGOContainer().FindSymbol(5, 1), pHere) << "registered under kind 5";

    m_project.RemoveSheetObjects(m_pSheet);
    EXPECT_FALSE(Symbols().Find(1));
    EXPECT_TRUE(Symbols().Find(2));
    std::vector<CLineBase*> lines;
    m_project.GetLContainer().GetLinesOnSheet(m_pSheet, lines);
    EXPECT_TRUE(lines.empty());
    m_project.GetLContainer().GetLinesOnSheet(pOther, lines);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_FALSE(m_project.GetUGOContainer().FindSymbol(5, 1));
}

TEST_F(UGOE3ContainerLines, HoverKeepsASymbolShownWithin25OfItsBox)
{
    // A box of some height: a stroke across the segment.
    auto pStroke = std::make_unique<CLineSegObject>();
    pStroke->m_points = {CDPoint(5, -3), CDPoint(5, 3)};
    m_project.GetUE3DContainer().Find(kSymbolGuid)->m_Graphics.AddObject(std::move(pStroke));
    CUGOE3* pSymbol = Place(1, CDPoint(100, 100));
    ASSERT_NE(pSymbol->Draw(m_pDoc, true), 0u);
    CUGOContainer& registry = m_project.GetUGOContainer();

    // A plain host segment beside the symbol, nearer the cursor than the symbol.
    Draxon::CObjectData segment;
    segment.eType = Draxon::EObjType::Segment;
    segment.points = {QPointF(100, 120), QPointF(110, 120)};
    ASSERT_TRUE(m_pDoc->AddObject(segment));

    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(300, 300), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 0u) << "nothing near";
    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(105, 100), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 1u);
    EXPECT_FALSE(pSymbol->Markers().empty()) << "the shown symbol's markers are drawn";
    EXPECT_EQ(registry.GetShownKind(), 5);

    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(105, 121), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 1u) << "on the segment, 18 from the symbol's box";

    EXPECT_FALSE(pSymbol->Markers().empty()) << "still shown";

    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(105, 170), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 0u);
    EXPECT_TRUE(pSymbol->Markers().empty()) << "leaving hides the markers";
    EXPECT_FALSE(registry.ClearHover(m_pDoc, m_pSheet, nullptr)) << "nothing shown";
}

TEST_F(UGOE3ContainerLines, AnObjectPassedOverShowsNothingAndTheSymbolBesideItStillShows)
{
    CUGOE3* pSymbol = Place(1, CDPoint(100, 100));
    ASSERT_NE(pSymbol->Draw(m_pDoc, true), 0u);
    CUGOContainer& registry = m_project.GetUGOContainer();
    // A library line far from the symbol: its host object carries the line kind.
    CLineBase* pLine = AddLine(CDPoint(100, 200), CDPoint(140, 200));
    ASSERT_NE(pLine->Draw(m_pDoc, true), 0u);

    for (const double x : {110.0, 111.0, 130.0}) {
        registry.TrackHover(m_pDoc, m_pSheet, CDPoint(x, 201), 3, nullptr);
        EXPECT_EQ(registry.GetShownID(), 0u) << "over the line at " << x;
    }
    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(105, 100), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 1u) << "the symbol under the cursor";
    EXPECT_FALSE(pSymbol->Markers().empty());
    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(120, 201), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 0u) << "the line, 100 from the symbol's box";
    EXPECT_TRUE(pSymbol->Markers().empty());
    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(121, 201), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 0u);
    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(105, 100), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 1u) << "back on the symbol";
    EXPECT_FALSE(pSymbol->Markers().empty());
    EXPECT_TRUE(registry.ClearHover(m_pDoc, m_pSheet, nullptr));
    registry.TrackHover(m_pDoc, m_pSheet, CDPoint(120, 201), 3, nullptr);
    EXPECT_EQ(registry.GetShownID(), 0u);
}

TEST_F(UGOE3ContainerLines, TheProjectFindsApparatusByDesignationAndDescription)
{
    CAppDescription description;
    description.SetGUID(QUuid::createUuid());
    ASSERT_EQ(m_project.GetADContainer().AddWithReferences(description), 0);
    CAppDescription* pDescription = m_project.GetADContainer().Find(description.GetGUID());
    CAppContainer& apparatus = m_project.GetAppContainer();
    NewApparatus(1);
    CApparatus* pRelay = apparatus.Add(CApparatus(2, pDescription, &apparatus));
    CBCO k1;
    k1.SetCodes(QStringLiteral("K1"), QString());
    pRelay->SetBCO(k1);

    EXPECT_EQ(m_project.FindApparatusByDesignation(QString()), nullptr);
    const QString sIndexed = pRelay->GetFullBCO().GetIndexedText();
    EXPECT_EQ(m_project.FindApparatusByDesignation(sIndexed.toLower()), pRelay)
        << "letter case does not count";
    EXPECT_EQ(m_project.FindApparatusByDesignation(QStringLiteral("K2")), nullptr);

    CBCO asked = k1;
    asked.SetSecondCode(QStringLiteral("1"));
    EXPECT_EQ(m_project.FindApparatusByBCO(asked, false), pRelay) << "the second code is dropped";
    CBCO other;
    other.SetCodes(QStringLiteral("K2"), QString());
    EXPECT_EQ(m_project.FindApparatusByBCO(other, true), nullptr);

    QStringList users;
    m_project.CollectDescriptionUsers(description.GetGUID(), users);
    EXPECT_EQ(users, QStringList{pRelay->GetFullBCO().GetFullText()});
}

TEST_F(UGOE3ContainerLines, RefreshingTheCircuitDocumentAsksForOneHostRefreshOnlyForItsCurrentSheet)
{
    Place(1, CDPoint(0, 0))->Draw(m_pDoc, true);
    FlushPendingDocumentRefresh();
    m_pDocument->RefreshSymbols();
    EXPECT_TRUE(IsDocumentRefreshPending());
    FlushPendingDocumentRefresh();
    EXPECT_FALSE(IsDocumentRefreshPending());

    CProjectContainer::Instance().SetActiveSheet(nullptr);
    m_pDocument->RefreshSymbols();
    EXPECT_FALSE(IsDocumentRefreshPending()) << "no current sheet";
    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    CProjectContainer::Instance().SetActiveSheet(pOther);
    m_pDocument->RefreshSymbols();
    EXPECT_FALSE(IsDocumentRefreshPending()) << "no symbol on the current sheet";
}

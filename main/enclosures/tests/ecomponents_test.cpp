#include "main/enclosures/tests/enclosurefixture.h"

#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"

namespace {

using EnclosureModel = EnclosureFixture;

} // namespace

TEST_F(EnclosureModel, UniqueNamesSkipTakenNamesExactly)
{
    const struct
    {
        QStringList taken;
        QString sBase;
        QString sExpected;
    } cases[] = {
        {{}, "Оболочка", "Оболочка"},
        {{"Оболочка", "Оболочка1"}, "Оболочка", "Оболочка2"},
        {{"Оболочка2"}, "Оболочка", "Оболочка"},
        {{"оболочка"}, "Оболочка", "Оболочка"},
        {{}, "", "1"},
        {{"1"}, "", "2"},
        {{"1", "2"}, "", "3"},
    };
    for (const auto& c : cases) {
        CProject project;
        CEComponents& enclosures = project.GetEComponents();
        enclosures.SetOwner(&project);
        CEBox* pBox = enclosures.AddBox("Ш", {}, {}, {}, {});
        for (const QString& sName : c.taken) {
            enclosures.AddBox(sName, {}, {}, {}, {});
            pBox->AddSurface(sName, {}, {}, {}, {});
        }
        EXPECT_EQ(enclosures.GetUniqueBoxName(c.sBase), c.sExpected)
            << c.taken.join(',').toStdString();
        EXPECT_EQ(pBox->GetUniqueSurfaceName(c.sBase), c.sExpected)
            << c.taken.join(',').toStdString();
    }
}

TEST_F(EnclosureModel, NewObjectsTakeIdsOfTheirKindsAndAreFoundByIdAndName)
{
    const std::uint32_t nBoxID = m_project.GetIDCounter(CEBox::kIDKind);
    const std::uint32_t nSurfaceID = m_project.GetIDCounter(CESurface::kIDKind);
    CEBox* pFirst = Enclosures().AddBox("Ш1", "PLM", "Обозн", "Наим", "A4");
    CEBox* pSecond = Box("Ш2");
    CESurface* pFront = Surface(pFirst, "Панель");
    CESurface* pBack = Surface(pFirst, "Дверь");
    CESurface* pOther = Surface(pSecond, "Панель");
    EXPECT_EQ(pFirst->GetID(), nBoxID);
    EXPECT_EQ(pSecond->GetID(), nBoxID + 1);
    EXPECT_EQ(pFront->GetID(), nSurfaceID);
    EXPECT_EQ(pOther->GetID(), nSurfaceID + 2);
    EXPECT_EQ(pFirst->m_sPLMDesignation, "PLM");
    EXPECT_EQ(pFirst->m_sFormat, "A4");
    EXPECT_EQ(pFirst->m_nProductKind, -1);
    EXPECT_TRUE(pFront->m_bTerminals && pFront->m_bExternalLink);
    EXPECT_EQ(pFront->m_nProductKind, -1);
    EXPECT_EQ(pBack->GetFullName(), "Ш1 - Дверь");
    EXPECT_EQ(pBack->GetShortName(), "Ш1-Дверь");

    EXPECT_EQ(Enclosures().GetBoxByID(pSecond->GetID()), pSecond);
    EXPECT_EQ(Enclosures().GetBoxByName("Ш2"), pSecond);
    EXPECT_EQ(Enclosures().GetBoxByName("ш2"), nullptr);
    EXPECT_EQ(Enclosures().GetSurfaceByID(pOther->GetID()), pOther);
    EXPECT_EQ(Enclosures().GetSurfaceByID(12345), nullptr);
    EXPECT_EQ(Enclosures().GetSurfaceByNames("Ш2", "Панель"), pOther);
    EXPECT_EQ(Enclosures().GetSurfaceByNames("Ш1", "Панель"), pFront);
    EXPECT_EQ(Enclosures().GetSurfaceByNames("Ш2", "Дверь"), nullptr);
    EXPECT_EQ(pFirst->GetSurfaceByID(pOther->GetID()), nullptr);
    const std::uint32_t nOld = pBack->GetID();
    pBack->SetID(900);
    EXPECT_EQ(Enclosures().GetSurfaceByID(900), pBack);
    EXPECT_EQ(Enclosures().GetSurfaceByID(nOld), nullptr);
    // A repeated id (a damaged file) answers the first surface of the walk.
    pOther->SetID(900);
    EXPECT_EQ(Enclosures().GetSurfaceByID(900), pBack);
    std::vector<CESurface*> all{nullptr};
    EXPECT_EQ(Enclosures().GetAllSurfaces(all), 3u);
    EXPECT_EQ(all, (std::vector<CESurface*>{nullptr, pFront, pBack, pOther}));

    pBack->m_bTerminals = false;
    pFront->m_bExternalLink = false;
    EXPECT_EQ(pFirst->GetTerminalSurfaces(), std::vector<CESurface*>{pFront});
    EXPECT_EQ(pFirst->GetLinkSurfaces(), std::vector<CESurface*>{pBack});
    EXPECT_TRUE(IsSurfaceInList(pBack, all));
    EXPECT_FALSE(IsSurfaceInList(pBack, {pFront}));
}

TEST_F(EnclosureModel, ApparatusAreBoundOnceAndFoundThroughTheirOutermostApparatus)
{
    CEBox* pBox = Box("Ш");
    CESurface* pFirst = Surface(pBox, "1");
    CESurface* pSecond = Surface(pBox, "2");
    CApparatus* pOwner = Apparatus(1, "K1");
    CApparatus* pNested = Apparatus(2, "K2");
    ASSERT_TRUE(pNested->SetAttachment(&pOwner->GetParts().front()));

    pSecond->AddApparatus(pNested);
    EXPECT_TRUE(pSecond->GetApparatus().empty()) << "a nested apparatus is not placed";
    pSecond->AddApparatus(pOwner);
    pSecond->AddApparatus(pOwner);
    EXPECT_EQ(pSecond->GetApparatus(), std::vector<CApparatus*>{pOwner});
    EXPECT_TRUE(pSecond->HasApparatus(pOwner));
    EXPECT_EQ(pSecond->GetApparatusByID(1), pOwner);
    EXPECT_EQ(pSecond->GetApparatusByID(2), nullptr);
    EXPECT_EQ(Enclosures().FindApparatusSurface(pNested), pSecond);
    EXPECT_EQ(pOwner->GetSurface(), pSecond);
    EXPECT_EQ(Enclosures().FindApparatusSurface(nullptr), nullptr);

    // Listed on two surfaces, the apparatus is found on the first in the walk, whatever the order
    // of binding.
    pFirst->AddApparatus(pOwner);
    EXPECT_EQ(Enclosures().FindApparatusSurface(pNested), pFirst);
    EXPECT_TRUE(Enclosures().RemoveApparatusEverywhere(pOwner));
    EXPECT_FALSE(pFirst->HasApparatus(pOwner));
    EXPECT_EQ(Enclosures().FindApparatusSurface(pOwner), pSecond);
    EXPECT_TRUE(Enclosures().RemoveApparatusEverywhere(pOwner));
    EXPECT_FALSE(Enclosures().RemoveApparatusEverywhere(pOwner));
    EXPECT_EQ(Enclosures().FindApparatusSurface(pOwner), nullptr);
    EXPECT_EQ(pOwner->GetSurface(), nullptr);
}

TEST_F(EnclosureModel, UnbindingDeletesTheWiresAtTheApparatusAndItsNestedOnes)
{
    CESurface* pSurface = Surface(Box("Ш"), "П");
    CApparatus* pOwner = Apparatus(1, "K1");
    CApparatus* pNested = Apparatus(2, "K2");
    CApparatus* pOther = Apparatus(3, "K3");
    ASSERT_TRUE(pNested->SetAttachment(&pOwner->GetParts().front()));
    CRCContainer& wires = m_project.GetRCContainer();
    const auto wire = [&](CApparatus* a, CApparatus* b) {
        CRealConnectionAA aa(&wires, 0);
        aa.SetEnds({&a->GetParts().front(), "1"}, {&b->GetParts().front(), "2"});
        wires.AddAA(aa);
    };
    wire(pOwner, pOther);
    wire(pOther, pNested);
    wire(pOther, pOther);
    pSurface->AddApparatus(pOwner);
    ASSERT_EQ(wires.GetAA().size(), 3u);
    pSurface->RemoveApparatus(pOwner);
    EXPECT_TRUE(pSurface->GetApparatus().empty());
    ASSERT_EQ(wires.GetAA().size(), 1u);
    EXPECT_EQ(wires.GetAA().front().GetEnd1().GetPart()->GetApparatus(), pOther);
}

TEST_F(EnclosureModel, RemovingASurfaceTakesWhatDependsOnIt)
{
    CEBox* pBox = Box("Ш");
    CESurface* pEmpty = Surface(pBox, "Пустая");
    CESurface* pFull = Surface(pBox, "Полная");
    CESurface* pLast = Surface(pBox, "Последняя");
    pEmpty->m_bExternalLink = false;
    pLast->m_bExternalLink = false;
    CApparatus* pApparatus = Apparatus(1, "K1");
    pFull->AddApparatus(pApparatus);
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pStrip =
        strips.Add(std::make_unique<CTerminal>(&strips, 30, nullptr, false, QStringLiteral("X1")));
    pStrip->SetSurface(pFull);
    EXPECT_EQ(pFull->GetTerminals(), std::vector<CTerminal*>{pStrip});
    EXPECT_TRUE(pFull->HasTerminal(pStrip));
    EXPECT_EQ(Enclosures().FindTerminalSurface(pStrip), pFull);
    const QUuid description = Description("Шкаф");
    COtherItem* pProduct = Item(description);
    const std::uint32_t nAccessory = Item(description, pProduct)->GetID();
    COtherItem* pOnApparatus = Item(description, pApparatus);
    const std::uint32_t nProduct = pProduct->GetID();
    pFull->m_nProductItemID = nProduct;
    ASSERT_TRUE(pFull->AddView(m_pDoc, View(m_pSheet), 0));
    const std::uint32_t nDrawing = pFull->GetView(0)->GetReference();
    ASSERT_TRUE(m_pDoc->Object(nDrawing));
    CPU* pNode = m_project.GetPUContainer().AddPU();

    // An empty surface goes without forming the nets again.
    pBox->RemoveSurface(pEmpty);
    EXPECT_FALSE(pNode->NeedsRefresh());
    pBox->RemoveSurface(pFull);
    EXPECT_EQ(pBox->GetSurfaceList().size(), 1u);
    EXPECT_EQ(m_project.GetTerminalContainer().GetTerminalByID(30), nullptr);
    EXPECT_EQ(Enclosures().FindApparatusSurface(pApparatus), nullptr);
    EXPECT_FALSE(HasItemID(nProduct));
    EXPECT_FALSE(HasItemID(nAccessory));
    EXPECT_TRUE(HasItemID(pOnApparatus->GetID())) << "an item on an apparatus is no accessory";
    EXPECT_EQ(m_pDoc->Object(nDrawing), nullptr) << "the view's drawing goes";
    EXPECT_TRUE(pNode->NeedsRefresh());
    EXPECT_TRUE(pLast->m_bExternalLink) << "the link flag passes to the first surface left";
    EXPECT_EQ(Enclosures().GetSurfaceByID(pLast->GetID()), pLast);

    pBox->RemoveSurface(pLast);
    pBox->RemoveSurface(pLast);
    EXPECT_TRUE(pBox->GetSurfaceList().empty());
}

TEST_F(EnclosureModel, RemovingAnEnclosureErasesItsProductWithItsAccessories)
{
    CEBox* pBox = Box("Ш");
    CEBox* pKept = Box("Ш2");
    CApparatus* pApparatus = Apparatus(1, "K1");
    Surface(pBox, "П")->AddApparatus(pApparatus);
    const QUuid description = Description("Шкаф");
    COtherItem* pProduct = Item(description);
    pProduct->SetOwner(pProduct);
    const std::uint32_t nAccessory = Item(description, pProduct)->GetID();
    COtherItem* pLoose = Item(description);
    pBox->m_nProductItemID = pProduct->GetID();
    const std::uint32_t nProduct = pProduct->GetID();
    Enclosures().RemoveBox(pBox);
    EXPECT_EQ(Enclosures().GetBoxes().size(), 1u);
    EXPECT_EQ(&Enclosures().GetBoxes().front(), pKept);
    EXPECT_FALSE(HasItemID(nProduct));
    EXPECT_FALSE(HasItemID(nAccessory));
    EXPECT_TRUE(HasItemID(pLoose->GetID()));
    EXPECT_EQ(Enclosures().FindApparatusSurface(pApparatus), nullptr);
    EXPECT_EQ(pApparatus->GetSurface(), nullptr);
    Enclosures().RemoveBox(pBox);
    EXPECT_EQ(Enclosures().GetBoxes().size(), 1u);
}

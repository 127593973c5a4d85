#include "main/enclosures/ecomponents.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/items/tests/catalogue.h"
#include "main/items/tests/testapparatus.h"
#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/nets/realconnectionat.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

#include <QRandomGenerator>

#include <memory>

namespace {

const QUuid kCableType("{d0000000-0000-4000-8000-000000000001}");
const QUuid kWireType("{d0000000-0000-4000-8000-000000000002}");
const QUuid kLugType("{d0000000-0000-4000-8000-000000000003}");
const QUuid kScrewType("{d0000000-0000-4000-8000-000000000004}");
const QUuid kBoxType("{d0000000-0000-4000-8000-000000000005}");

CCableDescription CableType(const QUuid& guid, int nCores)
{
    CCableDescription description;
    description.SetGUID(guid);
    for (int i = 1; i <= nCores; ++i) {
        CCableCore core;
        core.m_nID = i;
        core.m_fSection = 1.5f;
        description.GetContent().m_Cores.push_back(core);
    }
    return description;
}

template <class D>
D Described(const QUuid& guid, const char* pszName)
{
    D description;
    description.SetGUID(guid);
    description.m_strName = QString::fromUtf8(pszName);
    return description;
}

QByteArray Saved(CProject& project)
{
    omemstream out;
    WriteString(out, QStringLiteral("Проект"));
    project.Save(out);
    return out.bytes();
}

// A project with a cable of three cores and a single wire, a lug attached to the cable, a
// screw attached to the lug, a box on its own and the default sheath.
class Items : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_project.GetSettings().m_values.SetStringValue(21, QStringLiteral("W"));
        m_project.GetCDContainer().Add(CableType(kCableType, 3));
        m_project.GetCDContainer().Add(CableType(kWireType, 1));
        m_project.GetLDContainer().Add(Described<CLugDescription>(kLugType, "Наконечник"));
        m_project.GetFDContainer().Add(Described<CFastenerDescription>(kScrewType, "Винт"));
        m_project.GetOIDContainer().Add(Described<COIDescription>(kBoxType, "Коробка"));

        m_pCable =
            m_project.GetCableContainer().CreateItem(m_project.GetCDContainer().Find(kCableType));
        m_pCable->SetLength(1500.0);
        m_pCable->AddWire(2);
        m_pLug = m_project.GetLugContainer().CreateItem(m_project.GetLDContainer().Find(kLugType));
        m_pLug->SetOwner(m_pCable);
        m_pLug->SetText(QStringLiteral("к кабелю"));
        m_pScrew = m_project.GetFastenerContainer().CreateItem(
            m_project.GetFDContainer().Find(kScrewType));
        m_pScrew->SetOwner(m_pLug);
        m_project.GetOIContainer().CreateItem(m_project.GetOIDContainer().Find(kBoxType));
        m_project.GetSheathContainer().CreateDefault()->SetLength(200.0);
    }

    // A wire between two apparatus on the cable's second core: a project keeps only cables
    // that some wire uses.
    void WireTheCable()
    {
        CApparatus& first = AddTestApparatus(m_project, 8, "A8");
        // A description comes into a project with its layout image, as a load adds it.
        m_project.GetADContainer().CreateLayoutViews(*first.GetDescription());
        CPart& from = first.GetParts().front();
        CPart& to = AddTestApparatus(m_project, 9, "A9").GetParts().front();
        CRealConnectionAA wire(&m_project.GetRCContainer(), 0);
        wire.SetEnds({&from, "1"}, {&to, "1"});
        wire.SetCable(std::int32_t(m_pCable->GetID()));
        wire.SetCoreID(2);
        m_project.GetRCContainer().AddAA(wire);
    }

    CProject m_project;
    CCable* m_pCable = nullptr;
    CLug* m_pLug = nullptr;
    CFastener* m_pScrew = nullptr;
};

} // namespace

TEST_F(Items, EveryContainerRoundTripsThroughTheProjectStream)
{
    WireTheCable();
    const QByteArray bytes = Saved(m_project);
    CProject loaded;
    imemstream in(bytes);
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    EXPECT_TRUE(loaded.GetLoadMessages().isEmpty());

    ASSERT_EQ(loaded.GetCableContainer().GetCount(), 1u);
    CCable& cable = *loaded.GetCableContainer().begin();
    EXPECT_EQ(cable.GetNumber(), "W1");
    EXPECT_EQ(cable.GetLength(), 1500.0);
    EXPECT_EQ(cable.GetUsedCores(), std::vector<std::int32_t>{2});
    EXPECT_EQ(cable.GetFreeCoreCount(), 2);
    EXPECT_EQ(cable.GetDescription(), loaded.GetCDContainer().Find(kCableType));

    CLug& lug = *loaded.GetLugContainer().begin();
    EXPECT_EQ(lug.GetOwner(), &cable);
    EXPECT_EQ(lug.GetText(), "к кабелю");
    EXPECT_EQ(loaded.GetFastenerContainer().begin()->GetOwner(), &lug);
    EXPECT_EQ(loaded.GetOIContainer().GetCount(), 1u);
    // One default sheath description, used by the container and the sheath.
    ASSERT_EQ(loaded.GetSDContainer().GetCount(), 1u);
    EXPECT_EQ(loaded.GetSDContainer().GetDefault()->GetUseCount(), 2);
    EXPECT_TRUE(loaded.GetSheathContainer().begin()->IsDefault());
    EXPECT_EQ(loaded.GetSheathContainer().begin()->GetLength(), 200.0);

    // Saving the loaded project writes the same bytes.
    EXPECT_EQ(Saved(loaded), bytes);
}

TEST_F(Items, UnresolvedOwnersAndMissingDescriptionsAreDropped)
{
    // The lug's owner goes away without the lug: the link is dropped on the next load.
    m_project.GetCableContainer().RemoveByID(m_pCable->GetID());
    m_pLug->SetOwner(nullptr);
    const QByteArray bytes = Saved(m_project);
    CProject loaded;
    imemstream in(bytes);
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    EXPECT_EQ(loaded.GetLugContainer().begin()->GetOwner(), nullptr);
    // The cable description was released with its last cable.
    EXPECT_EQ(loaded.GetCDContainer().Find(kCableType), nullptr);

    // A box whose description is gone from the stream: read to its end, dropped, reported.
    CProject broken;
    broken.GetOIDContainer().Add(Described<COIDescription>(kBoxType, "Коробка"));
    broken.GetOIContainer().CreateItem(broken.GetOIDContainer().Find(kBoxType));
    broken.GetOIContainer().CreateItem(broken.GetOIDContainer().Find(kBoxType));
    QByteArray damaged = Saved(broken);
    // Names the description by another GUID in the stored description section.
    omemstream key;
    WriteValue(key, kBoxType);
    const qsizetype nAt = damaged.indexOf(key.bytes());
    ASSERT_GT(nAt, 0);
    damaged[nAt] = char(0x77);
    CProject reread;
    imemstream in2(damaged);
    ASSERT_EQ(reread.Load(in2, false), CProject::kLoadOk);
    EXPECT_EQ(reread.GetOIContainer().GetCount(), 0u);
    EXPECT_EQ(reread.GetLoadMessages().size(), 2);
}

TEST_F(Items, DeleteItemTakesTheAttachedItems)
{
    const auto dependent = m_project.CollectDependentItems(*m_pCable);
    ASSERT_EQ(dependent.size(), 2u);
    EXPECT_EQ(dependent[0], std::make_pair(std::int32_t(23), m_pLug->GetID()));
    EXPECT_TRUE(m_project.DeleteItem(22, m_pCable->GetID()));
    EXPECT_EQ(m_project.GetCableContainer().GetCount(), 0u);
    EXPECT_EQ(m_project.GetLugContainer().GetCount(), 0u);
    EXPECT_EQ(m_project.GetFastenerContainer().GetCount(), 0u);
    EXPECT_EQ(m_project.GetOIContainer().GetCount(), 1u);
    EXPECT_FALSE(m_project.DeleteItem(22, 12345));
    // Descriptions leave with their last item; the default sheath description never does.
    EXPECT_EQ(m_project.GetLDContainer().GetCount(), 0u);
    m_project.GetSheathContainer().RemoveByID(m_project.GetSheathContainer().begin()->GetID());
    EXPECT_EQ(m_project.GetSDContainer().GetCount(), 1u);
}

TEST_F(Items, CableNumbersFollowTheTemplate)
{
    CCableDescription* pCable = m_project.GetCDContainer().Find(kCableType);
    CCableDescription* pWire = m_project.GetCDContainer().Find(kWireType);
    EXPECT_EQ(m_project.GetCableContainer().CreateItem(pWire)->GetNumber(), "");
    m_project.GetCableContainer().CreateItem(pCable)->SetNumber(QStringLiteral("W3"));
    EXPECT_EQ(m_project.GetCableContainer().CreateItem(pCable)->GetNumber(), "W2");
    EXPECT_EQ(m_project.GetCableContainer().CreateItem(pCable)->GetNumber(), "W4");
    EXPECT_EQ(m_project.GetCableContainer().FindByNumber("w1"), nullptr);
    EXPECT_EQ(m_project.GetCableContainer().FindByNumber("W1"), m_pCable);
    // A number given up, by erasing or renumbering, is handed out again.
    m_project.GetCableContainer().RemoveByID(m_pCable->GetID());
    EXPECT_EQ(m_project.GetCableContainer().CreateItem(pCable)->GetNumber(), "W1");
    m_project.GetCableContainer().FindByNumber("W2")->SetNumber(QStringLiteral("X"));
    EXPECT_EQ(m_project.GetCableContainer().CreateItem(pCable)->GetNumber(), "W2");
    EXPECT_EQ(m_project.GetCableContainer().NewNumber(), "W5");

    m_project.GetSettings().m_values.SetStringValue(21, QStringLiteral("5"));
    EXPECT_EQ(m_project.GetCableContainer().NewNumber(), "5");
    m_project.GetSettings().m_values.SetStringValue(21, QStringLiteral("W5"));
    EXPECT_EQ(m_project.GetCableContainer().NewNumber(), "W5");
}

TEST_F(Items, WireOnOneSurface)
{
    CEComponents& enclosures = m_project.GetEComponents();
    CEBox* pBox = enclosures.AddBox("Ш", {}, {}, {}, {});
    CESurface* pLeft = pBox->AddSurface("Левая", {}, {}, {}, {});
    CESurface* pRight = pBox->AddSurface("Правая", {}, {}, {}, {});
    CApparatus* pA1 = &AddTestApparatus(m_project, 1, "A1");
    CApparatus* pA2 = &AddTestApparatus(m_project, 2, "A2");
    CPart& part1 = pA1->GetParts().front();
    CPart& part2 = pA2->GetParts().front();
    CTerminal* pStrip = m_project.GetTerminalContainer().Add(
        std::make_unique<CTerminal>(&m_project.GetTerminalContainer(), 30, nullptr, false, "X1"));
    CClamp* pClamp =
        m_project.GetClampContainer().Append(CClamp(&m_project.GetClampContainer(), 100));
    pClamp->SetTerminal(pStrip);
    CRCContainer& wires = m_project.GetRCContainer();
    const auto cable = std::int32_t(m_pCable->GetID());

    // Ends without surfaces, then on two surfaces: no wire on one surface.
    CRealConnectionAA aa(&wires, 0);
    aa.SetEnds({&part1, "1"}, {&part2, "1"});
    aa.SetCable(cable);
    wires.AddAA(aa);
    CRealConnectionAT at(&wires, 0);
    at.SetEnds({&part1, "2"}, {pClamp, 1});
    at.SetCable(cable);
    wires.AddAT(at);
    EXPECT_FALSE(m_pCable->HasWireOnOneSurface());
    pA1->SetSurface(pLeft);
    pA2->SetSurface(pRight);
    EXPECT_FALSE(m_pCable->HasWireOnOneSurface());
    // The strip stands beside the first apparatus: the apparatus-terminal wire counts.
    pStrip->SetSurface(pRight);
    EXPECT_FALSE(m_pCable->HasWireOnOneSurface());
    pStrip->SetSurface(pLeft);
    EXPECT_TRUE(m_pCable->HasWireOnOneSurface());
    // Another cable's wires do not count; a wire on one surface between apparatus does.
    pStrip->SetSurface(nullptr);
    pA2->SetSurface(pLeft);
    EXPECT_TRUE(m_pCable->HasWireOnOneSurface());
    wires.GetAA().front().SetCable(cable + 1);
    EXPECT_FALSE(m_pCable->HasWireOnOneSurface());
}

TEST_F(Items, NewCableNumberRedrawsTheCablesLines)
{
    ResetTestHost();
    Draxon::IDocument* pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    TestHost().SetActiveDocument(pDoc);
    auto* pSheet =
        dynamic_cast<CGraphSheet*>(m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист"));
    ASSERT_TRUE(pSheet);
    // Host objects of lines are found through the current sheet's index in its document.
    ASSERT_TRUE(pSheet->GetStorage().Attach(pDoc, true));
    CProjectContainer::Instance().SetActiveSheet(pSheet);
    // Two lines drawn on the host, one carrying the cable; each drawing group is marked.
    std::vector<Draxon::IDrawingObject*> groups;
    for (const std::uint32_t nCable : {m_pCable->GetID(), m_pCable->GetID() + 1}) {
        CLineBase* pLine = m_project.GetLContainer().AddLine(std::make_unique<CSimpleLine>(
            1, nCable + 100, pSheet, CDPoint(10, 10), CDPoint(40, 10), &m_project.GetLContainer()));
        pLine->SetCableID(nCable);
        Draxon::IDrawingObject* pMacro = pDoc->Object(pLine->Draw(pDoc, true));
        ASSERT_TRUE(pMacro);
        ASSERT_FALSE(pMacro->Children().empty());
        Draxon::CObjectData data = pMacro->Children().front()->Data();
        data.sText = "отметка";
        pMacro->Children().front()->SetData(data);
        groups.push_back(pMacro);
    }
    const auto mark = [](Draxon::IDrawingObject* pMacro) {
        return pMacro->Children().front()->Data().sText;
    };
    m_pCable->SetNumber(m_pCable->GetNumber());
    EXPECT_EQ(mark(groups[0]), "отметка");
    m_pCable->SetNumber(QStringLiteral("W9"));
    EXPECT_EQ(mark(groups[0]), "1");
    EXPECT_EQ(mark(groups[1]), "отметка");
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    CloseTestHostDocuments();
}

// Damaged streams end in a clear error or a refused load, never in a crash or a half-built item.
TEST_F(Items, FuzzedStreamsAreRefusedCleanly)
{
    const QByteArray good = Saved(m_project);
    QRandomGenerator random(28);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = good;
        if (i % 3 == 0) {
            bytes.truncate(qsizetype(random.bounded(int(good.size()))));
        } else {
            for (int n = 0; n < 4; ++n)
                bytes[qsizetype(random.bounded(int(good.size())))] = char(random.bounded(256));
        }
        CProject project;
        imemstream in(bytes);
        try {
            project.Load(in, false);
        } catch (const CVXError&) {
        }
    }
    SUCCEED();
}

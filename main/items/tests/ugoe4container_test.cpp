#include "main/symbols/tests/catalogtesting.h"
#include "main/symbols/tests/connectionsymbolfixture.h"
#include "main/symbols/tests/descriptiontesting.h"

#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/project/sheete4.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/settings/settingstable.h"
#include "main/symbols/ugocontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idrawingobject.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

std::vector<std::uint32_t> IDs(const std::vector<CUGOBase*>& symbols)
{
    std::vector<std::uint32_t> ids;
    for (const CUGOBase* p : symbols)
        ids.push_back(p->GetID());
    return ids;
}

class UGOE4ContainerTest : public ConnectionSymbolFixture
{
protected:
    CLineBase* AddLine(const CDPoint& from, const CDPoint& to, CGraphSheet* pSheet = nullptr)
    {
        CLContainer& lines = m_project.GetLContainer();
        auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, m_project.GetNewID(1),
                                                   pSheet ? pSheet : m_pSheet, from, to, &lines);
        pLine->AddWire()->m_pPU = m_project.GetPUContainer().AddPU();
        return lines.AddLine(std::move(pLine));
    }

    QByteArray Saved()
    {
        omemstream out;
        m_project.GetUGOE4Container().Save(out);
        return out.bytes();
    }
    // Loads the bytes into the project's emptied container; the load's messages.
    QStringList LoadAgain(const QByteArray& bytes)
    {
        RemoveAll();
        imemstream in(bytes);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        Symbols().Load(ls);
        return ls.m_messages;
    }
};

TEST_F(UGOE4ContainerTest, SymbolsInARectangleMeetItAtTheirBoxCorners)
{
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
    pSymbol->RecalcBounds(m_pDoc, false);
    ASSERT_TRUE(pSymbol->IsBoxComputed());
    AddSymbol(2, m_pA2, CDPoint(0, 0), m_sheets[1])->RecalcBounds(nullptr, false);
    const CDPoint low = pSymbol->GetBoxLow();
    const CDPoint high = pSymbol->GetBoxHigh();
    const struct
    {
        const char* pszWhat;
        CDPoint a;
        CDPoint b;
        bool bFound;
    } cases[] = {
        {"touching the upper corner", high, high + CDPoint(5, 5), true},
        {"corners given the other way round", high + CDPoint(5, 5), high, true},
        {"touching the lower corner", low - CDPoint(5, 5), low, true},
        {"a gap of 0.0001", high + CDPoint(0.0001, 0.0001), high + CDPoint(5, 5), true},
        {"a gap of 0.001", high + CDPoint(0.001, 0.001), high + CDPoint(5, 5), false},
        {"beside the box", CDPoint(high.x + 1, low.y), CDPoint(high.x + 5, high.y), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(IDs(Symbols().GetSymbolsInRect(m_pSheet, c.a, c.b)),
                  c.bFound ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{})
            << "only symbols of the sheet are asked";
    }
}

TEST_F(UGOE4ContainerTest, DeletingOnAClosedSheetWaitsForItsOpeningAndTakesAnOrphanApparatus)
{
    CGraphSheet* pClosed = m_sheets[1];
    AddSymbol(1, m_pA1, CDPoint(0, 0));
    AddSymbol(2, m_pA3, CDPoint(0, 0), pClosed);
    AddSymbol(3, m_pA3, CDPoint(30, 0), pClosed);
    const std::size_t nObjects = m_pDoc->ObjectCount();

    EXPECT_TRUE(Symbols().DeleteUGO(2, true));
    EXPECT_FALSE(Symbols().Find(2));
    ASSERT_EQ(pClosed->GetRegistered().size(), 1u);
    EXPECT_EQ(pClosed->GetRegistered().front(), (CRegisteredObject{2, 32, 0}));
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "the active drawing is left alone";
    EXPECT_TRUE(m_project.GetAppContainer().Find(3)) << "A3 keeps a symbol";

    EXPECT_TRUE(Symbols().DeleteUGO(3, false));
    EXPECT_EQ(pClosed->GetRegistered().size(), 1u) << "the drawing stays when asked";
    EXPECT_FALSE(m_project.GetAppContainer().Find(3)) << "the orphan apparatus goes";

    // On the active sheet the drawing goes at once.
    const std::uint32_t nReference = Symbols().Find(1)->GetReference();
    ASSERT_NE(nReference, 0u);
    m_pA1->m_nRelated = 1;
    m_pA1->m_nRemovalAllowed = 0;
    EXPECT_TRUE(Symbols().DeleteUGO(1, true));
    EXPECT_FALSE(m_pDoc->Object(nReference));
    EXPECT_TRUE(m_pSheet->GetRegistered().empty());
    EXPECT_TRUE(m_project.GetAppContainer().Find(1)) << "removal not allowed";

    EXPECT_FALSE(Symbols().DeleteUGO(1, true)) << "already gone";

    // An apparatus that goes takes its symbols along.
    AddSymbol(4, m_pA2, CDPoint(0, 0), pClosed);
    EXPECT_TRUE(m_project.DeleteItem(std::int32_t(CAppContainer::kIDKind), 2));
    EXPECT_FALSE(Symbols().Find(4));
}

TEST_F(UGOE4ContainerTest, ALineJoinsWhenAnySymbolOfItsSheetTookIt)
{
    CUGOE4* pFirst = AddSymbol(1, m_pA1, CDPoint(0, 0));
    AddSymbol(2, m_pA2, CDPoint(100, 100));
    CLineBase* pLine = AddLine(CDPoint(10, 0), CDPoint(50, 0));
    EXPECT_TRUE(Symbols().ConnectLine(m_pDoc, pLine)) << "the first symbol took it";
    EXPECT_TRUE(m_project.GetPContainer().FindConPointOfObject(pFirst, 2));
    EXPECT_EQ(m_project.GetUGOContainer().FindSymbol(32, 1), pFirst) << "registered under 32";

    // A circuit sheet is not the container's.
    CDocumentBase* pCircuit = m_project.GetDocuments().CreateDocument(0);
    auto* pCircuitSheet = dynamic_cast<CGraphSheet*>(pCircuit->AddSheet(QStringLiteral("Лист")));
    AddSymbol(4, m_pA3, CDPoint(0, 0), pCircuitSheet);
    EXPECT_FALSE(
        Symbols().ConnectLine(m_pDoc, AddLine(CDPoint(0, 0), CDPoint(-20, 0), pCircuitSheet)));
    EXPECT_FALSE(m_project.GetPContainer().FindConPointOfObject(Symbols().Find(4), 1));
}

TEST_F(UGOE4ContainerTest, AClampPointIsFoundWithinTwoTenThousandths)
{
    AddSymbol(1, m_pA1, CDPoint(0, 0));
    for (const auto& [dOffset, bFound] :
         {std::pair{0.0, true}, std::pair{0.00019, true}, std::pair{0.0002, false}}) {
        CUGOE4Container::CClampAtPoint found;
        EXPECT_EQ(Symbols().FindClampPointAt(m_pSheet, CDPoint(dOffset, 0), 1, found), bFound)
            << dOffset;
        if (bFound) {
            EXPECT_EQ(found.pSymbol, Symbols().Find(1));
            EXPECT_EQ(found.nClamp, 1u);
        }
    }
}

TEST_F(UGOE4ContainerTest, LookupsFollowApparatusDescriptionAndDesignation)
{
    AddSymbol(1, m_pA1, CDPoint(0, 0));
    AddSymbol(2, m_pA2, CDPoint(0, 0), m_sheets[1]);
    CUGOE4* pThird = AddSymbol(3, m_pA1, CDPoint(30, 0), m_sheets[1]);
    std::vector<CUGOE4*> found;
    EXPECT_EQ(Symbols().GetUGOsOfApparatus(1, found), 2u);
    EXPECT_EQ(Symbols().FindApparatusOnSheet(m_sheets[1], *m_pA1), pThird);
    EXPECT_EQ(Symbols().FindApparatusOnSheet(m_sheets[2], *m_pA1), nullptr);
    EXPECT_EQ(Symbols().GetUGOsByDescription(kConnectionSymbolGuid).size(), 3u);
    EXPECT_EQ(Symbols().GetUGODescriptionsOfAppDescription(m_pA1->GetDescription()->GetGUID()),
              std::vector<QUuid>(3, kConnectionSymbolGuid));

    // A changed designation and apparatus move the symbol in the lookups.
    pThird->SetBCOText(QStringLiteral("-K7"));
    EXPECT_EQ(Symbols().GetUGOsByBCO(m_pA1, QStringLiteral("-K7"), nullptr),
              std::vector<CUGOE4*>{pThird});
    EXPECT_TRUE(Symbols().GetUGOsByBCO(nullptr, QStringLiteral("-K7"), nullptr).empty());
    pThird->SetApparatus(m_pA3);
    EXPECT_EQ(Symbols().GetUGOsOfApparatus(1, found), 1u);
    EXPECT_EQ(Symbols().GetUGOsOfApparatus(3, found), 1u);
}

TEST_F(UGOE4ContainerTest, LoadingDropsAndNamesSymbolsWithoutSheetAndRefusesDamage)
{
    AddSymbol(1, m_pA1, CDPoint(0, 0));
    AddSymbol(2, m_pA2, CDPoint(0, 0))->SetNeedsRedraw(true);
    AddSymbol(3, m_pA3, CDPoint(0, 0), m_sheets[1]);
    const QByteArray bytes = Saved();

    QStringList messages = LoadAgain(bytes);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Symbols().GetCount(), 3u);
    EXPECT_EQ(Symbols().GetPendingRedraws(), std::vector<std::uint32_t>{2});
    EXPECT_EQ(Symbols().Find(3)->GetSheet(), m_sheets[1]);

    // The second sheet is gone: its symbol is read to its end, dropped and named.
    RemoveAll();
    m_sheets[1]->GetDocument()->RemoveSheet(m_sheets[1]->GetID());
    m_sheets[1] = nullptr;
    messages = LoadAgain(bytes);
    EXPECT_EQ(Symbols().GetCount(), 2u);
    EXPECT_FALSE(Symbols().Find(3));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains("3")) << messages.front().toStdString();

    // A cut stream refuses the load and keeps nothing of it.
    RemoveAll();
    for (const qsizetype n : {qsizetype(4), bytes.size() / 2, bytes.size() - 1}) {
        imemstream in(bytes.left(n));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        EXPECT_THROW(Symbols().Load(ls), CVXError) << n;
        EXPECT_TRUE(Symbols().IsEmpty()) << n;
    }
}

TEST_F(UGOE4ContainerTest, SymbolsSurviveSavingAndReopening)
{
    CUGOE4* pSymbol = AddSymbol(5, m_pA1, CDPoint(20, 30));
    pSymbol->SetMarkingShown(true);
    pSymbol->SetPartKey(m_pA1->GetDescription()->GetConnectionImages().front().GetID());
    pSymbol->SetBCOText(QStringLiteral("-A1.1"));
    AddSymbol(6, m_pA2, CDPoint(0, 0), m_sheets[2]);
    const CProjectFileFolders dir;
    // Every sheet's drawing goes into the new file's working folder, where saving takes it from.
    CProject reopened;
    WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened, [&] {
        for (CGraphSheet* pSheet : m_sheets) {
            Draxon::IDocument* pDoc =
                pSheet == m_pSheet ? m_pDoc : TestHost().AddDocument(Draxon::EDocKind::Sheet);
            pDoc->SaveAs(m_project.GetProjectFile().GetSheetFilePath(*pSheet));
        }
    });
    reopened.GetProjectFile().Clear();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty());
    CUGOE4Container& symbols = reopened.GetUGOE4Container();
    ASSERT_EQ(symbols.GetCount(), 2u);
    const CUGOE4* pLoaded = symbols.Find(5);
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(XY(pLoaded->GetBasePoint()), XY(CDPoint(20, 30)));
    EXPECT_TRUE(pLoaded->IsMarkingShown());
    EXPECT_EQ(pLoaded->GetPartKey(), pSymbol->GetPartKey());
    EXPECT_EQ(pLoaded->GetBCOText(), "-A1.1");
    ASSERT_TRUE(pLoaded->GetApparatus());
    EXPECT_EQ(pLoaded->GetApparatus()->GetID(), 1u);
    ASSERT_TRUE(pLoaded->GetDescription());
    EXPECT_EQ(pLoaded->GetDescription()->GetGUID(), kConnectionSymbolGuid);
    ASSERT_TRUE(pLoaded->GetSheet());
    EXPECT_EQ(pLoaded->GetSheet()->GetDocument()->GetType(), 1);
    EXPECT_EQ(symbols.Find(6)->GetSheet()->GetDocument()->GetType(), 3);
    EXPECT_EQ(symbols.GetOwner(), &reopened);
}

TEST_F(UGOE4ContainerTest, ARefreshedSheetRedrawsItsPendingSymbolsAndRendersItsLinks)
{
    SetDocumentSetting(m_pSheet, 16, 1); // "Отображать адресную ссылку"
    SetDocumentSetting(m_pSheet, 18, 1);
    SetDocumentSetting(m_pSheet, 49, 0);
    CUGOE4* pHere = AddSymbol(1, m_pA1, CDPoint(0, 0));
    AddSymbol(2, m_pA2, CDPoint(0, 40));
    CUGOE4* pElsewhere = AddSymbol(3, m_pA3, CDPoint(0, 0), m_sheets[1]);
    Wire(m_pA1, "1", m_pA2, "2", AddNet(QStringLiteral("N7")));
    pHere->SetNeedsRedraw(true);
    pElsewhere->SetNeedsRedraw(true);
    Symbols().AddPendingRedraw(1);
    Symbols().AddPendingRedraw(3);

    dynamic_cast<CSheetE4*>(m_pSheet)->RefreshSheet(m_pDoc);
    EXPECT_EQ(Symbols().GetPendingRedraws(), std::vector<std::uint32_t>{3})
        << "symbols of other sheets wait";
    EXPECT_FALSE(pHere->NeedsRedraw());
    EXPECT_EQ(Text(*pHere, "АС1"), "A2:2(N7)");

    QTemporaryDir dir;
    const QString sPath = dir.filePath("sheet.svg");
    m_pDoc->RenderSvg(sPath);
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("A2:2(N7)")) << "the address link is drawn";
}

// The component database holds the description; the copy there is changed before the update.
class DescriptionUpdateTest : public UGOE4ContainerTest
{
protected:
    void SetUp() override
    {
        UGOE4ContainerTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_original = Contact(1);
        ASSERT_TRUE(OpenCatalogWithSymbol(m_dir.filePath("components.db"), m_original));
        m_changed = m_original;
    }
    void TearDown() override
    {
        CUGODBSave::Instance().Close();
        UGOE4ContainerTest::TearDown();
    }

    QTemporaryDir m_dir;
    CUGOE3Description m_original;
    CUGOE3Description m_changed;
};

TEST_F(DescriptionUpdateTest, UpdatedAndRefusedListsFollowTheConnectedClamps)
{
    // Clamp 1 moves in the database copy.
    const QUuid guid = m_original.GetGUID();
    m_changed.m_ClampPoints.front().point = CDPoint(5, 0);
    ASSERT_TRUE(CUGODBSave::Instance().UpdateSymbolStream(guid, m_changed));
    struct
    {
        const char* pszWhat;
        bool bSymbol;
        bool bConnected;
        bool bUpdated;
    } const cases[] = {
        {"no symbol uses it", false, false, true},
        {"its symbol has no line", true, false, true},
        {"the moved clamp has a line", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CUE3DContainer& cache = m_project.GetUE4DContainer();
        // The held copy goes back to the original, keeping the uses of its symbols.
        if (CUGOE3Description* pHeld = cache.Find(guid)) {
            const int nUses = pHeld->GetUseCount();
            *pHeld = m_original;
            pHeld->SetUseCount(nUses);
        } else {
            cache.Add(m_original)->AddUse();
        }
        if (c.bSymbol) {
            CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
            pSymbol->SetDescription(cache.Find(guid));
            if (c.bConnected) {
                AddLine(CDPoint(-20, 0), CDPoint(0, 0));
                pSymbol->ConnectClampsToLines(m_pDoc);
                ASSERT_EQ(Symbols().GetConnectedClampNumbers(guid), std::vector<std::uint32_t>{1});
            }
        }
        m_project.UpdatedE4Descriptions() = {QUuid::createUuid()}; // from an earlier update
        Symbols().UpdateDescriptions();
        const std::vector<QUuid> mine = {guid};
        EXPECT_EQ(m_project.UpdatedE4Descriptions(), c.bUpdated ? mine : std::vector<QUuid>());
        EXPECT_EQ(m_project.RefusedE4Descriptions(), c.bUpdated ? std::vector<QUuid>() : mine);
        EXPECT_EQ(XY(cache.Find(guid)->m_ClampPoints.front().point),
                  XY(c.bUpdated ? CDPoint(5, 0) : CDPoint(0, 0)));
        EXPECT_TRUE(m_project.RefreshedDescriptions().empty()) << "the circuit lists stay";

        // Applying moves the symbols' clamps and puts those of other sheets on the pending list.
        if (c.bSymbol && c.bUpdated) {
            Symbols().ApplyDescriptionUpdates(m_pDoc, m_sheets[1]);
            EXPECT_EQ(Symbols().GetPendingRedraws(), std::vector<std::uint32_t>{1});
            EXPECT_EQ(XY(Symbols().Find(1)->GetClampPoint(1)), XY(CDPoint(5, 0)));
        }
        RemoveAll();
        m_project.GetLContainer().DeleteLinesOfSheet(m_pSheet);
    }
}

} // namespace

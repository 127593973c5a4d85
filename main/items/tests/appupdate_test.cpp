#include "main/compdb/ugodbsave.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/items/tests/activehostsheet.h"
#include "main/items/tests/apparatuscatalogue.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/itemchangerecord.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/settings/settingstable.h"
#include "main/symbols/tests/symbolfixture.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/win/batchmode.h"
#include "platform/win/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sys/stat.h>

namespace {

// A relay of the catalogue: part "Б" of type 0 with clamp "1", part "2" of type 1 with clamp
// "A1", one circuit image per part, both of one symbol.
const QUuid kRecord("{d0000000-0000-4000-8000-000000000001}");
const QUuid kPlain("{d0000000-0000-4000-8000-00000000000a}");
const QUuid kCoil("{d0000000-0000-4000-8000-00000000000b}");
const QUuid kExtra("{d0000000-0000-4000-8000-00000000000c}");
const QUuid kClamp1("{d0000000-0000-4000-8000-0000000000ca}");
const QUuid kClampA1("{d0000000-0000-4000-8000-0000000000cb}");
const QUuid kClampB1("{d0000000-0000-4000-8000-0000000000cc}");
const QUuid kImagePlain("{d0000000-0000-4000-8000-0000000000e1}");
const QUuid kImageCoil("{d0000000-0000-4000-8000-0000000000e2}");
const QUuid kImageNew("{d0000000-0000-4000-8000-0000000000e3}");

CBCO Code(const QString& strCode)
{
    CBCO bco;
    bco.SetCodes(strCode, QString());
    return bco;
}

class AppUpdateTest : public ApparatusCatalogue
{
protected:
    void SetUp() override
    {
        ApparatusCatalogue::SetUp();
        m_symbol = SaveSymbol();
        AddRecord(kRecord, "Реле");
        AddApparatus("AP", kRecord);
        AddPart(kPlain, "AP", "Б", 0);
        AddPart(kCoil, "AP", "2", 1);
        AddClamp(kClamp1, kPlain, "1", 1);
        AddClamp(kClampA1, kCoil, "A1");
        AddImage(kImagePlain, "AP", m_symbol, 0);
        AddClampReference(kImagePlain, kClamp1, 1);
        AddPartReference(kImagePlain, kPlain, "БЦО");
        AddImage(kImageCoil, "AP", m_symbol, 1);
        AddClampReference(kImageCoil, kClampA1, 2);
        AddPartReference(kImageCoil, kCoil, "БЦО");
        ASSERT_EQ(m_project.GetADContainer().AddFromDB(kRecord), 0);
        m_pDescription = m_project.GetADContainer().Find(kRecord);
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath("state")));
    }
    void TearDown() override
    {
        qputenv("XDG_STATE_HOME", m_oldState);
        ApparatusCatalogue::TearDown();
    }

    CAppContainer& Apparatus() { return m_project.GetAppContainer(); }
    CApparatus* Make(std::uint32_t nID, const QString& strCode)
    {
        CApparatus* pApparatus = Apparatus().Add(CApparatus(nID, m_pDescription, &Apparatus()));
        pApparatus->SetBCO(Code(strCode));
        return pApparatus;
    }
    // A symbol on no sheet that shows one image of the apparatus.
    CUGOE3* AddSymbol(std::uint32_t nID, CApparatus* pApparatus, const QUuid& image)
    {
        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        CUGOE3 source(nID, nullptr, CDPoint(), &symbols);
        source.SetDescription(m_project.GetUE3DContainer().Find(m_symbol));
        CUGOE3* pSymbol = symbols.Add(&source, true);
        pSymbol->SetApparatus(pApparatus, m_pDescription->FindUGOInApp(image), false);
        return pSymbol;
    }
    void Wire(CApparatus* pFrom, const QUuid& fromPart, const QString& sFrom, CApparatus* pTo,
              const QUuid& toPart, const QString& sTo)
    {
        CRCContainer& wires = m_project.GetRCContainer();
        CRealConnectionAA wire(&wires, 0);
        wire.SetEnds({pFrom->FindPartByGUID(fromPart), sFrom}, {pTo->FindPartByGUID(toPart), sTo});
        wires.AddAA(wire);
    }
    int SymbolUses() { return m_project.GetUE3DContainer().Find(m_symbol)->GetUseCount(); }
    std::vector<ItemChangeRecord> Update(QString* psLog = nullptr)
    {
        std::vector<ItemChangeRecord> report;
        const QString sLog = Apparatus().UpdateFromDatabase(report);
        if (psLog)
            *psLog = sLog;
        return report;
    }
    // The coil leaves the catalogue entry with its image; part "3" with clamp "B1" comes.
    static void ReplaceCoilByExtraPart()
    {
        Exec("DELETE FROM CLAMPS_REFERENCES WHERE IMAGE_ID = ?", {Hex(kImageCoil)});
        Exec("DELETE FROM PARTS_REFERENCES WHERE IMAGE_ID = ?", {Hex(kImageCoil)});
        Exec("DELETE FROM IMAGES WHERE ID = ?", {Hex(kImageCoil)});
        Exec("DELETE FROM CLAMPS WHERE ID = ?", {Hex(kClampA1)});
        Exec("DELETE FROM PARTS WHERE ID = ?", {Hex(kCoil)});
        AddPart(kExtra, "AP", "3", 1);
        AddClamp(kClampB1, kExtra, "B1");
    }

    CProject m_project;
    CAppDescription* m_pDescription = nullptr;
    QUuid m_symbol;
    QByteArray m_oldState;
};

} // namespace

TEST_F(AppUpdateTest, NothingIsReportedWhileTheCatalogueAgreesOrLostTheEntry)
{
    Make(1, "K1");
    AddSymbol(10, Apparatus().Find(1), kImagePlain);
    QString sLog;
    EXPECT_TRUE(Update(&sLog).empty());
    EXPECT_TRUE(sLog.isEmpty());

    // The entry is gone from the catalogue: the description stays as it is.
    Exec("DELETE FROM APPARATUS WHERE ID = 'AP'");
    EXPECT_TRUE(Update().empty());
    EXPECT_EQ(m_pDescription->GetParts().size(), 2u);
    EXPECT_EQ(m_pDescription->GetCircuitImages().size(), 2u);
}

TEST_F(AppUpdateTest, ARefreshedSymbolDescriptionIsRedrawnThroughAnUpdate)
{
    Make(1, "K1");
    CUGOE3* pSymbol = AddSymbol(10, Apparatus().Find(1), kImagePlain);
    m_project.RefreshedDescriptions().push_back(m_symbol);

    const std::vector<ItemChangeRecord> report = Update();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_TRUE(report[0].m_bUpdated);
    EXPECT_EQ(report[0].m_nKind, ItemChangeRecord::kApparatus);
    EXPECT_EQ(report[0].m_nChanges, 0u);
    EXPECT_EQ(report[0].m_sTypeName, m_pDescription->GetFullName());
    EXPECT_EQ(report[0].m_designations, QStringList{"K1"});
    // No sheet is active: the symbol waits for its sheet.
    EXPECT_EQ(m_project.GetUGOE3Container().GetWaitingList(),
              std::vector<std::uint32_t>{pSymbol->GetID()});
    EXPECT_TRUE(m_project.RefreshedDescriptions().empty());

    // Kept back by the symbol refresh, it stands in the way.
    m_project.NotRefreshedDescriptions().push_back(m_symbol);
    const std::vector<ItemChangeRecord> refused = Update();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(refused[0].m_bUpdated);
    EXPECT_EQ(refused[0].m_nChanges, 0x10u);
}

TEST_F(AppUpdateTest, PartsComeAndGoWithTheirWiresAndAttachments)
{
    CApparatus* pRelay = Make(1, "K1");
    CApparatus* pOther = Make(2, "K2");
    CApparatus* pOnCoil = Make(3, "X");
    ASSERT_TRUE(pOnCoil->SetAttachment(pRelay->FindPartByGUID(kCoil)));
    AddSymbol(10, pRelay, kImagePlain);
    Wire(pRelay, kCoil, "A1", pOther, kPlain, "1");
    Wire(pRelay, kPlain, "1", pOther, kPlain, "1");
    const int nUses = SymbolUses();
    ReplaceCoilByExtraPart();

    const std::vector<ItemChangeRecord> report = Update();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_TRUE(report[0].m_bUpdated);
    EXPECT_EQ(report[0].m_nChanges & (0x400 | 0x20000), 0x400u | 0x20000u);
    EXPECT_EQ(report[0].m_designations, (QStringList{"K1", "K2", "X"}));

    // Every apparatus of the description has the new part after the plain one, the coil gone.
    for (CApparatus* pApparatus : {pRelay, pOther, pOnCoil}) {
        std::vector<QString> names;
        for (const CPart& part : pApparatus->GetParts())
            names.push_back(part.GetDescription()->m_strName);
        EXPECT_EQ(names, (std::vector<QString>{"Б", "3"}));
        EXPECT_NE(pApparatus->FindPartByItemGUID(kClampB1), nullptr);
        EXPECT_EQ(pApparatus->FindPartByGUID(kCoil), nullptr);
    }
    EXPECT_EQ(pOnCoil->GetAttachment(), nullptr);
    ASSERT_EQ(m_project.GetRCContainer().GetAA().size(), 1u);
    EXPECT_EQ(m_project.GetRCContainer().GetAA().front().GetEnd1().GetPart()->GetGUID(), kPlain);
    // The coil's image went with its use of the symbol description.
    EXPECT_EQ(m_pDescription->GetCircuitImages().size(), 1u);
    EXPECT_EQ(SymbolUses(), nUses - 1);
    EXPECT_EQ(m_project.GetADContainer().Find(kRecord), m_pDescription);

    // Up to date now.
    EXPECT_TRUE(Update().empty());
}

TEST_F(AppUpdateTest, RefusedUpdatesLeaveTheDescriptionAsItWas)
{
    CApparatus* pRelay = Make(1, "K1");
    AddSymbol(10, pRelay, kImageCoil);
    const int nUses = SymbolUses();
    const std::size_t nSymbolDescriptions = m_project.GetUE3DContainer().GetCount();

    // A new image whose symbol the catalogue lacks.
    AddImage(kImageNew, "AP", QUuid::createUuid(), 0);
    AddClampReference(kImageNew, kClamp1, 1);
    AddPartReference(kImageNew, kPlain, "БЦО");
    std::vector<ItemChangeRecord> report = Update();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_FALSE(report[0].m_bUpdated);
    EXPECT_EQ(report[0].m_nChanges & 0x10, 0x10u);
    EXPECT_EQ(m_pDescription->GetCircuitImages().size(), 2u);
    EXPECT_EQ(SymbolUses(), nUses);
    EXPECT_EQ(m_project.GetUE3DContainer().GetCount(), nSymbolDescriptions);

    // The placed coil image would lose its symbol.
    Exec("DELETE FROM IMAGES WHERE ID = ?", {Hex(kImageNew)});
    Exec("DELETE FROM CLAMPS_REFERENCES WHERE IMAGE_ID = ?", {Hex(kImageCoil)});
    Exec("DELETE FROM PARTS_REFERENCES WHERE IMAGE_ID = ?", {Hex(kImageCoil)});
    Exec("DELETE FROM IMAGES WHERE ID = ?", {Hex(kImageCoil)});
    report = Update();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_FALSE(report[0].m_bUpdated);
    EXPECT_EQ(report[0].m_nChanges & (0x10 | 0x20000), 0x10u | 0x20000u);
    EXPECT_NE(m_pDescription->FindUGOInApp(kImageCoil), nullptr);
    EXPECT_EQ(SymbolUses(), nUses);
}

TEST_F(AppUpdateTest, TheLogIsANewPrivateFileForEveryUpdate)
{
    Make(1, "K1");
    const QString sPlainName = m_dir.filePath("state/voltrix/vx_update_log.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sPlainName).path()));
    {
        QFile planted(sPlainName);
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("not ours");
    }
    ReplaceCoilByExtraPart();
    QString sFirst;
    std::vector<ItemChangeRecord> report = Update(&sFirst);
    ASSERT_EQ(report.size(), 1u);
    ASSERT_FALSE(sFirst.isEmpty());
    EXPECT_TRUE(sFirst.startsWith(sPlainName + '.'));
    QFile log(sFirst);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()), BuildUpdateReport(report));
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(sFirst).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Another update writes another file and leaves the earlier ones alone.
    AddPart(QUuid::createUuid(), "AP", "4", 0);
    QString sSecond;
    ASSERT_EQ(Update(&sSecond).size(), 1u);
    EXPECT_NE(sSecond, sFirst);
    EXPECT_TRUE(QFileInfo::exists(sSecond));
    EXPECT_TRUE(QFileInfo::exists(sFirst));
    QFile planted(sPlainName);
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
    EXPECT_EQ(planted.readAll(), "not ours");
}

TEST_F(AppUpdateTest, ContainerQueriesOverClampsAndSymbols)
{
    CApparatus* pRelay = Make(1, "K1");
    CApparatus* pOther = Make(2, "K2");
    CApparatus* pThird = Make(3, "K3");
    CBCO shown = Code("K1");
    shown.SetVisible(true);
    pRelay->SetBCO(shown);
    // Clamp "1" takes one connection.
    Wire(pRelay, kPlain, "1", pOther, kPlain, "1");
    EXPECT_TRUE(Apparatus().GetOverloadedClamps().isEmpty());
    Wire(pRelay, kPlain, "1", pThird, kCoil, "A1");
    EXPECT_EQ(Apparatus().GetOverloadedClamps(), QStringList{"K1:1"});

    // Each symbol description once, only for symbols of apparatus of the description.
    EXPECT_TRUE(Apparatus().GetSymbolDescriptionGUIDs(1, kRecord).empty());
    CUGOE3* pPlain = AddSymbol(10, pRelay, kImagePlain);
    CUGOE3* pCoil = AddSymbol(11, pOther, kImageCoil);
    EXPECT_EQ(Apparatus().GetSymbolDescriptionGUIDs(1, kRecord), std::vector<QUuid>{m_symbol});

    // Apparatus clamps of symbol clamps: only clamps the image gives a part make one.
    const auto clamps = Apparatus().CreateAppClamps({{pPlain, 1, kClamp1},
                                                     {pCoil, 2, kClampA1},
                                                     {pPlain, 5, kClamp1},
                                                     {pCoil, 2, kClamp1},
                                                     {nullptr, 1, kClamp1}});
    ASSERT_EQ(clamps.size(), 3u);
    EXPECT_EQ(clamps[0]->GetPart(), pRelay->FindPartByGUID(kPlain));
    EXPECT_EQ(clamps[0]->GetName(), "1");
    EXPECT_EQ(clamps[1]->GetPart(), pOther->FindPartByGUID(kCoil));
    EXPECT_EQ(clamps[1]->GetName(), "A1");
    EXPECT_EQ(clamps[2]->GetName(), "") << "the coil's image does not show clamp 1";
    EXPECT_EQ(Apparatus().GetSymbolDescriptionGUIDs(0, kRecord), std::vector<QUuid>{m_symbol});
    EXPECT_TRUE(Apparatus().GetSymbolDescriptionGUIDs(1, kExtra).empty());
}

TEST_F(AppUpdateTest, ErasingUnbindsTheSymbolsAndIsNotRepeated)
{
    CApparatus* pRelay = Make(1, "K1");
    CApparatus* pOther = Make(2, "K2");
    CUGOE3* pSymbol = AddSymbol(10, pRelay, kImagePlain);
    Wire(pRelay, kPlain, "1", pOther, kPlain, "1");
    CESurface* pPanel = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("Панель"));
    pPanel->AddApparatus(pRelay);
    pPanel->AddApparatus(pOther);
    EXPECT_FALSE(pRelay->CanBeDeletedWithLastUGO());
    Apparatus().RemoveByID(1);
    EXPECT_EQ(Apparatus().Find(1), nullptr);
    EXPECT_EQ(pPanel->GetApparatus(), std::vector<CApparatus*>{pOther}) << "taken off its surface";
    EXPECT_EQ(pSymbol->GetApparatus(), nullptr);
    EXPECT_TRUE(m_project.GetRCContainer().GetAA().empty());
    // Without symbols only the wires and the apparatus go.
    EXPECT_TRUE(pOther->CanBeDeletedWithLastUGO());
    EXPECT_TRUE(m_project.DeleteItem(11, 2));
    EXPECT_EQ(Apparatus().GetCount(), 0u);
    EXPECT_FALSE(m_project.DeleteItem(11, 2));
}

TEST_F(AppUpdateTest, ClampsOnANetAndTheNetsOfAChangedClampMapping)
{
    const CActiveHostSheet host(m_project);
    ASSERT_NE(host.pSheet, nullptr);
    Draxon::IDocument* pDoc = host.pDoc;
    CGraphSheet* pSheet = host.pSheet;
    CApparatus* pRelay = Make(1, "K1");
    Make(2, "K2");
    CUGOE3Container& symbols = m_project.GetUGOE3Container();
    CUGOE3 source(5, pSheet, CDPoint(40, 30), &symbols);
    source.SetDescription(m_project.GetUE3DContainer().Find(m_symbol));
    CUGOE3* pSymbol = symbols.Add(&source, true);
    pSymbol->SetApparatus(pRelay, m_pDescription->FindUGOInApp(kImagePlain), false);
    pSymbol->Draw(pDoc, true);
    const CDPoint clamp = pSymbol->GetClampPoint(1);
    CLContainer& lines = m_project.GetLContainer();
    CLineBase* pLine = lines.AddLine(
        std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, m_project.GetNewID(1), pSheet,
                                      CDPoint(clamp.x + 30, clamp.y), clamp, &lines));
    CPU* pNode = m_project.GetPUContainer().AddPU();
    pLine->AddWire()->m_pPU = pNode;
    pSymbol->ConnectClampsToLines(pDoc);

    std::vector<std::pair<CPart*, const CClampDescription*>> clamps;
    EXPECT_EQ(Apparatus().GetClampsOnNet(clamps, *pNode), 1);
    ASSERT_EQ(clamps.size(), 1u);
    EXPECT_EQ(clamps[0].first, pRelay->FindPartByGUID(kPlain));
    EXPECT_EQ(clamps[0].second->m_strNumber, "1");
    EXPECT_EQ(Apparatus().GetClampsOnNet(clamps, *m_project.GetPUContainer().AddPU()), 0);

    // Apparatus clamp "1" moves to symbol clamp 2: the symbol is redrawn on the active sheet
    // and its net waits for a rebuild.
    Exec("UPDATE CLAMPS_REFERENCES SET UGOCLAMP_ID = 2 WHERE IMAGE_ID = ?", {Hex(kImagePlain)});
    pNode->SetNeedsRefresh(false);
    const std::vector<ItemChangeRecord> report = Update();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_TRUE(report[0].m_bUpdated);
    EXPECT_EQ(report[0].m_nChanges & (0x10 | 0x800), 0x10u | 0x800u);
    EXPECT_TRUE(pNode->NeedsRefresh());
    EXPECT_EQ(m_pDescription->FindUGOInApp(kImagePlain)->GetClampNumberByName("1"), 2);
    EXPECT_TRUE(symbols.GetWaitingList().empty());
}

TEST_F(AppUpdateTest, APasteTellsDescriptionsApartWithoutCountingSymbols)
{
    // The catalogue entry as the source project holds it, and as others hold it without the
    // views a project makes (generated views are not compared).
    CAppDescription entry;
    ASSERT_EQ(entry.LoadFromDB(kRecord), 0);
    CProject source;
    ASSERT_EQ(source.GetADContainer().AddFromDB(kRecord), 0);
    CAppDescription* pSource = source.GetADContainer().Find(kRecord);
    CProject target;
    CAppDescription* pTarget = target.GetADContainer().Add(entry);
    ItemChangeRecord record;
    EXPECT_TRUE(pSource->MatchesForCopy(*pTarget, record));
    EXPECT_EQ(record.m_nChanges, 0u);

    // One image less: told apart, the symbol count not reported.
    pTarget->GetCircuitImages().pop_back();
    record = {};
    EXPECT_FALSE(pSource->MatchesForCopy(*pTarget, record));
    EXPECT_EQ(record.m_nChanges, 0u);
    record = {};
    EXPECT_FALSE(pSource->IsUnchanged(*pTarget, record));
    EXPECT_EQ(record.m_nChanges, 0x20000u);

    // A clamp moved to another symbol clamp: no 0x10 for a copy.
    CAppDescription moved(entry);
    moved.FindUGOInApp(kImagePlain)->m_ClampReferences.front().nNumber = 3;
    CProject third;
    CAppDescription* pMoved = third.GetADContainer().Add(moved);
    record = {};
    EXPECT_FALSE(pSource->MatchesForCopy(*pMoved, record));
    EXPECT_EQ(record.m_nChanges & 0x10, 0u);
    record = {};
    EXPECT_FALSE(pSource->IsUnchanged(*pMoved, record));
    EXPECT_EQ(record.m_nChanges & 0x10, 0x10u);

    // A symbol of the source project whose description was just refreshed.
    CApparatus* pApparatus =
        source.GetAppContainer().Add(CApparatus(1, pSource, &source.GetAppContainer()));
    CUGOE3Container& symbols = source.GetUGOE3Container();
    CUGOE3 symbol(10, nullptr, CDPoint(), &symbols);
    symbol.SetDescription(source.GetUE3DContainer().Find(m_symbol));
    symbols.Add(&symbol, true)->SetApparatus(pApparatus, pSource->FindUGOInApp(kImagePlain), false);
    source.RefreshedDescriptions().push_back(m_symbol);
    CProject fourth;
    record = {};
    EXPECT_FALSE(pSource->MatchesForCopy(*fourth.GetADContainer().Add(entry), record));
    EXPECT_EQ(record.m_nChanges, 0x10u);
}

TEST_F(AppUpdateTest, AnImageThatChangesItsSymbolMovesItsUse)
{
    AddSymbol(10, Make(1, "K1"), kImagePlain);
    const int nUses = SymbolUses();
    const QUuid other = SaveSymbol(QStringLiteral("Другие"));
    ASSERT_NE(other, m_symbol);
    Exec("UPDATE IMAGES SET UGO_REFERENCE = ? WHERE ID = ?", {Hex(other), Hex(kImageCoil)});

    const std::vector<ItemChangeRecord> report = Update();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_TRUE(report[0].m_bUpdated);
    EXPECT_EQ(m_pDescription->FindUGOInApp(kImageCoil)->m_symbol, other);
    EXPECT_EQ(SymbolUses(), nUses - 1);
    ASSERT_NE(m_project.GetUE3DContainer().Find(other), nullptr);
    EXPECT_EQ(m_project.GetUE3DContainer().Find(other)->GetUseCount(), 1);
}

// A project of two relays whose symbols share a net, saved to its file; the catalogue then
// changes. The project opens with its link repaired, takes the catalogue's change over, saves
// and opens again as it was left.
TEST_F(AppUpdateTest, AProjectOpensRepairsItsLinksUpdatesAndSavesAgain)
{
    const bool bBatch = VXWin::IsBatchMode();
    VXWin::SetBatchMode(true);
    VXWin::CProcess::ClearOpenedDocuments();
    const auto restore = qScopeGuard([&] {
        VXWin::CProcess::ClearOpenedDocuments();
        VXWin::SetBatchMode(bBatch);
    });
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("work")));
    constexpr int kTemporaryFolderSetting = 7;
    WriteStringSetting(kTemporaryFolderSetting, m_dir.filePath("work") + '/');

    // The second relay is drawn by a symbol with an address link over its clamp 1.
    CUGOE3Description linked;
    linked.SetName(QStringLiteral("Контакт со ссылкой"));
    linked.AddClampPoint(0, 0, 1);
    linked.AddClampPoint(0, 10, 2);
    AddDescriptionField(linked, QStringLiteral("АС1"), QStringLiteral("Адресная ссылка"), 1,
                        CDPoint(2, 0));
    ASSERT_EQ(CUGODBSave::Instance().SaveUGO(CUGODBSave::Instance().CreateFolder(0, "Ссылки"),
                                             linked, {}, 0, nullptr),
              1);
    AddImage(kImageNew, "AP", linked.GetGUID(), 0);
    AddClampReference(kImageNew, kClamp1, 1);
    AddPartReference(kImageNew, kPlain, "БЦО");

    const QString sFile = m_dir.filePath("Реле.vxp");
    QUuid k2Symbol;
    {
        CProject project;
        project.SetName(QStringLiteral("Реле"));
        ASSERT_TRUE(project.GetProjectFile().CreateNew(QStringLiteral("Реле")));
        CActiveHostSheet shown(project);
        ASSERT_TRUE(shown.pSheet);
        ASSERT_EQ(project.GetADContainer().AddFromDB(kRecord), 0);
        CAppDescription* pDescription = project.GetADContainer().Find(kRecord);
        CAppContainer& apparatus = project.GetAppContainer();
        CUGOE3Container& symbols = project.GetUGOE3Container();
        std::vector<CUGOE3*> placed;
        for (const auto& [nID, sCode, image, x] :
             {std::tuple{1u, "K1", kImagePlain, 0.0}, std::tuple{2u, "K2", kImageNew, 50.0}}) {
            CApparatus* pRelay = apparatus.Add(CApparatus(nID, pDescription, &apparatus));
            CBCO designation = Code(sCode);
            designation.SetVisible(true);
            designation.Update();
            pRelay->SetBCO(designation);
            const CUGOInAppDescription* pImage = pDescription->FindUGOInApp(image);
            ASSERT_TRUE(pImage);
            CUGOE3* pSymbol =
                symbols.Add(CUGOE3(symbols.NewID(), shown.pSheet, CDPoint(x, 0), &symbols));
            pSymbol->SetDescription(project.GetUE3DContainer().Find(pImage->m_symbol));
            pSymbol->SetApparatus(pRelay, pDescription->FindUGOInApp(image), false);
            pSymbol->SetNamedFieldValue(designation);
            ASSERT_NE(pSymbol->Draw(shown.pDoc, true), 0u);
            placed.push_back(pSymbol);
        }
        CLContainer& lines = project.GetLContainer();
        auto pLine =
            std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, project.GetNewID(1),
                                          shown.pSheet, CDPoint(0, 0), CDPoint(50, 0), &lines);
        pLine->AddWire()->m_pPU = project.GetPUContainer().AddPU();
        lines.AddLine(std::move(pLine));
        for (CUGOE3* pSymbol : placed)
            pSymbol->ConnectClampsToLines(shown.pDoc);
        placed[1]->GetHolder().SetValue(CTextFieldValueDB::KIND_ORDINARY, "АС1",
                                        QStringLiteral("см. K1"), false);
        k2Symbol = linked.GetGUID();

        project.GetProjectFile().SetPath(sFile);
        const QString sSheetFile = project.GetProjectFile().GetSheetFilePath(*shown.pSheet);
        shown.pDoc->SaveAs(sSheetFile);
        shown.pSheet->SetFilePath(sSheetFile);
        shown.pSheet->SetEdited(true);
        ASSERT_TRUE(project.SaveToFile(false));
    }
    ReplaceCoilByExtraPart();

    const auto open = [&](CProject& project) {
        project.GetProjectFile().SetPath(sFile);
        QByteArray block;
        ASSERT_EQ(project.GetProjectFile().Read(block, false), CProjectFile::kReadOk);
        imemstream in(block);
        ASSERT_EQ(project.Load(in, false), CProject::kLoadOk);
        EXPECT_TRUE(project.GetLoadMessages().isEmpty())
            << project.GetLoadMessages().join('\n').toStdString();
    };
    const auto link = [](CProject& project) {
        for (CUGOE3& symbol : project.GetUGOE3Container())
            if (const CTextFieldValueDB* pValue = symbol.GetHolder().FindValue("АС1"))
                return pValue->GetText();
        return QString();
    };
    const auto parts = [](const CApparatus* pApparatus) {
        QStringList names;
        for (const CPart& part : pApparatus->GetParts())
            names << part.GetDescription()->m_strName;
        return names;
    };
    {
        CProject reopened;
        open(reopened);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(link(reopened), "K1:1") << "repaired on opening";
        EXPECT_EQ(VXWin::CProcess::OpenedDocuments().size(), 1) << "the repair's log";
        ASSERT_EQ(reopened.GetUGOE3Container().GetCount(), 2u);

        std::vector<ItemChangeRecord> report;
        reopened.GetAppContainer().UpdateFromDatabase(report);
        ASSERT_EQ(report.size(), 1u);
        EXPECT_TRUE(report[0].m_bUpdated);
        EXPECT_EQ(report[0].m_designations, (QStringList{"K1", "K2"}));
        EXPECT_EQ(parts(reopened.GetAppContainer().Find(1)), (QStringList{"Б", "3"}));
        ASSERT_TRUE(reopened.SaveToFile(false));
    }
    CProject again;
    open(again);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(link(again), "K1:1");
    EXPECT_EQ(VXWin::CProcess::OpenedDocuments().size(), 1) << "nothing more to repair";
    for (const std::uint32_t nID : {1u, 2u}) {
        const CApparatus* pRelay = again.GetAppContainer().Find(nID);
        ASSERT_TRUE(pRelay);
        EXPECT_EQ(parts(pRelay), (QStringList{"Б", "3"}));
        std::vector<CUGOE3*> shown;
        ASSERT_EQ(again.GetUGOE3Container().GetSymbolsOfApparatus(nID, shown, false), 1u);
    }
    std::vector<CUGOE3*> linkedSymbols;
    again.GetUGOE3Container().GetSymbolsOfApparatus(2, linkedSymbols, false);
    const CUGOE3* pLinked = linkedSymbols.front();
    ASSERT_TRUE(pLinked->GetDescription());
    EXPECT_EQ(pLinked->GetDescription()->GetGUID(), k2Symbol);
    std::vector<ItemChangeRecord> report;
    again.GetAppContainer().UpdateFromDatabase(report);
    EXPECT_TRUE(report.empty()) << "up to date";
}

#include "main/enclosures/esurface.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/items/apparatus.h"
#include "main/items/tests/activehostsheet.h"
#include "main/items/tests/apparatuscatalogue.h"
#include "main/items/tests/recordbytes.h"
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
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectfile.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"

#include <QScopeGuard>

namespace {

// A relay of the catalogue: part "Б" of type 0 with clamp "1", part "2" of type 1 (a designation
// of its own) with clamp "A1", one circuit image per part.
const QUuid kRecord("{c0000000-0000-4000-8000-000000000001}");
const QUuid kPlain("{c0000000-0000-4000-8000-00000000000a}");
const QUuid kCoil("{c0000000-0000-4000-8000-00000000000b}");
const QUuid kClamp1("{c0000000-0000-4000-8000-0000000000ca}");
const QUuid kClampA1("{c0000000-0000-4000-8000-0000000000cb}");
const QUuid kImagePlain("{c0000000-0000-4000-8000-0000000000e1}");
const QUuid kImageCoil("{c0000000-0000-4000-8000-0000000000e2}");
const QUuid kMissing("{c0000000-0000-4000-8000-0000000000ff}");
constexpr std::uint32_t kCurrent = CProject::kFormatVersion;

QByteArray Text(const char* psz)
{
    return QByteArray(psz) + '\0';
}

QByteArray Byte(int n)
{
    return QByteArray(1, char(n));
}

CBCO Code(const QString& strCode, const QString& strSecond = {})
{
    CBCO bco;
    bco.SetCodes(strCode, strSecond);
    return bco;
}

// The designation "K7" as format v stored it, every field empty.
QByteArray Designation(std::uint32_t v)
{
    QByteArray bytes = Byte(1);
    for (std::uint32_t nKind = 0; nKind < 6; ++nKind)
        bytes += Byte(0) + Le32(nKind) + Text("");
    bytes += Text("K7") + Le32(0);
    if (v >= 264)
        bytes += Text("");
    if (v >= 266)
        bytes += Byte(0);
    if (v >= 296)
        for (int i = 0; i < 12; ++i)
            bytes += Text("");
    return bytes;
}

// The record of an apparatus of the relay as format v stored it: notes "n", mounting unit "mu",
// device designation "dd", old marking 0, excluded 1, removal allowed 1, inscriptions "f" and
// "b", last flag 1, designation "K7". Before 203 the relay is record 71 and its parts 81 and 82.
QByteArray OldRecord(std::uint32_t v, std::uint32_t nID, std::uint32_t nAttached = 0,
                     const QUuid& attachedPart = {}, std::uint32_t nParts = 2)
{
    const bool bGuids = v >= 203;
    QByteArray bytes = Le32(nID) + (bGuids ? GuidBytes(kRecord) : Le32(71)) + Text("n") + Byte(0) +
                       Le32(nAttached) +
                       (bGuids ? GuidBytes(attachedPart) : Le32(attachedPart == kCoil ? 82 : 0)) +
                       Le32(nParts);
    if (v >= 146)
        bytes += Text("mu") + Text("dd");
    if (v < 265)
        bytes += Byte(0);
    if (v >= 212)
        bytes += Byte(1);
    if (v >= 241)
        bytes += Byte(1);
    bytes += Text("f") + Text("b") + Byte(1);
    for (std::uint32_t i = 0; i < nParts; ++i)
        bytes += bGuids ? GuidBytes(i == 0 ? kPlain : kCoil) : Le32(81 + i);
    if (v >= 263)
        bytes += Designation(v);
    return bytes;
}

class ApparatusTest : public ApparatusCatalogue
{
protected:
    void SetUp() override
    {
        ApparatusCatalogue::SetUp();
        m_symbol = SaveSymbol();
        const QUuid symbol = m_symbol;
        AddRecord(kRecord, "Реле");
        AddApparatus("AP", kRecord);
        AddPart(kPlain, "AP", "Б", 0);
        AddPart(kCoil, "AP", "2", 1);
        AddClamp(kClamp1, kPlain, "1");
        AddClamp(kClampA1, kCoil, "A1");
        AddImage(kImagePlain, "AP", symbol, 0);
        AddClampReference(kImagePlain, kClamp1, 1);
        AddPartReference(kImagePlain, kPlain, "БЦО");
        AddImage(kImageCoil, "AP", symbol, 1);
        AddClampReference(kImageCoil, kClampA1, 2);
        AddPartReference(kImageCoil, kCoil, "БЦО");
        // The map of old numbers lives with the process: the first test adds the entries.
        CUGODBSave::Instance().AddGuidMapEntry("RECORDS", 71, kRecord);
        CUGODBSave::Instance().AddGuidMapEntry("PARTS", 82, kCoil);
        ASSERT_EQ(m_project.GetADContainer().AddFromDB(kRecord), 0);
        m_pDescription = m_project.GetADContainer().Find(kRecord);
    }

    CAppContainer& Apparatus() { return m_project.GetAppContainer(); }
    CApparatus* Make(std::uint32_t nID, const QString& strCode)
    {
        CApparatus* pApparatus = Apparatus().Add(CApparatus(nID, m_pDescription, &Apparatus()));
        pApparatus->SetBCO(Code(strCode));
        return pApparatus;
    }
    static CPart* PartOf(CApparatus* pApparatus, const QUuid& part)
    {
        return pApparatus->FindPartByGUID(part);
    }
    // A symbol on no sheet that shows one image of the apparatus.
    CUGOE3* AddSymbol(std::uint32_t nID, CApparatus* pApparatus, const QUuid& image)
    {
        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        CUGOE3* pSymbol = symbols.Add(CUGOE3(nID, nullptr, CDPoint(), &symbols));
        pSymbol->SetApparatusPointer(pApparatus);
        pSymbol->SetImage(pApparatus->GetDescription()->FindUGOInApp(image));
        return pSymbol;
    }
    // Reads an apparatus section of format v into the project; the messages it gave.
    QStringList LoadSection(CProject& project, const QByteArray& bytes, std::uint32_t v,
                            bool* pbRead = nullptr)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, v, &project);
        const bool bRead = project.GetAppContainer().Load(ls);
        if (pbRead)
            *pbRead = bRead;
        EXPECT_EQ(in.remaining(), 0u);
        return ls.m_messages;
    }

    CProject m_project;
    CAppDescription* m_pDescription = nullptr;
    QUuid m_symbol;
};

} // namespace

TEST_F(ApparatusTest, PartsFollowTheDescription)
{
    CApparatus* pApparatus = Make(1, "K1");
    ASSERT_EQ(pApparatus->GetParts().size(), 2u);
    for (const CPart& part : pApparatus->GetParts())
        EXPECT_EQ(part.GetApparatus(), pApparatus);
    EXPECT_EQ(pApparatus->GetFirstPlainPart(), PartOf(pApparatus, kPlain));
    EXPECT_EQ(pApparatus->FindPartByItemGUID(kClampA1), PartOf(pApparatus, kCoil));
    EXPECT_EQ(pApparatus->FindPartByItemGUID(kMissing), nullptr);
    EXPECT_EQ(pApparatus->GetKind(), CAppContainer::kIDKind);
    EXPECT_EQ(m_pDescription->GetUseCount(), 1);

    // A new identifier re-keys the container.
    pApparatus->SetID(9);
    EXPECT_EQ(Apparatus().Find(1), nullptr);
    EXPECT_EQ(Apparatus().Find(9), pApparatus);

    // Without description the parts go; the description's use is given back.
    pApparatus->SetDescription(nullptr);
    EXPECT_TRUE(pApparatus->GetParts().empty());
    EXPECT_EQ(m_project.GetADContainer().Find(kRecord), nullptr);
}

TEST_F(ApparatusTest, CurrentRecordBytesAndBack)
{
    CApparatus* pOwner = Make(3, "K1");
    CApparatus* pApparatus = Make(4, "K2");
    pApparatus->m_strNotes = "n";
    pApparatus->m_nRelated = 1;
    ASSERT_TRUE(pApparatus->SetAttachment(PartOf(pOwner, kCoil)));
    pApparatus->m_strMountingUnit = "mu";
    pApparatus->m_strDeviceDesignation = "dd";
    pApparatus->m_nExcluded = 1;
    pApparatus->m_nRemovalAllowed = 0;
    pApparatus->m_strFrontInscription = "f";
    pApparatus->m_strBackInscription = "b";
    pApparatus->m_nLast = 1;
    QByteArray parts;
    for (const CPart& part : pApparatus->GetParts())
        parts += GuidBytes(part.GetGUID());
    EXPECT_EQ(SavedRecord(*pApparatus), Le32(4) + GuidBytes(kRecord) + Text("n") + Byte(1) +
                                            Le32(3) + GuidBytes(kCoil) + Le32(2) + Text("mu") +
                                            Text("dd") + Byte(1) + Byte(0) + Text("f") + Text("b") +
                                            Byte(1) + parts + SavedRecord(Code("K2")));

    omemstream out;
    Apparatus().Save(out);
    CProject loaded;
    ASSERT_EQ(loaded.GetADContainer().AddFromDB(kRecord), 0);
    EXPECT_TRUE(LoadSection(loaded, out.bytes(), kCurrent).isEmpty());
    CApparatus* pRead = loaded.GetAppContainer().Find(4);
    ASSERT_NE(pRead, nullptr);
    ASSERT_NE(pRead->GetAttachment(), nullptr);
    EXPECT_EQ(pRead->GetAttachment()->GetApparatus(), loaded.GetAppContainer().Find(3));
    EXPECT_EQ(pRead->GetAttachment()->GetGUID(), kCoil);
    EXPECT_EQ(pRead->m_nOldMarking, 1);
    omemstream again;
    loaded.GetAppContainer().Save(again);
    EXPECT_EQ(again.bytes(), out.bytes());
}

// Each field comes from the format that introduced it; older formats keep its default.
TEST_F(ApparatusTest, StreamGates)
{
    for (const std::uint32_t v :
         {108u, 145u, 146u, 202u, 203u, 211u, 212u, 240u, 241u, 262u, 263u, 264u, 265u, kCurrent}) {
        SCOPED_TRACE(v);
        CProject project;
        // Before 109 the apparatus fetch their descriptions themselves.
        if (v > 108) {
            ASSERT_EQ(project.GetADContainer().AddFromDB(kRecord), 0);
        }
        bool bRead = false;
        const QStringList messages = LoadSection(project, Le32(1) + OldRecord(v, 5), v, &bRead);
        EXPECT_TRUE(bRead);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        const CApparatus* pRead = project.GetAppContainer().Find(5);
        ASSERT_NE(pRead, nullptr);
        ASSERT_NE(pRead->GetDescription(), nullptr);
        EXPECT_EQ(pRead->GetDescription()->GetGUID(), kRecord);
        EXPECT_EQ(pRead->GetParts().size(), 2u);
        EXPECT_EQ(pRead->m_strNotes, "n");
        EXPECT_EQ(pRead->m_strMountingUnit, v >= 146 ? "mu" : "");
        EXPECT_EQ(pRead->m_strDeviceDesignation, v >= 146 ? "dd" : "");
        EXPECT_EQ(pRead->m_nOldMarking, v < 265 ? 0 : 1);
        EXPECT_EQ(pRead->m_nExcluded, v >= 212 ? 1 : 0);
        EXPECT_EQ(pRead->m_nRemovalAllowed, v >= 241 ? 1 : 0);
        EXPECT_EQ(pRead->m_strFrontInscription, "f");
        EXPECT_EQ(pRead->m_strBackInscription, "b");
        EXPECT_EQ(pRead->m_nLast, 1);
        EXPECT_EQ(pRead->GetBCO().GetCode(), v >= 263 ? "K7" : "");
        EXPECT_EQ(pRead->GetAttachment(), nullptr);
    }
}

// Old formats name the part of the attachment by its number.
TEST_F(ApparatusTest, AttachmentOfAnOldStream)
{
    CProject project;
    ASSERT_EQ(project.GetADContainer().AddFromDB(kRecord), 0);
    EXPECT_TRUE(LoadSection(project, Le32(2) + OldRecord(202, 3) + OldRecord(202, 4, 3, kCoil), 202)
                    .isEmpty());
    const CApparatus* pRead = project.GetAppContainer().Find(4);
    ASSERT_NE(pRead, nullptr);
    ASSERT_NE(pRead->GetAttachment(), nullptr);
    EXPECT_EQ(pRead->GetAttachment()->GetApparatus(), project.GetAppContainer().Find(3));
    EXPECT_EQ(pRead->GetAttachment()->GetGUID(), kCoil);
}

// A record that cannot be kept is read to its end, dropped and named; the next one is read.
TEST_F(ApparatusTest, UnusableRecordsAreDroppedAndReported)
{
    QByteArray noDescription = OldRecord(kCurrent, 1);
    noDescription.replace(4, 16, GuidBytes(kMissing));
    const QByteArray oneStoredPart = OldRecord(kCurrent, 2, 0, {}, 1);
    QByteArray badDesignation = OldRecord(kCurrent, 3);
    // The kind of the designation's first field (after two flag bytes) is out of range.
    const qsizetype nDesignation = badDesignation.size() - Designation(kCurrent).size();
    badDesignation.replace(nDesignation + 2, 4, Le32(77));
    bool bRead = false;
    const QStringList messages = LoadSection(m_project,
                                             Le32(4) + noDescription + oneStoredPart +
                                                 badDesignation + OldRecord(kCurrent, 4),
                                             kCurrent, &bRead);
    EXPECT_TRUE(bRead);
    ASSERT_EQ(Apparatus().GetCount(), 1u) << messages.join('\n').toStdString();
    EXPECT_NE(Apparatus().Find(4), nullptr);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].contains("описание отсутствует")) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains("составных частей 1, в описании 2"))
        << messages[1].toStdString();
    EXPECT_TRUE(messages[2].contains("позиционное обозначение")) << messages[2].toStdString();
    // The description keeps one use: the apparatus that stayed.
    EXPECT_EQ(m_pDescription->GetUseCount(), 1);
}

TEST_F(ApparatusTest, AttachmentsThatCannotBeMadeAreReported)
{
    CProject project;
    ASSERT_EQ(project.GetADContainer().AddFromDB(kRecord), 0);
    // Attached to itself; attached to an apparatus that comes later; attached to none there is.
    const QStringList messages =
        LoadSection(project,
                    Le32(3) + OldRecord(kCurrent, 5, 5, kCoil) + OldRecord(kCurrent, 6, 7, kCoil) +
                        OldRecord(kCurrent, 7, 9, kCoil),
                    kCurrent);
    ASSERT_EQ(project.GetAppContainer().GetCount(), 3u);
    for (const CApparatus& apparatus : project.GetAppContainer()) {
        EXPECT_EQ(apparatus.GetAttachment(), nullptr);
        EXPECT_EQ(apparatus.GetRootApparatus(), &apparatus);
    }
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].contains("цепочку присоединений")) << messages[0].toStdString();
    EXPECT_EQ(messages[1], "Не найдена составная часть для сопутствующего элемента "
                           "(Идентификатор аппарата = 6).");
    EXPECT_EQ(messages[2], "Не найдена составная часть для сопутствующего элемента "
                           "(Идентификатор аппарата = 7).");
}

TEST_F(ApparatusTest, AChainOfAttachmentsNeverClosesOnItself)
{
    CApparatus* pOwner = Make(1, "K1");
    CApparatus* pMiddle = Make(2, "K2");
    CApparatus* pLast = Make(3, "K3");
    ASSERT_TRUE(pMiddle->SetAttachment(PartOf(pOwner, kCoil)));
    ASSERT_TRUE(pLast->SetAttachment(PartOf(pMiddle, kPlain)));
    EXPECT_FALSE(pOwner->SetAttachment(PartOf(pLast, kCoil)));
    EXPECT_FALSE(pOwner->SetAttachment(PartOf(pOwner, kPlain)));
    EXPECT_EQ(pOwner->GetAttachment(), nullptr);
    EXPECT_EQ(pLast->GetRootApparatus(), pOwner);
    // Attached apparatus stand on the surface of the root.
    CESurface surface(nullptr);
    pOwner->SetSurface(&surface);
    EXPECT_EQ(PartOf(pLast, kPlain)->FindProjectRecord(), &surface);
    std::vector<CApparatus*> nested;
    pOwner->AppendNestedApparatus(nested);
    EXPECT_EQ(nested, (std::vector<CApparatus*>{pMiddle, pLast}));
    const QStringList names = m_pDescription->GetClampNames();
    EXPECT_EQ(names.size(), 2);
    EXPECT_EQ(pOwner->GetAllClampNames(), names + names + names);
}

TEST_F(ApparatusTest, DesignationsThroughTheParts)
{
    CApparatus* pOwner = Make(1, "K1");
    pOwner->SetBCO(Code("K1", "Q"));
    CApparatus* pOnPlain = Make(2, "X");
    CApparatus* pOnCoil = Make(3, "Y");
    CApparatus* pOnCoilOfCoil = Make(4, "Z");
    ASSERT_TRUE(pOnPlain->SetAttachment(PartOf(pOwner, kPlain)));
    ASSERT_TRUE(pOnCoil->SetAttachment(PartOf(pOwner, kCoil)));
    ASSERT_TRUE(pOnCoilOfCoil->SetAttachment(PartOf(pOnCoil, kCoil)));

    // A plain part gives its apparatus's designation; the display drops the position code.
    EXPECT_EQ(pOnPlain->GetFullBCO().GetFullText(), "K1-Q");
    EXPECT_EQ(pOnPlain->GetDisplayBCOText(), "Q");
    // A part with a designation of its own adds its name to the code; the second code goes.
    EXPECT_EQ(pOnCoil->GetFullBCO().GetCode(), "K1-2");
    EXPECT_EQ(pOnCoil->GetFullBCO().GetFullText(), "K1-2");
    EXPECT_EQ(pOnCoil->GetDisplayBCOText(), "K1-Q-2");
    EXPECT_EQ(pOnCoilOfCoil->GetFullBCO().GetFullText(), "K1-2-2");
    EXPECT_EQ(pOwner->GetFullBCOText(PartOf(pOwner, kCoil)->GetDescription()),
              pOwner->GetBCO().GetText(true) + "-2");
    EXPECT_EQ(pOwner->GetFullBCOText(PartOf(pOwner, kPlain)->GetDescription()),
              pOwner->GetBCO().GetText(true));

    // An attached apparatus keeps its own designation.
    pOnCoil->SetBCO(Code("W"));
    EXPECT_EQ(pOnCoil->GetBCO().GetCode(), "Y");
    EXPECT_EQ(Apparatus().FindByBCOText("K1-2"), pOnCoil);
    EXPECT_EQ(Apparatus().FindByBCOText("K1-2-2"), pOnCoilOfCoil);
}

TEST_F(ApparatusTest, UniqueDesignationTexts)
{
    EXPECT_EQ(Apparatus().GetUniqueBCOText(""), "1");
    Make(1, "K1");
    Make(2, "K2");
    EXPECT_EQ(Apparatus().GetUniqueBCOText("K"), "K3");
    EXPECT_EQ(Apparatus().GetUniqueBCOText("K1"), "K11");
    EXPECT_EQ(Apparatus().GetUniqueBCOText("Q"), "Q1");
    EXPECT_TRUE(Apparatus().IsDescriptionShared(*Apparatus().Find(1)));
    Apparatus().RemoveByID(2);
    EXPECT_FALSE(Apparatus().IsDescriptionShared(*Apparatus().Find(1)));
}

// Symbols come apparatus by apparatus, the apparatus first, then those attached to it.
TEST_F(ApparatusTest, SymbolsInOrder)
{
    CApparatus* pOwner = Make(1, "K1");
    CApparatus* pNested = Make(2, "K2");
    CApparatus* pOther = Make(3, "K3");
    ASSERT_TRUE(pNested->SetAttachment(PartOf(pOwner, kPlain)));
    CUGOE3* pOfNested = AddSymbol(10, pNested, kImagePlain);
    CUGOE3* pFirst = AddSymbol(11, pOwner, kImagePlain);
    AddSymbol(12, pOther, kImagePlain);
    CUGOE3* pSecond = AddSymbol(13, pOwner, kImageCoil);
    pFirst->SetNamedFieldValue(Code("K1"));

    EXPECT_EQ(pOwner->GetUGOs(0, true, true), (std::vector<CUGOBase*>{pFirst, pSecond, pOfNested}));
    EXPECT_EQ(pOwner->GetUGOs(1, false, true), (std::vector<CUGOBase*>{pFirst, pSecond}));
    EXPECT_TRUE(pOwner->GetUGOs(1, true, false).empty());
    EXPECT_TRUE(pOwner->GetUGOs(2, true, true).empty());
    EXPECT_TRUE(pOwner->GetUGOs(3, true, true).empty());
    EXPECT_FALSE(pOwner->HasNoUGOs());
    EXPECT_FALSE(pNested->HasNoUGOs()) << "attached";
    EXPECT_TRUE(Make(4, "K4")->CanBeDeletedWithLastUGO());

    // The parts find the symbols that bind their clamps, the apparatus's own first.
    const CPart* pPlain = PartOf(pOwner, kPlain);
    std::int32_t nNumber = 0;
    EXPECT_EQ(pPlain->FindE3UGO(kClamp1, &nNumber), pFirst);
    EXPECT_EQ(nNumber, 1);
    std::vector<CUGOE3*> found;
    EXPECT_EQ(pPlain->GetE3UGOsOfClamp(kClamp1, found), 2);
    EXPECT_EQ(found, (std::vector<CUGOE3*>{pFirst, pOfNested}));
    EXPECT_EQ(PartOf(pOwner, kCoil)->FindE3UGO(kClampA1, &nNumber), pSecond);
    EXPECT_EQ(nNumber, 2);
    EXPECT_EQ(pPlain->FindE3UGO(kMissing), nullptr);
    EXPECT_EQ(pPlain->GetClampUGOBCOText("1"), pFirst->GetDesignation().GetIndexedText());
    EXPECT_FALSE(pPlain->GetClampUGOBCOText("1").isEmpty());
    EXPECT_EQ(pPlain->GetClampUGOBCOText("нет"), "");
    // The symbols stand on no sheet and have no clamp points: no node is found.
    CPU* pNode = nullptr;
    EXPECT_FALSE(pPlain->FindConnectedPU("1", pNode));
    EXPECT_EQ(pNode, nullptr);
}

// Deleting an apparatus deletes the apparatus attached to it first, unbinds its symbols and
// takes its wires away.
TEST_F(ApparatusTest, DeletionTakesTheAttachedApparatusAlong)
{
    CApparatus* pOwner = Make(1, "K1");
    CApparatus* pNested = Make(2, "K2");
    CApparatus* pDeeper = Make(3, "K3");
    CApparatus* pOther = Make(4, "K4");
    ASSERT_TRUE(pNested->SetAttachment(PartOf(pOwner, kPlain)));
    ASSERT_TRUE(pDeeper->SetAttachment(PartOf(pNested, kCoil)));
    CUGOE3* pSymbol = AddSymbol(11, pOwner, kImagePlain);
    CUGOE3* pOtherSymbol = AddSymbol(12, pOther, kImagePlain);
    CRCContainer& wires = m_project.GetRCContainer();
    CRealConnectionAA wire(&wires, 0);
    wire.SetEnds({PartOf(pOwner, kPlain), "1"}, {PartOf(pOther, kPlain), "1"});
    wires.AddAA(wire);

    EXPECT_EQ(m_project.CollectDependentItems(*pOwner),
              (std::vector<std::pair<std::int32_t, std::uint32_t>>{{11, 2}}));
    EXPECT_TRUE(m_project.DeleteItem(11, 1));
    EXPECT_EQ(Apparatus().GetCount(), 1u);
    EXPECT_EQ(Apparatus().Find(4), pOther);
    EXPECT_EQ(pSymbol->GetApparatus(), nullptr);
    EXPECT_TRUE(pSymbol->GetImageGUID().isNull());
    EXPECT_EQ(pOtherSymbol->GetApparatus(), pOther);
    EXPECT_TRUE(wires.GetAA().empty());
    EXPECT_EQ(m_pDescription->GetUseCount(), 1);

    // Erased alone, an apparatus leaves the one attached to it without attachment.
    CApparatus* pAttached = Make(5, "K5");
    ASSERT_TRUE(pAttached->SetAttachment(PartOf(pOther, kCoil)));
    Apparatus().RemoveByID(4);
    EXPECT_EQ(pAttached->GetAttachment(), nullptr);
}

TEST_F(ApparatusTest, ApparatusSurviveTheProjectFile)
{
    const CProjectFileFolders folders(m_dir.path());
    CApparatus* pOwner = Make(1, "K1");
    CApparatus* pNested = Make(2, "K2");
    ASSERT_TRUE(pNested->SetAttachment(PartOf(pOwner, kCoil)));
    pNested->m_strNotes = "Заметка";
    m_project.SetName("Щит");
    ASSERT_TRUE(m_project.GetProjectFile().CreateNew("Щит"));
    m_project.GetProjectFile().SetPath(m_dir.filePath("Щит.vxp"));
    omemstream model;
    m_project.Save(model);
    ASSERT_TRUE(m_project.GetProjectFile().Write(model.bytes(), false));
    m_project.GetProjectFile().Clear();
    Db().Close();

    CProject reopened;
    CProjectFile& file = reopened.GetProjectFile();
    file.SetPath(m_dir.filePath("Щит.vxp"));
    QByteArray block;
    ASSERT_EQ(file.Read(block, false), CProjectFile::kReadOk);
    imemstream in(block);
    ASSERT_EQ(reopened.Load(in, false), CProject::kLoadOk);
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty());
    const CApparatus* pRead = reopened.GetAppContainer().Find(2);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->m_strNotes, "Заметка");
    EXPECT_EQ(pRead->GetFullBCO().GetFullText(), "K1-2");
    omemstream again;
    reopened.Save(again);
    EXPECT_EQ(again.bytes(), model.bytes());
    file.Clear();

    // An apparatus whose description is gone is dropped with a load message.
    QByteArray damaged = model.bytes();
    const qsizetype nAt = damaged.indexOf(Le32(2) + GuidBytes(kRecord));
    ASSERT_GT(nAt, 0);
    damaged.replace(nAt + 4, 16, GuidBytes(kMissing));
    CProject withoutDescription;
    imemstream whole(Text("P") + damaged);
    ASSERT_EQ(withoutDescription.Load(whole, false), CProject::kLoadOk);
    EXPECT_EQ(withoutDescription.GetAppContainer().GetCount(), 1u);
    ASSERT_EQ(withoutDescription.GetLoadMessages().size(), 1);
    EXPECT_TRUE(withoutDescription.GetLoadMessages()[0].contains("идентификатор 2"));
}

// A drawn symbol of the apparatus on a host sheet with a line at its clamp 1: the clamp's node is
// the node of the line's wire, and a wire at the clamp takes it.
TEST_F(ApparatusTest, TheNodeAtAClampComesFromTheLineAtItsSymbol)
{
    const CActiveHostSheet host(m_project);
    ASSERT_NE(host.pSheet, nullptr);
    Draxon::IDocument* pDoc = host.pDoc;
    CDocumentBase* pDocument = host.pDocument;
    CGraphSheet* pSheet = host.pSheet;

    CApparatus* pOwner = Make(1, "K1");
    CApparatus* pOther = Make(2, "K2");
    CUGOE3Container& symbols = m_project.GetUGOE3Container();
    CUGOE3 source(5, pSheet, CDPoint(40, 30), &symbols);
    source.SetDescription(m_project.GetUE3DContainer().Find(m_symbol));
    CUGOE3* pSymbol = symbols.Add(&source, true);
    // No editor opens on a new symbol yet, which the container says.
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    VXWin::CMessageBoxService::Clear();
    pSymbol->SetApparatus(pOwner, pOwner->GetDescription()->FindUGOInApp(kImagePlain), false);
    pSymbol->Draw(pDoc, true);
    const CDPoint clamp = pSymbol->GetClampPoint(1);
    CLContainer& lines = m_project.GetLContainer();
    CLineBase* pLine = lines.AddLine(
        std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, m_project.GetNewID(1), pSheet,
                                      CDPoint(clamp.x + 30, clamp.y), clamp, &lines));
    CPU* pNode = m_project.GetPUContainer().AddPU();
    pLine->AddWire()->m_pPU = pNode;
    pSymbol->ConnectClampsToLines(pDoc);
    ASSERT_NE(m_project.GetPContainer().FindConPointOfObject(pSymbol, 1), nullptr);

    const CPart* pPlain = PartOf(pOwner, kPlain);
    CPU* pFound = nullptr;
    EXPECT_TRUE(pPlain->FindConnectedPU("1", pFound));
    EXPECT_EQ(pFound, pNode);
    // Only a part that has the clamp counts as the other part.
    EXPECT_TRUE(pPlain->FindConnectedPU("1", pFound, pPlain));
    EXPECT_EQ(pFound, pNode);
    EXPECT_FALSE(pPlain->FindConnectedPU("1", pFound, PartOf(pOwner, kCoil)));
    EXPECT_EQ(pFound, nullptr);
    // No symbol shows the coil.
    EXPECT_FALSE(PartOf(pOwner, kCoil)->FindConnectedPU("A1", pFound));
    EXPECT_TRUE(pPlain->IsClampOnPU("1", *pNode, {pSymbol}));
    EXPECT_FALSE(pPlain->IsClampOnPU("1", *m_project.GetPUContainer().AddPU(), {pSymbol}));
    CRCContainer& wires = m_project.GetRCContainer();

    CRealConnectionAA wire(&wires, 0);
    wire.SetEnds({PartOf(pOwner, kPlain), "1"}, {PartOf(pOther, kPlain), "1"});
    EXPECT_EQ(wires.AddAA(wire)->GetPU(), pNode);

    // Where the apparatus is drawn.
    pDocument->SetName("Схема");
    EXPECT_TRUE(pOwner->HasUGOInDocument(pDocument));
    EXPECT_FALSE(pOther->HasUGOInDocument(pDocument));
    EXPECT_FALSE(pOwner->HasUGOInDocument(m_project.GetDocuments().CreateDocument(0)));
    EXPECT_FALSE(pOther->WarnIfHasUGOs("Аппарат изображен: ", 1 | 2 | 4, true));
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    EXPECT_TRUE(pOwner->WarnIfHasUGOs("Аппарат изображен: ", 1, true));
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    const VXWin::SMessageBox shown = VXWin::CMessageBoxService::Shown().front();
    EXPECT_EQ(shown.sText, "Аппарат изображен: Схема (Лист 1).");
    EXPECT_EQ(shown.sCaption, "Предупреждение");
    EXPECT_EQ(shown.eIcon, VXWin::EMsgIcon::Warning);
}

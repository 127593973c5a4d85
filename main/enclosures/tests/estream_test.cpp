#include "main/enclosures/tests/enclosurefixture.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"

namespace {

const QUuid kRecord{"{0a0b0c0d-1111-2222-3333-444455556666}"};
const QUuid kOldRecord{"{0a0b0c0d-1111-2222-3333-000000000200}"};
constexpr std::uint32_t kOldRecordNumber = 20020;
constexpr std::uint32_t kSentinel = 0x5EA1ED;

void WriteOldCatalogue(omemstream& out, std::uint32_t v)
{
    if (v >= 203)
        WriteValue(out, kRecord);
    else if (v >= 150)
        WriteValue(out, kOldRecordNumber);
    if (v >= 150)
        WriteString(out, "Каталог");
}

// One enclosure with one surface holding the apparatus, as format v stored them, then a
// sentinel that shows where the reader stopped.
QByteArray OldSection(std::uint32_t v, std::uint32_t nApparatus)
{
    omemstream out;
    WriteValue(out, std::uint32_t(1));
    for (const char* psz : {"Ш", "ШО", "ШН", "A3", "ШЗ"})
        WriteString(out, psz);
    WriteValue(out, std::uint32_t(1));
    for (const char* psz : {"П", "ПО", "ПН", "A4", "ПЗ"})
        WriteString(out, psz);
    WriteValue(out, std::uint32_t(1));
    WriteValue(out, nApparatus);
    if (v < 107) {
        WriteValue(out, std::uint32_t(1));
        WriteString(out, "старое");
    }
    if (v >= 110)
        WriteValue(out, std::uint32_t(501));
    if (v >= 115) {
        WriteValue(out, std::uint32_t(0));
        if (v <= 135) {
            WriteValue(out, std::uint32_t(1));
            WriteValue(out, std::uint32_t(9));
            WriteValue(out, std::uint32_t(2));
            for (int i = 0; i < 2; ++i) {
                WriteValue(out, std::uint32_t(i));
                WriteValue(out, std::uint8_t(1));
            }
        }
        WriteValue(out, std::uint8_t(0));
        if (v >= 144)
            WriteValue(out, std::uint8_t(0));
    }
    WriteOldCatalogue(out, v);
    if (v >= 214)
        WriteValue(out, std::uint32_t(77));
    if (v >= 232) {
        WriteValue(out, std::uint32_t(1));
        for (const char* psz : {"a1", "a2", "a3", "a4", "a5"})
            WriteString(out, psz);
        WriteValue(out, std::uint32_t(0));
    }
    if (v >= 291)
        WriteString(out, "ПЛМ-П");
    if (v >= 294)
        WriteValue(out, std::int32_t(3));
    if (v >= 110)
        WriteValue(out, std::uint32_t(401));
    WriteOldCatalogue(out, v);
    if (v >= 164)
        WriteValue(out, std::uint32_t(66));
    if (v >= 291)
        WriteString(out, "ПЛМ-Ш");
    if (v >= 294)
        WriteValue(out, std::int32_t(2));
    WriteValue(out, kSentinel);
    return out.bytes();
}

class EnclosureStream : public EnclosureFixture
{
protected:
    // Loads the bytes into the project's enclosures; answers the result and checks that the
    // reader stopped at the sentinel.
    bool Load(const QByteArray& bytes, std::uint32_t v, QStringList* pMessages = nullptr)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, v, &m_project);
        const bool bLoaded = Enclosures().Load(ls);
        if (pMessages)
            *pMessages = ls.m_messages;
        if (bLoaded) {
            std::uint32_t nSentinel = 0;
            ReadValue(in, nSentinel);
            EXPECT_EQ(nSentinel, kSentinel) << "the stream is out of step";
        }
        return bLoaded;
    }
};

} // namespace

TEST_F(EnclosureStream, EveryFormatIsReadByItsGates)
{
    CUGODBSave::Instance().AddGuidMapEntry("RECORDS", std::int32_t(kOldRecordNumber), kOldRecord);
    const std::uint32_t formats[] = {106, 109, 110, 115, 135, 136, 144, 149, 150, 163, 164, 200,
                                     202, 203, 213, 214, 231, 232, 290, 291, 293, 294, 313};
    for (const std::uint32_t v : formats) {
        SCOPED_TRACE(v);
        m_project.GetEComponents().GetBoxes().clear();
        const std::uint32_t nBoxCounter = m_project.GetIDCounter(CEBox::kIDKind);
        const std::uint32_t nSurfaceCounter = m_project.GetIDCounter(CESurface::kIDKind);
        CApparatus* pApparatus = m_project.GetAppContainer().Find(1);
        if (!pApparatus)
            pApparatus = Apparatus(1, "K1");
        ASSERT_TRUE(Load(OldSection(v, 1), v));
        ASSERT_EQ(Enclosures().GetBoxes().size(), 1u);
        const CEBox& box = Enclosures().GetBoxes().front();
        ASSERT_EQ(box.GetSurfaceList().size(), 1u);
        const CESurface& surface = box.GetSurfaceList().front();
        EXPECT_EQ(box.m_sNotes, "ШЗ");
        EXPECT_EQ(surface.m_sFormat, "A4");
        EXPECT_EQ(surface.GetApparatus(), std::vector<CApparatus*>{pApparatus});
        EXPECT_EQ(Enclosures().FindApparatusSurface(pApparatus), &surface);
        // Fresh ids of kinds 27 and 28 before format 110.
        EXPECT_EQ(box.GetID(), v >= 110 ? 401u : nBoxCounter);
        EXPECT_EQ(surface.GetID(), v >= 110 ? 501u : nSurfaceCounter);
        EXPECT_EQ(surface.m_bTerminals, v < 115);
        EXPECT_EQ(surface.m_bExternalLink, v < 144);
        const QUuid record = v >= 203 ? kRecord : v >= 150 ? kOldRecord : QUuid();
        EXPECT_EQ(box.m_catalogueRecord, record);
        EXPECT_EQ(surface.m_catalogueRecord, record);
        EXPECT_EQ(surface.m_sCatalogueText, v >= 150 ? "Каталог" : "");
        EXPECT_EQ(box.m_nProductItemID, v >= 164 ? 66u : 0u);
        EXPECT_EQ(surface.m_nProductItemID, v >= 214 ? 77u : 0u);
        ASSERT_EQ(surface.m_linksA.size(), v >= 232 ? 1u : 0u);
        if (v >= 232) {
            EXPECT_EQ(surface.m_linksA.front().m_texts[4], "a5");
        }
        EXPECT_EQ(box.m_sPLMDesignation, v >= 291 ? "ПЛМ-Ш" : "Ш");
        EXPECT_EQ(surface.m_sPLMDesignation, v >= 291 ? "ПЛМ-П" : "П");
        EXPECT_EQ(box.m_nProductKind, v >= 294 ? 2 : -1);
        EXPECT_EQ(surface.m_nProductKind, v >= 294 ? 3 : -1);
    }
}

TEST_F(EnclosureStream, AnUnknownApparatusIsDroppedAndReportedAndTheRestIsRead)
{
    QStringList messages;
    ASSERT_TRUE(Load(OldSection(313, 999), 313, &messages));
    const CESurface& surface = Enclosures().GetBoxes().front().GetSurfaceList().front();
    EXPECT_TRUE(surface.GetApparatus().empty());
    EXPECT_EQ(surface.m_sPLMDesignation, "ПЛМ-П");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains("Ш - П")) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains("999")) << messages.front().toStdString();
}

TEST_F(EnclosureStream, AFailedRecordLeavesNothingHalfRead)
{
    Box("Ш0");
    Apparatus(1, "K1");
    const QByteArray whole = OldSection(313, 1);
    // Cut inside the surface; and a view whose projection names no slot.
    EXPECT_FALSE(Load(whole.left(40), 313));
    omemstream out;
    WriteValue(out, std::uint32_t(1));
    for (const char* psz : {"Ш", "", "", "", ""})
        WriteString(out, psz);
    WriteValue(out, std::uint32_t(1));
    for (const char* psz : {"П", "", "", "", ""})
        WriteString(out, psz);
    WriteValue(out, std::uint32_t(1));
    WriteValue(out, std::uint32_t(1));
    WriteValue(out, std::uint32_t(501));
    WriteValue(out, std::uint32_t(1));
    CESurfView(7, m_pSheet, nullptr, 9).Save(out);
    EXPECT_FALSE(Load(out.bytes(), 313));
    ASSERT_EQ(Enclosures().GetBoxes().size(), 1u) << "only what was there before stays";
    EXPECT_EQ(Enclosures().GetBoxes().front().m_sName, "Ш0");
    EXPECT_EQ(Enclosures().FindApparatusSurface(m_project.GetAppContainer().Find(1)), nullptr);
}

TEST_F(EnclosureStream, AProjectKeepsItsEnclosuresViewsPartitionsAndAxes)
{
    CEBox* pBox = Enclosures().AddBox("Ш1", "PLM-Ш", "ШО", "ШН", "A2");
    pBox->m_sNotes = "заметки";
    pBox->m_catalogueRecord = kRecord;
    pBox->m_sCatalogueText = "Шкаф";
    pBox->m_nProductKind = 4;
    CESurface* pSurface = pBox->AddSurface("П1", "PLM-П", "ПО", "ПН", "A4");
    Surface(pBox, "П2")->m_bTerminals = false;
    pSurface->m_bExternalLink = false;
    pSurface->m_nProductItemID = 12;
    pSurface->m_linksB.emplace_back().m_texts = {"b1", "b2", "b3", "b4", "b5", "b6", "b7"};
    CApparatus* pApparatus = Apparatus(1, "K1");
    pSurface->AddApparatus(pApparatus);
    ASSERT_TRUE(pSurface->AddView(m_pDoc, View(m_pSheet), 3));
    CESurfView* pView = pSurface->GetView(3);
    auto pPartition = std::make_unique<CZonePartition>(m_project.GetNewID(20), m_pSheet);
    pPartition->SetAxis(
        std::make_unique<CZPAxis>(m_project.GetNewID(41), m_pSheet, pPartition.get()));
    const std::uint32_t nPartition = pPartition->GetID();
    const std::uint32_t nAxis = pPartition->GetAxis()->GetID();
    pView->SetZonePartition(std::move(pPartition));

    omemstream out;
    WriteString(out, "Проект");
    m_project.Save(out);
    CProject loaded;
    imemstream in(out.bytes());
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    CEComponents& enclosures = loaded.GetEComponents();
    const CEBox* pLoadedBox = enclosures.GetBoxByID(pBox->GetID());
    ASSERT_TRUE(pLoadedBox);
    EXPECT_EQ(pLoadedBox->m_sPLMDesignation, "PLM-Ш");
    EXPECT_EQ(pLoadedBox->m_sNotes, "заметки");
    EXPECT_EQ(pLoadedBox->m_catalogueRecord, kRecord);
    EXPECT_EQ(pLoadedBox->m_sCatalogueText, "Шкаф");
    EXPECT_EQ(pLoadedBox->m_nProductKind, 4);
    ASSERT_EQ(pLoadedBox->GetSurfaceList().size(), 2u);
    CESurface* pLoaded = enclosures.GetSurfaceByID(pSurface->GetID());
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(pLoaded->m_sSpecName, "ПН");
    EXPECT_FALSE(pLoaded->m_bExternalLink);
    EXPECT_TRUE(pLoaded->m_bTerminals);
    EXPECT_FALSE(pLoadedBox->GetSurfaceList().back().m_bTerminals);
    EXPECT_EQ(pLoaded->m_nProductItemID, 12u);
    ASSERT_EQ(pLoaded->m_linksB.size(), 1u);
    EXPECT_EQ(pLoaded->m_linksB.front().m_texts[4], "b5");
    EXPECT_EQ(pLoaded->m_linksB.front().m_texts[5], "") << "only five texts are stored";
    CApparatus* pLoadedApparatus = loaded.GetAppContainer().Find(1);
    ASSERT_TRUE(pLoadedApparatus);
    EXPECT_EQ(enclosures.FindApparatusSurface(pLoadedApparatus), pLoaded);
    CESurfView* pLoadedView = pLoaded->GetView(3);
    ASSERT_TRUE(pLoadedView);
    EXPECT_EQ(pLoadedView->GetSurface(), pLoaded);
    EXPECT_EQ(pLoadedView->GetViewNumber(), 4u);
    EXPECT_EQ(loaded.GetMacroObject(std::int32_t(pView->GetID()), 21), pLoadedView);
    ASSERT_TRUE(enclosures.GetPartitionByID(nPartition));
    EXPECT_EQ(enclosures.GetPartitionByID(nPartition), pLoadedView->GetZonePartition());
    ASSERT_TRUE(enclosures.GetAxisByID(nAxis));
    EXPECT_EQ(loaded.GetMacroObject(std::int32_t(nAxis), 41), enclosures.GetAxisByID(nAxis));
    EXPECT_TRUE(loaded.GetLoadMessages().isEmpty());
}

#include "main/project/tests/sheetfixture.h"

#include "main/entry/host/cda.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"

namespace {

constexpr std::int64_t kCreated = 1709596800;      // 2024-03-05
constexpr std::int64_t kDocumentDate = 1600000000; // the document's own date

// The record of one graphic sheet as a project of the given version holds it.
QByteArray SheetRecord(std::uint32_t nVersion)
{
    omemstream out;
    WriteValue(out, std::uint32_t{7});
    WriteString(out, QStringLiteral("C:/старый/Лист.dxq"));
    WriteString(out, QStringLiteral("A3"));
    WriteString(out, QStringLiteral("Лист"));
    WriteString(out, QStringLiteral("2"));
    if (nVersion >= 267)
        WriteValue(out, kCreated);
    WriteValue(out, std::uint32_t{1});
    for (const std::int32_t n : {5, 26, 4})
        WriteValue(out, n);
    if (nVersion > 120) {
        WriteValue(out, std::int32_t{2});
        WriteValue(out, std::int32_t{3});
        if (nVersion > 168)
            WriteValue(out, std::int32_t{1});
    }
    if (nVersion >= 240) {
        WriteValue(out, std::uint32_t{1});
        for (const double d : {0.0, 297.0, 210.0, 0.0})
            WriteValue(out, d);
    }
    if (nVersion > 243) {
        WriteValue(out, std::uint32_t{2});
        WriteString(out, QStringLiteral("1"));
        WriteString(out, QStringLiteral("2"));
        WriteValue(out, std::int32_t{2});
    }
    if (nVersion > 277)
        WriteValue(out, std::uint8_t{1});
    return out.bytes();
}

} // namespace

class SheetStream : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pDoc = static_cast<CSheetsDocument*>(m_project.GetDocuments().AppendDocument(
            std::make_unique<CSheetsDocument>(&m_project.GetDocuments())));
        m_pDoc->SetID(21);
        m_pDoc->SetDate(QDateTime::fromSecsSinceEpoch(kDocumentDate, Qt::UTC));
    }
    bool Load(CGraphSheet& sheet, const QByteArray& bytes, std::uint32_t nVersion,
              std::size_t* pnLeft = nullptr)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, nVersion, &m_project);
        const bool bOk = sheet.Load(ls);
        if (pnLeft)
            *pnLeft = in.remaining();
        return bOk;
    }

    CProject m_project;
    CSheetsDocument* m_pDoc = nullptr;
};

TEST_F(SheetStream, EachVersionGateReadsItsFields)
{
    for (const std::uint32_t nVersion :
         {120u, 121u, 168u, 169u, 239u, 240u, 243u, 244u, 266u, 267u, 277u, 278u, 313u}) {
        SCOPED_TRACE(nVersion);
        CGraphSheet sheet(&m_project, 0);
        sheet.SetDocument(m_pDoc);
        std::size_t nLeft = 1;
        ASSERT_TRUE(Load(sheet, SheetRecord(nVersion), nVersion, &nLeft));
        EXPECT_EQ(nLeft, 0u);
        EXPECT_EQ(sheet.GetID(), 7u);
        EXPECT_EQ(sheet.GetName(), "Лист");
        EXPECT_EQ(sheet.GetFormatName(), "A3");
        EXPECT_EQ(sheet.GetNumberText(), "2");
        EXPECT_EQ(sheet.GetCreated(), nVersion >= 267 ? kCreated : kDocumentDate);
        ASSERT_EQ(sheet.GetPendingDeletes().size(), 1u);
        EXPECT_EQ(sheet.GetPendingDeletes().front(), (CRegisteredObject{5, 26, 4}));
        EXPECT_TRUE(sheet.GetRegistered().empty());
        EXPECT_EQ(sheet.GetLayers().GetLayerNumber(0), nVersion > 120 ? 2 : 0);
        EXPECT_EQ(sheet.GetLayers().GetLayerNumber(1), nVersion > 120 ? 3 : 0);
        EXPECT_EQ(sheet.GetLayers().GetViewNumber(), nVersion > 168 ? 1 : -1);
        EXPECT_EQ(sheet.GetFormats().size(), nVersion >= 240 ? 1u : 0u);
        EXPECT_EQ(sheet.GetSheetNumbers(),
                  nVersion > 243 ? QStringList({"1", "2"}) : QStringList());
        EXPECT_EQ(sheet.GetFormatCount(), nVersion > 243 ? 2 : 1);
        EXPECT_EQ(sheet.IsSettingsChanged(), nVersion > 277);
    }
}

TEST_F(SheetStream, SavingWritesTheCurrentFormExactly)
{
    CGraphSheet sheet(&m_project, 0);
    sheet.SetDocument(m_pDoc);
    ASSERT_TRUE(Load(sheet, SheetRecord(CProject::kFormatVersion), CProject::kFormatVersion));
    omemstream out;
    sheet.Save(out);
    EXPECT_EQ(out.bytes(), SheetRecord(CProject::kFormatVersion));
}

TEST_F(SheetStream, ShortOrOversizedRecordsLeaveTheSheetAsItWas)
{
    const QByteArray record = SheetRecord(CProject::kFormatVersion);
    QByteArray huge = record;
    // The pending count claims more entries than the record holds; 77 bytes of the record
    // follow the creation time.
    huge[huge.size() - 77 + 3] = char(0x7F);
    std::vector<QByteArray> cases = {huge};
    for (qsizetype n = record.size() - 1; n > 0; n -= 7)
        cases.push_back(record.left(n));
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        CGraphSheet sheet(&m_project, 0);
        sheet.SetDocument(m_pDoc);
        EXPECT_FALSE(Load(sheet, bytes, CProject::kFormatVersion));
        EXPECT_TRUE(sheet.GetPendingDeletes().empty());
        EXPECT_TRUE(sheet.GetFormats().empty());
        EXPECT_TRUE(sheet.GetSheetNumbers().isEmpty());
        EXPECT_EQ(sheet.GetLayers().GetViewNumber(), -1);
    }
}

TEST_F(SheetStream, RegistrationIsOncePerSheetObject)
{
    CGraphSheet sheet(&m_project, 4);
    sheet.SetDocument(m_pDoc);
    sheet.RegisterObject(10, 26, 0);
    sheet.RegisterObject(10, 26, 0);
    sheet.RegisterObject(10, 26, 1);
    EXPECT_EQ(sheet.GetPendingDeletes().size(), 2u);
    EXPECT_EQ(sheet.GetRegistered().size(), 2u);

    // A sheet read back knows nothing of what was registered before.
    omemstream out;
    sheet.Save(out);
    CGraphSheet reloaded(&m_project, 0);
    reloaded.SetDocument(m_pDoc);
    ASSERT_TRUE(Load(reloaded, out.bytes(), CProject::kFormatVersion));
    reloaded.RegisterObject(10, 26, 0);
    EXPECT_EQ(reloaded.GetPendingDeletes().size(), 3u);

    // A copy owns its own lists.
    CGraphSheet copy(sheet);
    copy.RegisterObject(11, 5, 0);
    EXPECT_EQ(copy.GetPendingDeletes().size(), 3u);
    EXPECT_EQ(sheet.GetPendingDeletes().size(), 2u);
}

TEST_F(SheetStream, SameSheetByIdDocumentAndProjectInstance)
{
    auto* pSecondDoc = static_cast<CSheetsDocument*>(m_project.GetDocuments().AppendDocument(
        std::make_unique<CSheetsDocument>(&m_project.GetDocuments())));
    pSecondDoc->SetID(22);
    CProject other;
    auto* pOtherDoc = static_cast<CSheetsDocument*>(other.GetDocuments().AppendDocument(
        std::make_unique<CSheetsDocument>(&other.GetDocuments())));
    pOtherDoc->SetID(21);

    CGraphSheet* pSheet = m_pDoc->Add<CGraphSheet>(3, "Лист", true);
    pSheet->SetNumberText("4");
    pSheet->SetFormatName("A4");
    pSheet->SetCreated(kCreated);
    pSheet->SetFilePath("/tmp/x.dxq");
    CGraphSheet* pSameIdOtherDoc = pSecondDoc->Add<CGraphSheet>(3, "Лист");
    CGraphSheet* pSameIdOtherProject = pOtherDoc->Add<CGraphSheet>(3, "Лист");
    CGraphSheet* pOtherId = m_pDoc->Add<CGraphSheet>(5, "Лист");
    const CGraphSheet copy(*pSheet);

    EXPECT_TRUE(pSheet->IsSameSheet(copy));
    EXPECT_FALSE(pSheet->IsSameSheet(*pSameIdOtherDoc));
    EXPECT_FALSE(pSheet->IsSameSheet(*pSameIdOtherProject));
    EXPECT_FALSE(pSheet->IsSameSheet(*pOtherId));
    // A copy takes identity and open state only.
    EXPECT_TRUE(copy.IsOpen());
    EXPECT_EQ(copy.GetName(), "Лист");
    EXPECT_TRUE(copy.GetFilePath().isEmpty());
    EXPECT_TRUE(copy.GetNumberText().isEmpty());
    EXPECT_TRUE(copy.GetFormatName().isEmpty());
    EXPECT_EQ(copy.GetCreated(), 0);
    EXPECT_FALSE(copy.IsExtracted());
}

TEST(SheetFormats, PaperSizeByFormatOrientationMultiplicityAndScale)
{
    struct SCase
    {
        std::int32_t nFormat;
        bool bVertical;
        std::int32_t nMultiplicity;
        double dScale;
        CFormatRect rect;
    };
    const SCase cases[] = {
        {4, true, 1, 1, {0, 297, 210, 0}},   {4, false, 1, 1, {0, 210, 297, 0}},
        {4, true, 3, 1, {0, 630, 297, 0}},   {3, false, 2, 2, {0, 210, 297, 0}},
        {0, false, 1, 1, {0, 841, 1189, 0}}, {5, true, 1, 1, {0, 210, 148, 0}},
        {6, false, 1, 1, {0, 0, 0, 0}},      {-1, false, 1, 1, {0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nFormat << ' ' << c.bVertical << ' ' << c.nMultiplicity
                                        << ' ' << c.dScale);
        EXPECT_EQ(FormatSize(c.nFormat, c.bVertical, c.nMultiplicity, c.dScale), c.rect);
    }
}

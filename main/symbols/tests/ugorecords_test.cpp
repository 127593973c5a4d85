#include "main/symbols/tests/symbolfixture.h"

#include "main/items/tests/testapparatus.h"

#include "platform/core/vxerror.h"

#include <QtEndian>

#include <cfloat>
#include <random>

namespace {

constexpr std::uint32_t kCurrent = CProject::kFormatVersion;

class UGORecordTest : public SymbolFixture
{
protected:
    // A placed symbol with values in every field of its record.
    std::unique_ptr<CTestSymbol> Filled()
    {
        auto pSymbol = NewSymbol(21, CDPoint(40, 30));
        pSymbol->SetPoint(CDPoint(2, 3));
        pSymbol->SetAngle(0);
        pSymbol->TextPoints()[1].point = CDPoint(11, 3);
        pSymbol->GetHolder().SetValue(1, QStringLiteral("БЦО"), QStringLiteral("-K1"), false);
        pSymbol->SetZone(QStringLiteral("B3"));
        pSymbol->SetViewName(QStringLiteral("2"));
        pSymbol->SetNeedsRedraw(true);
        pSymbol->SetApparatusPointer(m_pApparatus);
        pSymbol->RecalcBounds(nullptr, false);
        return pSymbol;
    }

    // The record as a stream of that version holds it, written field by field.
    QByteArray Record(const CTestSymbol& s, std::uint32_t v, std::uint32_t nApparatus)
    {
        omemstream out;
        WriteValue(out, s.GetID());
        WriteValue(out, m_pSheet->GetID());
        WriteValue(out, s.GetAngle());
        WriteCDPoint(out, s.GetPoint());
        WriteCDPoint(out, s.GetBasePoint());
        if (v >= 217) {
            WriteCDPoint(out, s.GetBoxLow());
            WriteCDPoint(out, s.GetBoxHigh());
        }
        if (v >= 203)
            WriteValue(out, kSymbolGuid);
        else
            WriteValue(out, std::uint32_t(42));
        WriteValue(out, std::uint32_t(s.GetOrientation()));
        WriteValue(out, std::uint32_t(s.GetTextPoints().size()));
        for (std::uint32_t i = 0; i < s.GetTextPoints().size(); ++i) {
            WriteValue(out, i); // the field's index in the description
            WriteCDPoint(out, s.GetTextPoints()[i].point);
        }
        if (v < 127)
            return Bytes(out);
        // Older holder records are the holder's own concern: they come empty here.
        if (v == kCurrent)
            s.GetHolder().Save(out);
        else
            WriteValue(out, std::uint32_t(0));
        WriteCDPointIDList(out, s.GetClampPoints());
        WriteCDPointIDList(out, s.GetMechanicalPoints());
        WriteString(out, s.GetZone());
        if (v >= 242)
            WriteString(out, s.GetViewName());
        if (v >= 261)
            WriteValue(out, std::uint8_t(s.NeedsRedraw()));
        WriteValue(out, nApparatus);
        return Bytes(out);
    }

    void SetUp() override
    {
        m_pApparatus = &AddTestApparatus(m_project, 9, QStringLiteral("-K1"));
        m_pImage = &m_pApparatus->GetDescription()->AddImage(0);
        m_pImage->SetID(kImage);
        CUGODBSave::Instance().AddGuidMapEntry(QStringLiteral("UGO"), 42, kSymbolGuid);
    }

    static inline const QUuid kImage =
        QUuid::fromString(QStringLiteral("{77777777-0000-4000-8000-000000000001}"));
    CApparatus* m_pApparatus = nullptr;
    CUGOInAppDescription* m_pImage = nullptr;
};

} // namespace

TEST_F(UGORecordTest, BasePointIsRoundedAndTheBoxIsNotComputedUntilSet)
{
    CTestSymbol symbol(1, m_pSheet, CDPoint(1.125, 3.333), &m_owner, nullptr);
    EXPECT_DOUBLE_EQ(symbol.GetBasePoint().x, 1.13);
    EXPECT_DOUBLE_EQ(symbol.GetBasePoint().y, 3.33);
    EXPECT_FALSE(symbol.IsBoxComputed());
    EXPECT_EQ(symbol.GetBoxLow().x, DBL_MAX);
    EXPECT_EQ(symbol.GetBoxHigh().y, DBL_MAX);
}

TEST_F(UGORecordTest, CurrentRecordIsBaseImplementationAndOnSheetFieldsInOrder)
{
    const auto pSymbol = Filled();
    omemstream out;
    pSymbol->CUGOOnSheet::Save(out);
    const QByteArray bytes = Bytes(out);
    EXPECT_EQ(bytes, Record(*pSymbol, kCurrent, 9));
    // Base record: id, sheet, angle, placement, base point, box.
    EXPECT_EQ(bytes.left(4), QByteArray("\x15\0\0\0", 4));
    omemstream guid;
    WriteValue(guid, kSymbolGuid);
    EXPECT_EQ(bytes.mid(80, 16), Bytes(guid)) << "the description's GUID follows the base";
    EXPECT_EQ(bytes.mid(96, 8), QByteArray("\0\0\0\0\4\0\0\0", 8)) << "orientation, 4 texts";

    bool bOk = false;
    std::size_t nLeft = 1;
    const auto pLoaded = Load(bytes, kCurrent, bOk, &nLeft);
    ASSERT_TRUE(bOk);
    EXPECT_EQ(nLeft, 0u);
    EXPECT_EQ(pLoaded->GetID(), 21u);
    EXPECT_EQ(pLoaded->GetSheet(), m_pSheet);
    EXPECT_EQ(pLoaded->GetDescription(), &m_description);
    EXPECT_TRUE(SameTextPoints(pLoaded->GetTextPoints(), pSymbol->GetTextPoints()));
    EXPECT_EQ(pLoaded->GetApparatus(), m_pApparatus);
    EXPECT_EQ(pLoaded->GetZone(), "B3");
    EXPECT_EQ(pLoaded->GetViewName(), "2");
    EXPECT_TRUE(pLoaded->NeedsRedraw());
    EXPECT_EQ(pLoaded->GetHolder().FindValue(QStringLiteral("БЦО"))->GetText(), "-K1");
    ASSERT_EQ(pLoaded->GetClampPoints().size(), 2u);
    EXPECT_DOUBLE_EQ(pLoaded->GetClampPoints()[1].point.x, 10.0);
    EXPECT_DOUBLE_EQ(pLoaded->GetBoxHigh().x, 50.0);
    omemstream again;
    pLoaded->CUGOOnSheet::Save(again);
    EXPECT_EQ(Bytes(again), bytes);
}

TEST_F(UGORecordTest, OlderStreamsLeaveOutTheFieldsTheirVersionLacks)
{
    const auto pSymbol = Filled();
    struct Case
    {
        std::uint32_t nVersion;
        bool bBox, bHolder, bViewName, bRedrawFlag;
    };
    const Case cases[] = {
        {126, false, false, false, false}, {127, false, true, false, false},
        {202, false, true, false, false},  {203, false, true, false, false},
        {216, false, true, false, false},  {217, true, true, false, false},
        {241, true, true, false, false},   {242, true, true, true, false},
        {260, true, true, true, false},    {261, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nVersion);
        bool bOk = false;
        std::size_t nLeft = 1;
        std::unique_ptr<CTestSymbol> pLoaded;
        ASSERT_NO_THROW(pLoaded = Load(Record(*pSymbol, c.nVersion, 9), c.nVersion, bOk, &nLeft));
        EXPECT_TRUE(bOk);
        EXPECT_EQ(nLeft, 0u);
        EXPECT_EQ(pLoaded->GetDescription(), &m_description) << "GUID or database number";
        EXPECT_TRUE(SameTextPoints(pLoaded->GetTextPoints(), pSymbol->GetTextPoints()));
        EXPECT_EQ(pLoaded->IsBoxComputed(), c.bBox);
        const CTextFieldValueDB* pDesignation =
            pLoaded->GetHolder().FindValue(QStringLiteral("БЦО"));
        EXPECT_TRUE(pDesignation && pDesignation->GetText().isEmpty());
        EXPECT_EQ(pLoaded->GetZone().isEmpty(), !c.bHolder);
        EXPECT_EQ(pLoaded->GetViewName().isEmpty(), !c.bViewName);
        EXPECT_EQ(pLoaded->NeedsRedraw(), c.bRedrawFlag);
        EXPECT_EQ(pLoaded->GetApparatus(), c.bHolder ? m_pApparatus : nullptr);
    }
}

TEST_F(UGORecordTest, MissingSheetDescriptionOrApparatusReadsTheRecordToItsEndAndIsReported)
{
    const auto pSymbol = Filled();
    struct Case
    {
        const char* pszWhat;
        std::uint32_t nSheet;
        bool bKnownDescription;
        std::uint32_t nApparatus;
        const char* pszMessage;
    };
    const Case cases[] = {
        {"sheet", 777, true, 9, "отсутствующий лист"},
        {"description", 0, false, 9, "отсутствующее описание"},
        {"apparatus", 0, true, 55, "отсутствующий аппарат 55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        QByteArray bytes = Record(*pSymbol, kCurrent, c.nApparatus);
        if (c.nSheet)
            qToLittleEndian(c.nSheet, bytes.data() + 4);
        bytes += "tail";
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, kCurrent, &m_project);
        CTestSymbol loaded(0, nullptr, CDPoint(), &m_owner,
                           c.bKnownDescription ? &m_description : nullptr);
        EXPECT_FALSE(loaded.CUGOOnSheet::Load(ls));
        EXPECT_EQ(in.remaining(), 4u) << "the next record starts where it should";
        ASSERT_EQ(ls.m_messages.size(), 1);
        EXPECT_TRUE(ls.m_messages.front().contains(QString::fromUtf8(c.pszMessage)))
            << ls.m_messages.front().toStdString();
        EXPECT_EQ(loaded.GetViewName(), "2") << "fields behind the missing one are read";
    }
}

TEST_F(UGORecordTest, EveryReaderRefusesACutRecordAndSurvivesRandomBytes)
{
    const QByteArray bytes = Record(*Filled(), kCurrent, 9);
    for (const std::uint32_t nVersion : {126u, 202u, 216u, kCurrent}) {
        const QByteArray record = Record(*Filled(), nVersion, 9);
        for (qsizetype n = 0; n < record.size(); ++n) {
            bool bOk = false;
            EXPECT_THROW(Load(record.left(n), nVersion, bOk), CVXError)
                << "version " << nVersion << " cut at " << n;
        }
    }
    std::mt19937 random(27);
    for (int i = 0; i < 3000; ++i) {
        QByteArray noise = bytes;
        for (int k = 0; k < 4; ++k)
            noise[qsizetype(random() % std::uint32_t(noise.size()))] = char(random());
        noise.truncate(qsizetype(random() % std::uint32_t(noise.size() + 1)));
        bool bOk = false;
        std::size_t nLeft = 0;
        try {
            Load(noise, kCurrent, bOk, &nLeft);
            EXPECT_LE(nLeft, std::size_t(noise.size()));
        } catch (const CVXError&) {
        }
    }
}

namespace {

// An empty designation as a stream of that version holds it: the visible flag, six fields of
// flag, kind and empty text, the empty code and the ordinal number (42 bytes); the second code
// from 264, its ordinal flag from 266, prefixes and suffixes from 296.
QByteArray DesignationBytes(const CBCO& designation, std::uint32_t v)
{
    omemstream out;
    designation.Save(out);
    const QByteArray bytes = Bytes(out);
    return v >= 296 ? bytes : bytes.left(42 + (v >= 264 ? 1 : 0) + (v >= 266 ? 1 : 0));
}

// The schematic symbol's own part, after the on-sheet record, as a stream of that version holds
// it; the image by its database number before 203.
QByteArray OwnPart(const CUGOE3& s, std::uint32_t v, const QUuid& image)
{
    omemstream out;
    const QByteArray designation = DesignationBytes(s.GetDesignation(), v);
    out.write(designation.constData(), std::size_t(designation.size()));
    if (v >= 203)
        WriteValue(out, image);
    else
        WriteValue(out, std::uint32_t(image.isNull() ? 0 : 61));
    if (v < 155)
        return Bytes(out);
    WriteValue(out, s.m_bShowCrossReference);
    WriteValue(out, s.m_nReferencesPerLine);
    if (v >= 252)
        WriteValue(out, s.m_bShowDocumentDesignation);
    WriteValue(out, s.m_bShowSheetNumber);
    WriteValue(out, s.m_bShowZoneNumber);
    WriteValue(out, s.m_nReferenceType);
    return Bytes(out);
}

} // namespace

TEST_F(UGORecordTest, SchematicSymbolAddsDesignationImageAndCrossReferenceSettings)
{
    CUGODBSave::Instance().AddGuidMapEntry(QStringLiteral("IMAGES"), 61, kImage);
    const auto pSymbol = Filled();
    pSymbol->SetImage(m_pImage);
    pSymbol->m_bShowCrossReference = true;
    pSymbol->m_nReferencesPerLine = 3;
    const auto pFresh = NewSymbol(0, CDPoint(), false);
    pSymbol->m_bShowDocumentDesignation = !pFresh->m_bShowDocumentDesignation;
    pSymbol->m_bShowSheetNumber = false;
    pSymbol->m_bShowZoneNumber = true;
    pSymbol->m_nReferenceType = 1;
    omemstream out;
    pSymbol->Save(out);
    const QByteArray bytes = Bytes(out);
    const QByteArray onSheet = Record(*pSymbol, kCurrent, 9);
    ASSERT_EQ(bytes.left(onSheet.size()), onSheet);
    const QByteArray own = OwnPart(*pSymbol, kCurrent, kImage);
    EXPECT_EQ(bytes.mid(onSheet.size()), own);
    QByteArray settings("\1\3\0\0\0\0\0\1\1\0\0\0", 12);
    settings[5] = char(pSymbol->m_bShowDocumentDesignation);
    EXPECT_EQ(own.right(12), settings);

    struct Case
    {
        std::uint32_t nVersion;
        bool bSettings, bDocumentDesignation;
    };
    for (const Case& c :
         {Case{154, false, false}, Case{155, true, false}, Case{202, true, false},
          Case{251, true, false}, Case{252, true, true}, Case{kCurrent, true, true}}) {
        SCOPED_TRACE(c.nVersion);
        const QByteArray record =
            Record(*pSymbol, c.nVersion, 9) + OwnPart(*pSymbol, c.nVersion, kImage);
        bool bOk = false;
        std::size_t nLeft = 1;
        std::unique_ptr<CTestSymbol> pLoaded;
        ASSERT_NO_THROW(pLoaded = Load(record, c.nVersion, bOk, &nLeft, nullptr, true));
        EXPECT_TRUE(bOk);
        EXPECT_EQ(nLeft, 0u);
        EXPECT_EQ(pLoaded->GetImageGUID(), kImage);
        EXPECT_EQ(pLoaded->GetDesignation().GetText(), pSymbol->GetDesignation().GetText());
        const CUGOE3& expected = c.bSettings ? *pSymbol : *pFresh;
        EXPECT_EQ(pLoaded->m_nReferenceType, expected.m_nReferenceType);
        EXPECT_EQ(pLoaded->m_nReferencesPerLine, expected.m_nReferencesPerLine);
        EXPECT_EQ(pLoaded->m_bShowSheetNumber, expected.m_bShowSheetNumber);
        EXPECT_EQ(pLoaded->m_bShowDocumentDesignation,
                  (c.bDocumentDesignation ? *pSymbol : *pFresh).m_bShowDocumentDesignation);
    }
}

TEST_F(UGORecordTest, SchematicSymbolWithAnApparatusButNoImageIsDroppedAfterItsRecord)
{
    const auto pSymbol = Filled();
    const QByteArray record = Record(*pSymbol, kCurrent, 9) + OwnPart(*pSymbol, kCurrent, QUuid());
    bool bOk = true;
    std::size_t nLeft = 1;
    QStringList messages;
    Load(record + "next", kCurrent, bOk, &nLeft, &messages, true);
    EXPECT_FALSE(bOk);
    EXPECT_EQ(nLeft, 4u);
    EXPECT_EQ(messages.size(), 1);

    const QByteArray unbound = Record(*pSymbol, kCurrent, 0) + OwnPart(*pSymbol, kCurrent, QUuid());
    Load(unbound, kCurrent, bOk, &nLeft, &messages, true);
    EXPECT_TRUE(bOk);
    EXPECT_TRUE(messages.isEmpty());

    // An image its apparatus's description does not have, read whole as well.
    const QUuid foreign = QUuid::createUuid();
    const QByteArray stranger =
        Record(*pSymbol, kCurrent, 9) + OwnPart(*pSymbol, kCurrent, foreign);
    Load(stranger + "next", kCurrent, bOk, &nLeft, &messages, true);
    EXPECT_FALSE(bOk);
    EXPECT_EQ(nLeft, 4u);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(foreign.toString())) << messages.front().toStdString();
}

TEST_F(UGORecordTest, SchematicSymbolOfTheOldLayoutReadsItsPointsAndApparatusItself)
{
    CUGODBSave::Instance().AddGuidMapEntry(QStringLiteral("IMAGES"), 61, kImage);
    const auto pSymbol = Filled();
    omemstream out;
    const QByteArray designation = DesignationBytes(pSymbol->GetDesignation(), 126);
    out.write(designation.constData(), std::size_t(designation.size()));
    WriteValue(out, std::uint32_t(0)); // holder
    WriteCDPointIDList(out, {CDPointID(CDPoint(1.004, 2), 4)});
    WriteCDPointIDList(out, {CDPointID(CDPoint(3, 3), 8)});
    WriteString(out, QStringLiteral("A2"));
    WriteValue(out, std::uint32_t(9));
    WriteValue(out, std::uint32_t(61));
    const QByteArray record = Record(*pSymbol, 126, 9) + Bytes(out);
    bool bOk = false;
    std::size_t nLeft = 1;
    const auto pLoaded = Load(record, 126, bOk, &nLeft, nullptr, true);
    EXPECT_TRUE(bOk);
    EXPECT_EQ(nLeft, 0u);
    EXPECT_EQ(pLoaded->GetApparatus(), m_pApparatus);
    EXPECT_EQ(pLoaded->GetImageGUID(), kImage);
    ASSERT_EQ(pLoaded->GetClampPoints().size(), 1u);
    EXPECT_DOUBLE_EQ(pLoaded->GetClampPoints()[0].point.x, 1.0) << "rounded";
    EXPECT_EQ(pLoaded->GetMechanicalPoints()[0].id, 8u);
    EXPECT_EQ(pLoaded->GetZone(), "A2");

    for (qsizetype n = 0; n < record.size(); ++n)
        EXPECT_THROW(Load(record.left(n), 126, bOk, nullptr, nullptr, true), CVXError) << n;
}

TEST_F(UGORecordTest, SchematicSymbolReaderRefusesEveryCut)
{
    const auto pSymbol = Filled();
    pSymbol->SetImage(m_pImage);
    omemstream out;
    pSymbol->Save(out);
    const QByteArray record = Bytes(out);
    bool bOk = false;
    for (qsizetype n = 0; n < record.size(); ++n)
        EXPECT_THROW(Load(record.left(n), kCurrent, bOk, nullptr, nullptr, true), CVXError) << n;
    std::mt19937 random(127);
    for (int i = 0; i < 2000; ++i) {
        QByteArray noise = record;
        for (int k = 0; k < 4; ++k)
            noise[qsizetype(random() % std::uint32_t(noise.size()))] = char(random());
        try {
            Load(noise, kCurrent, bOk, nullptr, nullptr, true);
        } catch (const CVXError&) {
        }
    }
}

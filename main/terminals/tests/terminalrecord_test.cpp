#include "main/enclosures/esurface.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/items/appdescription.h"
#include "main/items/tests/apparatuscatalogue.h"
#include "main/items/tests/recordbytes.h"
#include "main/project/project.h"
#include "main/project/projectfile.h"
#include "main/project/projectloadstruct.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/core/vxerror.h"

#include <QRandomGenerator>

namespace {

const QUuid kType("{7e000000-0000-4000-8000-000000000001}");
const QUuid kJumper("{7e000000-0000-4000-8000-000000000002}");

QByteArray Text(const QString& s)
{
    omemstream out;
    WriteString(out, s);
    return out.bytes();
}

QByteArray Byte(std::uint8_t n)
{
    return QByteArray(1, char(n));
}

// The values of one strip as the hand-made records below store them.
struct Stored
{
    std::uint32_t nID = 7;
    QString sDesignation = "XT5";
    std::array<const char*, 5> values{"A1", "G2", "P3", "F4", "C5"};
    std::int32_t nSurface = 3;
    std::int32_t nConnections = 4;
    std::int32_t nStart = 11;
    std::int32_t nLimit = 60;
    std::int32_t nMode = 1;
    QStringList circuits{"Питание", "", "Сигнал"};
    std::int32_t nTiers = 3;
    QUuid type = kType;
};

// One strip record as format v stored it (no table layouts), field by field.
QByteArray Record(std::uint32_t v, const Stored& s, std::int32_t nOldType = 0)
{
    QByteArray b;
    if (v >= 115)
        b += Le32(s.nID);
    b += Text(s.sDesignation);
    if (v >= 132)
        for (int i = 0; i < (v >= 268 ? 5 : 4); ++i)
            b += Byte(1) + Text(QStringLiteral("Подпись %1").arg(i)) + Text(s.values[i]) +
                 Text(".") + Text("<");
    b += Le32(std::uint32_t(s.nSurface));
    if (v >= 113)
        b += Byte(1);
    if (v >= 203)
        b += GuidBytes(s.type);
    else if (v >= 113)
        b += Le32(std::uint32_t(nOldType));
    if (v >= 113 && v <= 159)
        b += Byte(0xAA);
    if (v >= 140)
        b += Byte(1);
    if (v >= 144)
        b += Le32(std::uint32_t(s.nConnections));
    if (v < 174)
        b += Le32(0xBBBBBBBB);
    if (v >= 144)
        b += Le32(std::uint32_t(s.nStart)) + Le32(std::uint32_t(s.nLimit)) +
             Le32(std::uint32_t(s.nMode));
    if (v >= 268)
        b += Byte(1) + Text("Шина") + GuidBytes(kJumper) + Text("Лицо") + Text("Тыл") + Byte(1);
    if (v >= 153 && v < 268)
        b += QByteArray(13, '\1');
    if (v >= 153)
        b += Le32(0);
    if (v >= 190) {
        b += Le32(std::uint32_t(s.circuits.size()));
        for (const QString& sFZ : s.circuits)
            b += Text(sFZ);
    } else if (v >= 174) {
        b += Text(s.circuits.front());
    }
    if (v >= 198)
        b += Le32(9);
    if (v >= 221)
        b += Text("Прибор");
    if (v >= 270)
        b += Text("МЕ1") + Text("ПР2");
    if (v >= 283)
        b += Byte(1);
    if (v >= 284)
        b += Le32(std::uint32_t(s.nTiers));
    if (v >= 287)
        b += Le32(1) + Le32(2);
    if (v >= 297)
        b += Le32(1);
    if (v >= 313)
        b += Byte(0);
    return b;
}

class TerminalRecord : public ApparatusCatalogue
{
protected:
    void SetUp() override
    {
        ApparatusCatalogue::SetUp();
        CPS::CSettings& values = m_project.GetSettings().m_values;
        values.SetIntValue(59, 2);
        values.SetIntValue(58, 1000000);
        values.SetIntValue(25, 0);
        values.SetIntValue(95, 0);
        values.SetIntValue(61, 0);
        values.SetStringValue(4, "Проект");
        values.SetBinaryValue(0, m_projectJumper);
        AddRecord(kType, "Клеммник");
        AddApparatus("XT", kType);
        AddPart(QUuid::createUuid(), "XT", "Клеммник");
        ASSERT_EQ(m_project.GetADContainer().AddFromDB(kType), 0);
        m_pType = m_project.GetADContainer().Find(kType);
        // The test's own use keeps the description while strips take and give back theirs.
        m_pType->AddRef();
    }
    void AddSurface() { m_pSurface = AddTestSurface(m_project.GetEComponents(), 3, "Панель"); }

    // Reads one record as format v; fails the test unless it is taken whole.
    std::unique_ptr<CTerminal> Read(const QByteArray& bytes, std::uint32_t v)
    {
        auto pStrip = std::make_unique<CTerminal>(&Strips(), 99);
        imemstream in(bytes);
        CProjectLoadStruct ls(in, v, &m_project);
        pStrip->Load(ls);
        EXPECT_FALSE(in.fail()) << v;
        EXPECT_EQ(in.remaining(), 0u) << v;
        return pStrip;
    }
    CTerminalContainer& Strips() { return m_project.GetTerminalContainer(); }

    CProject m_project;
    const QUuid m_projectJumper = QUuid::createUuid();
    CESurface* m_pSurface = nullptr;
    CAppDescription* m_pType = nullptr;
};

} // namespace

TEST_F(TerminalRecord, CurrentRecordIsWrittenFieldByField)
{
    AddSurface();
    CTerminal strip(&Strips(), 7, m_pSurface, true, "XT5");
    for (int i = 0; i < CTerminal::kPartCount; ++i) {
        CTerminal::DesignationPart& part = strip.Part(i);
        part.m_bVisible = true;
        part.m_strCaption = QStringLiteral("Подпись %1").arg(i);
        part.m_strValue = Stored().values[std::size_t(i)];
        part.m_strSuffix = ".";
        part.m_strPrefix = "<";
    }
    strip.SetDescription(m_pType);
    strip.SetGridReset(true);
    strip.SetConnections(4);
    strip.SetStartNumber(11);
    strip.SetClampLimit(60);
    strip.SetConnectionMode(1);
    strip.SetMarkByWire(true);
    strip.SetJumperName("Шина");
    strip.SetJumperGUID(kJumper);
    strip.SetFrontText("Лицо");
    strip.SetBackText("Тыл");
    strip.SetTextVisible(true);
    for (const QString& sFZ : Stored().circuits)
        strip.SetFZ(sFZ);
    strip.SetClampMarkDesignation("Прибор");
    strip.SetMountingUnit("МЕ1");
    strip.SetDeviceDesignation("ПР2");
    strip.SetViewOfClamps(true);
    strip.SetTierCount(3);
    strip.SetMultiTierView(1);
    strip.SetJumperView(2);
    strip.SetConnector(1);
    strip.SetMarkByPosition(false);
    strip.SetNote("не хранится");

    QByteArray expected = Le32(7) + Text("XT5");
    for (int i = 0; i < 5; ++i)
        expected += Byte(1) + Text(QStringLiteral("Подпись %1").arg(i)) +
                    Text(Stored().values[std::size_t(i)]) + Text(".") + Text("<");
    expected += Le32(3) + Byte(1) + GuidBytes(kType) + Byte(1) + Le32(4) + Le32(11) + Le32(60) +
                Le32(1) + Byte(1) + Text("Шина") + GuidBytes(kJumper) + Text("Лицо") + Text("Тыл") +
                Byte(1) + Le32(0) + Le32(3) + Text("Питание") + Text("") + Text("Сигнал") +
                Le32(0) + Text("Прибор") + Text("МЕ1") + Text("ПР2") + Byte(1) + Le32(3) + Le32(1) +
                Le32(2) + Le32(1) + Byte(0);
    omemstream out;
    strip.Save(out);
    EXPECT_EQ(out.bytes().toHex(), expected.toHex());
    strip.SetDescription(nullptr);
}

TEST_F(TerminalRecord, EveryVersionReadsItsOwnFields)
{
    AddSurface();
    const Stored s;
    for (std::uint32_t v : {110u, 112u, 113u, 115u, 132u, 140u, 144u, 150u, 153u, 160u,
                            174u, 180u, 190u, 196u, 198u, 203u, 221u, 250u, 257u, 268u,
                            270u, 283u, 284u, 287u, 290u, 297u, 300u, 311u, 312u, 313u}) {
        SCOPED_TRACE(v);
        const auto pStrip = Read(Record(v, s), v);
        const CTerminal& t = *pStrip;
        EXPECT_EQ(t.GetID(), v >= 115 ? 7u : 99u);
        EXPECT_EQ(t.GetDesignation(), "XT5");
        EXPECT_EQ(t.GetSurface(), m_pSurface);
        EXPECT_EQ(t.IsAutoCreated(), v >= 113);
        EXPECT_EQ(t.GetDescription(), v >= 203 ? m_pType : nullptr);
        EXPECT_EQ(t.GetPart(0).m_strValue, v >= 132 ? "A1" : "");
        EXPECT_EQ(t.GetPart(3).m_strValue, v >= 132 ? "F4" : "");
        // The contact part came with 268; before, it keeps its defaults.
        EXPECT_EQ(t.GetPart(4).m_strValue, v >= 268 ? "C5" : "");
        EXPECT_EQ(t.GetPart(4).m_strPrefix, v >= 268 ? "<" : ":");
        EXPECT_EQ(t.GetPart(4).m_strCaption,
                  v >= 268 ? QString("Подпись 4") : QString("Обозначение контакта"));
        EXPECT_EQ(t.IsGridReset(), v >= 140);
        EXPECT_EQ(t.GetConnections(), v >= 144 ? 4 : 2);
        EXPECT_EQ(t.GetStartNumber(), v >= 144 ? 11 : 1);
        EXPECT_EQ(t.GetClampLimit(), v >= 144 ? 60 : 1000000);
        EXPECT_EQ(t.GetConnectionMode(), v >= 144 ? 1 : 0);
        EXPECT_EQ(t.IsMarkByWire(), v >= 268);
        EXPECT_EQ(t.GetJumperName(), v >= 268 ? "Шина" : "Проект");
        EXPECT_EQ(t.GetJumperGUID(), v >= 268 ? kJumper : m_projectJumper);
        EXPECT_EQ(t.GetFrontText(), v >= 268 ? "Лицо" : "");
        EXPECT_EQ(t.IsTextVisible(), v >= 268);
        QStringList circuits;
        if (v >= 196)
            circuits = s.circuits;
        else if (v >= 190)
            circuits = QStringList({"Питание", "Сигнал"});
        else if (v >= 174)
            circuits = QStringList({"Питание"});
        EXPECT_EQ(t.GetFZList(), circuits);
        EXPECT_EQ(t.GetClampMarkDesignation(), v >= 221 ? "Прибор" : "");
        EXPECT_EQ(t.GetDeviceDesignation(), v >= 270 ? "ПР2" : "");
        EXPECT_EQ(t.IsViewOfClamps(), v >= 283);
        EXPECT_EQ(t.GetTierCount(), v >= 284 ? 3 : 1);
        EXPECT_EQ(t.GetMultiTierView(), v >= 287 ? 1 : 0);
        EXPECT_EQ(t.GetJumperView(), v >= 287 ? 2 : 0);
        EXPECT_EQ(t.GetConnector(), v >= 297 ? 1 : 0);
        EXPECT_EQ(t.IsMarkByPosition(), v < 313) << "older streams mark by position";
        EXPECT_EQ(t.GetFullMarkCache(), v >= 268 ? "<A1.<G2.<P3.-XT5<F4.<C5."
                                                 : (v >= 132 ? "<A1.<G2.<P3.-XT5<F4." : "XT5"));
        pStrip->SetDescription(nullptr);
    }
    EXPECT_EQ(m_pType->GetUseCount(), 1) << "every strip gave its use back";
}

TEST_F(TerminalRecord, OutOfRangeCountsAreRepaired)
{
    const struct
    {
        std::int32_t nLimit;
        std::int32_t nConnections;
        std::int32_t nReadLimit;
        std::int32_t nReadConnections;
    } cases[] = {{0, 0, 1000000, 1},
                 {-5, -3, 1000000, 1},
                 {1000001, 1, 1000000, 1},
                 {1, 2, 1, 2},
                 {1000000, 10, 1000000, 10}};
    for (const auto& c : cases) {
        Stored s;
        s.nLimit = c.nLimit;
        s.nConnections = c.nConnections;
        const auto pStrip = Read(Record(300, s), 300);
        EXPECT_EQ(pStrip->GetClampLimit(), c.nReadLimit) << c.nLimit;
        EXPECT_EQ(pStrip->GetConnections(), c.nReadConnections) << c.nConnections;
        pStrip->SetDescription(nullptr);
    }
}

TEST_F(TerminalRecord, OldRecordIdsFindTheTypeThroughTheCatalogueMap)
{
    ASSERT_TRUE(CUGODBSave::Instance().AddGuidMapEntry("RECORDS", 41, kType));
    auto pStrip = Read(Record(150, Stored(), 41), 150);
    EXPECT_EQ(pStrip->GetDescription(), m_pType);
    EXPECT_EQ(m_pType->GetUseCount(), 2);
    pStrip->SetDescription(nullptr);

    // An id the map does not know, and id 0, leave the strip without type.
    for (std::int32_t nRecord : {42, 0})
        EXPECT_EQ(Read(Record(150, Stored(), nRecord), 150)->GetDescription(), nullptr);
    // A GUID of a description the project does not hold: no type either.
    Stored unknown;
    unknown.type = QUuid::createUuid();
    EXPECT_EQ(Read(Record(313, unknown), 313)->GetDescription(), nullptr);
}

TEST_F(TerminalRecord, CutAndScrambledStreamsAreRefused)
{
    AddSurface();
    CTerminal* pStrip =
        Strips().Add(std::make_unique<CTerminal>(&Strips(), 7, m_pSurface, false, "XT5"));
    pStrip->SetFZ("Питание");
    pStrip->SetClampMarkDesignation("Прибор");
    omemstream out;
    Strips().Save(out);
    const QByteArray good = out.bytes();
    {
        CProject project;
        AddTestSurface(project.GetEComponents(), 3, "Панель");
        imemstream in(good);
        CProjectLoadStruct ls(in, 313, &project);
        EXPECT_TRUE(project.GetTerminalContainer().Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        ASSERT_EQ(project.GetTerminalContainer().GetCount(), 1u);
        EXPECT_EQ(project.GetTerminalContainer().GetTerminalByID(7)->GetFZList(),
                  QStringList({"Питание"}));
    }
    for (qsizetype n = 0; n < good.size(); ++n) {
        CProject project;
        AddTestSurface(project.GetEComponents(), 3, "Панель");
        imemstream in(good.left(n));
        CProjectLoadStruct ls(in, 313, &project);
        EXPECT_THROW(project.GetTerminalContainer().Load(ls), CVXError) << "cut at " << n;
        EXPECT_EQ(project.GetTerminalContainer().GetCount(), 0u) << "cut at " << n;
    }
    // A count of strips or circuits beyond the bytes left is refused before anything is read.
    for (const QByteArray& bad :
         {Le32(0x10000000) + good.mid(4),
          Le32(1) + Record(313, Stored()).replace(Le32(3) + Text("Питание"), Le32(0x7FFFFFFF))}) {
        CProject project;
        imemstream in(bad);
        CProjectLoadStruct ls(in, 313, &project);
        EXPECT_THROW(project.GetTerminalContainer().Load(ls), CVXError);
    }
    QRandomGenerator random(31);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = good;
        for (int k = 0; k < 3; ++k)
            bytes[qsizetype(random.bounded(int(good.size())))] = char(random.bounded(256));
        CProject project;
        imemstream in(bytes);
        CProjectLoadStruct ls(in, 313, &project);
        try {
            project.GetTerminalContainer().Load(ls);
        } catch (const CVXError&) {
        }
    }
}

TEST_F(TerminalRecord, StripsSurviveTheProjectFile)
{
    const CProjectFileFolders folders(m_dir.path());
    AddSurface();
    CTerminal* pFirst =
        Strips().Add(std::make_unique<CTerminal>(&Strips(), 12, m_pSurface, true, "XT1"));
    pFirst->Part(0).m_strValue = "A1";
    pFirst->SetFZ("Питание");
    pFirst->SetTierCount(2);
    pFirst->SetDescription(m_pType);
    pFirst->UpdateFullMark();
    m_pType->ReleaseRef();
    Strips().Add(std::make_unique<CTerminal>(&Strips(), 4, m_pSurface, false, "X2"))->SetConnector(1);

    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(m_project, m_dir.filePath("Щит.vxp"), reopened));
    const CTerminalContainer& strips = reopened.GetTerminalContainer();
    ASSERT_EQ(strips.GetCount(), 2u);
    EXPECT_EQ(strips.GetTerminals()[0]->GetID(), 12u) << "the file order stays";
    const CTerminal* pRead = strips.GetTerminalByID(12);
    EXPECT_EQ(pRead->GetFullMarkCache(), "=A1-XT1");
    EXPECT_EQ(pRead->GetFZList(), QStringList({"Питание"}));
    EXPECT_EQ(pRead->GetTierCount(), 2);
    EXPECT_TRUE(pRead->IsAutoCreated());
    ASSERT_NE(pRead->GetDescription(), nullptr);
    EXPECT_EQ(pRead->GetDescription()->GetGUID(), kType);
    EXPECT_EQ(strips.GetTerminalByID(4)->GetConnector(), 1);
    EXPECT_EQ(reopened.FindTerminalByMark("=a1-xt1"), pRead);
    omemstream model;
    m_project.Save(model);
    omemstream again;
    reopened.Save(again);
    EXPECT_EQ(again.bytes(), model.bytes());
    reopened.GetProjectFile().Clear();
}

// The container's section as files of each format hold it: strips before 181 are dropped, the
// one further record of 140 to 267 (behind a presence flag up to 141) is read and discarded.
TEST_F(TerminalRecord, ContainerGatesOfOlderFormats)
{
    AddSurface();
    constexpr std::uint32_t kSentinel = 0x5EC7105E;
    struct SCase
    {
        std::uint32_t v;
        QByteArray extra;
        std::size_t nStrips;
    };
    const Stored s;
    const SCase cases[] = {
        {140, Le32(1) + Record(140, s), 0}, {141, Le32(0), 0},
        {142, Record(142, s), 0},           {180, Record(180, s), 0},
        {181, Record(181, s), 1},           {267, Record(267, s), 1},
        {268, QByteArray(), 1},             {313, QByteArray(), 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.v);
        CProject project;
        AddTestSurface(project.GetEComponents(), 3, "Панель");
        imemstream in(Le32(1) + Record(c.v, s) + c.extra + Le32(kSentinel));
        CProjectLoadStruct ls(in, c.v, &project);
        EXPECT_TRUE(project.GetTerminalContainer().Load(ls));
        EXPECT_EQ(project.GetTerminalContainer().GetCount(), c.nStrips);
        std::uint32_t nNext = 0;
        ReadValue(in, nNext);
        EXPECT_EQ(nNext, kSentinel) << "the section ends where its format ends it";
        for (const auto& pStrip : project.GetTerminalContainer().GetTerminals())
            pStrip->SetDescription(nullptr);
    }
    // A further record cut short is damage too.
    CProject project;
    imemstream in(Le32(0) + Record(200, s).left(10));
    CProjectLoadStruct ls(in, 200, &project);
    EXPECT_THROW(project.GetTerminalContainer().Load(ls), CVXError);
}

TEST_F(TerminalRecord, SectionIsTheCountThenEveryRecordAndDropsStripsWithoutSurface)
{
    AddSurface();
    omemstream empty;
    Strips().Save(empty);
    EXPECT_EQ(empty.bytes().toHex(), QByteArray("00000000"));
    CTerminal* pFirst =
        Strips().Add(std::make_unique<CTerminal>(&Strips(), 12, m_pSurface, false, "XT1"));
    CTerminal* pLoose =
        Strips().Add(std::make_unique<CTerminal>(&Strips(), 13, nullptr, false, "XT2"));
    omemstream first;
    pFirst->Save(first);
    omemstream loose;
    pLoose->Save(loose);
    omemstream section;
    Strips().Save(section);
    EXPECT_EQ(section.bytes().toHex(), (Le32(2) + first.bytes() + loose.bytes()).toHex());

    CProject project;
    AddTestSurface(project.GetEComponents(), 3, "Панель");
    CUGOTerminalContainer& tables = project.GetUGOTerminalContainer();
    // Tables of the stored strip, of the dropped one and of no strip at all.
    CUGOTerminal* pKept = tables.CreateTable(nullptr, {}, false, false, false, false);
    pKept->SetTerminalID(12);
    tables.CreateTable(nullptr, {}, false, false, false, false)->SetTerminalID(13);
    tables.CreateTable(nullptr, {}, false, false, false, false);
    imemstream in(section.bytes());
    CProjectLoadStruct ls(in, 313, &project);
    EXPECT_TRUE(project.GetTerminalContainer().Load(ls));
    ASSERT_EQ(project.GetTerminalContainer().GetCount(), 1u);
    EXPECT_EQ(project.GetTerminalContainer().GetTerminals()[0]->GetID(), 12u);
    ASSERT_EQ(tables.GetTables().size(), 1u);
    EXPECT_EQ(tables.GetTables()[0], pKept);
    EXPECT_EQ(pKept->GetTerminal(), project.GetTerminalContainer().GetTerminalByID(12));
}

#include "main/items/ae7dcontainer.h"
#include "main/project/pendingcontainer.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/tests/modelstreams.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"

#include <QRandomGenerator>

#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace modelstreams;

namespace {

QByteArray savedStream(CProject& project, const QString& sName)
{
    omemstream out;
    WriteString(out, sName);
    project.Save(out);
    return out.bytes();
}

// The container sections of a format in the order it stored them, each named by what reads it:
// a container (by the name its errors carry), the three document sections, the nodes, the wires.
std::vector<QString> sectionsOf(std::uint32_t v)
{
    std::vector<QString> s;
    const auto add = [&s](bool bStored, std::initializer_list<const char*> names) {
        if (bStored)
            for (const char* psz : names)
                s.push_back(QString::fromLatin1(psz));
    };
    add(true, {"E3 descriptions"});
    add(v >= 125, {"E4 descriptions"});
    add(v >= 149, {"CAE7DContainer"});
    add(v >= 109, {"CADContainer"});
    add(v >= 114,
        {"CCDContainer", "CLDContainer", "CSDContainer", "CFDContainer", "COIDContainer"});
    add(true, {"CAppContainer"});
    add(v <= 137, {"CPUContainer"});
    add(true, {"documents"});
    add(v >= 110 && v <= 114, {"CTerminalContainer"});
    add(v >= 101 && v <= 109, {"CClampContainer"});
    add(v <= 137, {"CLContainer", "CCrossRefUGOContainer"});
    add(true, {"CUGOE3Container"});
    add(v >= 130, {"CUGOE4Container"});
    add(v <= 110, {"CJumperContainer"});
    add(v < 110, {"CPContainer"});
    add(true, {"CEComponents", "report data"});
    add(v >= 138, {"CPUContainer", "CLContainer", "CCrossRefUGOContainer"});
    add(v >= 218, {"CUGOTerminalContainer"});
    add(v >= 115, {"CTerminalContainer"});
    add(v == 111, {"CJumperContainer"});
    add(true, {"COIContainer"});
    add(v >= 108, {"CCableContainer", "CLugContainer", "CSheathContainer", "CFastenerContainer"});
    add(v >= 136, {"CUGOClampContainer", "CJumperContainer", "CClampContainer"});
    add(v >= 110 && v < 136, {"CClampContainer"});
    add(v >= 112 && v < 136, {"CJumperContainer"});
    add(v >= 205, {"CGCContainer", "CBobushkaContainer", "CCoaxialContainer", "CPlankaContainer"});
    add(v >= 110, {"CPContainer"});
    add(v >= 124 && v <= 148, {"CAE7DContainer"});
    add(v >= 126, {"CUGOE7Container"});
    add(v >= 135, {"CRCContainer"});
    add(v >= 187, {"CFContainer"});
    add(v >= 200 && v <= 204, {"CGCContainer"});
    add(v >= 201 && v <= 204, {"CBobushkaContainer", "CCoaxialContainer", "CPlankaContainer"});
    add(v >= 255, {"CTraceSurfaceContainer"});
    add(v >= 290, {"report extra"});
    return s;
}

// The node section without nodes: the count, then the template node (from 140 on), all zero.
void WriteEmptyNodes(omemstream& out, std::uint32_t v)
{
    const auto n = [v](std::uint32_t nFrom) { return v >= nFrom ? 1 : 0; };
    const qsizetype nTemplate =
        v < 140   ? 0
        : v < 142 ? 4
                  : 4 + 1 + 12 + 24 + 5 + n(147) + 4 * n(136) + 2 * n(287) + 6 * n(288);
    WriteValue(out, std::uint32_t(0));
    out.write(QByteArray(nTemplate, '\0').constData(), std::size_t(nTemplate));
}

// Formats 140 to 267 keep one further strip record after the strips, up to 141 behind a
// presence flag (written 0 here); an empty record of format v otherwise.
void WriteSpareStripRecord(omemstream& out, std::uint32_t v)
{
    if (v < 140 || v >= 268)
        return;
    if (v < 142) {
        WriteValue(out, std::uint32_t(0));
        return;
    }
    const auto zeros = [&out](qsizetype n) {
        out.write(QByteArray(n, '\0').constData(), std::size_t(n));
    };
    zeros(4 + 1 + 4 * 5 + 4 + 1);            // id, designation, four parts, surface, flag
    zeros(v >= 203 ? 16 : 4);                 // type
    zeros((v <= 159 ? 1 : 0) + 1);           // old byte, grid flag
    zeros(v >= 144 ? 4 : 0);                  // connections
    zeros((v < 174 ? 4 : 0) + (v >= 144 ? 12 : 0)); // old circuit; start, limit, mode
    zeros(v >= 153 ? 13 + 4 : 0);            // column visibilities and table count
    zeros(v >= 190 ? 4 : (v >= 174 ? 1 : 0)); // circuits
    zeros((v >= 198 ? 4 : 0) + (v >= 221 ? 1 : 0));
}

// Writes a section as the format stored it, or damaged in a way that only its own reader
// reports; returns the text that report carries.
QString WriteSection(omemstream& out, std::uint32_t v, const QString& sSection, bool bDamaged)
{
    if (sSection.endsWith(" descriptions")) {
        // One description named after its section; a damaged section adds one of an unknown
        // record version, which its reader answers with a failed load rather than an error.
        WriteValue(out, std::uint32_t(bDamaged ? 2 : 1));
        CUGOE3Description description;
        description.SetGUID(
            QUuid::fromString(QStringLiteral("{6d1a3e0c-0b7e-4c55-9d1e-2f6a11c0e3d4}")));
        WriteString(out, sSection);
        description.Save(out);
        if (bDamaged) {
            WriteString(out, sSection);
            WriteValue(out, std::uint32_t(CUGOE3Description::kVersion + 1));
        }
        return {};
    }
    if (sSection == "CAE7DContainer" && !bDamaged) {
        // One view description named after its section.
        WriteValue(out, std::uint32_t(1));
        CAppE7Description views;
        views.SetGUID(QUuid::fromString(QStringLiteral("{0e7d0000-0b7e-4c55-9d1e-2f6a11c0e3d4}")));
        views.AddView(CObjectParserE7(1), 1);
        WriteString(out, sSection);
        views.Save(out);
        return {};
    }
    if (sSection == "CADContainer" || sSection == "CAE7DContainer" || sSection == "CAppContainer") {
        // More items than bytes left: the section is refused, the load fails.
        WriteValue(out, std::uint32_t(bDamaged ? 0xFFFFFFF0 : 0));
        return {};
    }
    if (sSection == "documents") {
        WriteValue(out, std::uint32_t(1));
        if (bDamaged)
            WriteValue(out, std::int32_t(99));
        else
            WriteLayoutDocument(out, v, "Расположение");
        return "неизвестный тип документа 99";
    }
    if (sSection == "CEComponents") {
        // More enclosures than bytes left: the enclosures are refused, the load fails.
        WriteValue(out, std::uint32_t(bDamaged ? 0xFFFFFFF0 : 0));
        return {};
    }
    if (sSection == "report data") {
        WriteValue(out, std::uint32_t(bDamaged ? 0x40000000 : 0));
        return "(документы)";
    }
    if (sSection == "report extra") {
        WriteValue(out, std::uint32_t(bDamaged ? 1 : 0));
        return "данные отчетов";
    }
    if (sSection == "CPContainer") {
        WriteValue(out, std::uint32_t(bDamaged ? 0x40000000 : 0));
        return "точек связи";
    }
    if (sSection == "CLContainer") {
        WriteValue(out, std::uint32_t(bDamaged ? 0x40000000 : 0));
        return "линий связи";
    }
    if (sSection == "CPUContainer") {
        if (bDamaged)
            WriteValue(out, std::uint32_t(0xFFFFFFF0));
        else
            WriteEmptyNodes(out, v);
        return "потенциальных узлов";
    }
    if (sSection == "CCrossRefUGOContainer") {
        // No pending cross reference; a damaged section holds a ground symbol without its record.
        WriteValue(out, std::uint32_t(0));
        WriteValue(out, std::uint32_t(bDamaged ? 1 : 0));
        if (bDamaged)
            WriteValue(out, std::int32_t(1));
        return "«Заземление» (вид 1)";
    }
    if (sSection == "CUGOE3Container" || sSection == "CUGOE4Container" ||
        sSection == "CUGOE7Container") {
        WriteValue(out, std::uint32_t(bDamaged ? 0x40000000 : 0));
        return "раздел " + sSection;
    }
    if (sSection == "CRCContainer") {
        WriteValue(out, std::uint32_t(bDamaged ? 0x7FFFFFFF : 0));
        if (v >= 173)
            WriteEmptySections(out, 3);
        return "соединений";
    }
    if (sSection == "CUGOClampContainer") {
        // A symbol count beyond the bytes left; from 270 on the container's trailer follows.
        WriteValue(out, std::uint32_t(bDamaged ? 0x40000000 : 0));
        if (v >= 270) {
            WriteValue(out, std::uint8_t(0));
            WriteString(out, QString());
            WriteString(out, QString());
        }
        return "число символов клемм 1073741824";
    }
    if (sSection == "CUGOTerminalContainer") {
        WriteValue(out, std::uint32_t(bDamaged ? 0x40000000 : 0));
        return "неверное число таблиц клеммников (1073741824)";
    }
    if (sSection == "CTerminalContainer" || sSection == "CClampContainer") {
        WriteValue(out, std::uint32_t(bDamaged ? 0x40000000 : 0));
        if (sSection == "CTerminalContainer" && !bDamaged)
            WriteSpareStripRecord(out, v);
        return sSection == "CClampContainer" ? "неверное число клемм (1073741824)"
                                             : "неверное число клеммников (1073741824)";
    }
    if (sSection == "CPlankaContainer" || sSection == "CBobushkaContainer" ||
        sSection == "CCoaxialContainer" || sSection == "CGCContainer" ||
        sSection == "CJumperContainer") {
        // More symbols than bytes left.
        WriteValue(out, std::uint32_t(bDamaged ? 0x40000000 : 0));
        return "раздел " + sSection;
    }
    static const QStringList kItemSections = {
        "CCDContainer",     "CLDContainer",       "CSDContainer",          "CFDContainer",
        "COIDContainer",    "COIContainer",       "CCableContainer",       "CLugContainer",
        "CSheathContainer", "CFastenerContainer", "CTraceSurfaceContainer"};
    if (kItemSections.contains(sSection)) {
        WriteValue(out, std::uint32_t(bDamaged ? 0xFFFFFFF0 : 0));
        return "раздел " + sSection;
    }
    WriteValue(out, std::uint32_t(bDamaged ? 1 : 0));
    return sSection + ": 1";
}

// A complete stream of format v with one layout document in the first document section; the
// section at nDamaged (when given) is damaged, and the text its reader reports is returned.
QByteArray oldStream(const CHead& head, std::uint32_t nArchiveVersion = 0, int nDamaged = -1,
                     QString* pReport = nullptr)
{
    const std::uint32_t v = head.nVersion == 281 ? 280 : head.nVersion;
    const std::vector<QString> sections = sectionsOf(v);
    omemstream out;
    WriteHead(out, head);
    WriteSettings(out, v);
    for (int i = 0; i < int(sections.size()); ++i) {
        const QString sReport = WriteSection(out, v, sections[std::size_t(i)], i == nDamaged);
        if (i == nDamaged && pReport)
            *pReport = sReport;
    }
    if (nArchiveVersion)
        WritePLCBlock(out, nArchiveVersion);
    return out.bytes();
}

const std::uint32_t kFormats[] = {100, 101, 104, 108, 109, 110, 111, 112, 114, 115, 124, 125, 126,
                                  130, 135, 136, 137, 138, 148, 149, 166, 170, 177, 179, 187, 200,
                                  201, 204, 205, 207, 208, 210, 211, 213, 215, 218, 221, 234, 245,
                                  255, 257, 280, 281, 289, 290, 296, 311, 312, 313};

} // namespace

TEST(ProjectStream, HeadBytes)
{
    CProject project;
    project.SetDesignation("Д");
    project.SetLeadDeveloper("AB");
    project.SetDevelopmentDate(QDateTime::fromSecsSinceEpoch(0x01020304, Qt::UTC));
    project.SetGUID(QUuid("{00112233-4455-6677-8899-aabbccddeeff}"));
    project.SetConnectionTableOption(2);
    project.SetLineEditOption(1);
    project.GetNewID(0);
    omemstream out;
    EXPECT_EQ(project.Save(out), 0);
    const QByteArray bytes = out.bytes();
    const QByteArray head = QByteArray::fromHex("39010000"         // format 313
                                                "c400"             // designation
                                                "00"               // product name
                                                "414200"           // lead developer
                                                "0403020100000000" // date
                                                "03000000"         // flavour code
                                                "33221100554477668899aabbccddeeff"
                                                "30000000"   // 48 counters
                                                "02000000"); // kind 0 counter
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_EQ(bytes.left(head.size()).toHex(), head.toHex());
    const qsizetype nOptions = head.size() + 47 * 4;
    // Kind 13 continues from its own start; then the connection-table and line-editing options.
    EXPECT_EQ(bytes.mid(head.size() + 12 * 4, 4).toHex(), "ffffff4f");
    EXPECT_EQ(bytes.mid(nOptions, 5).toHex(), "0200000001");
    EXPECT_EQ(project.GetCounterCount(), 48);
    EXPECT_EQ(project.GetStreamFlavour(), 3);
}

TEST(ProjectStream, RoundTripKeepsPropertiesCountersSettingsAndDocuments)
{
    CProject saved;
    saved.SetDesignation("АБВГ.123456.001");
    saved.SetProductName("Шкаф управления");
    saved.SetLeadDeveloper("Иванов");
    saved.SetDevelopmentDate(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    saved.SetConnectionTableOption(5);
    saved.SetLineEditOption(1);
    for (int nKind = 0; nKind < CProject::kIDKinds; ++nKind)
        saved.SetIDCounter(nKind, 1000u * std::uint32_t(nKind) + 3);
    ProjectSettings& settings = saved.GetSettings();
    settings.m_values.SetIntValue(95, 77);
    settings.m_values.SetStringValue(35, "1 22 5.00 1 1 0 Контакт");
    settings.m_values.SymbolBefore(0) = "==";
    settings.m_nTablePage = 3;
    settings.m_nDesignationForm = 1;
    settings.m_sText2 = "второй";
    settings.m_nValue4 = 9;
    settings.m_circuits.push_back({"Силовая", QUuid::createUuid(), "Клемма", QUuid(), "", "", 4});
    settings.m_circuits.push_back({" ", QUuid(), "", QUuid::createUuid(), "ПВ3", "1.5", 0});
    CDocContainer& docs = saved.GetDocuments();
    CDocumentBase* pCircuit = docs.CreateDocument(0);
    docs.CreateDocument(4)->SetText(5, "Предприятие");
    pCircuit->SetText(13, "Контролер 6");
    pCircuit->SetDate(QDateTime::fromSecsSinceEpoch(123456, Qt::UTC));
    pCircuit->GetSettings()->SetIntValue(10, 42);
    docs.CreateDocument(12)->SetName("Прочее");

    const QByteArray bytes = savedStream(saved, "Проект А");
    CProject loaded;
    imemstream in(bytes);
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);

    EXPECT_EQ(loaded.GetName(), "Проект А");
    EXPECT_EQ(loaded.GetDesignation(), saved.GetDesignation());
    EXPECT_EQ(loaded.GetProductName(), saved.GetProductName());
    EXPECT_EQ(loaded.GetLeadDeveloper(), saved.GetLeadDeveloper());
    EXPECT_EQ(loaded.GetDevelopmentDate(), saved.GetDevelopmentDate());
    EXPECT_EQ(loaded.GetGUID(), saved.GetGUID());
    EXPECT_EQ(loaded.GetConnectionTableOption(), 5);
    EXPECT_EQ(loaded.GetLineEditOption(), 1);
    EXPECT_EQ(loaded.GetLoadedVersion(), 313u);
    EXPECT_EQ(loaded.GetStreamFlavour(), 3);
    EXPECT_EQ(loaded.GetCounterCount(), 48);
    EXPECT_EQ(loaded.GetPLCArchiveVersion(), 10u);
    for (int nKind = 0; nKind < CProject::kIDKinds; ++nKind)
        EXPECT_EQ(loaded.GetIDCounter(nKind), saved.GetIDCounter(nKind)) << nKind;

    const ProjectSettings& read = loaded.GetSettings();
    EXPECT_EQ(read.m_values.GetIntValue(95), 77);
    EXPECT_EQ(read.m_values.GetStringValue(35), "1 22 5.00 1 1 0 Контакт");
    EXPECT_EQ(read.m_values.SymbolBefore(0), "==");
    EXPECT_EQ(read.m_nTablePage, 3u);
    EXPECT_EQ(read.m_nDesignationForm, 1u);
    EXPECT_EQ(read.m_sText2, "второй");
    EXPECT_EQ(read.m_nValue4, 9u);
    EXPECT_EQ(read.m_circuits, settings.m_circuits);

    const auto& docsRead = loaded.GetDocuments().GetDocuments();
    ASSERT_EQ(docsRead.size(), 3u);
    auto it = docsRead.begin();
    for (const auto& pDoc : docs.GetDocuments()) {
        const CDocumentBase& doc = **it++;
        EXPECT_EQ(doc.GetType(), pDoc->GetType());
        EXPECT_EQ(doc.GetID(), pDoc->GetID());
        EXPECT_EQ(doc.GetName(), pDoc->GetName());
        EXPECT_EQ(doc.GetDate(), pDoc->GetDate());
        for (int nText = 1; nText <= CDocumentBase::kTextCount; ++nText)
            EXPECT_EQ(doc.GetText(nText), pDoc->GetText(nText));
    }
    EXPECT_EQ(docsRead.front()->GetText(13), "Контролер 6");
    EXPECT_EQ(const_cast<CDocumentBase&>(*docsRead.front()).GetSettings()->GetIntValue(10), 42);

    // Saving again gives the same bytes.
    EXPECT_EQ(savedStream(loaded, "Проект А"), bytes);
}

TEST(ProjectStream, EveryFormatReadsItsSectionsWhereItStoredThem)
{
    for (const std::uint32_t v : kFormats) {
        SCOPED_TRACE(v);
        CHead head;
        head.nVersion = v;
        // Only formats from 235 on with flavour 3 carry the PLC block.
        const bool bPLC = v >= 235;
        const QByteArray bytes = oldStream(head, bPLC ? 7 : 0);
        CProject project;
        const QUuid constructedGUID = project.GetGUID();
        imemstream in(bytes);
        ASSERT_EQ(project.Load(in, false), CProject::kLoadOk);
        EXPECT_EQ(project.GetLoadedVersion(), v);
        if (!bPLC) {
            EXPECT_EQ(in.remaining(), 0u);
        }
        EXPECT_EQ(project.GetPLCArchiveVersion(), bPLC ? 7u : 10u);
        EXPECT_EQ(project.GetStreamFlavour(), v < 210 ? 2 : 3);
        EXPECT_EQ(project.GetGUID() == head.guid, v >= 213);
        EXPECT_EQ(project.GetGUID() == constructedGUID, false);
        const std::uint32_t nCounters = CounterCount(v);
        EXPECT_EQ(project.GetCounterCount(), std::int32_t(nCounters));
        EXPECT_EQ(project.GetIDCounter(int(nCounters) - 1), 5 + nCounters - 1);
        if (nCounters < 48) {
            EXPECT_EQ(project.GetIDCounter(47), 1u);
        }
        EXPECT_EQ(project.GetConnectionTableOption(), v >= 221 ? 7 : 0);
        EXPECT_EQ(project.GetLineEditOption(), v >= 311 ? 1 : 0);
        const ProjectSettings& settings = project.GetSettings();
        EXPECT_EQ(settings.m_nTablePage, v >= 170 ? 2u : 0u);
        EXPECT_EQ(settings.m_nValue3, v > 176 ? 3u : 0u);
        EXPECT_EQ(settings.m_sText1, v > 178 ? "t1" : "");
        EXPECT_EQ(settings.m_nValue4, v >= 280 ? 4u : 0u);
        if (v >= 166 && v <= 207) {
            EXPECT_EQ(settings.m_values.GetIntValue(27), 4);
            EXPECT_EQ(settings.m_values.GetStringValue(5), "2.50");
            EXPECT_EQ(settings.m_values.GetIntValue(10), 6);
        }
        ASSERT_EQ(project.GetDocuments().GetCount(), 1u);
        const CDocumentBase& doc = *project.GetDocuments().GetDocuments().front();
        EXPECT_EQ(doc.GetName(), "Расположение");
        EXPECT_EQ(doc.GetID(), 77u);
        EXPECT_EQ(doc.GetText(6), "т6");
        EXPECT_EQ(doc.GetText(4), "т4");
        // The connection-diagram descriptions came with format 125.
        ASSERT_EQ(project.GetUE3DContainer().GetCount(), 1u);
        EXPECT_EQ(project.GetUE3DContainer().begin()->GetName(), "E3 descriptions");
        ASSERT_EQ(project.GetUE4DContainer().GetCount(), v >= 125 ? 1u : 0u);
        // View descriptions came with 124, first after the sheets, from 149 on before the
        // apparatus descriptions.
        ASSERT_EQ(project.GetAE7DContainer().GetCount(), v >= 124 ? 1u : 0u);
        if (v >= 124) {
            EXPECT_EQ(project.GetAE7DContainer().begin()->GetName(), "CAE7DContainer");
            EXPECT_NE(project.GetAE7DContainer().begin()->GetView(1), nullptr);
        }
        if (v >= 125) {
            EXPECT_EQ(project.GetUE4DContainer().begin()->GetName(), "E4 descriptions");
        }
    }
}

// Each section is damaged in turn: the error must come from the reader of that very section, so
// two sections read in each other's place are caught (the two symbol-description sections share
// one class and read alike).
TEST(ProjectStream, EachSectionIsReadByItsOwnReader)
{
    std::set<std::vector<QString>> seen;
    for (const std::uint32_t v : kFormats) {
        const std::vector<QString> sections = sectionsOf(v == 281 ? 280 : v);
        // Formats that stored the same sections in the same order are read alike.
        if (!seen.insert(sections).second)
            continue;
        for (int i = 0; i < int(sections.size()); ++i) {
            SCOPED_TRACE(
                QString("%1, section %2").arg(v).arg(sections[std::size_t(i)]).toStdString());
            CHead head;
            head.nVersion = v;
            QString sReport;
            const QByteArray bytes = oldStream(head, v >= 235 ? 7 : 0, i, &sReport);
            CProject project;
            imemstream in(bytes);
            try {
                const int nResult = project.Load(in, false);
                if (sReport.isEmpty()) {
                    // A description section answers the damage with a failed load.
                    EXPECT_EQ(nResult, CProject::kLoadSectionFailed);
                    continue;
                }
                ADD_FAILURE() << "a damaged section was read";
            } catch (const CVXError& e) {
                EXPECT_TRUE(e.Message().contains(sReport)) << e.what();
            }
        }
    }
}

TEST(ProjectStream, Format281IsReadAs280WithTheFlavourCode)
{
    CHead head;
    head.nVersion = 281;
    head.nFlavour = 2;
    CProject project;
    imemstream in(oldStream(head));
    ASSERT_EQ(project.Load(in, false), CProject::kLoadOk);
    EXPECT_EQ(project.GetLoadedVersion(), 281u);
    EXPECT_EQ(project.GetStreamFlavour(), 2);
    // Flavour 2 carries no PLC block: the stream ends after the sections.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(project.GetPLCArchiveVersion(), 10u);
}

TEST(ProjectStream, OlderFormatsGetANewGUIDOnEveryLoad)
{
    CHead head;
    head.nVersion = 212;
    const QByteArray bytes = oldStream(head);
    CProject first;
    CProject second;
    imemstream in1(bytes);
    imemstream in2(bytes);
    ASSERT_EQ(first.Load(in1, false), 0);
    ASSERT_EQ(second.Load(in2, false), 0);
    EXPECT_NE(first.GetGUID(), second.GetGUID());
    EXPECT_FALSE(first.GetGUID().isNull());
}

TEST(ProjectStream, CrossReferenceCounterOfOlderFormats)
{
    struct
    {
        std::uint32_t nVersion;
        std::uint32_t nFirstCounter;
        std::uint32_t nExpected;
    } const cases[] = {
        {244, 5, 0x4FFFFFFF},               // raised to the start of its range
        {244, 0x50000000 - 13, 0x50000000}, // already above: kept
        {245, 5, 5 + 13},                   // from 245 on the stored value stands
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        CHead head;
        head.nVersion = c.nVersion;
        head.nFirstCounter = c.nFirstCounter;
        CProject project;
        imemstream in(oldStream(head, 10));
        ASSERT_EQ(project.Load(in, false), 0);
        EXPECT_EQ(project.GetIDCounter(13), c.nExpected);
        EXPECT_EQ(project.GetNewID(13), c.nExpected);
    }
}

TEST(ProjectStream, DamagedStreamsAreRefusedWithAClearError)
{
    CProject source;
    // A surface marking: a kind whose sheets cannot be stored yet.
    source.GetDocuments().CreateDocument(5);
    const QByteArray good = savedStream(source, "Проект");
    // Name (7 bytes), version, three empty texts, date, flavour, GUID, then the counter count.
    constexpr qsizetype nVersionAt = 7;
    constexpr qsizetype nCountAt = 7 + 4 + 3 + 8 + 4 + 16;
    omemstream settings;
    source.GetSettings().Save(settings);
    const qsizetype nSectionsAt = nCountAt + 4 + 48 * 4 + 4 + 1 + qsizetype(settings.size());
    // Ten description and apparatus sections come before the documents; all are empty but the
    // sheath descriptions, which hold the default one.
    omemstream sheathDescriptions;
    source.GetSDContainer().Save(sheathDescriptions);
    const qsizetype nDocTypeAt = nSectionsAt + 9 * 4 + qsizetype(sheathDescriptions.size()) + 4;
    // The document's record ends with its sheet count.
    omemstream docRecord;
    source.GetDocuments().GetDocuments().front()->Save(docRecord);
    const auto patchedFrom = [](QByteArray bytes, qsizetype nAt, std::uint32_t nValue) {
        for (int i = 0; i < 4; ++i)
            bytes[nAt + i] = char((nValue >> (8 * i)) & 0xFF);
        return bytes;
    };
    const auto patched = [&](qsizetype nAt, std::uint32_t nValue) {
        return patchedFrom(good, nAt, nValue);
    };
    const qsizetype nSheetCountAt = nDocTypeAt + qsizetype(docRecord.size());
    // After the sheet count: the schematic symbols, then the connection-diagram symbols.
    const qsizetype nUGOE4At = nSheetCountAt + 4 + 4;

    struct
    {
        const char* pszWhat;
        QByteArray bytes;
        const char* pszMessage;
    } const cases[] = {
        {"newer format", patched(nVersionAt, 314), "более новой версией"},
        {"counter table longer than 48", patched(nCountAt, 49), "счетчиков"},
        {"connection-diagram symbols beyond the stream", patched(nUGOE4At, 0x10000000),
         "раздел CUGOE4Container"},
        {"unknown document type", patched(nDocTypeAt, 11), "неизвестный тип документа 11"},
        {"sheets of a document", patched(nSheetCountAt, 1), "содержит листы"},
        {"sheet count beyond the stream",
         patchedFrom(patched(nDocTypeAt, 0), nSheetCountAt, 0x10000000), "листы документа"},
        {"empty", QByteArray(), "обрывается"},
        {"cut in the counters", good.left(nCountAt + 10), "обрывается"},
        {"cut in the settings", good.left(nSectionsAt - 30), "повреждены"},
    };
    ASSERT_EQ(good.mid(nDocTypeAt - 4, 8).toHex(), "0100000005000000") << "one surface marking";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CProjectContainer container;
        imemstream in(c.bytes);
        try {
            container.LoadProject(in, false);
            ADD_FAILURE() << "a damaged stream was accepted";
        } catch (const CVXError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.pszMessage))) << e.what();
        }
        EXPECT_TRUE(container.GetProjects().empty()) << "the failed project stays open";
    }
}

TEST(ProjectStream, TruncatedAndRandomStreamsNeverLoad)
{
    CProject source;
    source.SetDesignation("Обозначение");
    source.GetSettings().m_circuits.push_back({"Цепь", QUuid::createUuid(), "К", {}, "", "", 1});
    source.GetDocuments().CreateDocument(4);
    const QByteArray good = savedStream(source, "Проект");
    // The PLC block is the last part: cutting into its header makes the PLC read fail; a cut
    // into its records leaves the values after the cut at their defaults, as the archive reads.
    const qsizetype nPLCAt = good.size() - NewPLCBlockSize();
    const qsizetype nPLCBodyAt = nPLCAt + 281;

    QRandomGenerator random(20261216);
    CProjectContainer container;
    for (int nTry = 0; nTry < 24; ++nTry) {
        const bool bCut = nTry % 2 == 0;
        QByteArray bytes;
        if (bCut) {
            bytes = good.left(random.bounded(qsizetype(1), good.size()));
        } else {
            bytes.resize(random.bounded(1, 4000));
            for (char& ch : bytes)
                ch = char(random.bounded(256));
        }
        SCOPED_TRACE(bytes.size());
        imemstream in(bytes);
        int nResult = -1;
        try {
            if (CProject* pLoaded = container.LoadProject(in, false, &nResult)) {
                EXPECT_TRUE(bCut && bytes.size() >= nPLCBodyAt);
                container.RemoveProject(pLoaded->GetProjectNumber());
            } else {
                // Only a stream that ends inside the PLC archive's header reads everything else.
                EXPECT_EQ(nResult, CProject::kLoadPLCFailed);
                EXPECT_TRUE(bCut && bytes.size() >= nPLCAt && bytes.size() < nPLCBodyAt);
            }
        } catch (const CVXError& e) {
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_TRUE(container.GetProjects().empty());
    }
}

TEST(ProjectStream, AContainerWhoseRecordsAreNotReadableRefusesObjects)
{
    CProject project;
    omemstream out;
    WriteValue(out, std::uint32_t(1));
    WriteValue(out, std::uint32_t(0));
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &project);
    CPendingContainer pending("CFragmentContainer");
    try {
        pending.Load(ls);
        ADD_FAILURE() << "objects of an unreadable container were accepted";
    } catch (const CVXError& e) {
        EXPECT_TRUE(e.Message().contains("CFragmentContainer: 1")) << e.what();
    }
}

#include "libs/report/reportform.h"

#include "testfiles.h"

#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <random>

using namespace VX_Report;
using namespace VXReportTest;

namespace {

QByteArray Saved(CReportForm& form)
{
    QDomDocument document = Xml::NewDocument();
    EXPECT_TRUE(form.Save(document));
    return WithoutDate(Xml::Serialize(document));
}

QDomElement Parse(QDomDocument& document, const QByteArray& xml)
{
    EXPECT_TRUE(document.setContent(xml)) << xml.toStdString();
    return document.documentElement();
}

std::unique_ptr<CHeaderItem> Cell(const QString& name, std::int32_t nRow, std::int32_t nColumn)
{
    auto item = std::make_unique<CHeaderItem>(name);
    item->m_ItemRows.Add(std::make_unique<CItemRow>(nRow));
    item->m_ItemColumns.Add(std::make_unique<CItemColumn>(nColumn));
    return item;
}

} // namespace

TEST(ReportForm, SmallFormMatchesItsGoldenFile)
{
    CReportForm form;
    form.m_strName = "Перечень";
    form.m_ID = "9F135293-B546-4BC7-8E21-3D71D4762BEA";
    form.m_strType = "ПЭ3";
    auto sheet = std::make_unique<CSheet>();
    sheet->m_strLxqFile = "graphic.lxq";
    sheet->m_nStyleID = 5;
    sheet->m_strStyleName = "Перечень элементов";
    sheet->m_StampCells.Add(std::make_unique<CStampCell>(2, 1));
    form.m_Specification.m_Sheets.Add(std::move(sheet));
    CTableHeader& header = form.m_Specification.m_Table.m_TableHeader;
    header.m_HeaderRows.Add(std::make_unique<CHeaderRow>());
    header.m_HeaderRows.GetAt(0)->m_nHeight = 15;
    for (std::int32_t nWidth : {20, 110}) {
        auto column = std::make_unique<CHeaderColumn>();
        column->m_nWidth = nWidth;
        header.m_HeaderColumns.Add(std::move(column));
    }
    header.m_HeaderItems.Add(Cell("Поз.", 0, 0));
    header.m_HeaderItems.Add(Cell("Наименование", 0, 1));

    auto section = std::make_unique<CDataSection>("Аппараты", 0);
    auto column = std::make_unique<CDataColumn>(1);
    auto view = std::make_unique<CColumnDataView>();
    view->m_strPrefix = " x";
    view->m_nDataView = 1;
    view->m_nFieldType = 2;
    column->m_ColumnDataViews.Add(std::move(view));
    section->m_DataColumns.Add(std::move(column));
    auto project = std::make_unique<CDataView>();
    project->m_nDataType = 100;
    section->m_DataViews.Add(std::move(project));
    auto apparatus = std::make_unique<CDataView>();
    apparatus->m_nDataType = 130;
    apparatus->m_nDataViewFrom = 0;
    apparatus->m_DataViewJoins.Add(std::make_unique<CDataViewJoin>(1010));
    section->m_DataViews.Add(std::move(apparatus));
    form.m_DataSections.Add(std::move(section));

    CScratch scratch;
    const QString path = scratch.Path("small.xml");
    const QDateTime before = Xml::Now();
    form.SaveFile(path);
    const QByteArray saved = ReadAll(path);
    EXPECT_EQ(WithoutDate(saved), ReadAll(DataPath("golden_small_form.xml")));

    CReportForm reread;
    reread.LoadFile(path);
    EXPECT_GE(reread.m_Date, before) << "the date records the moment of saving";
    EXPECT_EQ(reread.m_DataSections.GetAt(0)
                  ->m_DataColumns.GetAt(0)
                  ->m_ColumnDataViews.GetAt(0)
                  ->m_strPrefix,
              QStringLiteral(" x"));
}

TEST(ReportForm, RepresentativeFormSurvivesRoundTrips)
{
    CScratch scratch;
    CReportForm form;
    form.LoadFile(DataPath("form_components.xml"));
    EXPECT_EQ(form.m_nVersion, 2);
    EXPECT_EQ(form.m_ID.GetStringValue36(), QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"));
    EXPECT_EQ(form.m_Date, QDateTime(QDate(2013, 6, 25), QTime(12, 34, 51)));
    const QString first = scratch.Path("first.xml");
    form.SaveFile(first);

    CReportForm reread;
    reread.LoadFile(first);
    EXPECT_EQ(reread.m_nVersion, 3) << "a form is always written as version 3";
    EXPECT_EQ(Saved(reread), Saved(form));

    const CTableHeader& header = reread.m_Specification.m_Table.m_TableHeader;
    EXPECT_EQ(header.m_nLnAfter, 1);
    EXPECT_EQ(header.GetColumnName(4), QStringLiteral("Масса & \"итог\" <кг>"));
    const CTextFormat& format = header.m_HeaderItems.GetAt(0)->m_TextFormat;
    EXPECT_EQ(format.m_CellFormat, CCellFormat(1, 1, 2, 5));
    EXPECT_EQ(format.m_FontFormat, CFontFormat("Arial", 3.5, 0.8, 1, 0, 1, 255));
    const CDataSection* section = reread.m_DataSections.GetAt(0);
    EXPECT_DOUBLE_EQ(section->m_TextFormat.m_FontFormat.m_dHeight, 3.46);
    EXPECT_EQ(section->m_nMergeCells, 1) << "mergecells -1 is set";
    const CColumnDataView* view = section->m_DataColumns.GetAt(1)->m_ColumnDataViews.GetAt(0);
    EXPECT_EQ(view->m_strPrefix, QStringLiteral(" ("));
    EXPECT_EQ(view->m_strPostfix, QStringLiteral(") "));
    EXPECT_EQ(view->m_nFieldType3, 0);
    EXPECT_EQ(section->m_DataFilters.GetAt(1)->m_nFieldType2, 1);
    EXPECT_EQ(section->m_DataGroups.GetAt(0)->m_nMergeNum, 3u);
    EXPECT_EQ(reread.m_Specification.m_Sheets.GetAt(0)->m_StampCells.GetAt(2)->m_nID, 110);
    EXPECT_EQ(reread.m_DataSections.GetCount(), 2u);
}

TEST(ReportForm, RootAttributeDefaultsAndVersion)
{
    QDomDocument document;
    CReportForm form;
    form.m_strName = "old";
    const QDateTime before = Xml::Now();
    ASSERT_TRUE(form.Load(Parse(document, "<vxreportform/>")));
    EXPECT_TRUE(form.m_strName.isEmpty());
    EXPECT_FALSE(form.m_ID.IsEmpty()) << "a form without identity gets a new one";
    EXPECT_EQ(form.m_nReportType, 0);
    EXPECT_GE(form.m_Date, before);
    EXPECT_EQ(form.m_nVersion, 3);
    const CGUID first = form.m_ID;
    form.Load(Parse(document, "<vxreportform/>"));
    EXPECT_NE(form.m_ID, first);

    form.Load(Parse(document, R"(<vxreportform version="x" reporttype=" 2z" date="32.01.2020"/>)"));
    EXPECT_EQ(form.m_nVersion, 0);
    EXPECT_EQ(form.m_nReportType, 2);
    EXPECT_FALSE(form.m_Date.isValid());

    form.m_ID = "9F135293-B546-4BC7-8E21-3D71D4762BEA";
    const QByteArray saved = Saved(form);
    EXPECT_TRUE(
        saved.startsWith(R"(<vxreportform name="" id="9F135293-B546-4BC7-8E21-3D71D4762BEA" )"
                         R"(reporttype="2" date="SAVED" version="3"><specification>)"))
        << saved.toStdString();
}

TEST(ReportForm, MissingChildrenKeepOrEmpty)
{
    CReportForm form;
    form.LoadFile(DataPath("form_components.xml"));
    QDomDocument document;
    form.Load(Parse(document, "<vxreportform/>"));
    EXPECT_TRUE(form.m_DataSections.IsEmpty()) << "no datasections: the sections are emptied";
    EXPECT_EQ(form.m_Specification.m_Sheets.GetCount(), 2u) << "no specification: kept";

    form.Load(Parse(document, "<vxreportform><specification><sheets><sheet/></sheets>"
                              "</specification></vxreportform>"));
    ASSERT_EQ(form.m_Specification.m_Sheets.GetCount(), 1u);
    const CSheet& sheet = *form.m_Specification.m_Sheets.GetAt(0);
    EXPECT_EQ(sheet.m_nFormat, 4);
    EXPECT_EQ(sheet.m_nOrientation, 0);
    EXPECT_EQ(sheet.m_nStyleID, 0);
    EXPECT_TRUE(sheet.m_strLxqFile.isEmpty() && sheet.m_strStyleName.isEmpty());
    EXPECT_EQ(form.m_Specification.m_Table.m_TableHeader.m_HeaderColumns.GetCount(), 5u)
        << "no table: the header is kept";
}

TEST(ReportForm, SaveNeedsTheDocument)
{
    CReportForm form;
    QDomDocument document = Xml::NewDocument();
    QDomElement element = document.createElement("x");
    document.appendChild(element);
    EXPECT_FALSE(form.Save(QDomNode(element)));
    EXPECT_FALSE(element.hasChildNodes());
}

TEST(ReportForm, ProjectAndUserDataColumns)
{
    CReportForm form;
    EXPECT_FALSE(form.IsUpdating());
    EXPECT_TRUE(form.IsUserDataLinked().isEmpty());
    form.LoadFile(DataPath("form_components.xml"));
    EXPECT_TRUE(form.IsUpdating());
    EXPECT_EQ(form.IsUserDataLinked(), QStringLiteral("Масса & \"итог\" <кг>"));

    CDataSection* section = form.m_DataSections.GetAt(0);
    section->m_DataColumns.GetAt(4)->m_ColumnDataViews.Add(std::make_unique<CColumnDataView>());
    EXPECT_TRUE(form.IsUserDataLinked().isEmpty());
    // Only columns of kind 0 with views count as project data.
    for (const auto& s : form.m_DataSections)
        for (const auto& column : s->m_DataColumns)
            if (column->m_nType == CDataColumn::eProjectData)
                column->m_ColumnDataViews.Clear();
    EXPECT_FALSE(form.IsUpdating());
}

TEST(ReportForm, ClearGivesTheEmptyForm)
{
    CReportForm form;
    form.LoadFile(DataPath("form_components.xml"));
    form.Clear();
    EXPECT_TRUE(form.m_ID.IsEmpty());
    EXPECT_TRUE(form.m_strName.isEmpty() && form.m_strName2.isEmpty() && form.m_strType.isEmpty());
    EXPECT_EQ(form.m_nVersion, 3);
    EXPECT_TRUE(form.m_Specification.m_Sheets.IsEmpty());
    const CTableHeader& header = form.m_Specification.m_Table.m_TableHeader;
    EXPECT_TRUE(header.m_HeaderItems.IsEmpty() && header.m_HeaderColumns.IsEmpty());
    EXPECT_EQ(header.m_nLnAfter, 1) << "the header's own setting stays";
    EXPECT_TRUE(form.m_DataSections.IsEmpty());
}

TEST(ReportForm, BadFilesAreRefusedAndLeaveTheFormAsItWas)
{
    CScratch scratch;
    const QByteArray good = ReadAll(DataPath("form_components.xml"));
    struct SCase
    {
        const char* name;
        QByteArray content;
        int nCode;
    };
    QByteArray shortId = good;
    shortId.replace("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}",
                    "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f");
    const SCase cases[] = {
        {"truncated.xml", good.left(good.size() / 2), eReportXmlSyntax},
        {"garbage.xml", "not xml at all", eReportXmlSyntax},
        {"wrongroot.xml", "<vxdatamodel version=\"5\"/>", eReportXmlRoot},
        {"shortid.xml", shortId, eReportXmlValue},
    };
    CReportForm form;
    form.LoadFile(DataPath("form_components.xml"));
    const QByteArray before = Saved(form);
    for (const SCase& c : cases) {
        const QString path = scratch.Write(c.name, c.content);
        try {
            form.LoadFile(path);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const CVXError& error) {
            EXPECT_EQ(error.Code(), c.nCode) << c.name;
            EXPECT_TRUE(error.Message().contains(path)) << error.Message().toStdString();
        }
        EXPECT_EQ(Saved(form), before) << c.name;
    }
    QString sError;
    EXPECT_FALSE(form.Load(scratch.Path("missing.xml"), &sError));
    EXPECT_TRUE(sError.contains("missing.xml"));
    EXPECT_FALSE(form.Save(scratch.Path("no/such/folder/form.xml"), &sError));
    EXPECT_TRUE(sError.contains("form.xml"));
}

TEST(ReportForm, MutatedFormsAreReadOrRefusedWhole)
{
    CScratch scratch;
    const QByteArray good = ReadAll(DataPath("form_components.xml"));
    std::mt19937 random(20131);
    const char replacements[] = "<>\"&=/ 0-9a@";
    int nRefused = 0;
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes = good;
        const int nKind = i % 4;
        const auto nAt = std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random);
        if (nKind == 0)
            bytes.truncate(nAt);
        else if (nKind == 1)
            bytes[nAt] = replacements[random() % (sizeof(replacements) - 1)];
        else if (nKind == 2)
            bytes.remove(nAt, std::uniform_int_distribution<qsizetype>(1, 40)(random));
        else
            bytes.insert(nAt, bytes.mid(std::uniform_int_distribution<qsizetype>(0, bytes.size() -
                                                                                        1)(random),
                                        30));

        CReportForm form;
        form.m_strName = "untouched";
        const QByteArray before = Saved(form);
        const QString path = scratch.Write(QStringLiteral("mutant%1.xml").arg(i), bytes);
        try {
            form.LoadFile(path);
            // A form that was read can be written and read back to the same content.
            form.SaveFile(path);
            CReportForm reread;
            reread.LoadFile(path);
            EXPECT_EQ(Saved(reread), Saved(form)) << i;
        } catch (const CVXError&) {
            ++nRefused;
            EXPECT_EQ(Saved(form), before) << i;
        }
    }
    EXPECT_GT(nRefused, 100);
}

TEST(ReportForm, IdentityInEveryTextFormIsWrittenDashed)
{
    CScratch scratch;
    const QByteArray good = ReadAll(DataPath("form_components.xml"));
    const char* ids[] = {"0A1B2C3D4E5F60718293A4B5C6D7E8F9", "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9",
                         "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"};
    for (const char* id : ids) {
        QByteArray bytes = good;
        bytes.replace("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}", id);
        CReportForm form;
        form.LoadFile(scratch.Write("id.xml", bytes));
        form.SaveFile(scratch.Path("saved.xml"));
        EXPECT_TRUE(ReadAll(scratch.Path("saved.xml"))
                        .contains(R"( id="0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9" )"))
            << id;
    }
}

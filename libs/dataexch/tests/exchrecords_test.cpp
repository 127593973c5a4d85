#include "libs/dataexch/exchdatamanager.h"
#include "libs/dataexch/exchdatamodel.h"
#include "libs/dataexch/exchdatasurface.h"
#include "libs/dataexch/tests/exchbytes.h"
#include "libs/dataexch/tests/exchsamples.h"

#include <gtest/gtest.h>

using namespace VX_DataExch;
using namespace ExchSamples;

namespace {

QByteArray bytesOf(CExchDataBase& record)
{
    QByteArray bytes;
    QString sError;
    EXPECT_TRUE(CExchDataManager::ToBytes(record, bytes, &sError)) << sError.toStdString();
    return bytes;
}

CExchBytes& componentBytes(CExchBytes& b, const QByteArray& mark, const QByteArray& name)
{
    b.str(mark).str(name).str(name + " \xD2\xD3");
    for (int i = 0; i < 5; ++i)
        b.str("");
    return b.i32(0).i32(0).f64(0).f64(0).f64(0).f64(0);
}

CExchBytes& boxHead(CExchBytes& b, const QByteArray& title)
{
    b.str(title).str(title + "-name");
    for (int i = 0; i < 5; ++i)
        b.str("");
    return b;
}

} // namespace

TEST(ExchRecords, ProjectBytes)
{
    CExchDataProject project;
    project.sText1 = QStringLiteral("a");
    project.sText2 = QStringLiteral("bc");
    project.sName = QStringLiteral("Щ");
    project.sText4 = QString();
    project.dtDate = QDateTime(kDay, kTime);
    project.sPath = QStringLiteral("/p.vxp");
    project.sExportFolder = QStringLiteral("/out");
    EXPECT_EQ(bytesOf(project), CExchBytes()
                                    .header()
                                    .str("a")
                                    .str("bc")
                                    .str("\xD9")
                                    .str("")
                                    .date(kDay, kTime)
                                    .str("/p.vxp")
                                    .str("/out")
                                    .bytes());
}

TEST(ExchRecords, SheetDocComponentAndSurfaceBytes)
{
    CExchDataSheet sheet;
    sheet.nID = 3;
    sheet.sName = QStringLiteral("s");
    sheet.sNumber = QStringLiteral("1");
    sheet.sFormat = QStringLiteral("A3");
    sheet.sFilePath = QStringLiteral("f");
    const QByteArray sheetBytes = CExchBytes().i32(3).str("s").str("1").str("A3").str("f").bytes();
    EXPECT_EQ(bytesOf(sheet), CExchBytes().header().bytes() + sheetBytes);

    CExchDataDoc doc;
    doc.nID = -5;
    doc.nType = 12;
    doc.sName = QStringLiteral("n");
    doc.sDeveloper = QStringLiteral("dev");
    doc.dtDate = QDateTime();
    doc.sFreeSigner = QStringLiteral("fs");
    doc.lstSheets.Add(sheet);
    CExchBytes docBytes;
    docBytes.header().i32(-5).i32(12).str("n");
    for (int i = 0; i < 6; ++i)
        docBytes.str("");
    docBytes.str("dev").noDate();
    for (int i = 0; i < 4; ++i)
        docBytes.str("");
    docBytes.str("fs").i32(1);
    EXPECT_EQ(bytesOf(doc), docBytes.bytes() + sheetBytes);

    CExchDataComponent part;
    part.sMark = QStringLiteral("1");
    part.sName = QStringLiteral("2");
    part.sIndication = QStringLiteral("3");
    part.sMdmId = QStringLiteral("4");
    part.sOkp = QStringLiteral("5");
    part.sSupplier = QStringLiteral("6");
    part.sMass = QStringLiteral("7");
    part.sText8 = QStringLiteral("8");
    part.nKind = 5;
    part.nPurchasable = 1;
    part.dLength = 1.25;
    part.dWidth = -2;
    part.dHeight = 3e10;
    part.dDiameter = 0.5;
    const QByteArray partBytes = CExchBytes()
                                     .str("1")
                                     .str("2")
                                     .str("3")
                                     .str("4")
                                     .str("5")
                                     .str("6")
                                     .str("7")
                                     .str("8")
                                     .i32(5)
                                     .i32(1)
                                     .f64(1.25)
                                     .f64(-2)
                                     .f64(3e10)
                                     .f64(0.5)
                                     .bytes();
    EXPECT_EQ(bytesOf(part), CExchBytes().header().bytes() + partBytes);

    CExchDataSurface surface;
    surface.Title = QStringLiteral("T");
    surface.sText7 = QStringLiteral("7");
    surface.lstComponents.Add(part);
    EXPECT_EQ(bytesOf(surface), CExchBytes()
                                        .header()
                                        .str("T")
                                        .str("")
                                        .str("")
                                        .str("")
                                        .str("")
                                        .str("")
                                        .str("7")
                                        .i32(1)
                                        .bytes() +
                                    partBytes);
}

TEST(ExchRecords, ModelBytesNestBoxesAndSkipTheUserFlags)
{
    CExchDataModel model = sampleModel();
    model.lstBoxes[0].bUser1 = 1;
    model.lstBoxes[0].lstBoxes[1].bUser2 = 1;

    CExchBytes b;
    b.header().str("").str("").str("\xCF\xF0\xEE\xE5\xEA\xF2").str("").date(kDay, kTime);
    b.str("/projects/p.vxp").str("");
    // lstDocs
    b.i32(1).i32(7).i32(0).str("\xD1\xF5\xE5\xEC\xE0");
    for (int i = 0; i < 7; ++i)
        b.str("");
    b.date(kDay, kTime);
    for (int i = 0; i < 5; ++i)
        b.str("");
    b.i32(2);
    b.i32(71).str("").str("1").str("").str("");
    b.i32(72).str("").str("2").str("").str("");
    // lstBoxes: the cabinet, its two surfaces, then its own component
    boxHead(b.i32(1), "\xD8\xEA\xE0\xF4").i32(2);
    componentBytes(boxHead(b, "\xCF\xE0\xED\xE5\xEB\xFC 1").i32(0).i32(1), "K1", "relay");
    componentBytes(boxHead(b, "\xCF\xE0\xED\xE5\xEB\xFC 2").i32(0).i32(1), "K2", "contactor");
    componentBytes(b.i32(1), "X0", "in cabinet");
    componentBytes(b.i32(1), "SB1", "button");
    componentBytes(b.i32(1), "W1", "cable");
    EXPECT_EQ(bytesOf(model), b.bytes());
}

TEST(ExchRecords, DefaultModelRoundTripsWithItsDateToTheSecond)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    CExchDataModel model;
    EXPECT_TRUE(model.Project.dtDate.isValid());
    EXPECT_EQ(model.Project.dtDate.time().msec(), 0);
    EXPECT_GE(model.Project.dtDate, before);

    const QByteArray bytes = bytesOf(model);
    CExchDataModel loaded = sampleModel();
    ASSERT_TRUE(CExchDataManager::FromBytes(loaded, bytes));
    EXPECT_EQ(loaded.Project.dtDate, model.Project.dtDate);
    EXPECT_TRUE(loaded.Project.sName.isEmpty());
    EXPECT_TRUE(loaded.Project.sPath.isEmpty());
    EXPECT_TRUE(loaded.lstDocs.empty());
    EXPECT_TRUE(loaded.lstBoxes.empty());
    EXPECT_TRUE(loaded.lstComponents.empty());
    EXPECT_TRUE(loaded.lstCables.empty());
}

TEST(ExchRecords, NestedModelRoundTripsInOrderAndUserFlagsComeBackZero)
{
    CExchDataModel model = sampleModel();
    model.lstBoxes[0].bUser1 = 1;
    model.lstBoxes[0].lstBoxes[0].bUser2 = 1;

    CExchDataModel loaded;
    ASSERT_TRUE(CExchDataManager::FromBytes(loaded, bytesOf(model)));
    ASSERT_EQ(loaded.lstBoxes.size(), 1u);
    const CExchDataBox& cabinet = loaded.lstBoxes[0];
    ASSERT_EQ(cabinet.lstBoxes.size(), 2u);
    EXPECT_EQ(cabinet.lstBoxes[0].Title, QStringLiteral("Панель 1"));
    EXPECT_EQ(cabinet.lstBoxes[1].Title, QStringLiteral("Панель 2"));
    ASSERT_EQ(cabinet.lstBoxes[1].lstComponents.size(), 1u);
    EXPECT_EQ(cabinet.lstBoxes[1].lstComponents[0].sMark, QStringLiteral("K2"));
    EXPECT_EQ(cabinet.bUser1, 0);
    EXPECT_EQ(cabinet.lstBoxes[0].bUser2, 0);
    ASSERT_EQ(loaded.lstDocs.size(), 1u);
    ASSERT_EQ(loaded.lstDocs[0].lstSheets.size(), 2u);
    EXPECT_EQ(loaded.lstDocs[0].lstSheets[1].nID, 72);
    EXPECT_EQ(loaded.lstDocs[0].sName, QStringLiteral("Схема"));
    EXPECT_EQ(bytesOf(loaded), bytesOf(model));
}

TEST(ExchRecords, LoadingIntoABoxKeepsItsUserFlags)
{
    CExchDataBox source = box(QStringLiteral("B"));
    CExchDataBox target;
    target.bUser1 = 1;
    target.bUser2 = 2;
    target.lstBoxes.Add(box(QStringLiteral("old")));
    ASSERT_TRUE(CExchDataManager::FromBytes(target, bytesOf(source)));
    EXPECT_EQ(target.Title, QStringLiteral("B"));
    EXPECT_TRUE(target.lstBoxes.empty());
    EXPECT_EQ(target.bUser1, 1);
    EXPECT_EQ(target.bUser2, 2);
}

TEST(ExchRecords, LoadingReplacesTheListsARecordHeld)
{
    CExchDataModel model = sampleModel();
    CExchDataModel loaded = sampleModel();
    loaded.lstDocs.Add().sName = QStringLiteral("extra");
    loaded.lstCables.Add().sName = QStringLiteral("extra cable");
    ASSERT_TRUE(CExchDataManager::FromBytes(loaded, bytesOf(model)));
    EXPECT_EQ(loaded.lstDocs.size(), 1u);
    EXPECT_EQ(loaded.lstCables.size(), 1u);
    EXPECT_EQ(bytesOf(loaded), bytesOf(model));
}

TEST(ExchRecords, EveryTruncationOfAModelIsRefusedAndLeavesTheTargetAsItWas)
{
    CExchDataModel model = sampleModel();
    const QByteArray bytes = bytesOf(model);
    CExchDataModel target;
    target.Project.sName = QStringLiteral("untouched");
    target.lstCables.Add().sName = QStringLiteral("kept");
    const QByteArray before = bytesOf(target);
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        QString sError;
        ASSERT_FALSE(CExchDataManager::FromBytes(target, QByteArrayView(bytes).first(n), &sError))
            << n;
        ASSERT_FALSE(sError.isEmpty()) << n;
    }
    EXPECT_EQ(bytesOf(target), before);
}

TEST(ExchRecords, ListCountAboveTheLimitIsRefused)
{
    for (std::int32_t nCount : {102401, -1}) {
        CExchDataSheet sheet; // a document's sheet list is its last field
        CExchDataDoc doc;
        QByteArray bytes = bytesOf(doc);
        bytes.chop(4);
        bytes += CExchBytes().i32(nCount).bytes() + bytesOf(sheet).mid(285);
        CExchDataDoc target;
        target.sName = QStringLiteral("kept");
        QString sError;
        EXPECT_FALSE(CExchDataManager::FromBytes(target, bytes, &sError)) << nCount;
        EXPECT_TRUE(sError.contains(QStringLiteral("102400"))) << sError.toStdString();
        EXPECT_EQ(target.sName, QStringLiteral("kept"));
    }
}

TEST(ExchRecords, BoxesNestedBeyondTheLimitAreRefusedBothWays)
{
    // A box holding one box, nDepth boxes in all, written out by hand as another process could.
    const auto nestedBytes = [](int nDepth) {
        CExchBytes b;
        b.header();
        for (int i = 1; i < nDepth; ++i)
            boxHead(b, "outer").i32(1);
        boxHead(b, "inner").i32(0).i32(0);
        for (int i = 1; i < nDepth; ++i)
            b.i32(0);
        return b.bytes();
    };
    const int nLimit = CExchArchive::kMaxNesting;
    CExchDataBox deepest;
    ASSERT_TRUE(CExchDataManager::FromBytes(deepest, nestedBytes(nLimit)));
    EXPECT_NE(deepest.FindInBox(QStringLiteral("inner")), nullptr);
    EXPECT_EQ(bytesOf(deepest), nestedBytes(nLimit));

    for (int nDepth : {nLimit + 1, 20000}) {
        CExchDataBox target;
        target.Title = QStringLiteral("kept");
        QString sError;
        EXPECT_FALSE(CExchDataManager::FromBytes(target, nestedBytes(nDepth), &sError)) << nDepth;
        EXPECT_TRUE(sError.contains(QStringLiteral("nested deeper than 64")))
            << sError.toStdString();
        EXPECT_EQ(target.Title, QStringLiteral("kept"));
        EXPECT_TRUE(target.lstBoxes.empty());
    }

    // Nor is a tree written that no reader would accept.
    CExchDataBox tooDeep;
    tooDeep.lstBoxes.Add(deepest);
    QByteArray bytes;
    QString sError;
    EXPECT_FALSE(CExchDataManager::ToBytes(tooDeep, bytes, &sError));
    EXPECT_TRUE(sError.contains(QStringLiteral("nested deeper than 64"))) << sError.toStdString();
}

TEST(ExchRecords, ForeignBytesAreRefused)
{
    CExchDataProject project;
    project.sName = QStringLiteral("kept");
    QByteArray bytes = bytesOf(project);
    bytes[4] = 'X'; // first signature character
    EXPECT_FALSE(CExchDataManager::FromBytes(project, bytes));
    EXPECT_FALSE(CExchDataManager::FromBytes(project, QByteArray()));
    EXPECT_EQ(project.sName, QStringLiteral("kept"));
}

TEST(ExchRecords, CopiesAreDeep)
{
    CExchDataModel model = sampleModel();
    CExchDataModel copy(model);
    copy.lstBoxes[0].lstBoxes[0].lstComponents[0].sName = QStringLiteral("changed");
    copy.lstDocs[0].lstSheets.Clear();
    EXPECT_EQ(model.lstBoxes[0].lstBoxes[0].lstComponents[0].sName, QStringLiteral("relay"));
    EXPECT_EQ(model.lstDocs[0].lstSheets.size(), 2u);

    CExchDataModel assigned;
    assigned = model;
    model.lstCables.Clear();
    EXPECT_EQ(assigned.lstCables.size(), 1u);
    EXPECT_EQ(bytesOf(assigned), bytesOf(copy = sampleModel()));
}

TEST(ExchRecords, ViewStrings)
{
    CExchDataComponent part = component(QStringLiteral("K1"), QStringLiteral("relay"));
    EXPECT_EQ(part.BuildViewStr(QStringLiteral("P")), QStringLiteral("P - K1 - relay (relay ТУ)"));

    CExchDataDoc doc;
    doc.sName = QStringLiteral("Схема");
    EXPECT_EQ(doc.BuildViewStr(QStringLiteral("D")), QStringLiteral("D - Схема"));

    EXPECT_EQ(box(QStringLiteral("B")).BuildViewStr(QStringLiteral("ignored")),
              QStringLiteral("B"));

    struct SCase
    {
        QString sName, sIndication, sExpected;
    };
    const SCase cases[] = {
        {QString(), QString(), QStringLiteral("S - T")},
        {QStringLiteral("n"), QString(), QStringLiteral("S - T - n")},
        {QString(), QStringLiteral("i"), QStringLiteral("S - T (i)")},
        {QStringLiteral("n"), QStringLiteral("i"), QStringLiteral("S - T - n (i)")},
    };
    for (const SCase& c : cases) {
        CExchDataSurface surface;
        surface.Title = QStringLiteral("T");
        surface.sName = c.sName;
        surface.sIndication = c.sIndication;
        EXPECT_EQ(surface.BuildViewStr(QStringLiteral("S")), c.sExpected);
    }

    CExchDataModel model = sampleModel();
    EXPECT_EQ(model.lstBoxes[0].ShowProps(),
              QStringLiteral("Title:Шкаф,sName:Шкаф-name,sIndication:\r\n"
                             "Title:Панель 1,sName:Панель 1-name,sIndication:\r\n"
                             "Title:Панель 2,sName:Панель 2-name,sIndication:\r\n"));
}

TEST(ExchRecords, LookUps)
{
    CExchDataModel model = sampleModel();
    CExchDataBox& cabinet = model.lstBoxes[0];

    EXPECT_EQ(model.FindComponent(QStringLiteral("relay")), &cabinet.lstBoxes[0].lstComponents[0]);
    EXPECT_EQ(model.FindComponent(QStringLiteral("contactor")),
              &cabinet.lstBoxes[1].lstComponents[0]);
    EXPECT_EQ(model.FindComponent(QStringLiteral("button")), &model.lstComponents[0]);
    // Held directly by the enclosure: not searched.
    EXPECT_EQ(model.FindComponent(QStringLiteral("in cabinet")), nullptr);
    EXPECT_EQ(model.FindComponent(QStringLiteral("cable")), nullptr);
    EXPECT_EQ(model.FindCabelComponent(QStringLiteral("cable")), &model.lstCables[0]);
    EXPECT_EQ(model.FindCabelComponent(QStringLiteral("Cable")), nullptr);

    EXPECT_EQ(model.FindDoc(QStringLiteral("Док"), QStringLiteral("Док - Схема")),
              &model.lstDocs[0]);
    EXPECT_EQ(model.FindDoc(QStringLiteral("Док"), QStringLiteral("Док-Схема")), nullptr);

    EXPECT_EQ(model.FindBox(QStringLiteral("any"), QStringLiteral("Шкаф")), &cabinet);
    EXPECT_EQ(model.FindBox(QString(), QStringLiteral("Панель 1")), nullptr);
    EXPECT_EQ(model.FindSurface(QString(), QStringLiteral("Панель 2")), &cabinet.lstBoxes[1]);
    EXPECT_EQ(model.FindSurface(QString(), QStringLiteral("Шкаф")), nullptr);

    EXPECT_EQ(model.FindInBox(QStringLiteral("Шкаф")), &cabinet);
    EXPECT_EQ(model.FindInBox(QStringLiteral("Панель 2")), &cabinet.lstBoxes[1]);
    EXPECT_EQ(model.FindInBox(QStringLiteral("панель 2")), nullptr);

    // Depth first: a deeper match under the first surface comes before the second surface.
    cabinet.lstBoxes[0].lstBoxes.Add(box(QStringLiteral("Панель 2")));
    EXPECT_EQ(model.FindInBox(QStringLiteral("Панель 2")), &cabinet.lstBoxes[0].lstBoxes[0]);
}

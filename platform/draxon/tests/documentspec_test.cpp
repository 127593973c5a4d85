#include "platform/core/littleendian.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/documentfile.h"
#include "platform/draxon/tests/hostfixture.h"

#include <QFile>

#include <zlib.h>

using namespace Draxon;

class SpecDescriptionTest : public CHostTest
{
};

TEST_F(SpecDescriptionTest, TheAddedDescriptionIsTheActiveOneAndKeepsItsLink)
{
    IDocument* pDoc = NewSheet();
    EXPECT_EQ(dr2dSpecDescriptionCount(pDoc), 0);
    EXPECT_EQ(dr2dActiveSpecDescription(pDoc), -1);
    const int nFirst = dr2dAddSpecDescription(pDoc, {"/sys/graphic.lxq", 1, "/work/spec.dxd"});
    const int nSecond = dr2dAddSpecDescription(pDoc, {"/sys/other.lxq", 2, ""});
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nSecond, 1);
    EXPECT_EQ(dr2dActiveSpecDescription(pDoc), 1);
    dr2dSetSpecLinkedDocument(pDoc, 0, "/work/new.dxd");
    EXPECT_EQ(dr2dSpecDescription(pDoc, 0),
              (CSpecDescription{"/sys/graphic.lxq", 1, "/work/new.dxd"}));
    EXPECT_TRUE(pDoc->IsModified());

    const QString sPath = TempPath("linked.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();
    IDocument* pOpened = App().OpenDocument(sPath);
    ASSERT_EQ(dr2dSpecDescriptionCount(pOpened), 2);
    EXPECT_EQ(dr2dActiveSpecDescription(pOpened), 1);
    EXPECT_EQ(dr2dSpecDescription(pOpened, 0).sLinkedDocument, "/work/new.dxd");
    EXPECT_EQ(dr2dSpecDescription(pOpened, 1), (CSpecDescription{"/sys/other.lxq", 2, ""}));
    EXPECT_FALSE(pOpened->IsModified());
}

TEST_F(SpecDescriptionTest, RefusesWhatTheDrawingDoesNotHave)
{
    IDocument* pDoc = NewSheet();
    EXPECT_THROW(dr2dSpecDescription(pDoc, 0), CVXError);
    EXPECT_THROW(dr2dSetSpecLinkedDocument(pDoc, -1, "x"), CVXError);
    IDocument* pTable = App().AddDocument(EDocKind::Specification);
    EXPECT_THROW(dr2dAddSpecDescription(pTable, {"/sys/graphic.lxq", 1, ""}), CVXError);
    EXPECT_EQ(dr2dSpecDescriptionCount(pTable), 0);
}

TEST_F(SpecDescriptionTest, AFileNamingAnActiveDescriptionItLacksIsRefused)
{
    IDocument* pDoc = NewSheet();
    dr2dAddSpecDescription(pDoc, {"a", 1, "b"});
    const QString sPath = TempPath("bad.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray data = file.readAll();
    // The active index is the payload's last value; the header's checksum follows the change.
    VXBytes::storeLE(std::int32_t{1},
                     reinterpret_cast<unsigned char*>(data.data()) + data.size() - 4);
    const QByteArray payload = data.mid(CDocumentFile::kHeaderSize);
    const auto nCrc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(payload.constData()), payload.size()));
    VXBytes::storeLE(nCrc, reinterpret_cast<unsigned char*>(data.data()) + 12);
    file.seek(0);
    file.write(data);
    file.close();
    EXPECT_THROW(App().OpenDocument(sPath), CVXError);
    EXPECT_EQ(App().DocumentCount(), 0);
}

class SpecObjectTest : public CHostTest
{
protected:
    IDocument* SheetWithDescription()
    {
        IDocument* pDoc = NewSheet();
        dr2dAddSpecDescription(pDoc, {"/sys/graphic.lxq", 1, ""});
        return pDoc;
    }
};

TEST_F(SpecObjectTest, AcceptedObjectsAreNumberedAndTakeALeaderThatSurvivesTheFile)
{
    IDocument* pDoc = SheetWithDescription();
    // The style has no section 33; an object without a name is not accepted either.
    const int nOdd = dr2dAddSpecObject(pDoc, 0, 33);
    dr2dSetSpecColumn(pDoc, 0, nOdd, specName, "Реле");
    const int nUnnamed = dr2dAddSpecObject(pDoc, 0, 25);
    const int nRelay = dr2dAddSpecObject(pDoc, 0, 25);
    dr2dSetSpecColumn(pDoc, 0, nRelay, specName, "Реле РП-21");
    dr2dSetSpecColumn(pDoc, 0, nRelay, specQuantity, "2");
    const int nCable = dr2dAddSpecObject(pDoc, 0, 35);
    dr2dSetSpecColumn(pDoc, 0, nCable, specName, "Кабель");
    EXPECT_EQ(dr2dUpdateSpecObject(pDoc, 0, nOdd), 0u);
    EXPECT_EQ(dr2dUpdateSpecObject(pDoc, 0, nUnnamed), 0u);
    EXPECT_NE(dr2dUpdateSpecObject(pDoc, 0, nCable), 0u);
    const std::uint32_t nRelayRef = dr2dUpdateSpecObject(pDoc, 0, nRelay);
    EXPECT_NE(nRelayRef, 0u);
    EXPECT_EQ(dr2dUpdateSpecObject(pDoc, 0, nRelay), nRelayRef) << "an update keeps it";
    EXPECT_EQ(dr2dSpecColumn(pDoc, 0, nRelay, specPosition), "1");
    EXPECT_EQ(dr2dSpecColumn(pDoc, 0, nCable, specPosition), "2");
    EXPECT_EQ(dr2dSpecColumn(pDoc, 0, nOdd, specPosition), "");
    EXPECT_THROW(dr2dSetSpecColumn(pDoc, 0, nRelay, specPosition, "7"), CVXError);
    EXPECT_THROW(dr2dSetSpecColumn(pDoc, 0, nRelay, 8, "x"), CVXError);
    EXPECT_THROW(dr2dSetSpecColumn(pDoc, 0, 9, specName, "x"), CVXError);

    App().QueuePointAnswer(QPointF(10, 10));
    App().QueuePointAnswer(QPointF(30, 20));
    const std::uint32_t nLeader = dr2dNewObject(pDoc, std::int32_t(EObjType::PositionLeader));
    ASSERT_NE(nLeader, 0u);
    IDrawingObject* pLeader = pDoc->Object(nLeader);
    EXPECT_EQ(pLeader->Type(), EObjType::PositionLeader);
    EXPECT_EQ(pLeader->Data().points, (std::vector<QPointF>{{10, 10}, {30, 20}}));
    EXPECT_THROW(dr2dAttachSpecLeader(pDoc, 0, nOdd, nLeader), CVXError) << "not accepted";
    dr2dAttachSpecLeader(pDoc, 0, nRelay, nLeader);
    CObjectData text = pLeader->Data();
    text.sText = dr2dSpecColumn(pDoc, 0, nRelay, specPosition);
    pLeader->SetData(text);
    // A plain segment is no leader.
    CObjectData segment;
    segment.eType = EObjType::Segment;
    segment.points = {{0, 0}, {5, 0}};
    IDrawingObject* pSegment = pDoc->AddObject(segment);
    EXPECT_THROW(dr2dAttachSpecLeader(pDoc, 0, nCable, pSegment->Reference()), CVXError);

    EXPECT_TRUE(dr2dSpecObjectsOfSelection(pDoc, 0).empty());
    pDoc->Select(pSegment, true);
    EXPECT_TRUE(dr2dSpecObjectsOfSelection(pDoc, 0).empty());
    pDoc->Select(pLeader, true);
    EXPECT_EQ(dr2dSpecObjectsOfSelection(pDoc, 0), std::vector<int>{nRelay});

    const QString sPath = TempPath("objects.dxd");
    pDoc->SaveAs(sPath);
    const CSpecDescription saved = dr2dSpecDescription(pDoc, 0);
    pDoc->Close();
    IDocument* pOpened = App().OpenDocument(sPath);
    const CSpecDescription loaded = dr2dSpecDescription(pOpened, 0);
    ASSERT_EQ(loaded.objects.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(loaded.objects[i].nSection, saved.objects[i].nSection);
        EXPECT_EQ(loaded.objects[i].columns, saved.objects[i].columns);
        EXPECT_EQ(loaded.objects[i].nReference != 0, saved.objects[i].nReference != 0);
    }
    const std::uint32_t nLoadedLeader = loaded.objects[std::size_t(nRelay)].nLeader;
    ASSERT_NE(pOpened->Object(nLoadedLeader), nullptr);
    EXPECT_EQ(pOpened->Object(nLoadedLeader)->Type(), EObjType::PositionLeader);
    EXPECT_EQ(pOpened->Object(nLoadedLeader)->Data().sText, "1");
    EXPECT_EQ(loaded.objects[std::size_t(nCable)].nLeader, 0u);
}

TEST_F(SpecObjectTest, DrawingANewLeaderCanBeCancelled)
{
    IDocument* pDoc = SheetWithDescription();
    App().QueuePointAnswer(QPointF(1, 1));
    App().QueuePointAnswer(std::nullopt);
    EXPECT_EQ(dr2dNewObject(pDoc, std::int32_t(EObjType::PositionLeader)), 0u);
    EXPECT_EQ(pDoc->ObjectCount(), 0u);
    EXPECT_THROW(dr2dNewObject(pDoc, std::int32_t(EObjType::Segment)), CVXError);
}

TEST_F(SpecObjectTest, AFileOfTheFormerVersionReadsItsDescriptionsWithoutObjects)
{
    IDocument* pDoc = SheetWithDescription();
    const QString sPath = TempPath("former.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray data = file.readAll();
    // The former format has no parts and no requirements text (their counts, 0, end the file)
    // and ends the description with its linked path: the object count (0) goes too.
    ASSERT_EQ(data.right(8), QByteArray(8, '\0'));
    data.chop(8);
    ASSERT_EQ(data.mid(data.size() - 8, 4), QByteArray(4, '\0'));
    data.remove(data.size() - 8, 4);
    VXBytes::storeLE(std::uint16_t{5}, reinterpret_cast<unsigned char*>(data.data()) + 4);
    const QByteArray payload = data.mid(CDocumentFile::kHeaderSize);
    VXBytes::storeLE(std::uint32_t(payload.size()),
                     reinterpret_cast<unsigned char*>(data.data()) + 8);
    const auto nCrc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(payload.constData()), payload.size()));
    VXBytes::storeLE(nCrc, reinterpret_cast<unsigned char*>(data.data()) + 12);
    file.resize(0);
    file.seek(0);
    file.write(data);
    file.close();
    IDocument* pOpened = App().OpenDocument(sPath);
    ASSERT_EQ(dr2dSpecDescriptionCount(pOpened), 1);
    EXPECT_EQ(dr2dSpecDescription(pOpened, 0), (CSpecDescription{"/sys/graphic.lxq", 1, ""}));
}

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

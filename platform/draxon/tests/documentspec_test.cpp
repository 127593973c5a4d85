#include "platform/core/littleendian.h"
#include "platform/core/vxerror.h"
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
    EXPECT_EQ(pDoc->SpecDescriptionCount(), 0);
    EXPECT_EQ(pDoc->ActiveSpecDescription(), -1);
    const int nFirst = pDoc->AddSpecDescription({"/sys/graphic.lxq", 1, "/work/spec.dxd"});
    const int nSecond = pDoc->AddSpecDescription({"/sys/other.lxq", 2, ""});
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nSecond, 1);
    EXPECT_EQ(pDoc->ActiveSpecDescription(), 1);
    pDoc->SetSpecLinkedDocument(0, "/work/new.dxd");
    EXPECT_EQ(pDoc->SpecDescription(0), (CSpecDescription{"/sys/graphic.lxq", 1, "/work/new.dxd"}));
    EXPECT_TRUE(pDoc->IsModified());

    const QString sPath = TempPath("linked.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();
    IDocument* pOpened = App().OpenDocument(sPath);
    ASSERT_EQ(pOpened->SpecDescriptionCount(), 2);
    EXPECT_EQ(pOpened->ActiveSpecDescription(), 1);
    EXPECT_EQ(pOpened->SpecDescription(0).sLinkedDocument, "/work/new.dxd");
    EXPECT_EQ(pOpened->SpecDescription(1), (CSpecDescription{"/sys/other.lxq", 2, ""}));
    EXPECT_FALSE(pOpened->IsModified());
}

TEST_F(SpecDescriptionTest, RefusesWhatTheDrawingDoesNotHave)
{
    IDocument* pDoc = NewSheet();
    EXPECT_THROW(pDoc->SpecDescription(0), CVXError);
    EXPECT_THROW(pDoc->SetSpecLinkedDocument(-1, "x"), CVXError);
    IDocument* pTable = App().AddDocument(EDocKind::Specification);
    EXPECT_THROW(pTable->AddSpecDescription({"/sys/graphic.lxq", 1, ""}), CVXError);
    EXPECT_EQ(pTable->SpecDescriptionCount(), 0);
}

TEST_F(SpecDescriptionTest, AFileNamingAnActiveDescriptionItLacksIsRefused)
{
    IDocument* pDoc = NewSheet();
    pDoc->AddSpecDescription({"a", 1, "b"});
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

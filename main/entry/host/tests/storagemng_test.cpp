#include "main/entry/host/storagemng.h"
#include "main/entry/host/tests/hostfixture.h"

#include <QTemporaryDir>

using namespace Draxon;

using StorageMngTest = CHostAccessTest;

TEST_F(StorageMngTest, EntriesLeadFromKeysToTheirObject)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pObject = Add(pDoc, EObjType::Macro, {{0, 0}});
    CStorageMng storage(pDoc, true);
    ASSERT_TRUE(storage.SetEntry(pObject->Reference(), 3, 7, 12));
    EXPECT_EQ(storage.FindObject(3, 7, 12), pObject->Reference());
    EXPECT_EQ(storage.FindObject(3, 7, 13), 0u);
    EXPECT_TRUE(storage.RemoveEntry(3, 7, 12));
    EXPECT_EQ(storage.FindObject(3, 7, 12), 0u);
    EXPECT_FALSE(storage.RemoveEntry(3, 7, 12));
    // An object of no document and a deleted object give nothing.
    EXPECT_FALSE(storage.SetEntry(987654321, 1, 1, 1));
    ASSERT_TRUE(storage.SetEntry(pObject->Reference(), 1, 2, 4294967295u));
    EXPECT_EQ(storage.FindObject(1, 2, 4294967295u), pObject->Reference());
    pObject->Delete();
    EXPECT_EQ(storage.FindObject(1, 2, 4294967295u), 0u);
}

TEST_F(StorageMngTest, DocumentsOwnBindingGoesToItsKeysOnly)
{
    IDocument* pDoc = NewSheet();
    CStorageMng storage(pDoc, true);
    ASSERT_TRUE(storage.SetEntry(pDoc->Reference(), 9, 0, 15));
    std::uint32_t k2 = 1, k3 = 1, v = 1;
    ASSERT_TRUE(storage.GetKeys(pDoc->Reference(), k2, k3, v));
    EXPECT_EQ(std::make_tuple(k2, k3, v), std::make_tuple(9u, 0u, 15u));
    IStoragePart* pPart = pDoc->Storages().Item(0)->Part("VX_OBJECTS");
    ASSERT_NE(pPart, nullptr);
    EXPECT_EQ(pPart->ValueNames(), QStringList({"ID", "Key", "Key2"}));
}

TEST_F(StorageMngTest, AttachingWithoutCreateToAForeignDocumentAnswersNothing)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pObject = Add(pDoc, EObjType::Point, {{0, 0}});
    CStorageMng storage;
    EXPECT_FALSE(storage.Attach(pDoc, false));
    EXPECT_FALSE(storage.SetEntry(pObject->Reference(), 1, 2, 3));
    EXPECT_EQ(storage.FindObject(1, 2, 3), 0u);
    std::uint32_t k2 = 0, k3 = 0, v = 0;
    EXPECT_FALSE(storage.GetKeys(pDoc->Reference(), k2, k3, v));
    EXPECT_EQ(pDoc->Storages().Count(), 0);
}

TEST_F(StorageMngTest, ObjectKeysComeFromTheObjectsOwnStorage)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pObject = Add(pDoc, EObjType::Macro, {{0, 0}});
    CStorageMng storage(pDoc, true);
    std::uint32_t k2 = 0, k3 = 0, v = 0;
    EXPECT_FALSE(storage.GetKeys(pObject->Reference(), k2, k3, v));
    IStoragePart* pPart = pDoc->Storages().Add(pObject->Reference())->AddPart("VX_OBJECTS");
    pPart->AddValue("Key", QVariant(5u));
    pPart->AddValue("ID", QVariant(QStringLiteral("77"))); // another type converts
    ASSERT_TRUE(storage.GetKeys(pObject->Reference(), k2, k3, v));
    EXPECT_EQ(std::make_tuple(k2, k3, v), std::make_tuple(5u, 0u, 77u));
}

TEST_F(StorageMngTest, IndexIsKeptAcrossSaveAndLoadAndReattachNeverDuplicates)
{
    QTemporaryDir dir;
    IDocument* pDoc = NewSheet();
    IDrawingObject* pObject = Add(pDoc, EObjType::Macro, {{4, 5}});
    {
        CStorageMng storage(pDoc, true);
        storage.SetEntry(pDoc->Reference(), 9, 0, 21);
        storage.SetEntry(pObject->Reference(), 6, 0, 300);
    }
    const QString sPath = dir.filePath("sheet.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();

    IDocument* pLoaded = App().OpenDocument(sPath);
    CStorageMng storage(pLoaded, false);
    const std::uint32_t nFound = storage.FindObject(6, 0, 300);
    ASSERT_NE(nFound, 0u);
    EXPECT_EQ(pLoaded->Object(nFound)->Data().points.front(), QPointF(4, 5));
    std::uint32_t k2 = 0, k3 = 0, v = 0;
    ASSERT_TRUE(storage.GetKeys(pLoaded->Reference(), k2, k3, v));
    EXPECT_EQ(v, 21u);
    EXPECT_TRUE(storage.Attach(pLoaded, true));
    EXPECT_EQ(pLoaded->Storages().Count(), 1);
    EXPECT_EQ(storage.FindObject(6, 0, 300), nFound);
}

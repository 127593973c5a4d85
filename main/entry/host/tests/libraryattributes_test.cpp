#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/storagemng.h"
#include "main/entry/host/tests/hostfixture.h"
#include "platform/core/vxerror.h"

#include "platform/win/registry.h"

using namespace Draxon;

class LibraryAttributesTest : public CHostAccessTest
{
protected:
    void SetUp() override
    {
        CHostAccessTest::SetUp();
        ResetTestLibrary();
        SetActiveSheetStorageSource([this] { return m_pSheetStorage; });
    }
    void TearDown() override
    {
        SetActiveSheetStorageSource(nullptr);
        CHostAccessTest::TearDown();
    }

    // Attributes of the library's type on the object, with any keys.
    static int CountAttributes(std::uint32_t nObject)
    {
        auto it = GetDraxonObject()->CreateAttrIterator(nObject, {}, kLibraryAttributeType);
        int n = 0;
        for (std::uint32_t a = it->Move("F"); a != 0; a = it->Move("N"))
            ++n;
        return n;
    }

    CStorageMng* m_pSheetStorage = nullptr;
};

TEST_F(LibraryAttributesTest, WrittenAttributeReadsBackItsKeysAndValue)
{
    IDocument* pDoc = NewSheet();
    const std::uint32_t nObject = Add(pDoc, EObjType::Macro, {{0, 0}})->Reference();
    for (std::uint32_t nValue : {1u, 4294967295u}) {
        SCOPED_TRACE(nValue);
        DeleteObjectAttributes(nObject);
        SetLibraryAttribute(nObject, 5, 2, nValue, false);
        std::int32_t k2 = -1, k3 = -1;
        EXPECT_EQ(GetLibraryAttribute(nObject, &k2, &k3), nValue);
        EXPECT_EQ(k2, 5);
        EXPECT_EQ(k3, 2);
        EXPECT_EQ(FindAttributeValue(nObject, 5, 2), nValue);
        EXPECT_EQ(ReadAttributeValue(nObject, 5, 0), nValue); // 0 matches any key
        EXPECT_EQ(FindAttributeValue(nObject, 6, 2), 0u);
    }
    // The attribute carries the library's attribute file and key 1.
    auto it = GetDraxonObject()->CreateAttrIterator(nObject, {kLibraryAttributeKey, 0, 0, 0},
                                                    kLibraryAttributeType);
    EXPECT_NE(it->Move("F"), 0u);
}

TEST_F(LibraryAttributesTest, ObjectWithoutAttributeReadsZeroEverywhere)
{
    IDocument* pDoc = NewSheet();
    const std::uint32_t nObject = Add(pDoc, EObjType::Point, {{0, 0}})->Reference();
    std::int32_t k2 = 8, k3 = 8;
    EXPECT_EQ(GetLibraryAttribute(nObject, &k2, &k3), 0u);
    EXPECT_EQ(k2, 0);
    EXPECT_EQ(k3, 0);
    EXPECT_EQ(GetLibraryAttribute(0), 0u);
}

TEST_F(LibraryAttributesTest, SheetIndexFollowsWritingAndDeleting)
{
    IDocument* pDoc = NewSheet();
    CStorageMng sheet(pDoc, true);
    m_pSheetStorage = &sheet;
    const std::uint32_t nA = Add(pDoc, EObjType::Macro, {{0, 0}})->Reference();
    const std::uint32_t nB = Add(pDoc, EObjType::Macro, {{1, 0}})->Reference();
    SetLibraryAttribute(nA, 5, 0, 100, true);
    SetLibraryAttribute(nB, 0, 0, 0, true); // value and keys 0: never dropped from the index
    EXPECT_EQ(FindHostObject(5, 0, 100, true), nA);
    EXPECT_EQ(FindHostObject(0, 0, 0, true), nB);

    DeleteAllAttributes(nA);
    EXPECT_EQ(FindHostObject(5, 0, 100, true), 0u);
    EXPECT_EQ(CountAttributes(nA), 0);
    DeleteAllAttributes(nB);
    EXPECT_EQ(CountAttributes(nB), 0);
    EXPECT_EQ(FindHostObject(0, 0, 0, true), nB);
}

TEST_F(LibraryAttributesTest, IndexOnlySearchWithoutSheetAsksNobody)
{
    IDocument* pDoc = NewSheet();
    const std::uint32_t nA = Add(pDoc, EObjType::Macro, {{0, 0}})->Reference();
    SetLibraryAttribute(nA, 5, 0, 100, false);
    EXPECT_EQ(FindHostObject(5, 0, 100, true), 0u);
    EXPECT_EQ(FindHostObject(5, 0, 100, false), nA);
}

TEST_F(LibraryAttributesTest, DocumentSearchFindsTheFirstAndNeedsA2DDocument)
{
    IDocument* pDoc = NewSheet();
    const std::uint32_t nA = Add(pDoc, EObjType::Macro, {{0, 0}})->Reference();
    const std::uint32_t nB = Add(pDoc, EObjType::Macro, {{0, 0}})->Reference();
    const std::uint32_t nC = Add(pDoc, EObjType::Macro, {{0, 0}})->Reference();
    SetLibraryAttribute(nA, 5, 0, 1, false);
    SetLibraryAttribute(nB, 5, 0, 2, false);
    SetLibraryAttribute(nC, 5, 0, 2, false);
    EXPECT_EQ(FindHostObject(5, 0, 2, false), nB);
    EXPECT_EQ(FindHostObject(5, 0, 3, false), 0u);
    // A found object that was deleted since is not answered from the cache.
    pDoc->Object(nB)->Delete();
    EXPECT_EQ(FindHostObject(5, 0, 2, false), nC);

    App().AddDocument(EDocKind::Specification);
    try {
        FindHostObject(5, 0, 2, false);
        ADD_FAILURE() << "searched without a 2D document";
    } catch (const CVXError& e) {
        EXPECT_EQ(e.Code(), errHostPointer);
    }
}

TEST_F(LibraryAttributesTest, DetachingTurnsLibraryObjectsIntoPlainObjects)
{
    IDocument* pDoc = NewSheet();
    CObjectData macro;
    macro.eType = EObjType::Macro;
    macro.points = {{0, 0}};
    macro.sText = "VX_UGO";
    macro.sLibrary = "other.so";
    macro.props = {8015, 1, 0, 0};
    IDrawingObject* pMacro = pDoc->AddObject(macro);
    IDrawingObject* pMarker = Add(pDoc, EObjType::Point, {{1, 1}});
    IDrawingObject* pPlain = Add(pDoc, EObjType::Segment, {{0, 0}, {1, 1}});
    IDrawingObject* pText = Add(pDoc, EObjType::Text, {{0, 0}});
    SetLibraryAttribute(pMacro->Reference(), 5, 0, 10, false);
    SetLibraryAttribute(pMarker->Reference(), 7, 10, 1, false);
    SetLibraryAttribute(pText->Reference(), 7, 10, 2, false);

    DetachLibraryObjects();
    EXPECT_TRUE(pMacro->Exists());
    EXPECT_EQ(pMacro->Data().sLibrary, "libVX.so");
    EXPECT_EQ(pMacro->Data().sText, "Voltrix");
    EXPECT_EQ(pMacro->Data().props, (std::array<std::int32_t, 4>{}));
    EXPECT_FALSE(pMarker->Exists());
    EXPECT_TRUE(pPlain->Exists());
    EXPECT_TRUE(pText->Exists());
    EXPECT_EQ(CountAttributes(pMacro->Reference()), 0);
    EXPECT_EQ(CountAttributes(pText->Reference()), 0);

    // A document without library objects stays as it is.
    pDoc->SetModified(false);
    DetachLibraryObjects();
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(LibraryAttributesTest, DocumentCleanUpsRemoveAttributesOrObjects)
{
    IDocument* pDoc = NewSheet();
    const int nView = pDoc->AddView(CViewData{0, "Вид", {}, 1, 0});
    const std::uint32_t nA = Add(pDoc, EObjType::Point, {{0, 0}})->Reference();
    pDoc->SetActiveView(nView);
    const std::uint32_t nB = Add(pDoc, EObjType::Point, {{0, 0}})->Reference();
    SetLibraryAttribute(nA, 5, 0, 1, false);
    SetLibraryAttribute(nB, 5, 0, 2, false);
    SetLibraryAttribute(pDoc->Reference(), 9, 0, 3, false);

    RemoveDocumentAttributes();
    EXPECT_EQ(CountAttributes(nA), 0);
    EXPECT_EQ(CountAttributes(nB), 0);
    EXPECT_EQ(CountAttributes(pDoc->Reference()), 1); // the document's own stays

    DeleteActiveViewObjects(pDoc);
    EXPECT_EQ(pDoc->ObjectCount(), 1u);
    EXPECT_NE(pDoc->Object(nA), nullptr);
    DeleteAllDocumentObjects(pDoc);
    EXPECT_EQ(pDoc->ObjectCount(), 0u);
    EXPECT_THROW(DeleteAllDocumentObjects(nullptr), CVXError);
}

TEST_F(LibraryAttributesTest, PasswordComesFromTheSettingWithTheBuiltInDefault)
{
    EXPECT_EQ(CHostLibraryInfo::AttributePassword(), "X_Q_LOK");
    IDocument* pDoc = NewSheet();
    const std::uint32_t nA = Add(pDoc, EObjType::Point, {{0, 0}})->Reference();
    SetLibraryAttribute(nA, 5, 0, 1, false);
    auto it = GetDraxonObject()->CreateAttrIterator(nA, {}, kLibraryAttributeType);
    const std::uint32_t nAttr = it->Move("F");
    EXPECT_FALSE(GetDraxonObject()->DeleteAttribute(nA, nAttr, "other"));

    auto key =
        VXWin::CRegKey::Create(VXWin::ERegHive::CurrentUser, "Software\\Norvel\\Voltrix\\23.0");
    ASSERT_TRUE(key.has_value());
    ASSERT_TRUE(key->WriteString("AttributePassword", "changed"));
    EXPECT_EQ(CHostLibraryInfo::AttributePassword(), "changed");
    // Attributes written under the old password need it to go.
    DeleteObjectAttributes(nA);
    EXPECT_EQ(CountAttributes(nA), 1);
    EXPECT_TRUE(GetDraxonObject()->DeleteAttribute(nA, nAttr, "X_Q_LOK"));
    SetLibraryAttribute(nA, 5, 0, 1, false);
    DeleteObjectAttributes(nA);
    EXPECT_EQ(CountAttributes(nA), 0);
    key->DeleteValue("AttributePassword");
}

TEST_F(LibraryAttributesTest, LibraryFilesLieBesideTheLibrary)
{
    EXPECT_EQ(CHostLibraryInfo::GetLibraryFileName(), "libVX.so");
    EXPECT_EQ(CHostLibraryInfo::GetAttributeLibraryPath(), "/opt/voltrix/VX.nxq");
}

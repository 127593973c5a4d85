#include "platform/core/littleendian.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/documentfile.h"
#include "platform/draxon/draxonobject.h"
#include "platform/draxon/tests/hostfixture.h"
#include "platform/win/newfile.h"
#include "testing/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <zlib.h>

using namespace Draxon;

namespace {

QByteArray ReadAll(const QString& sPath)
{
    QFile f(sPath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void WriteAll(const QString& sPath, const QByteArray& data)
{
    QFile f(sPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file with a correct header and checksum around the given payload.
QByteArray WithHeader(const QByteArray& payload, std::uint16_t nVersion = CDocumentFile::kVersion)
{
    QByteArray data(16, '\0');
    auto* p = reinterpret_cast<unsigned char*>(data.data());
    std::memcpy(p, "DXDF", 4);
    VXBytes::storeLE(nVersion, p + 4);
    VXBytes::storeLE(static_cast<std::uint32_t>(payload.size()), p + 8);
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(payload.constData()), payload.size()));
    VXBytes::storeLE(crc, p + 12);
    return data + payload;
}

} // namespace

class DocumentFileTest : public CHostTest
{
protected:
    // A sheet with every kind of content; returns its path after saving.
    QString SaveRichSheet()
    {
        IDocument* pDoc = NewSheet();
        pDoc->SetSheetSize(QSizeF(420, 297));
        const int nView = pDoc->AddView(CViewData{0, "Вид 1", {20, 30}, 0.5, 15});
        pDoc->SetLayer(CLayerData{3, "Скрытый", 0xFF00FF00, false});
        CObjectData segment = Make(EObjType::Segment, {{1.5, 2.5}, {-3, 4}});
        segment.style = CHostStyle{3, 0xFFFF0000, 3};
        pDoc->AddObject(segment);
        pDoc->AddObject(Make(EObjType::Arc, {{0, 0}, {5, 0}, {0, 5}}));
        CObjectData poly = Make(EObjType::Polyline, {{0, 0}, {1, 0}, {1, 1}});
        poly.bClosed = true;
        poly.nView = nView;
        pDoc->AddObject(poly);
        pDoc->AddObject(Make(EObjType::Hatch, {{0, 0}, {4, 0}, {4, 4}}, 0, {}, 1.5));
        CObjectData macro = Make(EObjType::Macro, {{50, 60}}, 0, "VX_LINE");
        macro.dAngle = 30;
        macro.sLibrary = "libVX.so";
        macro.props = {7, 1, 0, -4};
        IDrawingObject* pMacro = pDoc->AddObject(macro);
        CObjectData text = Make(EObjType::Text, {{1, 1}}, 0, "-K1 «реле»", 3.5);
        text.sFont = "GOST Type A";
        text.dNarrowing = 0.8;
        text.nAlign = 2;
        text.bItalic = text.bUnderline = true;
        pDoc->AddObject(text, pMacro);
        IDrawingObject* pGroup = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}), pMacro);
        pDoc->AddObject(Make(EObjType::Circle, {{2, 2}}, 1), pGroup);

        CAttrParams params;
        params.keys = {13698, 5, 0, 0};
        params.sPassword = "secret";
        params.values = {QVariant(4294967295.0), QVariant(QStringLiteral("текст")),
                         QVariant(QByteArray("\x00\x01", 2)), QVariant()};
        params.visibility = {1, 0};
        m_nAttr = CDraxonObject::Instance().CreateAttribute(pMacro->Reference(), params,
                                                            142722316856.0, "/lib/VX.nxq");
        params.keys = {13698, 9, 0, 0};
        params.values = {QVariant(12.0)};
        CDraxonObject::Instance().CreateAttribute(pDoc->Reference(), params, 142722316856.0, "");

        IStoragePart* pPart = pDoc->Storages().Add()->AddPart("VX_OBJECTS");
        pPart->AddValue("Key", QVariant(7u));
        pPart->AddValue("3-7-12", QVariant::fromValue(CObjectLink{pGroup->Reference()}));
        pPart->AddValue("flag", QVariant(true));
        pPart->AddValue("big", QVariant(qlonglong(-5000000000LL)));
        pPart->AddValue("neg", QVariant(-3));
        pDoc->Storages()
            .Add(pMacro->Reference())
            ->AddPart("VX_OBJECTS")
            ->AddValue("ID", QVariant(12u));
        pDoc->SetStampCell(1, "Схема\\лист");
        pDoc->SetStampCell(110, "Иванов");
        pDoc->SetLayer(CLayerData{4, "Фон", 0xFF0000FF, true, true});
        pDoc->SetCurrentLayer(4);
        pDoc->SetInformation("Название проекта: Стенд");
        pDoc->SetNumbering(CNumbering{false, 7});
        const int nSecond = pDoc->AddLayoutSheet(CSheetFormat{kUserFormat, false, 1, 150, 90, 0});
        CStampItem bold;
        bold.sText = "Лист";
        bold.sFont = "Arial";
        bold.dHeight = 2.5;
        bold.dNarrowing = 0.8;
        bold.nColour = 0xFF;
        bold.bBold = true;
        bold.bItalic = false;
        bold.bUnderline = true;
        CStampItem plain;
        plain.sText = "два";
        pDoc->SetStampText(nSecond, 7, {{bold, plain}, {plain}});
        pDoc->SetRequirements({{5, {{bold, 2, 1}, {plain, 0, 0}}}, {0, {{plain, 3, 0}}}});
        const QString sPath = TempPath("rich.dxd");
        pDoc->SaveAs(sPath);
        m_original = pDoc;
        return sPath;
    }

    struct SSavedSheet
    {
        IDocument* pDoc;
        QString sPath;
        QByteArray good; // the file as saved
    };
    // A sheet of one point saved as "sheet.dxd", then changed by a circle.
    SSavedSheet SavedThenChangedSheet()
    {
        IDocument* pDoc = NewSheet();
        pDoc->AddObject(Make(EObjType::Point, {{1, 1}}));
        const QString sPath = TempPath("sheet.dxd");
        pDoc->SaveAs(sPath);
        SSavedSheet sheet{pDoc, sPath, ReadAll(sPath)};
        pDoc->AddObject(Make(EObjType::Circle, {{2, 2}}, 5));
        return sheet;
    }
    // A failed save left the document changed and its file, alone in the folder, as saved.
    void ExpectLastGoodFile(const SSavedSheet& sheet) const
    {
        EXPECT_TRUE(sheet.pDoc->IsModified());
        EXPECT_EQ(ReadAll(sheet.sPath), sheet.good);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"sheet.dxd"});
    }

    IDocument* m_original = nullptr;
    std::uint32_t m_nAttr = 0;
};

TEST_F(DocumentFileTest, EverythingSurvivesSaveAndLoad)
{
    const QString sPath = SaveRichSheet();
    EXPECT_FALSE(m_original->IsModified());
    // Keep what the original holds, then reopen from the file alone.
    std::vector<CObjectData> before;
    for (IDrawingObject* p : m_original->Objects())
        before.push_back(p->Data());
    const QRectF macroBox = m_original->Objects()[4]->BoundingBox();
    m_original->Close();

    IDocument* pDoc = App().OpenDocument(sPath);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->Kind(), EDocKind::Sheet);
    EXPECT_EQ(pDoc->PathName(), sPath);
    // A3 across and the user format beside it.
    EXPECT_EQ(pDoc->SheetSize(), QSizeF(420 + 150, 297));
    ASSERT_EQ(pDoc->ViewCount(), 2);
    EXPECT_EQ(pDoc->View(1), (CViewData{1, "Вид 1", {20, 30}, 0.5, 15}));
    ASSERT_EQ(pDoc->LayerCount(), 3);
    EXPECT_EQ(pDoc->Layer(1), (CLayerData{3, "Скрытый", 0xFF00FF00, false}));

    const auto objects = pDoc->Objects();
    ASSERT_EQ(objects.size(), before.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->Data(), before[i]) << i;
    IDrawingObject* pMacro = objects[4];
    EXPECT_EQ(pMacro->BoundingBox(), macroBox);
    ASSERT_EQ(pMacro->Children().size(), 2u);
    const CObjectData& styled = pMacro->Children()[0]->Data();
    EXPECT_EQ(styled.sText, "-K1 «реле»");
    EXPECT_EQ(styled.sFont, "GOST Type A");
    EXPECT_EQ(styled.dNarrowing, 0.8);
    EXPECT_EQ(styled.nAlign, 2);
    EXPECT_TRUE(!styled.bBold && styled.bItalic && styled.bUnderline);
    IDrawingObject* pGroup = pMacro->Children()[1];
    ASSERT_EQ(pGroup->Children().size(), 1u);
    EXPECT_EQ(pGroup->Children()[0]->Data().dRadius, 1);

    // Attributes come back on the same objects, with their values, and the password holds.
    IDraxonObject& api = CDraxonObject::Instance();
    auto it = api.CreateAttrIterator(pMacro->Reference(), {13698, 0, 0, 0}, 142722316856.0);
    std::uint32_t nOwner = 0;
    const std::uint32_t nAttr = it->Move("F", &nOwner);
    ASSERT_NE(nAttr, 0u);
    EXPECT_EQ(nOwner, pMacro->Reference());
    std::vector<QVariant> values;
    ASSERT_TRUE(api.ReadAttributeRow(nAttr, 0, values));
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].toDouble(), 4294967295.0);
    EXPECT_EQ(values[1].toString(), "текст");
    EXPECT_EQ(values[2].toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_FALSE(values[3].isValid());
    std::array<std::int32_t, 4> keys{};
    double dType = 0;
    ASSERT_TRUE(api.ReadAttributeKeys(nAttr, keys, dType));
    EXPECT_EQ(keys, (std::array<std::int32_t, 4>{13698, 5, 0, 0}));
    EXPECT_EQ(dType, 142722316856.0);
    EXPECT_FALSE(api.DeleteAttribute(pMacro->Reference(), nAttr, "wrong"));
    EXPECT_TRUE(api.DeleteAttribute(pMacro->Reference(), nAttr, "secret"));
    auto docIt = api.CreateAttrIterator(pDoc->Reference(), {13698, 9, 0, 0}, 0);
    EXPECT_NE(docIt->Move("F"), 0u);

    // Storages keep their values; object links point at the reloaded objects.
    ASSERT_EQ(pDoc->Storages().Count(), 2);
    IStoragePart* pPart = pDoc->Storages().Item(0)->Part("VX_OBJECTS");
    ASSERT_NE(pPart, nullptr);
    QVariant v;
    ASSERT_TRUE(pPart->GetValue("3-7-12", v));
    EXPECT_EQ(v.value<CObjectLink>().nReference, pGroup->Reference());
    ASSERT_TRUE(pPart->GetValue("Key", v));
    EXPECT_EQ(v.toUInt(), 7u);
    ASSERT_TRUE(pPart->GetValue("big", v));
    EXPECT_EQ(v.toLongLong(), -5000000000LL);
    ASSERT_TRUE(pPart->GetValue("neg", v));
    EXPECT_EQ(v.toInt(), -3);
    IStorage* pObjectStorage = pDoc->Storages().ItemForObject(pMacro->Reference());
    ASSERT_NE(pObjectStorage, nullptr);
    ASSERT_TRUE(pObjectStorage->Part("VX_OBJECTS")->GetValue("ID", v));
    EXPECT_EQ(v.toUInt(), 12u);

    EXPECT_EQ(pDoc->StampCell(1), "Схема\\лист");
    EXPECT_EQ(pDoc->StampCell(110), "Иванов");
    EXPECT_EQ(pDoc->Layer(2), (CLayerData{4, "Фон", 0xFF0000FF, true, true}));
    EXPECT_EQ(pDoc->CurrentLayer(), 4);
    EXPECT_EQ(pDoc->Information(), "Название проекта: Стенд");
    EXPECT_EQ(pDoc->Numbering(), (CNumbering{false, 7}));
    ASSERT_EQ(pDoc->LayoutSheetCount(), 2);
    EXPECT_EQ(pDoc->LayoutFormat(1), (CSheetFormat{kUserFormat, false, 1, 150, 90, 0}));
    const CStampText text = pDoc->StampText(1, 7);
    ASSERT_EQ(text.size(), 2u);
    ASSERT_EQ(text[0].size(), 2u);
    EXPECT_EQ(text[0][0].sFont, "Arial");
    EXPECT_EQ(text[0][0].dHeight, 2.5);
    EXPECT_EQ(text[0][0].dNarrowing, 0.8);
    EXPECT_EQ(text[0][0].nColour, 0xFFu);
    EXPECT_TRUE(text[0][0].bBold && !text[0][0].bItalic && text[0][0].bUnderline);
    EXPECT_EQ(text[0][1].sText, "два");
    EXPECT_TRUE(pDoc->StampText(0, 7).empty());
    EXPECT_EQ(pDoc->Requirements(), m_original->Requirements());
    ASSERT_EQ(pDoc->Requirements().size(), 2u);
    EXPECT_EQ(pDoc->Requirements()[0].items[0].nProperty, 1u);
}

TEST_F(DocumentFileTest, FirstVersionFilesAreStillRead)
{
    // Kind, sheet size, active view, one view, one layer, no objects, attributes or storages,
    // one stamp cell, no table: the first file version.
    QByteArray payload;
    const auto put = [&payload](auto value) {
        unsigned char buf[sizeof(value)];
        VXBytes::storeLE(value, buf);
        payload.append(reinterpret_cast<const char*>(buf), sizeof(value));
    };
    const QByteArray name = QStringLiteral("Обозначение").toUtf8();
    put(std::int32_t{1});
    put(420.0);
    put(297.0);
    put(std::int32_t{0});
    put(std::uint32_t{1});
    put(std::int32_t{0});
    put(std::uint32_t{0});
    put(0.0);
    put(0.0);
    put(1.0);
    put(0.0);
    put(std::uint32_t{1});
    put(std::int32_t{0});
    put(std::uint32_t{0});
    put(std::uint32_t{0xFF000000});
    put(std::uint8_t{1});
    for (int i = 0; i < 4; ++i) // objects, attribute pool, attributes, storages
        put(std::uint32_t{0});
    put(std::uint32_t{1});
    put(std::int32_t{2});
    put(std::uint32_t(name.size()));
    payload += name;
    put(std::uint32_t{0});
    const QString sPath = TempPath("first.dxd");
    WriteAll(sPath, WithHeader(payload, 1));

    IDocument* pDoc = App().OpenDocument(sPath);
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->SheetSize(), QSizeF(420, 297));
    ASSERT_EQ(pDoc->LayoutSheetCount(), 1);
    EXPECT_EQ(pDoc->LayoutFormat(0).nFormat, 3);
    EXPECT_FALSE(pDoc->LayoutFormat(0).bVertical);
    EXPECT_EQ(pDoc->StampCell(2), "Обозначение");
    EXPECT_FALSE(pDoc->Layer(0).bBackground);
    EXPECT_EQ(pDoc->CurrentLayer(), 0);
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(DocumentFileTest, SpecificationTableSurvivesSaveAndLoad)
{
    IDocument* pSpec = App().AddDocument(EDocKind::Specification);
    pSpec->SetTableCell(0, 0, "Поз.");
    pSpec->SetTableCell(1, 2, "Реле РП-21");
    const QString sPath = TempPath("spec.dxd");
    pSpec->SaveAs(sPath);
    pSpec->Close();
    IDocument* pDoc = App().OpenDocument(sPath);
    EXPECT_EQ(pDoc->Kind(), EDocKind::Specification);
    EXPECT_EQ(pDoc->TableRowCount(), 2);
    EXPECT_EQ(pDoc->TableCell(0, 0), "Поз.");
    EXPECT_EQ(pDoc->TableCell(1, 2), "Реле РП-21");
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedWhole)
{
    const QByteArray good = ReadAll(SaveRichSheet());
    m_original->Close();
    QByteArray flipped = good;
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
    QByteArray future = good;
    future[4] = CDocumentFile::kVersion + 1;
    QByteArray notOurs = good;
    notOurs[0] = 'X';

    // A payload with a valid checksum that claims more views than it holds.
    QByteArray hugeCount(4 + 16 + 4, '\0');
    VXBytes::storeLE(std::int32_t{1}, reinterpret_cast<unsigned char*>(hugeCount.data()));
    VXBytes::storeLE(297.0, reinterpret_cast<unsigned char*>(hugeCount.data()) + 4);
    VXBytes::storeLE(210.0, reinterpret_cast<unsigned char*>(hugeCount.data()) + 12);
    hugeCount += QByteArray("\xff\xff\xff\x7f", 4);
    // A valid frame around a payload that names a document kind the host does not have.
    QByteArray badKind(4, '\0');
    VXBytes::storeLE(std::int32_t{42}, reinterpret_cast<unsigned char*>(badKind.data()));

    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated", good.left(good.size() - 3)},
        {"header only", good.left(16)},
        {"empty", QByteArray()},
        {"flipped byte", flipped},
        {"future version", future},
        {"foreign signature", notOurs},
        {"trailing byte", good + 'x'},
        {"huge count", WithHeader(hugeCount, 1)},
        {"unknown kind", WithHeader(badKind)},
        {"trailing payload", WithHeader(good.mid(16) + QByteArray(1, '\0'))},
    };
    for (const auto& [szName, bytes] : cases) {
        SCOPED_TRACE(szName);
        const QString sPath = TempPath(QString("damaged-%1.dxd").arg(szName));
        WriteAll(sPath, bytes);
        try {
            App().OpenDocument(sPath);
            ADD_FAILURE() << "opened";
        } catch (const CVXError& e) {
            EXPECT_EQ(e.Code(), errHostDamaged);
            EXPECT_TRUE(e.Message().contains(sPath));
        }
        EXPECT_EQ(App().DocumentCount(), 0);
    }
}

TEST_F(DocumentFileTest, MissingFileIsReportedAsUnreadable)
{
    try {
        App().OpenDocument(TempPath("absent.dxd"));
        ADD_FAILURE() << "opened";
    } catch (const CVXError& e) {
        EXPECT_EQ(e.Code(), errHostFile);
    }
}

TEST_F(DocumentFileTest, OnlyARegularFileOfTheRecordedSizeIsRead)
{
    const QString sFifo = TempPath("pipe.dxd");
    ASSERT_EQ(::mkfifo(QFile::encodeName(sFifo).constData(), 0600), 0);
    // Sparse files: their sizes cost no disk. One claims the largest payload its header can
    // name, the other is far longer than the small payload its header names.
    QByteArray huge = WithHeader(QByteArray());
    VXBytes::storeLE(std::uint32_t{0xFFFFFFF0}, reinterpret_cast<unsigned char*>(huge.data()) + 8);
    const QString sHuge = TempPath("huge.dxd");
    WriteAll(sHuge, huge);
    ASSERT_TRUE(QFile::resize(sHuge, 16 + qint64{0xFFFFFFF0}));
    const QString sLong = TempPath("long.dxd");
    WriteAll(sLong, ReadAll(SaveRichSheet()));
    m_original->Close();
    ASSERT_TRUE(QFile::resize(sLong, qint64{5} << 30));

    const struct
    {
        const char* szName;
        QString sPath;
        int nCode;
    } cases[] = {
        {"pipe without a writer", sFifo, errHostFile},
        {"endless device", "/dev/zero", errHostFile},
        {"folder", m_dir.path(), errHostFile},
        {"payload above the limit", sHuge, errHostDamaged},
        {"file longer than its header says", sLong, errHostDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        try {
            App().OpenDocument(c.sPath);
            ADD_FAILURE() << "opened";
        } catch (const CVXError& e) {
            EXPECT_EQ(e.Code(), c.nCode) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(c.sPath));
        }
        EXPECT_EQ(App().DocumentCount(), 0);
    }
}

TEST_F(DocumentFileTest, SavingReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    IDocument* pDoc = NewSheet();
    pDoc->AddObject(Make(EObjType::Point, {{1, 1}}));
    const QString sPath = TempPath("sheet.dxd");
    pDoc->SaveAs(sPath);
    const QByteArray first = ReadAll(sPath);
    pDoc->AddObject(Make(EObjType::Point, {{2, 2}}));
    pDoc->Save();
    EXPECT_GT(ReadAll(sPath).size(), first.size());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"sheet.dxd"});

    // A target that cannot be written fails and keeps the document modified.
    pDoc->AddObject(Make(EObjType::Point, {{3, 3}}));
    EXPECT_THROW(pDoc->SaveAs(TempPath("no-such-folder/sheet.dxd")), CVXError);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(pDoc->PathName(), sPath);

    IDocument* pUntitled = NewSheet();
    EXPECT_THROW(pUntitled->Save(), CVXError);
}

TEST_F(DocumentFileTest, AFullDiskFailsTheSaveAndKeepsTheLastGoodFile)
{
    const SSavedSheet sheet = SavedThenChangedSheet();
    {
        const CFileSizeLimit limit(rlim_t(sheet.good.size()));
        EXPECT_THROW(sheet.pDoc->Save(), CVXError);
    }
    ExpectLastGoodFile(sheet);
}

TEST_F(DocumentFileTest, EveryFailingStepOfTheSaveIsReportedAndKeepsTheLastGoodFile)
{
    const SSavedSheet sheet = SavedThenChangedSheet();
    IDocument* pDoc = sheet.pDoc;
    const QString& sPath = sheet.sPath;
    using VXWin::EFileStep;
    for (const EFileStep eStep : {EFileStep::Open, EFileStep::Write, EFileStep::Sync,
                                  EFileStep::Close, EFileStep::Rename}) {
        SCOPED_TRACE(int(eStep));
        VXWin::CNewFile::InjectFault(eStep, 1);
        try {
            pDoc->Save();
            ADD_FAILURE() << "saved";
        } catch (const CVXError& e) {
            EXPECT_EQ(e.Code(), errHostFile);
            EXPECT_TRUE(e.Message().startsWith("Не удаётся записать файл документа " + sPath));
        }
        EXPECT_TRUE(VXWin::CNewFile::FaultHappened());
        ExpectLastGoodFile(sheet);
    }
    VXWin::CNewFile::ClearFault();
    pDoc->Save();
    EXPECT_FALSE(pDoc->IsModified());
    pDoc->Close();
    EXPECT_EQ(App().OpenDocument(sPath)->ObjectCount(), 2u);
}

TEST_F(DocumentFileTest, OpeningAnOpenFileActivatesTheOpenDocument)
{
    IDocument* pDoc = NewSheet();
    const QString sPath = TempPath("once.dxd");
    pDoc->SaveAs(sPath);
    NewSheet();
    EXPECT_EQ(App().OpenDocument(sPath), pDoc);
    EXPECT_EQ(App().ActiveDocument(), pDoc);
    EXPECT_EQ(App().DocumentCount(), 2);
}

TEST_F(DocumentFileTest, DeepestNestingSurvivesSaveAndLoad)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pGroup = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}));
    for (int i = 2; i < kMaxObjectNesting; ++i)
        pGroup = pDoc->AddObject(Make(EObjType::Group, {{1, 0}}), pGroup);
    pDoc->AddObject(Make(EObjType::Point, {{1, 1}}), pGroup); // the deepest level
    const QRectF box = pDoc->Objects().front()->BoundingBox();
    const QString sPath = TempPath("deep.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();
    IDocument* pLoaded = App().OpenDocument(sPath);
    EXPECT_EQ(pLoaded->Objects().front()->BoundingBox(), box);
}

// Damage that keeps the checksum right (the checksum is recomputed) reaches the parser: every
// such file is either read whole or refused, never half-read.
TEST_F(DocumentFileTest, MutatedPayloadsAreReadWholeOrRefused)
{
    const QByteArray good = ReadAll(SaveRichSheet());
    m_original->Close();
    const QByteArray payload = good.mid(16);
    QRandomGenerator random(4711);
    int nRefused = 0;
    for (int i = 0; i < 400; ++i) {
        QByteArray mutated = payload;
        const int nChanges = 1 + static_cast<int>(random.bounded(4));
        for (int k = 0; k < nChanges; ++k)
            mutated[random.bounded(mutated.size())] = static_cast<char>(random.bounded(256));
        if (i % 5 == 0)
            mutated.truncate(random.bounded(mutated.size()));
        const QString sPath = TempPath(QString("mutated-%1.dxd").arg(i));
        WriteAll(sPath, WithHeader(mutated));
        try {
            IDocument* pDoc = App().OpenDocument(sPath);
            // What loads is a whole document that saves again.
            pDoc->SaveAs(TempPath("resaved.dxd"));
            pDoc->Close();
        } catch (const CVXError& e) {
            EXPECT_EQ(e.Code(), errHostDamaged);
            ++nRefused;
        }
        EXPECT_EQ(App().DocumentCount(), 0);
    }
    EXPECT_GT(nRefused, 200);
}

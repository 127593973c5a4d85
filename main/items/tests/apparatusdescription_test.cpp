#include "main/items/adcontainer.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/appe7description.h"
#include "main/items/defaultviews.h"
#include "main/items/tests/apparatuscatalogue.h"
#include "main/items/tests/recordbytes.h"
#include "main/project/project.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/primitives.h"

namespace {

const QUuid kRecord("{b0000000-0000-4000-8000-000000000001}");
const QUuid kPartA("{b0000000-0000-4000-8000-00000000000a}");
const QUuid kPartB("{b0000000-0000-4000-8000-00000000000b}");
const QUuid kClampA("{b0000000-0000-4000-8000-0000000000ca}");
const QUuid kClampB("{b0000000-0000-4000-8000-0000000000cb}");
const QUuid kSymbol("{b0000000-0000-4000-8000-000000000005}");
const QUuid kMissing("{b0000000-0000-4000-8000-0000000000ff}");
constexpr std::uint32_t kCurrent = CProject::kFormatVersion;

QUuid Image(int n)
{
    return QUuid(0xb0000000u + std::uint32_t(n), 0, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 0x11);
}

QList<QUuid> IdsOf(const std::list<CUGOInAppDescription>& images)
{
    QList<QUuid> ids;
    for (const CUGOInAppDescription& image : images)
        ids.push_back(image.GetID());
    return ids;
}

class ApparatusDescriptions : public ApparatusCatalogue
{
protected:
    // A symbol of two clamps in the catalogue and its layout drawing, a drawn main view; the
    // catalogue gives both their GUIDs.
    void SaveSymbolAndViews()
    {
        m_symbol = SaveSymbol();
        CUGODBSave& holder = CUGODBSave::Instance();
        const int nFolder = holder.CreateFolder(0, QStringLiteral("Виды"));
        ASSERT_GT(nFolder, 0);
        CAppE7Description views;
        views.SetName(QStringLiteral("Реле"));
        CObjectParserE7 main(1);
        auto pOutline = std::make_unique<CRectangleObject>();
        pOutline->SetParameters(CDPoint(0, 0), 5, 7, 0, 0);
        main.AddObject(std::move(pOutline));
        views.AddView(main, 1);
        ASSERT_EQ(holder.SaveAppE7(nFolder, views, {}, 2, nullptr), 1);
        m_view = views.GetGUID();
    }

    // Part "А" of type 1 with clamp "2" and part "Б" of type 0 with clamp "1"; images: 1 (kind 0,
    // part Б), 2 (kind 1, part А), 3 (no part), 4 (kind 5), 5 (connection, part А), 6 (layout),
    // 7 (kind 0, parts Б and А).
    void AddRelay()
    {
        SaveSymbolAndViews();
        AddRecord(kRecord, "Реле");
        AddApparatus("AP", kRecord);
        AddPart(kPartB, "AP", "Б", 0);
        AddPart(kPartA, "AP", "А", 1);
        AddClamp(kClampB, kPartB, "1");
        AddClamp(kClampA, kPartA, "2");
        const auto image = [this](int n, int nKind, const QUuid& clamp, std::vector<QUuid> parts) {
            AddImage(Image(n), "AP", m_symbol, nKind);
            if (!clamp.isNull())
                AddClampReference(Image(n), clamp, n);
            for (const QUuid& part : parts)
                AddPartReference(Image(n), part, "БЦО");
        };
        image(1, 0, kClampB, {kPartB});
        image(2, 1, kClampA, {kPartA});
        image(3, 0, kClampB, {});
        image(4, 5, kClampA, {kPartA});
        image(5, 2, kClampA, {kPartA});
        AddImage(Image(6), "AP", m_view, 4);
        image(7, 0, kClampA, {kPartB, kPartA});
    }

    // The description as format v stored it, for 203 <= v < 263, without links or
    // characteristics: the old fields are skipped, the parts read.
    static QByteArray OldRecord(std::uint32_t v, const CPartDescription& part)
    {
        omemstream out;
        WriteValue(out, kRecord);
        for (int i = 0; i < 7; ++i)
            WriteString(out, QString());
        WriteValue(out, std::int32_t(5));
        WriteValue(out, 1.0f);
        WriteValue(out, true);
        WriteValue(out, true);
        WriteString(out, QString());
        if (v >= 248)
            for (int i = 0; i < 4; ++i)
                WriteValue(out, 2.0);
        WriteValue(out, std::uint32_t(0)); // links
        WriteValue(out, std::uint32_t(0)); // characteristics
        WriteString(out, QStringLiteral("текст"));
        WriteValue(out, kSymbol); // old symbol references
        WriteValue(out, kSymbol);
        WriteValue(out, std::int32_t(1));  // local
        WriteValue(out, std::uint32_t(1)); // old clamp list
        WriteValue(out, std::int32_t(3));
        WriteString(out, QStringLiteral("3"));
        WriteValue(out, kClampA);
        WriteValue(out, std::uint32_t(1));
        omemstream partBytes;
        part.Save(partBytes);
        // These formats stored no part type, and the one clamp ends before its wire number.
        QByteArray bytes = out.bytes() + partBytes.bytes();
        bytes.chop(4 + 1);
        return bytes + QByteArray(1, char(7)); // flag
    }

    QUuid m_symbol;
    QUuid m_view;
};

} // namespace

TEST_F(ApparatusDescriptions, ImagesFollowThePartOrder)
{
    AddRelay();
    CAppDescription description;
    ASSERT_EQ(description.LoadFromDB(kRecord), 0);
    EXPECT_EQ(description.GetGUID(), kRecord);
    EXPECT_EQ(description.m_strName, "Реле");
    ASSERT_EQ(description.GetParts().size(), 2u);
    EXPECT_EQ(description.GetParts().front().GetGUID(), kPartA) << "parts in name order";
    EXPECT_EQ(description.GetClampNames(), QStringList({"2", "1"}));

    // Part А first (images 2 and 7), then part Б (image 1); no part and kind 5 are dropped.
    EXPECT_EQ(IdsOf(description.GetCircuitImages()), QList<QUuid>({Image(2), Image(7), Image(1)}));
    EXPECT_EQ(IdsOf(description.GetConnectionImages()), QList<QUuid>({Image(5)}));
    EXPECT_EQ(IdsOf(description.GetLayoutImages()), QList<QUuid>({Image(6)}));
    EXPECT_EQ(description.GetE7DescriptionGUID(), m_view);
    EXPECT_EQ(description.GetConnectionSymbolGUID(), m_symbol);
    EXPECT_EQ(description.GetCircuitImagesOfKind(1, nullptr), 1);
    std::vector<CUGOInAppDescription*> kind0;
    EXPECT_EQ(description.GetCircuitImagesOfKind(0, &kind0), 2);
    EXPECT_EQ(description.FindImageByClampName("1")->GetID(), Image(1));
    EXPECT_EQ(description.FindUGOInApp(Image(6))->m_nKind, 4);
    EXPECT_EQ(description.FindUGOInApp(Image(2))->GetContactText(), "А");
    EXPECT_EQ(description.FindPartOfClamp(kClampB)->GetGUID(), kPartB);
    EXPECT_EQ(description.GetClampGUID("2"), kClampA);

    // The copy owns its own parts and images.
    const CAppDescription copy(description);
    EXPECT_EQ(copy.GetParts().front().GetOwner(), &copy);
    EXPECT_EQ(copy.GetCircuitImages().front().GetOwner(), &copy);
    EXPECT_EQ(copy.GetItemContainer(), nullptr);
}

TEST_F(ApparatusDescriptions, ReadCodes)
{
    AddRecord(kRecord, "Реле");
    CAppDescription description;
    EXPECT_EQ(description.LoadFromDB(kRecord), 2) << "no apparatus row";
    AddApparatus("AP", kRecord);
    EXPECT_EQ(description.LoadFromDB(kRecord), 3) << "no part";
    AddPart(kPartA, "AP", "А", 1);
    EXPECT_EQ(description.LoadFromDB(kRecord), 4) << "a designated part without clamps";
    AddClamp(kClampA, kPartA, "1");
    AddImage(Image(1), "AP", kSymbol, 2);
    EXPECT_EQ(description.LoadFromDB(kRecord), 6) << "an image without clamp references";
    AddClampReference(Image(1), kClampA, 1);
    EXPECT_EQ(description.LoadFromDB(kRecord), 0);
    EXPECT_TRUE(description.GetConnectionImages().empty()) << "the image names no part";
    Exec("DROP TABLE CLAMPS_REFERENCES");
    EXPECT_EQ(description.LoadFromDB(kRecord), 1);
}

TEST_F(ApparatusDescriptions, CurrentRecordBytes)
{
    AddRelay();
    CAppDescription description;
    ASSERT_EQ(description.LoadFromDB(kRecord), 0);
    description.m_strText = QStringLiteral("Т");
    description.m_nLocal = 1;
    description.m_nFlag = 9;

    QByteArray expected = SavedRecord(static_cast<const CCommonItemDescription&>(description));
    expected += QByteArray("\xD2\0", 2) + Le32(1);
    for (auto* pList : {&description.GetCircuitImages(), &description.GetConnectionImages(),
                        &description.GetLayoutImages()}) {
        expected += Le32(std::uint32_t(pList->size()));
        for (const CUGOInAppDescription& image : *pList)
            expected += SavedRecord(image);
    }
    expected += Le32(2) + SavedRecord(description.GetParts().front()) +
                SavedRecord(description.GetParts().back()) + QByteArray(1, char(9));
    const QByteArray bytes = SavedRecord(description);
    EXPECT_EQ(bytes, expected);

    CAppDescription read;
    ASSERT_TRUE(LoadAs(read, bytes, kCurrent));
    EXPECT_EQ(SavedRecord(read), bytes);
    EXPECT_EQ(read.FindUGOInApp(Image(2))->GetOwner(), &read);

    // 262 and older keep the images out of the stream; 250 reads its parts from the stream.
    CPartDescription part;
    part.SetGUID(kPartA);
    part.m_strName = QStringLiteral("А");
    part.m_Clamps.emplace_back().InitNew(QStringLiteral("1"));
    CAppDescription v250;
    ASSERT_TRUE(LoadAs(v250, OldRecord(250, part), 250));
    EXPECT_EQ(v250.m_strText, "текст");
    EXPECT_EQ(v250.m_nLocal, 1);
    EXPECT_EQ(v250.m_nFlag, 7);
    ASSERT_EQ(v250.GetParts().size(), 1u);
    EXPECT_EQ(v250.GetParts().front().m_Clamps.size(), 1u);
    EXPECT_TRUE(v250.GetCircuitImages().empty());
    EXPECT_TRUE(v250.GetLayoutImages().empty());
}

// Records from before parts were stored are completed from the catalogue.
TEST_F(ApparatusDescriptions, OldRecordsAreReadAgainFromTheCatalogue)
{
    AddRelay();
    CUGODBSave::Instance().AddGuidMapEntry("RECORDS", 9401, kRecord);
    omemstream v202;
    WriteValue(v202, std::int32_t(9401));
    WriteValue(v202, std::uint32_t(0)); // links
    WriteValue(v202, std::uint32_t(0)); // characteristics
    WriteString(v202, QStringLiteral("т"));
    WriteValue(v202, std::int32_t(0)); // old symbol numbers
    WriteValue(v202, std::int32_t(0));
    WriteValue(v202, std::uint32_t(0)); // old clamp list
    CAppDescription read202;
    ASSERT_TRUE(LoadAs(read202, v202.bytes(), 202));
    EXPECT_EQ(read202.GetGUID(), kRecord);
    EXPECT_EQ(read202.m_strText, "т");
    EXPECT_EQ(read202.GetParts().size(), 2u);
    EXPECT_EQ(read202.GetCircuitImages().size(), 3u);

    // Before 114 the record is its number alone.
    omemstream v113;
    WriteValue(v113, std::int32_t(9401));
    CAppDescription read113;
    ASSERT_TRUE(LoadAs(read113, v113.bytes(), 113));
    EXPECT_EQ(read113.GetGUID(), kRecord);
    EXPECT_EQ(read113.GetParts().size(), 2u);

    // A record the catalogue does not have is dropped with a message; the load goes on.
    CProject project;
    CADContainer& container = project.GetADContainer();
    omemstream two;
    WriteValue(two, std::uint32_t(2));
    WriteValue(two, std::int32_t(9402));
    WriteValue(two, std::int32_t(9401));
    imemstream in(two.bytes());
    CProjectLoadStruct ls(in, 113, &project);
    ASSERT_TRUE(container.Load(ls));
    EXPECT_EQ(container.GetCount(), 1u);
    EXPECT_NE(container.Find(kRecord), nullptr);
    ASSERT_EQ(ls.m_messages.size(), 1);
    EXPECT_TRUE(ls.m_messages.front().startsWith("Описание аппарата"));
}

TEST_F(ApparatusDescriptions, TheContainerFillsFromTheCatalogue)
{
    AddRelay();
    CProject project;
    CADContainer& container = project.GetADContainer();
    EXPECT_EQ(container.AddFromDB(kMissing), 2);
    EXPECT_EQ(container.GetCount(), 0u);
    ASSERT_EQ(container.AddFromDB(kRecord), 0);
    CAppDescription* pStored = container.Find(kRecord);
    ASSERT_NE(pStored, nullptr);
    EXPECT_EQ(pStored->GetUseCount(), 0);
    EXPECT_EQ(pStored->GetParts().front().GetOwner(), pStored);

    // Held already: nothing is read again.
    Exec("DELETE FROM PARTS");
    EXPECT_EQ(container.AddFromDB(kRecord), 0);
    EXPECT_EQ(container.GetCount(), 1u);

    // A new identifier re-keys the stored description.
    const QUuid renewed = pStored->RegenerateGUID();
    EXPECT_EQ(container.Find(kRecord), nullptr);
    EXPECT_EQ(container.Find(renewed), pStored);
    EXPECT_EQ(pStored->m_nLocal, 1);
    EXPECT_NE(pStored->GetParts().front().GetGUID(), kPartA);
    EXPECT_EQ(pStored->FindUGOInApp(Image(2)), nullptr);

    pStored->AddRef();
    pStored->AddRef();
    EXPECT_FALSE(container.Release(renewed));
    EXPECT_TRUE(container.Release(renewed));
    EXPECT_EQ(container.GetCount(), 0u);
}

// A description takes one use of the symbol of each circuit and connection image and gives them
// back when it leaves.
TEST_F(ApparatusDescriptions, SymbolsComeWithTheirDescription)
{
    AddRelay();
    CProject project;
    CUE3DContainer& circuit = project.GetUE3DContainer();
    CUE3DContainer& connection = project.GetUE4DContainer();
    ASSERT_EQ(project.GetADContainer().AddFromDB(kRecord), 0);
    ASSERT_NE(circuit.Find(m_symbol), nullptr);
    EXPECT_EQ(circuit.Find(m_symbol)->GetUseCount(), 3);
    ASSERT_NE(connection.Find(m_symbol), nullptr);
    EXPECT_EQ(connection.Find(m_symbol)->GetUseCount(), 1);

    EXPECT_TRUE(project.GetADContainer().Release(kRecord));
    EXPECT_EQ(circuit.GetCount(), 0u);
    EXPECT_EQ(connection.GetCount(), 0u);
}

// A symbol that cannot be read fails the add, and the uses taken before it are given back.
TEST_F(ApparatusDescriptions, AFailedAddGivesBackItsUses)
{
    AddRelay();
    CProject project;
    CUE3DContainer& circuit = project.GetUE3DContainer();
    ASSERT_EQ(circuit.LoadDescription(m_symbol), 0);
    circuit.Find(m_symbol)->AddUse();
    AddImage(Image(8), "AP", kMissing, 0);
    AddClampReference(Image(8), kClampB, 1);
    AddPartReference(Image(8), kPartB, "БЦО");
    EXPECT_EQ(project.GetADContainer().AddFromDB(kRecord), 7);
    EXPECT_EQ(project.GetADContainer().GetCount(), 0u);
    EXPECT_EQ(circuit.Find(m_symbol)->GetUseCount(), 1) << "only the uses the add took go back";
    EXPECT_EQ(circuit.Find(kMissing), nullptr);
    EXPECT_EQ(project.GetUE4DContainer().GetCount(), 0u);

    // A connection symbol that cannot be read: 8, and the circuit uses go back as well.
    Exec("DELETE FROM IMAGES WHERE ID = ?", {Hex(Image(8))});
    Exec("UPDATE IMAGES SET UGO_REFERENCE = ? WHERE ID = ?", {Hex(kMissing), Hex(Image(5))});
    EXPECT_EQ(project.GetADContainer().AddFromDB(kRecord), 8);
    EXPECT_EQ(circuit.Find(m_symbol)->GetUseCount(), 1);
}

// A stored description whose symbols cannot be brought in is left out and reported.
TEST_F(ApparatusDescriptions, ADescriptionWithoutItsSymbolsIsReportedOnLoad)
{
    AddRelay();
    CAppDescription description;
    ASSERT_EQ(description.LoadFromDB(kRecord), 0);
    CProject project;
    project.GetADContainer().Add(description);
    omemstream out;
    WriteString(out, QStringLiteral("Проект"));
    project.Save(out);
    Exec("DELETE FROM UGO");

    CProject loaded;
    imemstream in(out.bytes());
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    EXPECT_EQ(loaded.GetADContainer().GetCount(), 0u);
    ASSERT_EQ(loaded.GetLoadMessages().size(), 1);
    EXPECT_TRUE(loaded.GetLoadMessages().front().contains("(код 7)"));
}

TEST_F(ApparatusDescriptions, NewDescriptionsAreLocal)
{
    CProject project;
    CADContainer& container = project.GetADContainer();
    const QUuid plain = container.AddNewDescription();
    const CAppDescription* pPlain = container.Find(plain);
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(pPlain->m_nLocal, 1);
    ASSERT_EQ(pPlain->GetParts().size(), 1u);
    EXPECT_TRUE(pPlain->GetParts().front().m_Clamps.empty());

    // The symbols are in the project's cache already, as placing them puts them there.
    CUGOE3Description coil, contact;
    coil.SetGUID(QUuid::createUuid());
    contact.SetGUID(QUuid::createUuid());
    coil.AddClampPoint(0, 0, 1);
    coil.AddClampPoint(0, 5, 2);
    contact.AddClampPoint(0, 0, 1);
    contact.AddClampPoint(0, 5, 2);
    contact.AddClampPoint(0, 9, 3);
    project.GetUE3DContainer().AddIfMissing(coil);
    project.GetUE3DContainer().AddIfMissing(contact);
    const QUuid guid = container.AddNewDescriptionForSymbols("Реле", {&coil, &contact});
    CAppDescription* pNew = container.Find(guid);
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetClampNames(), QStringList({"1", "2", "3", "4", "5"}));
    ASSERT_EQ(pNew->GetCircuitImages().size(), 2u);
    const CUGOInAppDescription& second = pNew->GetCircuitImages().back();
    EXPECT_EQ(second.GetClampNameByNumber(1), "3");
    EXPECT_EQ(second.GetClampGUIDByNumber(3), pNew->GetClampGUID("5"));

    // Descriptions are not written to the catalogue: the common write's answer, no rows.
    EXPECT_EQ(pNew->SaveToDB(), 2);
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM APPARATUS"), 0);
}

// A code with quotes is a value, never part of the statement.
TEST_F(ApparatusDescriptions, RecordByCodeIsABoundQuery)
{
    AddRecord(kRecord, "Реле");
    Exec("UPDATE RECORDS SET OKP = ?", {"34'25"});
    EXPECT_EQ(CADContainer::FindRecordIDByOKP("34'25"), Hex(kRecord));
    EXPECT_EQ(CADContainer::FindRecordIDByOKP("x' OR '1'='1"), "");
    Db().Close();
    EXPECT_EQ(CADContainer::FindRecordIDByOKP("34'25"), "");
}

TEST_F(ApparatusDescriptions, DescriptionsSurviveTheProjectFile)
{
    AddRelay();
    CProject project;
    ASSERT_EQ(project.GetADContainer().AddFromDB(kRecord), 0);
    omemstream out;
    WriteString(out, QStringLiteral("Проект"));
    project.Save(out);
    Db().Close();

    CProject loaded;
    imemstream in(out.bytes());
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    const CAppDescription* pRead = loaded.GetADContainer().Find(kRecord);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetParts().size(), 2u);
    EXPECT_EQ(IdsOf(pRead->GetCircuitImages()), QList<QUuid>({Image(2), Image(7), Image(1)}));
    EXPECT_TRUE(loaded.GetLoadMessages().isEmpty());
    // The view description came along from the project, not from the closed catalogue.
    const CAppE7Description* pViews = loaded.GetAE7DContainer().Find(m_view);
    ASSERT_NE(pViews, nullptr);
    EXPECT_EQ(pViews->GetName(), "Реле");
    EXPECT_TRUE(pViews->IsSame(*project.GetAE7DContainer().Find(m_view)));

    omemstream again;
    WriteString(again, QStringLiteral("Проект"));
    loaded.Save(again);
    EXPECT_EQ(again.bytes(), out.bytes());
}

TEST_F(ApparatusDescriptions, FuzzedDescriptionRecords)
{
    AddRelay();
    CAppDescription description;
    ASSERT_EQ(description.LoadFromDB(kRecord), 0);
    Db().Close();
    FuzzReader<CAppDescription>(SavedRecord(description), kCurrent,
                                [] { return CAppDescription(); });

    // The container's own load: a damaged section is refused and leaves nothing behind.
    omemstream out;
    WriteValue(out, std::uint32_t(1));
    description.Save(out);
    const QByteArray good = out.bytes();
    for (qsizetype n = 0; n < good.size(); ++n) {
        CProject project;
        imemstream in(good.left(n));
        CProjectLoadStruct ls(in, kCurrent, &project);
        EXPECT_FALSE(project.GetADContainer().Load(ls) && !in.fail() &&
                     project.GetADContainer().GetCount() == 1)
            << "cut at " << n;
        EXPECT_EQ(project.GetADContainer().GetCount(), 0u);
    }
}

// Views the catalogue does not draw are outlines of the dimensions, with their reference points.
TEST_F(ApparatusDescriptions, DefaultViewsFollowTheDimensions)
{
    CAppDescription box;
    box.m_dWidth = 20;
    box.m_dLength = 10;
    box.m_dHeight = 30;
    CAppE7Description views;
    ASSERT_EQ(views.AddView(CObjectParserE7(3u), 3), 1);
    ASSERT_TRUE(AddDefaultViews(box, views));
    ASSERT_EQ(views.GetMainViews().size(), 6u);
    const CObjectParserE7* pSide = views.GetView(2);
    ASSERT_NE(pSide, nullptr);
    ASSERT_EQ(pSide->Objects().size(), 1u);
    const auto* pOutline = dynamic_cast<const CRectangleObject*>(pSide->Objects().front().get());
    ASSERT_NE(pOutline, nullptr);
    EXPECT_EQ(pOutline->GetWidth(), 30.0);
    EXPECT_EQ(pOutline->GetHeight(), 10.0);
    EXPECT_EQ(pSide->m_base1.x, 0.0);
    EXPECT_EQ(pSide->m_base1.y, 5.0);
    EXPECT_EQ(pSide->m_base2.x, 30.0);
    EXPECT_EQ(pSide->m_base2.y, 5.0);
    EXPECT_EQ(pSide->m_nBase1Set, 1u);
    EXPECT_EQ(std::uint32_t(pSide->m_nFlags), 0xC0000000u);
    EXPECT_TRUE(views.GetView(3)->Objects().empty()) << "a view held already stays";
    EXPECT_FALSE(AddDefaultViews(box, views)) << "nothing is missing any more";

    // A round body: circles in views 1 and 6, no reference points.
    CAppDescription round;
    round.m_dDiameter = 8;
    CAppE7Description roundViews;
    ASSERT_TRUE(AddDefaultViews(round, roundViews));
    const CObjectParserE7& top = roundViews.GetMainViews().front();
    EXPECT_EQ(top.GetViewKind(), 1u);
    const auto* pCircle = dynamic_cast<const CCircleObject*>(top.Objects().front().get());
    ASSERT_NE(pCircle, nullptr);
    EXPECT_EQ(pCircle->GetRadius(), 4.0);
    EXPECT_EQ(top.m_nBase1Set, 0u);

    CAppE7Description none;
    EXPECT_FALSE(AddDefaultViews(CAppDescription(), none));
    EXPECT_TRUE(none.GetMainViews().empty());
}

// The view description of the layout image comes with the description, which gives it outlines
// of its dimensions for the views the catalogue does not draw.
TEST_F(ApparatusDescriptions, LayoutViewsComeWithTheDescription)
{
    AddRelay();
    Exec("UPDATE RECORDS SET WIDTH = 20, LENGTH_ = 10, HIGHT = 30");
    CProject project;
    ASSERT_EQ(project.GetADContainer().AddFromDB(kRecord), 0);
    CAE7DContainer& views = project.GetAE7DContainer();
    ASSERT_EQ(views.GetCount(), 1u);
    const CAppE7Description* pViews = views.Find(m_view);
    ASSERT_NE(pViews, nullptr);
    EXPECT_EQ(pViews->GetName(), "Реле");
    ASSERT_NE(pViews->GetView(1), nullptr);
    EXPECT_TRUE(pViews->GetView(1)->IsDrawn()) << "the drawn view stays";
    for (std::uint32_t n = 2; n <= 6; ++n) {
        ASSERT_NE(pViews->GetView(n), nullptr) << n;
        EXPECT_TRUE(pViews->GetView(n)->IsGenerated()) << n;
    }
    // View 4 (from above): width by height.
    const auto* pTop =
        dynamic_cast<const CRectangleObject*>(pViews->GetView(4)->Objects().front().get());
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(pTop->GetWidth(), 20.0);
    EXPECT_EQ(pTop->GetHeight(), 30.0);

    CAppDescription& stored = *project.GetADContainer().Find(kRecord);
    EXPECT_FALSE(project.GetADContainer().CreateLayoutViews(stored)) << "nothing is missing";
    EXPECT_EQ(stored.GetE7View(4, project, true), pViews->GetView(4));
    EXPECT_EQ(stored.GetE7View(0, project, false), nullptr);
    EXPECT_EQ(stored.GetLayoutImages().size(), 1u);

    // The description leaves, and the view description that no other one names goes with it.
    EXPECT_TRUE(project.GetADContainer().Release(kRecord));
    EXPECT_EQ(views.GetCount(), 0u);
}

// A view description that two descriptions name stays while one of them is left.
TEST_F(ApparatusDescriptions, ASharedViewDescriptionStaysWhileNamed)
{
    AddRelay();
    CProject project;
    ASSERT_EQ(project.GetADContainer().AddFromDB(kRecord), 0);
    CAppDescription twin(*project.GetADContainer().Find(kRecord));
    twin.SetGUID(kMissing);
    ASSERT_EQ(project.GetADContainer().AddWithReferences(twin), 0);
    ASSERT_EQ(project.GetAE7DContainer().GetCount(), 1u);
    EXPECT_TRUE(project.GetADContainer().Release(kRecord));
    EXPECT_NE(project.GetAE7DContainer().Find(m_view), nullptr);
    EXPECT_TRUE(project.GetADContainer().Release(kMissing));
    EXPECT_EQ(project.GetAE7DContainer().Find(m_view), nullptr);
}

// A missing view description fails the add with 9: the symbol uses go back, nothing is stored.
TEST_F(ApparatusDescriptions, AMissingViewDescriptionFailsTheAdd)
{
    AddRelay();
    AddImage(Image(8), "AP", kMissing, 4);
    CProject project;
    EXPECT_EQ(project.GetADContainer().AddFromDB(kRecord), 9);
    EXPECT_EQ(project.GetADContainer().GetCount(), 0u);
    EXPECT_EQ(project.GetUE3DContainer().GetCount(), 0u) << "the circuit uses went back";
    EXPECT_EQ(project.GetUE4DContainer().GetCount(), 0u);
    EXPECT_EQ(project.GetAE7DContainer().GetCount(), 0u) << "the view description read went too";

    // A view description held before the add stays.
    CAppE7Description held;
    held.SetGUID(m_view);
    project.GetAE7DContainer().Add(held);
    EXPECT_EQ(project.GetADContainer().AddFromDB(kRecord), 9);
    EXPECT_NE(project.GetAE7DContainer().Find(m_view), nullptr);
}

// A description without a layout image is given an empty view description; without dimensions
// it gets no views.
TEST_F(ApparatusDescriptions, ANewDescriptionGetsItsOwnViewDescription)
{
    CProject project;
    const QUuid guid = project.GetADContainer().AddNewDescription();
    CAppDescription* pNew = project.GetADContainer().Find(guid);
    ASSERT_NE(pNew, nullptr);
    ASSERT_EQ(pNew->GetLayoutImages().size(), 1u);
    const CUGOInAppDescription& image = pNew->GetLayoutImages().front();
    EXPECT_EQ(image.m_nKind, 4);
    EXPECT_FALSE(image.GetID().isNull());
    const CAppE7Description* pViews = project.GetAE7DContainer().Find(image.m_symbol);
    ASSERT_NE(pViews, nullptr);
    EXPECT_TRUE(pViews->GetMainViews().empty());
    EXPECT_EQ(pNew->GetE7View(1, project, false), nullptr);

    // Asked for a view, a description without layout image gets one unless told not to.
    CAppDescription bare;
    EXPECT_EQ(bare.GetE7View(1, project, true), nullptr);
    EXPECT_TRUE(bare.GetLayoutImages().empty());
    EXPECT_EQ(bare.GetE7View(1, project, false), nullptr);
    ASSERT_EQ(bare.GetLayoutImages().size(), 1u);
    EXPECT_EQ(project.GetAE7DContainer().GetCount(), 2u);
}

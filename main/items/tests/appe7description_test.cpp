// Location-drawing view descriptions: views by number, comparison and merging, the record and the
// project's container of them.

#include "main/items/ae7dcontainer.h"
#include "main/items/tests/catalogue.h"
#include "main/items/tests/recordbytes.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symgraphics/primitives.h"
#include "main/symgraphics/textobject.h"

#include <QPointF>
#include <QRandomGenerator>

namespace {

const QUuid kViews("{e7000000-0000-4000-8000-000000000001}");
const QUuid kOther("{e7000000-0000-4000-8000-000000000002}");

// A view of the index whose first object is a rectangle of the size; generated views carry the
// flag word the dimensions' outlines get.
CObjectParserE7 Outline(std::uint32_t nIndex, double dWidth, double dHeight,
                        bool bGenerated = false)
{
    CObjectParserE7 view(nIndex);
    auto pRectangle = std::make_unique<CRectangleObject>();
    pRectangle->SetParameters(CDPoint(0, 0), dHeight, dWidth, 0, 0);
    view.AddObject(std::move(pRectangle));
    if (bGenerated)
        view.m_nFlags = std::int32_t(CObjectParserE7::kGeneratedBit);
    return view;
}

CAppE7Description Described(const QUuid& guid = kViews)
{
    CAppE7Description views;
    views.SetGUID(guid);
    views.SetName(QStringLiteral("Реле"));
    views.AddView(Outline(1, 20, 10), 1);
    views.AddView(Outline(2, 5, 10, true), 2);
    views.AddFasteningView(Outline(0, 3, 3), 7);
    views.m_bRailMounting = 1;
    return views;
}

QByteArray Saved(const CAppE7Description& views)
{
    omemstream out;
    views.Save(out);
    return out.bytes();
}

bool Loads(CAppE7Description& views, const QByteArray& bytes, bool bFromDatabase = false,
           qsizetype* pnLeft = nullptr)
{
    imemstream in(bytes);
    const bool bRead = views.Load(in, bFromDatabase);
    if (pnLeft)
        *pnLeft = qsizetype(in.remaining());
    return bRead;
}

QPointF Q(const CDPoint& p)
{
    return QPointF(p.x, p.y);
}

QByteArray ViewBytes(const CObjectParserE7& view)
{
    omemstream out;
    view.Save(out);
    return out.bytes();
}

// A record of the version with one main view and no fastening views.
QByteArray RecordOfVersion(std::uint32_t nVersion, const QByteArray& id, const QByteArray& tail)
{
    return Le32(nVersion) + id + Le32(1) + ViewBytes(Outline(1, 4, 4)) + Le32(0) + Le32(1) +
           Le32(0) + tail;
}

} // namespace

TEST(ViewDescriptions, ViewsByNumber)
{
    CAppE7Description views;
    EXPECT_EQ(views.AddView(Outline(1, 1, 1), 1), 1);
    EXPECT_EQ(views.AddView(Outline(1, 2, 2), 1), 0) << "index taken";
    EXPECT_EQ(views.AddView(Outline(7, 1, 1), 7), 0) << "not a main view";
    EXPECT_EQ(views.AddView(Outline(0, 1, 1), 0), 0);
    EXPECT_EQ(views.AddFasteningView(Outline(3, 1, 1), 3), 0) << "not a fastening template";
    EXPECT_EQ(views.GetMainViews().size(), 1u);
    EXPECT_EQ(views.GetView(0), nullptr);
    EXPECT_EQ(views.GetView(9), nullptr);
    EXPECT_EQ(views.GetView(1)->Objects().size(), 1u);

    struct
    {
        bool bRear, bFront;
        int nKind;
    } const kinds[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
    for (const auto& c : kinds) {
        CAppE7Description fastened;
        if (c.bRear) {
            ASSERT_EQ(fastened.AddFasteningView(CObjectParserE7(), 7), 1);
        }
        if (c.bFront) {
            ASSERT_EQ(fastened.AddFasteningView(CObjectParserE7(), 8), 1);
        }
        EXPECT_EQ(fastened.GetViewKind(), c.nKind);
    }
    // A template without an index takes the one it is added under.
    ASSERT_EQ(views.AddFasteningView(CObjectParserE7(), 8), 1);
    EXPECT_EQ(views.GetView(8)->GetViewKind(), 8u);

    EXPECT_EQ(views.RemoveFasteningView(7), 0);
    EXPECT_EQ(views.RemoveView(8), 0) << "a template is not a main view";
    EXPECT_EQ(views.RemoveFasteningView(8), 1);
    EXPECT_EQ(views.GetView(8), nullptr);
    EXPECT_TRUE(views.GetFasteningViews().empty());
    EXPECT_EQ(views.RemoveView(1), 1);
    EXPECT_EQ(views.GetView(1), nullptr);
    EXPECT_TRUE(views.GetMainViews().empty());
    EXPECT_EQ(views.AddView(Outline(1, 2, 2), 1), 1) << "the index is free again";

    // Duplicates go from every view, templates included.
    CObjectParserE7 doubled = Outline(7, 2, 2);
    doubled.AddObject(Outline(7, 2, 2).Objects().front()->Clone());
    ASSERT_EQ(views.AddFasteningView(doubled, 7), 1);
    views.RemoveDuplicateObjects();
    EXPECT_EQ(views.GetView(7)->Objects().size(), 1u);

    EXPECT_EQ(CAppE7Description::GetViewName(1), "Главный вид");
    EXPECT_EQ(CAppE7Description::GetViewName(6), "Вид сзади");
    EXPECT_EQ(CAppE7Description::GetViewName(0), "Неопределенный вид");
    EXPECT_EQ(CAppE7Description::GetViewName(7), "Неопределенный вид");
}

TEST(ViewDescriptions, BasePointsAndUsableViews)
{
    CAppE7Description views;
    CObjectParserE7 both = Outline(1, 1, 1);
    both.m_base1 = CDPoint(1, 2);
    both.m_nBase1Set = 1;
    both.m_base2 = CDPoint(3, 4);
    both.m_nBase2Set = 1;
    CObjectParserE7 firstOnly = both;
    firstOnly.m_nView = 2;
    firstOnly.m_nBase2Set = 0;
    views.AddView(both, 1);
    views.AddView(firstOnly, 2);
    EXPECT_EQ(Q(views.GetViewBasePoint(1, 1)), QPointF(1, 2));
    EXPECT_EQ(Q(views.GetViewBasePoint(1, 0)), QPointF(3, 4));
    EXPECT_EQ(Q(views.GetViewBasePoint(2, 0)), QPointF(1, 2)) << "the second is not set";
    EXPECT_EQ(Q(views.GetViewBasePoint(3, 1)), QPointF(0, 0));

    CObjectParserE7 flatCircle(5);
    auto pCircle = std::make_unique<CCircleObject>();
    pCircle->SetParameters(CDPoint(0, 0), 0, 0);
    flatCircle.AddObject(std::move(pCircle));
    flatCircle.m_nFlags = std::int32_t(CObjectParserE7::kGeneratedBit);
    CObjectParserE7 empty(6);
    empty.m_nFlags = std::int32_t(CObjectParserE7::kGeneratedBit);
    views.AddView(Outline(3, 0, 10, true), 3);
    views.AddView(Outline(4, 10, 10, true), 4);
    views.AddView(flatCircle, 5);
    views.AddView(empty, 6);
    views.AddFasteningView(Outline(7, 5, 5), 7);
    EXPECT_TRUE(views.IsViewUsable(1)) << "drawn";
    EXPECT_FALSE(views.IsViewUsable(3)) << "generated without width";
    EXPECT_TRUE(views.IsViewUsable(4));
    EXPECT_FALSE(views.IsViewUsable(5)) << "generated circle without radius";
    EXPECT_FALSE(views.IsViewUsable(6)) << "generated without graphics";
    EXPECT_FALSE(views.IsViewUsable(7)) << "templates are not main views";
    EXPECT_FALSE(CAppE7Description().IsViewUsable(1));
}

TEST(ViewDescriptions, SameCopyAndAssign)
{
    const CAppE7Description views = Described();
    const CAppE7Description copy(views);
    EXPECT_TRUE(copy.IsSame(views));
    EXPECT_EQ(copy.GetItemContainer(), nullptr);
    EXPECT_NE(copy.GetView(1), views.GetView(1)) << "the copy owns its views";
    EXPECT_EQ(copy.GetView(7)->GetViewKind(), 7u);

    // Generated main views follow the dimensions and are not compared ...
    CAppE7Description regenerated = Described();
    regenerated.RemoveView(2);
    regenerated.AddView(Outline(2, 50, 60, true), 2);
    EXPECT_TRUE(regenerated.IsSame(views));
    regenerated.RemoveView(2);
    EXPECT_TRUE(regenerated.IsSame(views));
    // ... drawn ones and templates are.
    CAppE7Description redrawn = Described();
    redrawn.RemoveView(1);
    redrawn.AddView(Outline(1, 21, 10), 1);
    EXPECT_FALSE(redrawn.IsSame(views));
    CAppE7Description refastened = Described();
    refastened.RemoveFasteningView(7);
    EXPECT_FALSE(refastened.IsSame(views));
    refastened.AddFasteningView(Outline(7, 3, 4), 7);
    EXPECT_FALSE(refastened.IsSame(views));
    CAppE7Description renamed = Described();
    renamed.SetName(QStringLiteral("реле"));
    EXPECT_FALSE(renamed.IsSame(views));
    CAppE7Description plugged = Described();
    plugged.m_bPlugInMounting = 1;
    EXPECT_FALSE(plugged.IsSame(views));

    CAppE7Description assigned;
    assigned.AddView(Outline(3, 1, 1), 3);
    assigned = views;
    EXPECT_TRUE(assigned.IsSame(views));
    EXPECT_EQ(assigned.GetView(3), nullptr) << "the views held before are gone";
    EXPECT_EQ(Saved(assigned), Saved(views));
}

TEST(ViewDescriptions, MergeTakesTheSettingsViewByView)
{
    // Drawn anew: texts carrying field "Поз", objects 1 (rectangle) and 2 (text).
    CAppE7Description drawn;
    CObjectParserE7 main = Outline(1, 20, 10);
    auto pText = std::make_unique<CTextObject>();
    pText->m_points = {CDPoint(0, 0)};
    pText->m_lines = {{CTextItem{QStringLiteral("Поз"), QStringLiteral("Поз")}}};
    main.AddObject(std::move(pText));
    drawn.AddView(main, 1);
    drawn.AddView(Outline(3, 1, 1), 3);

    CAppE7Description stored = Described(kOther);
    stored.m_bPlugInMounting = 1;
    CObjectParserE7& old = *stored.GetView(1);
    old.m_names = {QStringLiteral("Поз"), QStringLiteral("Обозначение")};
    old.MarkHidden(*old.Objects().front());
    old.m_base1 = CDPoint(5, 6);
    old.m_nBase1Set = 1;
    old.m_nSetting = 9;
    old.m_nFlags = 0x10;
    ASSERT_EQ(old.Objects().front()->m_nId, 1u);

    drawn.MergeFrom(stored);
    EXPECT_EQ(drawn.GetGUID(), kOther);
    EXPECT_EQ(drawn.m_bRailMounting, 1u);
    EXPECT_EQ(drawn.m_bPlugInMounting, 1u);
    const CObjectParserE7& merged = *drawn.GetView(1);
    EXPECT_EQ(merged.m_names, QStringList{"Поз"}) << "only names the new texts carry";
    EXPECT_EQ(merged.Hidden(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(Q(merged.m_base1), QPointF(5, 6));
    EXPECT_EQ(merged.m_nBase1Set, 1u);
    EXPECT_EQ(merged.m_nSetting, 9u);
    EXPECT_EQ(merged.m_nFlags, 0x10);
    EXPECT_EQ(merged.Objects().size(), 2u) << "the new graphics stay";
    EXPECT_EQ(drawn.GetView(3)->m_nSetting, 0u) << "a view the other lacks is left";
}

TEST(ViewDescriptions, RecordBytes)
{
    CAppE7Description views;
    views.SetGUID(kViews);
    views.SetName(QStringLiteral("не в записи"));
    views.m_bPlugInMounting = 1;
    EXPECT_EQ(Saved(views).toHex(),
              (Le32(4) + GuidBytes(kViews) + Le32(0) + Le32(0) + Le32(0) + Le32(1)).toHex());

    const CAppE7Description full = Described();
    const QByteArray expected = Le32(4) + GuidBytes(kViews) + Le32(2) +
                                ViewBytes(*full.GetView(1)) + ViewBytes(*full.GetView(2)) +
                                Le32(1) + ViewBytes(*full.GetView(7)) + Le32(1) + Le32(0);
    EXPECT_EQ(Saved(full).toHex(), expected.toHex());
    CAppE7Description read;
    qsizetype nLeft = -1;
    ASSERT_TRUE(Loads(read, Saved(full), false, &nLeft));
    EXPECT_EQ(nLeft, 0);
    EXPECT_EQ(read.GetName(), QString()) << "the name is kept beside the record";
    read.SetName(full.GetName());
    EXPECT_TRUE(read.IsSame(full));
    EXPECT_EQ(read.m_nRecordVersion, 4u);

    // Version 3 carries a picture that is read past and not kept.
    const QByteArray v3 =
        RecordOfVersion(3, GuidBytes(kViews), Le32(1000) + QByteArray(1000, 'p')) + "next";
    ASSERT_TRUE(Loads(read, v3, false, &nLeft));
    EXPECT_EQ(nLeft, 4) << "positioned after the picture";
    EXPECT_TRUE(read.GetPicture().isEmpty());
    EXPECT_EQ(read.m_nRecordVersion, 3u);
    EXPECT_EQ(read.GetView(1)->Objects().size(), 1u);
    EXPECT_EQ(read.GetView(2), nullptr) << "the views of the record replace those held";

    struct
    {
        const char* pszWhat;
        QByteArray bytes;
    } const refused[] = {
        {"newer version", RecordOfVersion(5, GuidBytes(kViews), {})},
        {"picture beyond the record", RecordOfVersion(3, GuidBytes(kViews), Le32(1000) + "pp")},
        {"view index beyond 8", Le32(4) + GuidBytes(kViews) + Le32(1) +
                                    ViewBytes(Outline(9, 1, 1)) + Le32(0) + Le32(0) + Le32(0)},
        {"count beyond the bytes", Le32(4) + GuidBytes(kViews) + Le32(0x10000000) + Le32(0)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.pszWhat);
        CAppE7Description kept = Described();
        EXPECT_FALSE(Loads(kept, c.bytes));
        EXPECT_TRUE(kept.IsSame(Described())) << "a refused record changes nothing";
    }
}

// Version 1 records name their symbol row by number.
class ViewDescriptionsDB : public CatalogueTest
{
};

TEST_F(ViewDescriptionsDB, OldestRecordsNameTheirRowByNumber)
{
    const QByteArray v1 = RecordOfVersion(1, Le32(4711), {});
    CAppE7Description fromProject;
    ASSERT_TRUE(Loads(fromProject, v1));
    const QUuid mapped = CUGODBSave::Instance().GetGUIDByID(QStringLiteral("UGO"), 4711, 0);
    EXPECT_FALSE(mapped.isNull());
    EXPECT_EQ(fromProject.GetGUID(), mapped);

    CAppE7Description fromDatabase;
    fromDatabase.SetGUID(kOther);
    ASSERT_TRUE(Loads(fromDatabase, v1, true));
    EXPECT_EQ(fromDatabase.GetGUID(), kOther) << "the caller sets it";
}

TEST(ViewDescriptions, ContainerRecordKeysAndRemoval)
{
    CProject project;
    CAE7DContainer& container = project.GetAE7DContainer();
    CAppE7Description* pStored = container.Add(Described());
    EXPECT_EQ(pStored->GetItemContainer(), &container);
    CAppE7Description second = Described(kOther);
    second.SetName(QStringLiteral("Второй"));
    container.Add(second);
    CAppE7Description again = Described();
    again.SetName(QStringLiteral("не взят"));
    EXPECT_EQ(container.Add(again), pStored) << "a held GUID stays with the first";
    EXPECT_EQ(container.GetCount(), 2u);

    omemstream out;
    container.Save(out);
    omemstream expected;
    WriteValue(expected, std::uint32_t(2));
    WriteString(expected, QStringLiteral("Реле"));
    Described().Save(expected);
    WriteString(expected, QStringLiteral("Второй"));
    second.Save(expected);
    EXPECT_EQ(out.bytes().toHex(), expected.bytes().toHex());

    // Two records of one GUID: the first stays.
    omemstream twice;
    WriteValue(twice, std::uint32_t(2));
    WriteString(twice, QStringLiteral("Первый"));
    Described().Save(twice);
    WriteString(twice, QStringLiteral("Повтор"));
    Described().Save(twice);
    CProject loaded;
    imemstream in(twice.bytes());
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &loaded);
    ASSERT_TRUE(loaded.GetAE7DContainer().Load(ls));
    ASSERT_EQ(loaded.GetAE7DContainer().GetCount(), 1u);
    EXPECT_EQ(loaded.GetAE7DContainer().Find(kViews)->GetName(), "Первый");

    // A new GUID re-keys the stored description.
    const QUuid renewed = QUuid::createUuid();
    pStored->SetGUID(renewed);
    EXPECT_EQ(container.Find(kViews), nullptr);
    EXPECT_EQ(container.Find(renewed), pStored);

    EXPECT_TRUE(container.RemoveIfUnused(QUuid::createUuid())) << "not held";
    CAppDescription naming;
    naming.SetGUID(QUuid::createUuid());
    naming.AddImage(4).m_symbol = renewed;
    project.GetADContainer().Add(naming);
    EXPECT_FALSE(container.RemoveIfUnused(renewed)) << "an apparatus description names it";
    EXPECT_EQ(container.Find(renewed), pStored);
    EXPECT_TRUE(container.RemoveIfUnused(kOther));
    EXPECT_EQ(container.Find(kOther), nullptr);
}

// Cut at every byte and overwritten at random: the readers never read past the bytes nor crash,
// and no cut record or section is taken whole.
TEST(ViewDescriptions, FuzzedRecordsAndSections)
{
    CAppE7Description views = Described();
    CObjectParserE7 text = Outline(4, 1, 1);
    auto pText = std::make_unique<CTextObject>();
    pText->m_points = {CDPoint(0, 0)};
    pText->m_lines = {{CTextItem{QStringLiteral("Поз"), QStringLiteral("Поз")}}};
    text.AddObject(std::move(pText));
    text.m_names = {QStringLiteral("Поз")};
    views.AddView(text, 4);
    const QByteArray record = Saved(views);
    omemstream section;
    WriteValue(section, std::uint32_t(1));
    WriteString(section, views.GetName());
    views.Save(section);
    const QByteArray good = section.bytes();

    const auto loadSection = [](const QByteArray& bytes) {
        CProject project;
        imemstream in(bytes);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &project);
        const bool bRead = project.GetAE7DContainer().Load(ls) && !in.fail();
        return bRead && project.GetAE7DContainer().GetCount() == 1;
    };
    for (qsizetype n = 0; n < record.size(); ++n) {
        CAppE7Description read;
        EXPECT_FALSE(Loads(read, record.left(n))) << "record cut at " << n;
    }
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(loadSection(good.left(n))) << "section cut at " << n;
    ASSERT_TRUE(loadSection(good));
    QRandomGenerator random(223);
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes = good;
        for (int k = 0; k < 3; ++k)
            bytes[qsizetype(random.bounded(int(good.size())))] = char(random.bounded(256));
        loadSection(bytes);
        CAppE7Description read;
        Loads(read, bytes.mid(good.size() - record.size()));
    }
}

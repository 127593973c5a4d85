// Apparatus and strip images on placement sheets: their record at every version gate, owners,
// damaged records, text fields, drawing, zone and view name, rotation by the hot point.

#include "main/entry/host/hostviews.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "platform/core/vxerror.h"

#include <cmath>

namespace {

class UGOE7Test : public UGOE7Fixture
{
protected:
    // The bytes an image record of the version holds: the symbol part, then the fields up to
    // the version's gates.
    struct Fields
    {
        std::uint32_t nOrientation = 0;
        std::uint32_t nView = 1;
        std::uint32_t nSide = 1;
        std::vector<std::pair<std::uint32_t, CDPoint>> texts;
        std::uint32_t nOwner = 7;
        std::uint32_t nSurfaceView = 12;
        QString sZone = QStringLiteral("B3");
        QString sViewName = QStringLiteral("Вид А");
        std::uint8_t bIsApparatus = 1;
        std::uint8_t nSecond = 1;
        double dHeight = 40.5;
        double dWidth = 12.25;
        std::uint8_t bDuplicate = 1;
        std::uint8_t bRedraw = 1;
        std::uint8_t bShow = 0;
    };

    QByteArray Record(std::uint32_t v, const Fields& f, std::uint32_t nID = 44)
    {
        CUGOE7 image(nID, m_pSheet, CDPoint(100, 50), &Images(), 0);
        omemstream out;
        static_cast<const CUGOBase&>(image).Save(out);
        QByteArray bytes = out.bytes();
        // Streams before 217 carry no box.
        if (v < 217)
            bytes.chop(32);
        omemstream tail;
        // Older streams name the description by a database record number (0: none known).
        if (v >= CUGOE7::kGuidVersion)
            WriteValue(tail, kViews);
        else
            WriteValue(tail, std::uint32_t(0));
        WriteValue(tail, f.nOrientation);
        WriteValue(tail, f.nView);
        if (v >= CUGOE7::kMountingVersion) {
            WriteValue(tail, f.nSide);
            WriteCDPoint(tail, CDPoint(0, 0));
        }
        WriteValue(tail, std::uint32_t(f.texts.size()));
        for (const auto& [nKey, point] : f.texts) {
            WriteValue(tail, nKey);
            WriteCDPoint(tail, point);
        }
        WriteValue(tail, f.nOwner);
        WriteValue(tail, f.nSurfaceView);
        CTFHolderE7 holder;
        holder.Save(tail);
        if (v >= CUGOE7::kZoneVersion)
            WriteString(tail, f.sZone);
        if (v >= CUGOE7::kViewNameVersion)
            WriteString(tail, f.sViewName);
        if (v >= CUGOE7::kIsApparatusVersion)
            WriteValue(tail, f.bIsApparatus);
        if (v >= CUGOE7::kSecondFlagVersion)
            WriteValue(tail, f.nSecond);
        if (v >= CUGOE7::kStripSizeVersion) {
            WriteValue(tail, f.dHeight);
            WriteValue(tail, f.dWidth);
        }
        if (v >= CUGOE7::kDuplicateVersion)
            WriteValue(tail, f.bDuplicate);
        if (v >= CUGOE7::kRedrawVersion)
            WriteValue(tail, f.bRedraw);
        if (v >= CUGOE7::kShowDesignationVersion)
            WriteValue(tail, f.bShow);
        return bytes + tail.bytes();
    }

    // Where the text count of a current record lies: after the symbol part, the GUID, the
    // orientation, the view, the side and the unused point.
    qsizetype CountOffset()
    {
        CUGOE7 image(44, m_pSheet, CDPoint(100, 50), &Images(), 0);
        omemstream out;
        static_cast<const CUGOBase&>(image).Save(out);
        return out.bytes().size() + 16 + 4 + 4 + 4 + 16;
    }

    static QByteArray Saved(const CUGOE7& image)
    {
        omemstream out;
        image.Save(out);
        return out.bytes();
    }
};

TEST_F(UGOE7Test, RecordFieldsFollowTheirVersionGates)
{
    struct Case
    {
        std::uint32_t v;
        std::uint32_t nSide;
        std::int32_t nSurfaceView;
        const char* pszZone;
        const char* pszViewName;
        double dHeight;
        bool bDuplicate;
        bool bRedraw;
        bool bShow;
    };
    // Fields a version lacks keep the values a new image has.
    const Case cases[] = {
        {133, 0, 0, "", "", 0, false, false, true},
        {134, 1, 0, "", "", 0, false, false, true},
        {140, 1, 0, "", "", 0, false, false, true},
        {141, 1, 12, "", "", 0, false, false, true},
        {178, 1, 12, "B3", "", 0, false, false, true},
        {236, 1, 12, "B3", "", 0, false, false, true},
        {238, 1, 12, "B3", "", 40.5, false, false, true},
        {243, 1, 12, "B3", "Вид А", 40.5, false, false, true},
        {246, 1, 12, "B3", "Вид А", 40.5, true, false, true},
        {261, 1, 12, "B3", "Вид А", 40.5, true, true, true},
        {273, 1, 12, "B3", "Вид А", 40.5, true, true, false},
        {kCurrentVersion, 1, 12, "B3", "Вид А", 40.5, true, true, false},
    };
    Fields f;
    f.texts = {{0, CDPoint(1.5, -2)}, {1, CDPoint(3, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        CUGOE7 image(0, nullptr, CDPoint(), &Images(), 0);
        std::size_t nLeft = 99;
        // Without a component database an old record number names no description: the record
        // is read to its end and dropped.
        const bool bNamed = c.v >= CUGOE7::kGuidVersion;
        EXPECT_EQ(LoadRecord(image, Record(c.v, f), c.v, &nLeft), bNamed);
        EXPECT_EQ(nLeft, 0u);
        EXPECT_EQ(image.GetID(), 44u);
        EXPECT_EQ(image.GetDescription(), bNamed ? m_pViews : nullptr);
        EXPECT_EQ(image.GetApparatus(), m_pApparatus);
        EXPECT_EQ(image.GetTerminal(), nullptr);
        EXPECT_EQ(image.GetMountingSide(), c.nSide);
        EXPECT_EQ(image.GetSurfaceViewID(), c.nSurfaceView);
        EXPECT_EQ(image.GetZone(), QString::fromUtf8(c.pszZone));
        EXPECT_EQ(image.GetViewName(), QString::fromUtf8(c.pszViewName));
        EXPECT_EQ(image.GetStripHeight(), c.dHeight);
        EXPECT_EQ(image.IsDuplicate(), c.bDuplicate);
        EXPECT_EQ(image.IsRedrawPending(), c.bRedraw);
        EXPECT_EQ(image.IsDesignationShown(), c.bShow);
        ASSERT_EQ(image.GetTextPositions().size(), 2u);
        EXPECT_EQ(XY(image.GetTextPositions()[0].point), XY(CDPoint(1.5, -2)));
        if (c.v == kCurrentVersion) {
            EXPECT_EQ(Saved(image), Record(c.v, f)) << "the current record saves as it was read";
        }
    }
}

TEST_F(UGOE7Test, OwnersAndTheStripOffset)
{
    CApparatus& large = AddTestApparatus(m_project, 7000, QStringLiteral("K2"));
    m_project.GetTerminalContainer().Add(std::make_unique<CTerminal>(
        &m_project.GetTerminalContainer(), 2000, nullptr, false, QStringLiteral("X2")));
    CTerminal* pStrip2000 = m_project.GetTerminalContainer().GetTerminalByID(2000);

    // A saved apparatus above 5000 comes back as that apparatus, and the bytes stay.
    CUGOE7& saved = Place(CDPoint(10, 10), 1, &large);
    const QByteArray bytes = Saved(saved);
    CUGOE7 reread(0, nullptr, CDPoint(), &Images(), 0);
    std::size_t nLeft = 99;
    ASSERT_TRUE(LoadRecord(reread, bytes, kCurrentVersion, &nLeft));
    EXPECT_EQ(nLeft, 0u);
    EXPECT_EQ(reread.GetApparatus(), &large);
    EXPECT_EQ(reread.GetTerminal(), nullptr);
    EXPECT_EQ(Saved(reread), bytes);

    struct Case
    {
        std::uint32_t v;
        std::uint32_t nOwner;
        std::uint8_t bIsApparatus;
        CApparatus* pApparatus;
        CTerminal* pStrip;
    };
    const Case cases[] = {
        // Before the flag the old rule decides: 5000 is nobody, above it a strip.
        {235, 5000, 1, nullptr, nullptr},
        {235, 5001, 1, nullptr, m_pStrip},
        {235, 7000, 1, nullptr, pStrip2000},
        {235, 7, 1, m_pApparatus, nullptr},
        // From the flag on, an apparatus is known by the flag.
        {kCurrentVersion, 7000, 1, &large, nullptr},
        {kCurrentVersion, 5001, 0, nullptr, m_pStrip},
        {kCurrentVersion, 5000, 0, nullptr, nullptr},
        {kCurrentVersion, 7000, 0, nullptr, pStrip2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " owner " << c.nOwner);
        Fields f;
        f.nOwner = c.nOwner;
        f.bIsApparatus = c.bIsApparatus;
        CUGOE7 image(0, nullptr, CDPoint(), &Images(), 0);
        EXPECT_TRUE(LoadRecord(image, Record(c.v, f), c.v, &nLeft));
        EXPECT_EQ(nLeft, 0u);
        EXPECT_EQ(image.GetApparatus(), c.pApparatus);
        EXPECT_EQ(image.GetTerminal(), c.pStrip);
    }
}

TEST_F(UGOE7Test, UnresolvedRecordsAreDroppedInStep)
{
    struct Case
    {
        const char* pszWhat;
        std::uint32_t nOwner;
        bool bOtherDescription;
        const char* pszMessage;
    };
    const Case cases[] = {
        {"no owner", 0, false, "владелец"},
        {"missing apparatus", 8, false, "аппарат 8"},
        {"missing strip", 5009, false, "клеммник 9"},
        {"missing description", 7, true, "описание видов"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Fields f;
        f.nOwner = c.nOwner;
        f.bIsApparatus = c.nOwner < 5000;
        f.texts = {{0, CDPoint(1, 1)}};
        QByteArray bytes = Record(kCurrentVersion, f);
        if (c.bOtherDescription)
            m_project.GetAE7DContainer().Erase(m_project.GetAE7DContainer().FindPos(kViews));
        imemstream in(bytes);
        CProjectLoadStruct ls(in, kCurrentVersion, &m_project);
        CUGOE7 image(0, nullptr, CDPoint(), &Images(), 0);
        EXPECT_FALSE(image.Load(ls));
        EXPECT_EQ(in.remaining(), 0u) << "the stream stays in step";
        ASSERT_EQ(ls.m_messages.size(), 1);
        EXPECT_TRUE(ls.m_messages[0].contains(QString::fromUtf8(c.pszMessage)))
            << ls.m_messages[0].toStdString();
        EXPECT_TRUE(ls.m_messages[0].contains(QStringLiteral("44")));
    }
}

TEST_F(UGOE7Test, DamagedRecordsFailClearly)
{
    Fields f;
    f.texts = {{0, CDPoint(1, 1)}};
    const QByteArray good = Record(kCurrentVersion, f);
    Fields view9 = f;
    view9.nView = 9;
    Fields turned = f;
    turned.nOrientation = 16;
    // The text count of a record without texts raised far beyond what the stream holds.
    Fields none = f;
    none.texts.clear();
    QByteArray hugeCount = Record(kCurrentVersion, none);
    omemstream count;
    WriteValue(count, std::uint32_t(0x10000000));
    hugeCount.replace(CountOffset(), 4, count.bytes());

    const std::pair<const char*, QByteArray> cases[] = {
        {"short", good.left(good.size() - 3)},
        {"cut in the texts", good.left(good.size() / 2)},
        {"view 9", Record(kCurrentVersion, view9)},
        {"orientation 16", Record(kCurrentVersion, turned)},
        {"text count beyond the stream", hugeCount},
    };
    for (const auto& [pszWhat, bytes] : cases) {
        SCOPED_TRACE(pszWhat);
        CUGOE7 image(0, nullptr, CDPoint(), &Images(), 0);
        EXPECT_THROW(LoadRecord(image, bytes, kCurrentVersion), CVXError);
    }
}

TEST_F(UGOE7Test, CopiesClonesAndDesignations)
{
    CUGOE7& image = Place(CDPoint(30, 40));
    EXPECT_EQ(image.GetItemContainer(), &Images());
    EXPECT_EQ(image.GetID(), Images().begin()->GetID());
    image.MeasureStripSize(m_pDoc);
    ASSERT_TRUE(image.GetHolder().FindValue(CUGOE7::DesignationField()));
    const QString sDesignation = m_pApparatus->GetFullBCOText(nullptr);
    ASSERT_FALSE(sDesignation.isEmpty());
    EXPECT_EQ(image.GetHolder().FindValue(CUGOE7::DesignationField())->GetText(), sDesignation);

    // Strip size and the second flag are not copied.
    Fields f;
    CUGOE7 loaded(0, nullptr, CDPoint(), &Images(), 0);
    ASSERT_TRUE(LoadRecord(loaded, Record(kCurrentVersion, f), kCurrentVersion));
    const CUGOE7 copy(loaded);
    EXPECT_EQ(copy.GetStripHeight(), 0.0);
    EXPECT_EQ(copy.GetStripWidth(), 0.0);
    EXPECT_EQ(copy.GetSecondFlag(), 0);
    EXPECT_EQ(copy.GetItemContainer(), nullptr);
    EXPECT_EQ(copy.GetZone(), loaded.GetZone());
    EXPECT_EQ(copy.GetSurfaceViewID(), 12);
    const auto pClone = loaded.Clone();
    EXPECT_EQ(pClone->GetID(), loaded.GetID());
    EXPECT_EQ(pClone->GetDescription(), m_pViews);
    EXPECT_EQ(XY(pClone->GetBasePoint()), XY(loaded.GetBasePoint()));

    // Hidden designations: SetApparatus empties the field, RefreshTextFields leaves it.
    image.SetDesignationShown(false);
    image.SetApparatus(m_pApparatus);
    EXPECT_EQ(image.GetHolder().FindValue(CUGOE7::DesignationField())->GetText(), "");
    image.SetDesignationShown(true);
    image.SetDesignationField(QStringLiteral("K9"));
    image.SetDesignationShown(false);
    image.RefreshTextFields();
    EXPECT_EQ(image.GetHolder().FindValue(CUGOE7::DesignationField())->GetText(), "K9");

    // A strip image takes the strip's designation.
    CUGOE7* pStripImage =
        Images().CreateImage(nullptr, m_pStrip, m_pSheet, m_pViews, CDPoint(), 2, 0, 0);
    EXPECT_FALSE(pStripImage->IsApparatusImage());
    EXPECT_EQ(pStripImage->GetTerminal(), m_pStrip);
    EXPECT_EQ(pStripImage->GetHolder().FindValue(CUGOE7::DesignationField())->GetText(),
              m_pStrip->GetFullMark(false));
}

TEST_F(UGOE7Test, DrawnAtItsPlaceWithZoneAndViewName)
{
    CUGOE7& image = Place(CDPoint(30, 40));
    image.SetLabelField(QStringLiteral("Пуск"), true, true);
    const std::uint32_t nRef = image.Draw(m_pDoc, true);
    ASSERT_NE(nRef, 0u);
    EXPECT_EQ(image.GetReference(), nRef);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nRef);
    ASSERT_TRUE(pMacro);
    EXPECT_GT(Drawn(pMacro).size(), 2u) << "the outline beside the two texts";
    const auto texts = Texts(pMacro);
    EXPECT_NE(std::find(texts.begin(), texts.end(), m_pApparatus->GetFullBCOText(nullptr)),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("Пуск")), texts.end());
    // No sheet view here: view name "1"; the zone is the host's zone of the absolute anchor.
    EXPECT_EQ(image.GetViewName(), "1");
    std::int32_t nStatus = 0;
    EXPECT_EQ(image.GetZone(), HostZoneText(m_pDoc, 32, 41, nStatus));
    EXPECT_EQ(nStatus, 1);
    EXPECT_FALSE(image.GetZone().isEmpty());
    EXPECT_EQ(XY(image.GetAbsoluteAnchor()), XY(CDPoint(32, 41)));

    image.SetRedrawPending(true);
    EXPECT_EQ(image.Rebuild(m_pDoc), nRef);
    EXPECT_FALSE(image.IsRedrawPending());
    EXPECT_EQ(Texts(m_pDoc->Object(nRef)).size(), texts.size()) << "drawn anew, not twice";
}

TEST_F(UGOE7Test, RotationHotPointSnapsToUnmirroredSteps)
{
    CUGOE7& image = Place(CDPoint(30, 40));
    image.Draw(m_pDoc, true);
    const auto nRotation = std::int32_t(image.GetTextPositions().size()) + 1;
    const CDPoint anchor = image.GetAbsoluteAnchor();
    struct Case
    {
        double dDegrees;
        std::int32_t nStart;
        std::int32_t nCode;
    };
    const Case cases[] = {{88, 0, 2}, {100, 0, 2}, {-44, 0, 7}, {359, 3, 0}, {181, 9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dDegrees);
        image.SetOrientation(c.nStart);
        const double a = c.dDegrees * M_PI / 180;
        image.DragHotPoint(m_pDoc, nRotation,
                           CDPoint(anchor.x + 10 * std::cos(a), anchor.y + 10 * std::sin(a)));
        EXPECT_EQ(image.GetOrientation(), c.nCode);
    }
    image.EndDrag(m_pDoc);
    EXPECT_EQ(image.GetOverlapHighlight(), 0u);
}

TEST_F(UGOE7Test, MovingOverAnotherImageHighlightsBoth)
{
    CUGOE7& other = Place(CDPoint(0, 0));
    other.Draw(m_pDoc, true);
    CUGOE7& image = Place(CDPoint(100, 100));
    image.Draw(m_pDoc, true);
    const auto nMove = std::int32_t(image.GetTextPositions().size());
    // The absolute anchor goes to (12, 6): the outline overlaps the other one.
    image.DragHotPoint(m_pDoc, nMove, CDPoint(12, 6));
    EXPECT_EQ(XY(image.GetBasePoint()), XY(CDPoint(10, 5)));
    EXPECT_NE(image.GetOverlapHighlight(), 0u);
    EXPECT_NE(other.GetOverlapHighlight(), 0u);
    EXPECT_TRUE(m_pDoc->Object(other.GetOverlapHighlight()));
    // Far away again: both highlights go.
    image.DragHotPoint(m_pDoc, nMove, CDPoint(200, 200));
    EXPECT_EQ(image.GetOverlapHighlight(), 0u);
    EXPECT_EQ(other.GetOverlapHighlight(), 0u);
    image.DragHotPoint(m_pDoc, nMove, CDPoint(12, 6));
    const std::uint32_t nHighlight = other.GetOverlapHighlight();
    image.EndDrag(m_pDoc);
    EXPECT_EQ(other.GetOverlapHighlight(), 0u);
    EXPECT_EQ(image.GetOverlapHighlight(), 0u);
    EXPECT_FALSE(m_pDoc->Object(nHighlight) && m_pDoc->Object(nHighlight)->Exists());
}

} // namespace

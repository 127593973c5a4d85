#include "main/items/sheathcontainer.h"
#include "main/nets/tests/carriednode.h"
#include "main/nets/tests/hopsfixture.h"

#include <gtest/gtest.h>

namespace {

struct CHopRecord
{
    std::uint32_t nID;
    std::uint32_t nSurface1;
    std::uint32_t nSurface2;
    const char* pszName;
    std::uint8_t nFlag = 0;
    float fLength = 0;
    std::uint32_t nValueA = 0;
    std::uint32_t nValueB = 0;
    std::uint32_t nSheath = 0;
    std::uint32_t nKind = 1;
};

// A hop section as format v stored it.
QByteArray hopSection(std::uint32_t v, std::initializer_list<CHopRecord> records)
{
    omemstream out;
    WriteValue(out, std::uint32_t(records.size()));
    for (const CHopRecord& r : records) {
        WriteValue(out, r.nID);
        WriteValue(out, r.nSurface1);
        WriteValue(out, r.nSurface2);
        WriteString(out, QString::fromUtf8(r.pszName));
        WriteValue(out, r.nFlag);
        WriteValue(out, r.fLength);
        WriteValue(out, r.nValueA);
        WriteValue(out, r.nValueB);
        if (v >= 270)
            WriteValue(out, r.nSheath);
        if (v >= 282)
            WriteValue(out, r.nKind);
    }
    return out.bytes();
}

class TraceSurfaceTest : public HopsFixture
{
protected:
    TraceSurfaceTest()
    {
        m_pS7 = m_project.GetEComponents().GetSurfaceByID(7);
        m_pS8 = Surface(QStringLiteral("Ш"), 8, QStringLiteral("Дверь"));
    }

    CESurface* m_pS7 = nullptr;
    CESurface* m_pS8 = nullptr;
};

TEST_F(TraceSurfaceTest, RecordFollowsTheSheathAndKindGates)
{
    const struct
    {
        std::uint32_t v;
        bool bSheath;
        bool bKind;
    } gates[] = {{255, false, false}, {269, false, false}, {270, true, false},
                 {281, true, false},  {282, true, true},   {313, true, true}};
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.v);
        CProject project;
        AddTestSurface(project.GetEComponents(), 7, QStringLiteral("П"));
        AddTestSurface(project.GetEComponents(), 8, QStringLiteral("Дверь"));
        CTraceSurfaceContainer& hops = project.GetTraceSurfaceContainer();
        const QByteArray bytes = hopSection(gate.v, {{40, 7, 8, "Ж1", 0, 2.5f, 1, 3, 55, 1},
                                                     {41, 7, 7, "Т1", 1, 0.0f, 0, 0, 56, 0}});
        const QStringList messages = LoadWith(
            project, bytes, gate.v, [&](CProjectLoadStruct& ls) { EXPECT_TRUE(hops.Load(ls)); });
        EXPECT_TRUE(messages.isEmpty());
        const CTraceSurface* pBetween = hops.FindByID(40);
        const CTraceSurface* pWithin = hops.FindByID(41);
        ASSERT_NE(pBetween, nullptr);
        ASSERT_NE(pWithin, nullptr);
        EXPECT_EQ(pBetween->GetName(), "Ж1");
        EXPECT_FALSE(pBetween->GetNameFlag());
        EXPECT_TRUE(pWithin->GetNameFlag());
        EXPECT_EQ(pBetween->GetLength(), 2.5f);
        EXPECT_EQ(pBetween->GetValueA(), 1u);
        EXPECT_EQ(pBetween->GetValueB(), 3u);
        EXPECT_EQ(pBetween->GetSurface2(), project.GetEComponents().GetSurfaceByID(8));
        EXPECT_EQ(pBetween->GetKind(), 1);
        // Older hops were all taken for hops between surfaces.
        EXPECT_EQ(pWithin->GetKind(), gate.bKind ? 0 : 1);
        if (gate.bSheath) {
            EXPECT_EQ(pBetween->GetSheathID(), 55u);
        } else {
            // Without a stored sheath each hop gets a default sheath of its own.
            EXPECT_NE(pBetween->GetSheathID(), 0u);
            EXPECT_NE(pBetween->GetSheathID(), pWithin->GetSheathID());
            EXPECT_NE(pBetween->ResolveItem(), nullptr);
        }
        if (gate.v == 313) {
            omemstream out;
            hops.Save(out);
            EXPECT_EQ(out.bytes().toHex(), bytes.toHex());
        }
    }
}

TEST_F(TraceSurfaceTest, LoadDropsHopsThatCannotStandAndNamesThem)
{
    const QByteArray bytes = hopSection(313, {{1, 7, 8, "A", 0, 0, 0, 0, 5},
                                              {2, 7, 99, "B", 0, 0, 0, 0, 6},
                                              {1, 7, 8, "C", 0, 0, 0, 0, 7},
                                              {3, 8, 7, "A", 0, 0, 0, 0, 8},
                                              {4, 8, 7, "D", 0, 0, 0, 0, 9}});
    const QStringList messages = LoadWith(
        m_project, bytes, 313, [&](CProjectLoadStruct& ls) { EXPECT_TRUE(Hops().Load(ls)); });
    ASSERT_EQ(Hops().GetCount(), 2u);
    EXPECT_EQ(Hops().FindByID(1)->GetName(), "A");
    EXPECT_EQ(Hops().FindByID(1)->GetSheathID(), 5u);
    EXPECT_NE(Hops().FindByID(4), nullptr);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].contains("\"B\"") && messages[0].contains("поверхность не найдена"));
    EXPECT_TRUE(messages[1].contains("\"C\"") && messages[1].contains("идентификатор 1"));
    EXPECT_TRUE(messages[2].contains("\"A\"") && messages[2].contains("уже есть"));
}

TEST_F(TraceSurfaceTest, TruncatedHopStreamsAreRefusedAndAddNothing)
{
    AddHop(m_pS7, m_pS8, QStringLiteral("прежний"));
    const QByteArray good =
        hopSection(313, {{10, 7, 8, "Ж1", 0, 0, 0, 0, 5}, {11, 8, 7, "Ж2", 0, 0, 0, 0, 6}});
    QByteArray tooMany = good;
    tooMany[0] = char(3);
    const struct
    {
        const char* pszCase;
        QByteArray bytes;
    } cases[] = {{"count beyond the bytes", tooMany},
                 {"cut inside the second hop", good.left(good.size() - 10)},
                 {"last byte missing", good.chopped(1)},
                 {"huge count", QByteArray::fromHex("f0ffffff") + good.mid(4)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        imemstream in(c.bytes);
        CProjectLoadStruct ls(in, 313, &m_project);
        EXPECT_FALSE(Hops().Load(ls));
        EXPECT_EQ(Hops().GetCount(), 1u);
        EXPECT_EQ(Hops().FindByID(10), nullptr);
    }
}

TEST_F(TraceSurfaceTest, ProjectStreamKeepsHeldHopsAndDropsTheOthers)
{
    CPU* pNode = Node();
    CarryOnCircuitSheet(m_project, *pNode);
    const std::uint32_t nHeld = pNode->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж5"));
    ASSERT_NE(nHeld, 0u);
    Hops().FindByID(nHeld)->SetLength(120.0f);
    // A hop within one surface made without a second surface is stored with surface 0.
    const std::uint32_t nWithin = pNode->GetOrAddTraceSurface(m_pS8, nullptr, QStringLiteral("Т"));
    AddHop(m_pS8, m_pS8, QStringLiteral("ничей"));
    omemstream out;
    WriteString(out, QStringLiteral("Проект"));
    ASSERT_EQ(m_project.Save(out), 0);

    CProject loaded;
    imemstream in(out.bytes());
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    CTraceSurfaceContainer& hops = loaded.GetTraceSurfaceContainer();
    ASSERT_EQ(hops.GetCount(), 2u);
    ASSERT_NE(hops.FindByID(nWithin), nullptr);
    EXPECT_EQ(hops.FindByID(nWithin)->GetKind(), 0);
    const CTraceSurface* pHop = hops.FindByID(nHeld);
    ASSERT_NE(pHop, nullptr);
    EXPECT_EQ(pHop->GetName(), "Ж5");
    EXPECT_EQ(pHop->GetLength(), 120.0f);
    EXPECT_EQ(pHop->GetSurface1()->GetID(), 7u);
    EXPECT_NE(pHop->ResolveItem(), nullptr);
    // The unheld hop went with its sheath.
    EXPECT_EQ(loaded.GetSheathContainer().GetCount(), 2u);
    EXPECT_TRUE(loaded.GetPUContainer().FindPU(pNode->GetID())->HoldsTraceSurface(nHeld));
    EXPECT_TRUE(loaded.GetLoadMessages().isEmpty());
}

TEST_F(TraceSurfaceTest, RemovalTakesTheSheathAndIgnoresUnknownIds)
{
    CPU* pA = Node();
    CPU* pB = Node(QStringLiteral("2"));
    const std::uint32_t nID = pA->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж"));
    EXPECT_EQ(pB->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж")), nID);
    const std::uint32_t nSheath = Hops().FindByID(nID)->GetSheathID();
    ASSERT_NE(m_project.GetSheathContainer().Find(nSheath), nullptr);

    Hops().RemoveByID(nID + 100);
    EXPECT_EQ(Hops().GetCount(), 1u);
    EXPECT_EQ(Hops().RemoveIfUnused(nID), 0);
    pA->RemoveTraceSurfaceID(nID, false);
    EXPECT_NE(Hops().FindByID(nID), nullptr);
    pB->RemoveTraceSurfaceID(nID, false);
    EXPECT_EQ(Hops().FindByID(nID), nullptr);
    EXPECT_EQ(m_project.GetSheathContainer().Find(nSheath), nullptr);
}

TEST_F(TraceSurfaceTest, MatchingByKindAndSurfaces)
{
    const CTraceSurface* pFirst = AddHop(m_pS7, m_pS8, QStringLiteral("Ж1"));
    AddHop(m_pS8, m_pS7, QStringLiteral("Ж2"));
    const CTraceSurface* pWithin = AddHop(m_pS7, nullptr, QStringLiteral("Т1"));
    EXPECT_EQ(Hops().FindBySurfaces(m_pS8, m_pS7), pFirst);
    EXPECT_EQ(Hops().FindBySurfaces(m_pS7, m_pS7), pWithin);
    EXPECT_EQ(Hops().FindBySurfaces(m_pS8, m_pS8), nullptr);
    EXPECT_EQ(Hops().Find(QStringLiteral("Ж2"), m_pS7, m_pS8)->GetName(), "Ж2");
    EXPECT_EQ(Hops().Find(QStringLiteral("Т1"), nullptr, nullptr), pWithin);
    // Registering the same name between the same surfaces gives the stored hop back.
    EXPECT_EQ(AddHop(m_pS8, m_pS7, QStringLiteral("Ж1")), pFirst);
    EXPECT_EQ(Hops().GetCount(), 3u);
    EXPECT_EQ(Hops().FindBySheath(pWithin->GetSheathID()), pWithin);
}

TEST_F(TraceSurfaceTest, GeneratedNamesCountOnFromThePrefix)
{
    CPS::CSettings& values = m_project.GetSettings().m_values;
    values.SetStringValue(23, QStringLiteral("Ж12"));
    values.SetStringValue(22, QStringLiteral("Т"));
    EXPECT_EQ(Hops().GenerateName(true), "Ж12");
    AddHop(m_pS7, m_pS8, QStringLiteral("Ж12"));
    AddHop(m_pS7, m_pS8, QStringLiteral("Ж13"));
    EXPECT_EQ(Hops().GenerateName(true), "Ж14");
    EXPECT_EQ(Hops().GenerateName(false), "Т1");

    // A name the user gave wins over one the system gave; without either a new one.
    CESurface* pS9 = Surface(QStringLiteral("Б"), 9, QStringLiteral("Задняя"));
    EXPECT_EQ(Hops().GetNameForSurfaces(m_pS7, pS9), "Ж14");
    AddHop(pS9, m_pS7, QStringLiteral("системное"), true);
    EXPECT_EQ(Hops().GetNameForSurfaces(m_pS7, pS9), "системное");
    AddHop(pS9, m_pS7, QStringLiteral("пользователя"), false);
    EXPECT_EQ(Hops().GetNameForSurfaces(m_pS7, pS9), "пользователя");
}

TEST_F(TraceSurfaceTest, HarnessNamesOfTheNets)
{
    CPU* pNode = Node();
    pNode->GetOrAddTraceSurface(m_pS7, m_pS8, QStringLiteral("Ж3"));
    EXPECT_EQ(m_project.GetPUContainer().GetTraceSurfaceName(m_pS8, m_pS7), "Ж3");
    // No hop: a new "W" name each time.
    const QString sFirst = m_project.GetPUContainer().GetTraceSurfaceName(m_pS7, nullptr);
    const QString sSecond = m_project.GetPUContainer().GetTraceSurfaceName(m_pS7, nullptr);
    EXPECT_TRUE(sFirst.startsWith('W'));
    EXPECT_NE(sFirst, sSecond);
    EXPECT_EQ(m_project.GetPUContainer().FindTraceSurfaceBySurfaceIds(8, 7, pNode->GetID()),
              Hops().Find(QStringLiteral("Ж3"), nullptr, nullptr));
}

} // namespace

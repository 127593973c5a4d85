#include "main/items/lug.h"
#include "main/nets/tests/tracefixture.h"

namespace {

class WireMembersTest : public TraceFixture
{
};

TEST_F(WireMembersTest, LugsAtTheEnds)
{
    const QUuid kLugType =
        QUuid::fromString(QStringLiteral("{4c4c4c4c-0000-4000-8000-000000000001}"));
    CLugDescription type;
    type.SetGUID(kLugType);
    m_project.GetLDContainer().Add(type);
    CLug* pLug = m_project.GetLugContainer().CreateItem(m_project.GetLDContainer().Find(kLugType));
    CRealConnectionAT* pWire = AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    pWire->SetLug2(std::int32_t(pLug->GetID()));
    struct Case
    {
        int nEnd;
        QUuid guid;
        CLug* pLug;
    };
    for (const Case& c : {Case{1, kLugType, pLug}, Case{0, {}, nullptr}, Case{2, {}, nullptr},
                          Case{-1, {}, nullptr}}) {
        const CRealConnectionBase::CLugInfo info = pWire->GetLugInfo(c.nEnd);
        EXPECT_EQ(info.descriptionGUID, c.guid) << c.nEnd;
        EXPECT_EQ(info.pLug, c.pLug) << c.nEnd;
    }
    // A lug the project no longer holds is none.
    pWire->SetLug1(987654);
    EXPECT_EQ(pWire->GetLugInfo(0).pLug, nullptr);

    CRealConnectionUser user(&Wires());
    user.SetLugFromGuid(kLugType);
    EXPECT_EQ(user.GetLugInfo(0).descriptionGUID, kLugType);
    EXPECT_TRUE(user.GetLugInfo(1).descriptionGUID.isNull());
    EXPECT_EQ(user.GetLugInfo(0).pLug, nullptr);
}

TEST_F(WireMembersTest, WireTypeOfASingleCoreCable)
{
    CCableDescription* pWireType = m_project.GetCDContainer().Find(kWireGUID);
    pWireType->m_strGroup = QStringLiteral("Провод");
    pWireType->m_strGost = QStringLiteral("ГОСТ 6323");
    CRealConnectionAA* pAA = AddAA(A(m_pA1, "1"), A(m_pA2, "1"), nullptr);
    EXPECT_EQ(pAA->GetWireFullName(), "");
    pAA->SetCable(std::int32_t(Wires().CreateCable(kWireGUID)->GetID()));
    EXPECT_EQ(pAA->GetWireFullName(), "Провод ПуГВ 1х1,5 ГОСТ 6323");
    pAA->SetCable(std::int32_t(Wires().CreateCable(kCableGUID)->GetID()));
    EXPECT_EQ(pAA->GetWireFullName(), "");
}

TEST_F(WireMembersTest, EndTextsWithAndWithoutTheDesignation)
{
    m_pA1->m_strDeviceDesignation = QStringLiteral("Пульт");
    const CCOA a = A(m_pA1, "2");
    EXPECT_EQ(a.GetText(true, true), "A1:2");
    EXPECT_EQ(a.GetText(false, true), "Пульт:2");
    EXPECT_EQ(a.GetText(false, false), "Пульт");
    EXPECT_EQ(CCOA().GetText(true, true), "");

    CTerminal::DesignationPart& device = m_pStrip->Part(0);
    device.m_strPrefix = QStringLiteral("=");
    device.m_strValue = QStringLiteral("A");
    device.m_bVisible = true;
    const CCOT t = T(m_pT2, 1);
    EXPECT_EQ(t.GetText(true, true), m_pStrip->GetViewFullMark(true) + ":2");
    EXPECT_NE(m_pStrip->GetViewFullMark(true), "X1");
    EXPECT_EQ(t.GetText(false, true), "X1:2");
    EXPECT_EQ(t.GetText(false, false), "X1");
    EXPECT_EQ(CCOT().GetText(true, true), "");
}

TEST_F(WireMembersTest, OldApparatusEndsLookInTheNestedApparatusFirst)
{
    // A2 is attached to A1 and has a clamp "1" too; neither has a clamp "7".
    ASSERT_TRUE(m_pA2->SetAttachment(&Part(m_pA1)));
    const auto load = [&](std::uint32_t nVersion, const char* pszClamp) {
        omemstream out;
        WriteValue(out, std::int32_t(1));
        if (nVersion >= 227)
            WriteValue(out, Part(m_pA1).GetGUID());
        WriteString(out, QString::fromLatin1(pszClamp));
        const QByteArray bytes = out.bytes();
        imemstream in(bytes);
        CProjectLoadStruct ls(in, nVersion, &m_project);
        CCOA end;
        EXPECT_TRUE(end.Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        return end.GetPart() ? end.GetPart()->GetApparatus() : nullptr;
    };
    EXPECT_EQ(load(226, "1"), m_pA2);
    EXPECT_EQ(load(226, "7"), m_pA1);
    EXPECT_EQ(load(227, "1"), m_pA1);
}

} // namespace

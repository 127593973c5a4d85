#include "main/symbols/tests/connectionsymbolfixture.h"

#include "main/enclosures/tests/testsurface.h"
#include "main/items/cable.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/fontsettings.h"
#include "platform/core/vxerror.h"

#include <functional>

namespace {

constexpr std::int32_t kShowAddressLink = 16;
constexpr std::int32_t kShowClampNumber = 18;
constexpr std::int32_t kShowWireType = 49;

using ConnectionSymbolTest = ConnectionSymbolFixture;

// A1 and A2 stand on one surface, A3 on another; clamp 1 of A1 is wired to A2:1 (net 101) and
// to A3:2 (a net without marking).
class AddressLinkTest : public ConnectionSymbolFixture
{
protected:
    void SetUp() override
    {
        ConnectionSymbolFixture::SetUp();
        CEComponents& enclosures = m_project.GetEComponents();
        CESurface* pShared = AddTestSurface(enclosures, 8, QStringLiteral("П8"));
        pShared->AddApparatus(m_pA1);
        pShared->AddApparatus(m_pA2);
        AddTestSurface(enclosures, 9, QStringLiteral("П9"))->AddApparatus(m_pA3);
        Wire(m_pA1, "1", m_pA2, "1", AddNet(QStringLiteral("101")));
        Wire(m_pA1, "1", m_pA3, "2", AddNet(QString()));
    }
};

TEST_F(AddressLinkTest, FarEndsFollowTheDocumentKindAndItsSettings)
{
    struct
    {
        const char* pszWhat;
        std::size_t nSheet; // 0 connection, 1 wiring, 2 general diagram
        int nAddress;
        int nClampNames;
        bool bA3OnSheet;
        const char* pszLink;
    } const cases[] = {
        {"connection diagram", 0, 1, 1, false, "A2:1(101), A3:2"},
        {"without clamp names", 0, 1, 0, false, "A2(101), A3"},
        {"address links off", 0, 0, 1, false, ""},
        {"wiring diagram leaves out the same surface", 1, 1, 1, false, "A3:2"},
        {"general diagram wants the far symbol on the sheet", 2, 1, 1, false, ""},
        {"general diagram with the far symbol", 2, 1, 1, true, "A3:2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CGraphSheet* pSheet = m_sheets[c.nSheet];
        SetDocumentSetting(pSheet, kShowAddressLink, c.nAddress);
        SetDocumentSetting(pSheet, kShowClampNumber, c.nClampNames);
        SetDocumentSetting(pSheet, kShowWireType, 0);
        CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0), pSheet);
        if (c.bA3OnSheet)
            AddSymbol(3, m_pA3, CDPoint(50, 0), pSheet);
        pSymbol->RefreshClampTexts();
        EXPECT_EQ(Text(*pSymbol, "АС1"), QString::fromUtf8(c.pszLink));
        EXPECT_EQ(Text(*pSymbol, "АС2"), "") << "no wire at clamp 2";
        const CTextFieldValueDB* pValue = pSymbol->GetHolder().FindValue("АС1");
        ASSERT_TRUE(pValue);
        EXPECT_EQ(pValue->GetKind(), CTextFieldValueDB::KIND_ADDRESS_REFERENCE);
        EXPECT_EQ(pValue->IsAddressShown(), c.nAddress == 1);
        EXPECT_FALSE(pValue->IsWireTypeShown());
        RemoveAll();
    }
}

TEST_F(AddressLinkTest, WireTypesFollowTheNetsFunctionalCircuit)
{
    const CCableDescription* pWireType = m_project.GetCDContainer().Find(kWireGUID);
    ASSERT_TRUE(pWireType);
    const QString sCore = pWireType->GetName();
    const QString sCable = QStringLiteral(" ") + pWireType->m_strName + QStringLiteral(" ");
    struct
    {
        const char* pszWhat;
        const char* pszCircuit; // the net's circuit; unknown names have no entry
        const char* pszWireType;
        QString sCoreText;
        bool bCable;
        QString sLink;
        QString sCounted;
    } const cases[] = {
        {"another core: the core name", "Цепь", "ПВ3", QStringLiteral("жила"), true,
         QStringLiteral("A2:1, ") + sCore, QString()},
        {"no core: a blank", "Цепь", "ПВ3", sCore, false, QStringLiteral("A2:1 "), QString()},
        {"circuit without wire type", "Цепь", "", sCore, true, QStringLiteral("A2:1, ") + sCore,
         QString()},
        {"net without circuit entry", "Нет", "ПВ3", sCore, true, QStringLiteral("A2:1, ") + sCore,
         QString()},
        // Counted last: the register keeps what it counted.
        {"the core is the circuit's: its wire type", "Цепь", "ПВ3", sCore, true,
         QStringLiteral("A2:1, ПВ3"), QStringLiteral("ПВ3 - ") + sCable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CProject& project = m_project;
        CFunctionalCircuit& circuit = project.GetSettings().m_circuits.emplace_back();
        circuit.m_sName = QStringLiteral("Цепь");
        circuit.m_sCableName = QString::fromUtf8(c.pszWireType);
        circuit.m_sText = c.sCoreText;
        CRealConnectionAA* pWire =
            Wire(m_pA1, "2", m_pA2, "1", AddNet(QString(), QString::fromUtf8(c.pszCircuit)));
        ASSERT_TRUE(pWire);
        if (c.bCable)
            pWire->SetCable(std::int32_t(project.GetRCContainer().CreateCable(kWireGUID)->GetID()));
        SetDocumentSetting(m_pSheet, kShowAddressLink, 1);
        SetDocumentSetting(m_pSheet, kShowClampNumber, 1);
        SetDocumentSetting(m_pSheet, kShowWireType, 1);
        CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
        pSymbol->RefreshClampTexts();
        EXPECT_EQ(Text(*pSymbol, "АС2"), c.sLink);
        EXPECT_TRUE(pSymbol->GetHolder().FindValue("АС2")->IsWireTypeShown());
        const auto& counted = Symbols().GetWireTypes();
        if (c.sCounted.isEmpty()) {
            EXPECT_TRUE(counted.empty());
        } else {
            ASSERT_EQ(counted.size(), 1u);
            EXPECT_EQ(counted.begin()->first, c.sCounted);
            const std::int32_t nBefore = counted.begin()->second.at(false);
            pSymbol->RefreshClampTexts();
            EXPECT_EQ(counted.begin()->second.at(false), nBefore + 1) << "counted per refresh";
        }
        project.GetRCContainer().RemoveWire(*pWire);
        project.GetSettings().m_circuits.pop_back();
        RemoveAll();
    }
}

TEST_F(AddressLinkTest, WireTypesAreNotShownWithoutAddressLinks)
{
    SetDocumentSetting(m_pSheet, kShowAddressLink, 0);
    SetDocumentSetting(m_pSheet, kShowWireType, 1);
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
    pSymbol->RefreshClampTexts();
    const CTextFieldValueDB* pValue = pSymbol->GetHolder().FindValue("АС1");
    ASSERT_TRUE(pValue);
    EXPECT_EQ(pValue->GetText(), "");
    EXPECT_FALSE(pValue->IsWireTypeShown());
}

// A refresh keeps the wires each clamp found; the next one sees every change of them, and the
// markings and designations they show are read again each time.
TEST_F(AddressLinkTest, EachRefreshSeesTheChangesSinceTheLastOne)
{
    SetDocumentSetting(m_pSheet, kShowAddressLink, 1);
    SetDocumentSetting(m_pSheet, kShowClampNumber, 1);
    SetDocumentSetting(m_pSheet, kShowWireType, 0);
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
    CRCContainer& wires = m_project.GetRCContainer();
    CRealConnectionAA* pToA2 = &wires.GetAA().front();
    CRealConnectionAA* pToA3 = nullptr;
    CPU* pNet7 = AddNet(QStringLiteral("7"));

    struct
    {
        const char* pszWhat;
        std::function<void()> change;
        const char* pszLink1;
        const char* pszLink2;
    } const steps[] = {
        {"first refresh", [] {}, "A2:1(101), A3:2", ""},
        {"nothing changed", [] {}, "A2:1(101), A3:2", ""},
        {"a net's marking", [&] { pToA2->GetPU()->SetValue(CPU::kMarking, QStringLiteral("102")); },
         "A2:1(102), A3:2", ""},
        {"a wire's net", [&] { pToA2->SetPU(pNet7); }, "A2:1(7), A3:2", ""},
        {"a far designation",
         [&] {
             CBCO designation;
             designation.SetCodes(QStringLiteral("B2"), QString());
             m_pA2->SetBCO(designation);
         },
         "B2:1(7), A3:2", ""},
        {"a new wire", [&] { pToA3 = Wire(m_pA1, "1", m_pA3, "1", pNet7); },
         "B2:1(7), A3:2, A3:1(7)", ""},
        {"a wire gone", [&] { wires.RemoveWire(*pToA2); }, "A3:2, A3:1(7)", ""},
        {"a wire moved to the other clamp",
         [&] {
             pToA3->SetEnds({&Part(m_pA1), QStringLiteral("2")}, pToA3->GetEnd2());
         },
         "A3:2", "A3:1(7)"},
        {"the lists emptied behind the container's back",
         [&] {
             wires.GetAA().clear();
             wires.InvalidateLookups();
         },
         "", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pszWhat);
        step.change();
        Symbols().RefreshAll();
        EXPECT_EQ(Text(*pSymbol, "АС1"), QString::fromUtf8(step.pszLink1));
        EXPECT_EQ(Text(*pSymbol, "АС2"), QString::fromUtf8(step.pszLink2));
    }
    Wire(m_pA1, "2", m_pA2, "2", AddNet(QStringLiteral("9")));
    Symbols().RefreshAll();
    EXPECT_EQ(Text(*pSymbol, "АС2"), "B2:2(9)") << "a wire after the lists were rebuilt";
}

// Wiring a clamp to its nearest candidate shows at once on the apparatus's symbols: the wire
// to A3 (no candidate) goes, A2 is reached already, so no wire is added.
TEST_F(AddressLinkTest, WiringAClampToItsNearestCandidateRefreshesTheApparatusSymbols)
{
    SetDocumentSetting(m_pSheet, kShowAddressLink, 1);
    SetDocumentSetting(m_pSheet, kShowClampNumber, 1);
    SetDocumentSetting(m_pSheet, kShowWireType, 0);
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
    CUGOE4* pOther = AddSymbol(2, m_pA2, CDPoint(50, 0));
    pSymbol->RefreshClampTexts();
    pOther->RefreshClampTexts();
    ASSERT_EQ(Text(*pSymbol, "АС1"), "A2:1(101), A3:2");

    m_project.GetRCContainer().ConnectClampToNearestCandidate(
        Part(m_pA1), QStringLiteral("1"), {{&Part(m_pA2), QStringLiteral("1")}});
    EXPECT_EQ(Text(*pSymbol, "АС1"), "A2:1(101)");
    EXPECT_EQ(Text(*pOther, "АС1"), "A1:1(101)") << "only the wired apparatus's symbols";
}

TEST_F(ConnectionSymbolTest, TextsComeFromTheApparatusAndItsImage)
{
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
    EXPECT_EQ(pSymbol->GetBCOText(), m_pA1->GetFullBCO().GetText());
    EXPECT_EQ(Text(*pSymbol, "БЦО"), pSymbol->GetBCOText());
    EXPECT_EQ(Text(*pSymbol, "З1"), "1");
    EXPECT_EQ(Text(*pSymbol, "З2"), "2");
    EXPECT_EQ(pSymbol->GetClampNames(2), QStringList{"2"});
    EXPECT_EQ(pSymbol->FindClampPart(1), &Part(m_pA1));
    EXPECT_EQ(pSymbol->FindClampPartByName("2", 2), &Part(m_pA1));
    EXPECT_EQ(pSymbol->FindClampPartByName("1", 2), nullptr) << "clamp 2 is not named 1";

    pSymbol->SetDesignationShown(false);
    pSymbol->SetBCOText(QStringLiteral("-K5"));
    EXPECT_EQ(pSymbol->GetBCOText(), "-K5");
    EXPECT_EQ(Text(*pSymbol, "БЦО"), "") << "a hidden designation is written empty";

    // A part key that names no image leaves the symbol without clamp names.
    pSymbol->SetPartKey(QUuid::createUuid());
    EXPECT_TRUE(pSymbol->GetClampNames(1).isEmpty());
    EXPECT_EQ(pSymbol->FindClampPart(1), nullptr);
}

TEST_F(ConnectionSymbolTest, MarkingStandsAboveTheDesignationByItsAlignment)
{
    CUGOE3Description* pDescription = m_project.GetUE4DContainer().Find(kConnectionSymbolGuid);
    CTextFieldDef* pField =
        pDescription->m_Graphics.FindTextField(QStringLiteral("БЦО аппарата"), 0);
    ASSERT_TRUE(pField);
    const struct
    {
        std::int32_t nAlign;
        CDPoint anchor;
    } cases[] = {{0, CDPoint(5, 11)}, {1, CDPoint(-0.5, 11)}, {2, CDPoint(-6, 11)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAlign);
        pField->placements[0].nAlign = c.nAlign;
        CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(100, 100));
        EXPECT_FALSE(pSymbol->IsMarkingShown()) << "a new symbol shows no marking";
        EXPECT_EQ(XY(pSymbol->GetMarkingAnchor()), XY(c.anchor));
        EXPECT_EQ(XY(pSymbol->GetMarking().GetAnchor()), XY(c.anchor)) << "placed when drawn";
        EXPECT_FALSE(pSymbol->GetMarking().IsDrawn());
        pSymbol->SetMarkingShown(true);
        pSymbol->Rebuild(m_pDoc);
        EXPECT_TRUE(pSymbol->GetMarking().IsDrawn());
        RemoveAll();
    }
    // Without the designation field the marking stays at the base point.
    CUGOE3Description plain = *pDescription;
    plain.SetGUID(QUuid::createUuid());
    plain.m_Graphics.TextFields().erase(plain.m_Graphics.TextFields().begin() + 4);
    m_project.GetUE4DContainer().Add(plain);
    CUGOE4* pSymbol = Symbols().Add(CUGOE4(2, m_pSheet, CDPoint(0, 0), &Symbols()));
    pSymbol->SetDescription(m_project.GetUE4DContainer().Find(plain.GetGUID()));
    EXPECT_EQ(XY(pSymbol->GetMarkingAnchor()), XY(CDPoint()));
}

TEST_F(ConnectionSymbolTest, SnapFindsTheNearestClampFirstOnTies)
{
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, CDPoint(0, 0));
    const struct
    {
        CDPoint from;
        double dMaximum;
        double dDistance;
        CDPoint to;
    } cases[] = {
        {CDPoint(1, 0), 5, 1, CDPoint(0, 0)},
        {CDPoint(8, 0), 5, 2, CDPoint(10, 0)},
        {CDPoint(5, 0), 6, 5, CDPoint(0, 0)}, // a tie: the first clamp
        {CDPoint(5, 0), 5, -1, CDPoint(5, 0)},
    };
    for (const auto& c : cases) {
        CDPoint point = c.from;
        EXPECT_DOUBLE_EQ(pSymbol->SnapToClamp(c.dMaximum, point), c.dDistance);
        EXPECT_EQ(XY(point), XY(c.to));
    }
}

// Records of connection-diagram symbols as streams of older versions hold them, written field by
// field.
class ConnectionRecordTest : public ConnectionSymbolFixture
{
protected:
    QByteArray Record(const CUGOE4& s, std::uint32_t v)
    {
        omemstream out;
        WriteValue(out, s.GetID());
        WriteValue(out, m_pSheet->GetID());
        WriteValue(out, s.GetAngle());
        WriteCDPoint(out, s.GetPoint());
        WriteCDPoint(out, s.GetBasePoint());
        if (v >= 217) {
            WriteCDPoint(out, s.GetBoxLow());
            WriteCDPoint(out, s.GetBoxHigh());
        }
        if (v >= 203)
            WriteValue(out, kConnectionSymbolGuid);
        else
            WriteValue(out, std::uint32_t(0));
        WriteValue(out, std::uint32_t(s.GetOrientation()));
        WriteValue(out, std::uint32_t(s.GetTextPoints().size()));
        for (std::uint32_t i = 0; i < s.GetTextPoints().size(); ++i) {
            WriteValue(out, i);
            WriteCDPoint(out, s.GetTextPoints()[i].point);
        }
        if (v == kCurrent)
            s.GetHolder().Save(out);
        else
            WriteValue(out, std::uint32_t(0));
        WriteCDPointIDList(out, s.GetClampPoints());
        WriteCDPointIDList(out, s.GetMechanicalPoints());
        WriteString(out, s.GetZone());
        if (v >= 242)
            WriteString(out, s.GetViewName());
        if (v >= 261)
            WriteValue(out, std::uint8_t(s.NeedsRedraw()));
        WriteValue(out, s.GetApparatus()->GetID());
        // The symbol's own fields.
        WriteString(out, s.GetBCOText());
        if (v >= 265)
            WriteValue(out, std::uint8_t(s.IsMarkingShown()));
        if (v >= 273)
            WriteValue(out, std::uint8_t(s.IsDesignationShown()));
        if (v >= 276)
            WriteValue(out, s.GetPartKey());
        if (v >= 309) {
            s.GetMarking().Save(out);
        } else if (v >= 151) {
            WriteCDPoint(out, s.GetMarking().GetAnchor());
            for (int i = 0; i < 2; ++i) {
                WriteString(out, QStringLiteral("МУ"));
                WriteValue(out, true);  // visible
                WriteValue(out, false); // changed
                if (v >= 159)
                    CFontSettings().Write(out);
                WriteCDPoint(out, CDPoint(1, 2));
                WriteValue(out, false); // moved
            }
            WriteValue(out, true); // drawn
        }
        return out.bytes();
    }

    static constexpr std::uint32_t kCurrent = CProject::kFormatVersion;
};

TEST_F(ConnectionRecordTest, OlderStreamsTakeWhatTheirVersionLacksFromElsewhere)
{
    CUGOE4* pSymbol = AddSymbol(7, m_pA1, CDPoint(20, 30));
    const QUuid key = QUuid::createUuid();
    pSymbol->SetPartKey(key);
    pSymbol->SetMarkingShown(true);
    pSymbol->SetDesignationShown(false);
    pSymbol->Rebuild(m_pDoc);
    ASSERT_TRUE(pSymbol->GetMarking().IsDrawn());
    pSymbol->GetMarking().SetAnchor(CDPoint(3, 4));
    m_pA1->m_nOldMarking = 0;
    const QUuid image = m_pA1->GetDescription()->GetConnectionImages().front().GetID();
    const struct
    {
        std::uint32_t nVersion;
        bool bMarkingShown;
        bool bDesignationShown;
        QUuid partKey;
        CDPoint anchor;
    } cases[] = {
        // Before 203 the description is a record number the empty catalogue does not know.
        {150, false, true, QUuid(), CDPoint()},      {151, false, true, QUuid(), CDPoint(3, 4)},
        {264, false, true, image, CDPoint(3, 4)},    {265, true, true, image, CDPoint(3, 4)},
        {272, true, true, image, CDPoint(3, 4)},     {273, true, false, image, CDPoint(3, 4)},
        {275, true, false, image, CDPoint(3, 4)},    {276, true, false, key, CDPoint(3, 4)},
        {kCurrent, true, false, key, CDPoint(3, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        const QByteArray bytes = Record(*pSymbol, c.nVersion);
        imemstream in(bytes);
        CProjectLoadStruct ls(in, c.nVersion, &m_project);
        CUGOE4 loaded(0, nullptr, CDPoint(), &Symbols());
        ASSERT_NO_THROW(EXPECT_EQ(loaded.Load(ls), c.nVersion >= 203));
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(loaded.GetID(), 7u);
        EXPECT_EQ(loaded.GetBCOText(), pSymbol->GetBCOText());
        EXPECT_EQ(loaded.IsMarkingShown(), c.bMarkingShown);
        EXPECT_EQ(loaded.IsDesignationShown(), c.bDesignationShown);
        EXPECT_EQ(loaded.GetPartKey(), c.partKey);
        EXPECT_EQ(XY(loaded.GetMarking().GetAnchor()), XY(c.anchor));
        EXPECT_EQ(loaded.GetMarking().IsDrawn(), c.nVersion >= 151);
    }
}

TEST_F(ConnectionRecordTest, ACutRecordThrowsAtEveryLength)
{
    CUGOE4* pSymbol = AddSymbol(7, m_pA1, CDPoint(20, 30));
    for (const std::uint32_t nVersion : {151u, 265u, 276u, kCurrent}) {
        const QByteArray bytes = Record(*pSymbol, nVersion);
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            imemstream in(bytes.left(n));
            CProjectLoadStruct ls(in, nVersion, &m_project);
            CUGOE4 loaded(0, nullptr, CDPoint(), &Symbols());
            EXPECT_THROW(loaded.Load(ls), CVXError) << "version " << nVersion << " cut at " << n;
        }
    }
}

} // namespace

// Connection points at the clamps of circuit symbols of the project, on a sheet of the real host.

#include "main/compdb/errordescription.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pucontainer.h"
#include "main/symbols/tests/hostedsymbolfixture.h"
#include "main/symbols/ue3dcontainer.h"

namespace {

// Symbol 1 shows apparatus 9 of a plain part (clamps 13, 14) and a contact part (clamp 23):
// clamp 1, at the base point (0, 0), is 13; clamp 2, ten to the right, is 14 and 23. Clamp 1
// carries an address reference, clamp 2 a channel address.
class ConPointSymbolTest : public HostedSymbolFixture
{
protected:
    void SetUp() override
    {
        HostedSymbolFixture::SetUp();
        m_pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
        AddField(QStringLiteral("АС1"), QStringLiteral("Адресная ссылка"), 1, CDPoint(0, -3));
        AddField(QStringLiteral("АК2"), QStringLiteral("Адрес канала"), 2, CDPoint(10, -3));
        m_project.GetUE3DContainer().Add(m_description);

        CAppDescription description;
        description.SetGUID(QUuid::createUuid());
        CPartDescription& plain = description.AddPart();
        plain.SetGUID(QUuid::createUuid());
        for (const char* pszName : {"13", "14"})
            plain.m_Clamps.emplace_back().InitNew(QString::fromLatin1(pszName));
        CPartDescription& contact = description.AddPart();
        contact.SetGUID(QUuid::createUuid());
        contact.m_nType = 1;
        contact.m_Clamps.emplace_back().InitNew(QStringLiteral("23"));
        CUGOInAppDescription& image = description.AddImage(0);
        image.SetID(QUuid::createUuid());
        image.m_ClampReferences = {{1, "13", plain.GetClampGUID("13")},
                                   {2, "14", plain.GetClampGUID("14")},
                                   {2, "23", contact.GetClampGUID("23")}};
        m_plain = plain.GetGUID();
        m_contact = contact.GetGUID();
        m_contactClamp = contact.GetClampGUID("23");
        m_pStored = m_project.GetADContainer().Add(description);
        m_pSymbol = AddSymbol(1, 9, CDPoint(0, 0));
    }

    // A symbol of the kind at the point, showing a new apparatus of the description.
    CUGOE3* AddSymbol(std::uint32_t nID, std::uint32_t nApparatus, const CDPoint& at)
    {
        CAppContainer& apparatus = m_project.GetAppContainer();
        CApparatus* pApparatus = apparatus.Add(CApparatus(nApparatus, m_pStored, &apparatus));
        if (!m_pApparatus)
            m_pApparatus = pApparatus;
        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        CUGOE3* pSymbol = symbols.Add(CUGOE3(nID, m_pSheet, at, &symbols));
        pSymbol->SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
        pSymbol->SetApparatus(pApparatus, &m_pStored->GetCircuitImages().front(), false);
        pSymbol->RebuildTextPoints();
        pSymbol->GetHolder().ReconcileWithDescription();
        pSymbol->Draw(m_pDoc, true);
        return pSymbol;
    }

    // A line ending at the clamp from the left; the point the symbol joins it at.
    CConPoint* LineToClamp(std::int32_t nClamp, std::uint32_t nLineID)
    {
        return LineToClampOf(m_pSymbol, nClamp, nLineID);
    }
    CConPoint* LineToClampOf(CUGOE3* pSymbol, std::int32_t nClamp, std::uint32_t nLineID)
    {
        const CDPoint at = pSymbol->GetClampPoint(nClamp);
        CLContainer& lines = m_project.GetLContainer();
        lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, nLineID, m_pSheet,
                                                    at - CDPoint(20, 0), at, &lines));
        pSymbol->ConnectClampsToLines(m_pDoc);
        return m_project.GetPContainer().FindConPointOfObject(pSymbol, nClamp);
    }

    // The point records loaded into a fresh container of the project.
    std::unique_ptr<CPContainer> LoadPoints(const std::vector<const CConPoint*>& points,
                                            QStringList& messages)
    {
        omemstream out;
        WriteValue(out, std::uint32_t(points.size()));
        for (const CConPoint* pPoint : points)
            pPoint->Save(out);
        auto pLoaded = std::make_unique<CPContainer>();
        pLoaded->SetOwner(&m_project);
        imemstream in(out.bytes());
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        pLoaded->Load(ls);
        EXPECT_EQ(in.remaining(), 0u);
        messages = ls.m_messages;
        return pLoaded;
    }

    CGraphSheet* m_pOther = nullptr;
    CAppDescription* m_pStored = nullptr;
    CApparatus* m_pApparatus = nullptr;
    CUGOE3* m_pSymbol = nullptr;
    QUuid m_plain;
    QUuid m_contact;
    QUuid m_contactClamp;
};

TEST_F(ConPointSymbolTest, LoadedPointsFindTheirSymbolAndPartsOrAreDroppedAndReported)
{
    CConPoint* pAtClamp = LineToClamp(2, 100);
    ASSERT_TRUE(pAtClamp && pAtClamp->IsClampNumberRepeated());
    // Entries naming an apparatus the project lacks take the part that has their clamp, or the
    // first part when none has it.
    pAtClamp->SetClampPU({77, QUuid::createUuid(), QStringLiteral("23"), 5});
    pAtClamp->SetClampPU({77, QUuid::createUuid(), QStringLiteral("99"), 6});
    pAtClamp->SetClampPU({9, m_plain, QStringLiteral("14"), 7});
    // A symbol of the same kind and id 7, which the project's container does not hold.
    CUGOE3 stray(7, m_pSheet, CDPoint(50, 0), &m_project.GetUGOE3Container());
    auto pStrayLine =
        std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, 101, m_pSheet, CDPoint(30, 0),
                                      CDPoint(50, 0), &m_project.GetLContainer());
    CLineBase* pLineAtStray = m_project.GetLContainer().AddLine(std::move(pStrayLine));
    CPContainer scratch;
    auto pGraphic =
        std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 90, m_pSheet, CDPoint(50, 0));
    CConPoint strayPoint(&scratch, std::move(pGraphic));
    strayPoint.AddLine(pLineAtStray);
    strayPoint.SetSymbol(&stray, 1);

    QStringList messages;
    auto pLoaded = LoadPoints({pAtClamp, &strayPoint}, messages);
    ASSERT_EQ(pLoaded->GetCount(), 1u);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("отсутствующий")))
        << messages.front().toStdString();

    auto* pPoint = dynamic_cast<CConPoint*>(pLoaded->GetItems().front().get());
    ASSERT_TRUE(pPoint);
    EXPECT_EQ(pPoint->GetSymbol(), m_pSymbol);
    EXPECT_EQ(pPoint->GetClampNumber(), 2);
    EXPECT_EQ(pPoint->GetLines(), pAtClamp->GetLines());
    EXPECT_EQ(pLoaded->FindConPointOfObject(m_pSymbol, 2), pPoint);
    const std::vector<CConPoint::CClampPU> expected = {{9, m_contact, QStringLiteral("23"), 5},
                                                       {9, m_plain, QStringLiteral("99"), 6},
                                                       {9, m_plain, QStringLiteral("14"), 7}};
    EXPECT_EQ(pPoint->GetClampPUs(), expected);

    // The dropped point is in no index: only the kept one is found, and only at its place.
    EXPECT_EQ(pLoaded->GetSymbolIndex().size(), 1u);
    for (const CDPoint& at : {CDPoint(10, 0), CDPoint(50, 0)}) {
        CDPoint query = at;
        CPointQuery found;
        InitPointQuery(found, m_pSheet, &query, true, nullptr, false, false, false, false, false);
        pLoaded->FindAtPoint(found);
        EXPECT_EQ(found.foundEnds.size(), at.x == 10 ? 1u : 0u) << at.x;
    }
    pLoaded->RebuildPointIndex();
    EXPECT_EQ(pLoaded->FirstIndex().size(), 1u);
}

TEST_F(ConPointSymbolTest, ALastLineLeavingAClampEmptiesItsAddressReference)
{
    CConPoint* pPoint = LineToClamp(1, 100);
    ASSERT_TRUE(pPoint);
    CTFHolderOnSheet& holder = m_pSymbol->GetHolder();
    const auto reference = [&] { return holder.FindValue(QStringLiteral("АС1"))->GetText(); };
    holder.SetValue(CTextFieldValueDB::KIND_ADDRESS_REFERENCE, QStringLiteral("АС1"),
                    QStringLiteral("K2:13"), false);

    // With a second line the clamp still reaches the node through it.
    CSimpleLine second(CLineBase::kLineKindIndex, 200, m_pSheet, CDPoint(0, 20), CDPoint(0, 0),
                       &m_project.GetLContainer());
    pPoint->AddLine(&second);
    pPoint->ClearSymbolClampNodes();
    EXPECT_EQ(reference(), QStringLiteral("K2:13"));
    pPoint->RemoveLine(&second);

    EXPECT_TRUE(pPoint->DetachFromSymbol(m_pSymbol, 1));
    EXPECT_EQ(reference(), QString());
    EXPECT_FALSE(pPoint->HasSymbol());

    // Released from the clamp, the dragged line takes the reference along too.
    pPoint->AttachToSymbol(nullptr, m_pSymbol, 1);
    holder.SetValue(CTextFieldValueDB::KIND_ADDRESS_REFERENCE, QStringLiteral("АС1"),
                    QStringLiteral("K2:13"), false);
    pPoint->ReleaseLine(nullptr, pPoint->GetLines().front());
    EXPECT_EQ(reference(), QString());
}

TEST_F(ConPointSymbolTest, TheClampUnderAPointAndItsChannelAddress)
{
    CPContainer& points = m_project.GetPContainer();
    EXPECT_FALSE(points.GetSymbolClampAt(m_pSheet, CDPoint(10, 0)));
    ASSERT_TRUE(LineToClamp(2, 100));
    ASSERT_TRUE(LineToClamp(1, 101));

    // Clamp 2's last apparatus clamp is 23 of the contact part.
    const auto clamp = points.GetSymbolClampAt(m_pSheet, CDPoint(10, 0.0001));
    ASSERT_TRUE(clamp);
    EXPECT_EQ(clamp->pSymbol, m_pSymbol);
    EXPECT_EQ(clamp->nClamp, 2);
    EXPECT_EQ(clamp->description, m_contactClamp);
    EXPECT_EQ(points.GetSymbolClampAt(m_pSheet, CDPoint(0, 0))->nClamp, 1);
    EXPECT_FALSE(points.GetSymbolClampAt(m_pSheet, CDPoint(5, 0)));
    EXPECT_FALSE(points.GetSymbolClampAt(m_pOther, CDPoint(10, 0)));

    m_pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_CHANNEL_ADDRESS, QStringLiteral("АК2"),
                                    QStringLiteral("A0.3"), false);
    EXPECT_EQ(points.GetClampChannelAddressAt(CDPoint(10, 0)), QStringLiteral("A0.3"));
    EXPECT_EQ(points.GetClampChannelAddressAt(CDPoint(0, 0)), QString()) << "no such field";
    EXPECT_EQ(points.GetClampChannelAddressAt(CDPoint(5, 0)), QString()) << "no point";
}

TEST_F(ConPointSymbolTest, ARepairedPointDropsLineEndsOfOtherSheets)
{
    CConPoint* pPoint = LineToClamp(1, 100);
    ASSERT_TRUE(pPoint);
    CCableMarkSpecSymb here(50, m_pSheet);
    CCableMarkSpecSymb elsewhere(51, m_pOther);

    pPoint->SetSpecialSymbol(&here);
    m_project.RepairAfterLoad();
    EXPECT_EQ(pPoint->GetSpecialSymbol(), &here);
    EXPECT_EQ(pPoint->GetLines().size(), 1u);

    pPoint->SetSpecialSymbol(&elsewhere);
    m_project.RepairAfterLoad();
    EXPECT_EQ(pPoint->GetSpecialSymbol(), nullptr);
    EXPECT_EQ(m_project.GetPContainer().FindConPointOfObject(m_pSymbol, 1), pPoint);
    EXPECT_EQ(pPoint->GetLines().size(), 1u);
}

// Nets whose lines end at clamps with channel addresses take their markings from them when formed.
class ChannelMarkingTest : public ConPointSymbolTest
{
protected:
    void SetUp() override
    {
        ConPointSymbolTest::SetUp();
        m_project.GetSettings().m_values.SetIntValue(28, 1);
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pNode->SetValue(CPU::kMarking, QStringLiteral("X5"));
        ASSERT_NO_FATAL_FAILURE(Wire(m_pSymbol, 100));
        SetAddress(m_pSymbol, "A0.3");
    }
    void Wire(CUGOE3* pSymbol, std::uint32_t nLineID)
    {
        CConPoint* pPoint = LineToClampOf(pSymbol, 2, nLineID);
        ASSERT_TRUE(pPoint && !pPoint->GetLines().empty());
        pPoint->GetLines().front()->AddWire()->m_pPU = m_pNode;
    }
    static void SetAddress(CUGOE3* pSymbol, const char* pszAddress)
    {
        pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_CHANNEL_ADDRESS,
                                      QStringLiteral("АК2"), QString::fromUtf8(pszAddress), false);
    }
    // Flags the net or not, forms, and gives its marking.
    QString Formed(bool bFlag)
    {
        m_pNode->SetNeedsRefresh(bFlag);
        CErrorDescription errors;
        m_project.GetPUContainer().RefreshPUData(&errors);
        EXPECT_FALSE(m_pNode->NeedsRefresh());
        return m_pNode->GetMarkingString();
    }

    CPU* m_pNode = nullptr;
};

TEST_F(ChannelMarkingTest, AFormedNetTakesTheChannelAddressOfItsClamp)
{
    EXPECT_EQ(Formed(false), "X5") << "no net flagged: nothing formed";
    EXPECT_EQ(Formed(true), "A0.3");
    EXPECT_EQ(m_pNode->GetPrefix(CPU::kMarking), QString());
}

TEST_F(ChannelMarkingTest, AMarkingAnotherNetHoldsIsTakenAndCleared)
{
    // The other net has a line of its own, away from the symbol.
    CPU* pOther = m_project.GetPUContainer().AddPU();
    pOther->SetValue(CPU::kMarking, QStringLiteral("A0.3"));
    CLContainer& lines = m_project.GetLContainer();
    lines
        .AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, 300, m_pSheet,
                                               CDPoint(100, 100), CDPoint(120, 100), &lines))
        ->AddWire()
        ->m_pPU = pOther;
    EXPECT_EQ(Formed(true), QString());
    EXPECT_EQ(pOther->GetMarkingString(), "A0.3");
}

TEST_F(ChannelMarkingTest, ARefreshAfterASheetEditFormsTheEditedNet)
{
    // The edit: a second line of the net to a clamp of another symbol with the same address.
    CUGOE3* pSecond = AddSymbol(2, 10, CDPoint(0, 40));
    ASSERT_NO_FATAL_FAILURE(Wire(pSecond, 101));
    SetAddress(pSecond, "A0.3");
    CLineBase* pEdited = m_project.GetLContainer().FindLine(101);
    ASSERT_TRUE(pEdited);
    pEdited->MarkNodesChanged(true);
    ASSERT_TRUE(m_pNode->NeedsRefresh());

    m_project.Refresh(m_pDoc, m_pSheet, 2, 1022);
    EXPECT_EQ(m_pNode->GetMarkingString(), "A0.3");
    EXPECT_FALSE(m_pNode->NeedsRefresh());
    EXPECT_EQ(m_project.GetPUContainer().FindPU(m_pNode->GetID()), m_pNode);
    EXPECT_EQ(m_project.GetLContainer().GetCount(), 2u);
}

TEST_F(ChannelMarkingTest, TwoDifferentAddressesLeaveTheMarkingAsItWas)
{
    CUGOE3* pSecond = AddSymbol(2, 10, CDPoint(0, 40));
    ASSERT_NO_FATAL_FAILURE(Wire(pSecond, 101));
    SetAddress(pSecond, "A0.4");
    EXPECT_EQ(Formed(true), "X5");
    // The same address at both clamps is no conflict.
    SetAddress(pSecond, "A0.3");
    EXPECT_EQ(Formed(true), "A0.3");
}

} // namespace

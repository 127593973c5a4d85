#include "main/terminals/tests/clampfixture.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

class ClampContainerTest : public ClampFixture
{
protected:
    // The answers of the indexes, next to the same questions answered by walking the list.
    void ExpectIndexesMatchTheList(const std::vector<CTerminal*>& strips,
                                   const std::vector<CPU*>& nodes)
    {
        std::vector<CClamp*> all;
        for (const CClamp& clamp : Clamps().GetClamps())
            all.push_back(const_cast<CClamp*>(&clamp));
        ASSERT_EQ(Clamps().GetAllClamps(), all);
        for (const CClamp* pClamp : all) {
            const auto first = std::find_if(all.begin(), all.end(), [&](const CClamp* p) {
                return p->GetID() == pClamp->GetID();
            });
            ASSERT_EQ(Clamps().FindClamp(pClamp->GetID()), *first);
        }
        for (const CTerminal* pStrip : strips) {
            std::vector<CClamp*> expected;
            std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                         [&](const CClamp* p) { return p->GetTerminal() == pStrip; });
            ASSERT_EQ(Clamps().GetClampsOfOwner(pStrip->GetID(), false), expected);
            // Numbers, names and free clamps of the strip.
            const CClamp* pLast = nullptr;
            std::int32_t nMax = 0;
            std::vector<CClamp*> free;
            for (CClamp* p : expected) {
                if (!pLast || p->GetNumber() >= pLast->GetNumber())
                    pLast = p;
                nMax = std::max(nMax, p->GetNumber());
                if (!p->GetPU())
                    free.push_back(p);
            }
            ASSERT_EQ(Clamps().GetLastClampOfOwner(pStrip->GetID()), pLast);
            ASSERT_EQ(Clamps().GetNextClampNumber(pStrip),
                      nMax > 0 ? nMax + 1 : pStrip->GetStartNumber());
            ASSERT_EQ(Clamps().GetFreeClampsOfOwner(pStrip->GetID()), free);
            for (int n = -1; n < 25; ++n) {
                const QString sName = QString::number(n);
                ASSERT_EQ(Clamps().IsClampNameTaken(pStrip->GetID(), sName),
                          std::any_of(expected.begin(), expected.end(),
                                      [&](const CClamp* p) { return p->GetName() == sName; }))
                    << sName.toStdString();
            }
        }
        for (const CPU* pNode : nodes) {
            std::vector<CClamp*> expected;
            std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                         [&](const CClamp* p) { return p->GetPU() == pNode; });
            std::stable_sort(
                expected.begin(), expected.end(),
                [](const CClamp* a, const CClamp* b) { return a->GetNumber() < b->GetNumber(); });
            ASSERT_EQ(Clamps().GetClampsOfPU(pNode), expected);
        }
    }
};

} // namespace

TEST_F(ClampContainerTest, IndexesAnswerAsAWalkOfTheListAfterEveryKindOfChange)
{
    std::vector<CTerminal*> strips{AddStrip(30), AddStrip(31), AddStrip(32)};
    strips[2]->SetTierCount(2);
    std::vector<CPU*> nodes{AddNode(), AddNode(), AddNode()};
    QRandomGenerator random(18);
    const auto pick = [&](std::size_t n) { return std::size_t(random.bounded(int(n))); };
    const auto anyClamp = [&]() -> CClamp* {
        const auto all = Clamps().GetAllClamps();
        return all.empty() ? nullptr : all[pick(all.size())];
    };
    for (int nStep = 0; nStep < 600; ++nStep) {
        CClamp* pClamp = anyClamp();
        switch (pick(10)) {
        case 0:
        case 1:
            AddClamp(strips[pick(3)], std::int32_t(pick(20)), pick(2) ? nodes[pick(3)] : nullptr);
            break;
        case 2:
            if (pClamp)
                Clamps().DeleteClamp(pClamp->GetID());
            break;
        case 3:
            if (pClamp)
                pClamp->SetPU(pick(3) ? nodes[pick(3)] : nullptr);
            break;
        case 4:
            if (pClamp)
                pClamp->SetTerminal(pick(4) ? strips[pick(3)] : nullptr);
            break;
        case 5: {
            // In a multi-tier strip the position counts in list order.
            const auto inStrip = Clamps().GetClampsOfOwner(32, false);
            if (!inStrip.empty()) {
                CClamp copy(&Clamps(), m_project.GetNewID(CClampContainer::kIDKind));
                copy.SetTerminal(strips[2]);
                const auto nAt = std::int32_t(pick(inStrip.size()) + 1);
                CClamp* pInserted = Clamps().InsertClampsAt(32, {&copy}, nAt, 1);
                ASSERT_NE(pInserted, nullptr);
                EXPECT_EQ(Clamps().GetClampsOfOwner(32, false)[std::size_t(nAt)], pInserted);
            }
            break;
        }
        case 7:
            if (pClamp)
                pClamp->SetNumber(std::int32_t(pick(22)) - 1);
            break;
        case 8:
            if (pClamp)
                pClamp->SetName(QString::number(pick(22)));
            break;
        case 9:
            Clamps().RenumberStripClamps(strips[pick(2)]);
            break;
        default:
            if (CClamp* pOther = anyClamp(); pClamp && pOther != pClamp)
                Clamps().SwapClampAttributes(pClamp->GetTerminal(), pClamp, pOther, true);
            break;
        }
        ExpectIndexesMatchTheList(strips, nodes);
    }
    EXPECT_GT(Clamps().GetCount(), 20u);
}

TEST_F(ClampContainerTest, WiresFollowTheirClampToItsNewNodeWithoutARebuildByHand)
{
    CTerminal* pStrip = AddStrip(30);
    CPU* pFirst = AddNode();
    CPU* pSecond = AddNode();
    CClamp* pClamp = AddClamp(pStrip, 1, pFirst);
    CRealConnectionAT* pWire = Wire(pClamp, CClamp::kInputSide);
    // The wire takes its node from the clamp.
    pWire->SetPU(nullptr);
    ASSERT_EQ(pWire->GetPU(), pFirst);
    std::vector<CRealConnectionBase*> list;
    ASSERT_EQ(Wires().CollectPUConnections(*pFirst, list), 1);

    pClamp->SetPU(pSecond);
    list.clear();
    EXPECT_EQ(Wires().CollectPUConnections(*pFirst, list), 0);
    EXPECT_EQ(Wires().CollectPUConnections(*pSecond, list), 1);
    EXPECT_EQ(Clamps().GetClampsOfPU(pSecond), std::vector<CClamp*>{pClamp});
    EXPECT_TRUE(Clamps().GetClampsOfPU(pFirst).empty());
}

TEST_F(ClampContainerTest, GroupForANodeIsItsOwnUnlessAnotherNodeSharesIt)
{
    CTerminal* pStrip = AddStrip(30);
    CPU* pNode = AddNode();
    CPU* pOther = AddNode();
    // A node without clamps in a project whose clamps all have group 0.
    AddClamp(pStrip, 1, pOther);
    EXPECT_EQ(Clamps().GetGroupForPU(pNode), 1u);

    CClamp* pFirst = AddClamp(pStrip, 2, pNode);
    pFirst->SetGroup(4);
    EXPECT_EQ(Clamps().GetGroupForPU(pNode), 4u) << "group 4 is the node's alone";
    AddClamp(pStrip, 3, pOther)->SetGroup(4);
    AddClamp(pStrip, 4)->SetGroup(9);
    EXPECT_EQ(Clamps().GetGroupForPU(pNode), 10u) << "shared: one more than the largest";
}

TEST_F(ClampContainerTest, FreeSidesCountTheWiresOfEachSideAgainstTheStripLimit)
{
    struct Case
    {
        int nInput;
        int nOutput;
        int nFree;
        int nStrict;
    };
    const Case cases[] = {{1, 0, 2, 2}, {2, 1, 1, 1}, {2, 2, 0, 0}, {3, 0, 1, 0}};
    CTerminal* pStrip = AddStrip(30, CClampContainer::kUnlimited, 1, 2);
    CPU* pNode = AddNode();
    for (const Case& c : cases) {
        CClamp* pClamp = AddClamp(pStrip, 1, pNode);
        for (int i = 0; i < c.nInput; ++i)
            Wire(pClamp, CClamp::kInputSide);
        for (int i = 0; i < c.nOutput; ++i)
            Wire(pClamp, CClamp::kOutputSide);
        EXPECT_EQ(Clamps().GetFreeSide(*pClamp), c.nFree) << c.nInput << "/" << c.nOutput;
        EXPECT_EQ(Clamps().GetFreeSideStrict(*pClamp), c.nStrict) << c.nInput << "/" << c.nOutput;
    }
    QStringList overloaded;
    Clamps().CollectOverloadedClamps(overloaded);
    EXPECT_TRUE(overloaded.empty()) << "four wires are not more than twice the limit";
    CClamp* pFull = AddClamp(pStrip, 8, pNode);
    for (int i = 0; i < 5; ++i)
        Wire(pFull, CClamp::kInputSide);
    Clamps().CollectOverloadedClamps(overloaded);
    EXPECT_EQ(overloaded, QStringList({"XT30:8"}));
}

TEST_F(ClampContainerTest, ReserveClampsFillALimitedStripUpToItsLimit)
{
    CTerminal* pStrip = AddStrip(30, 5, 1);
    pStrip->SetMarkByWire(true);
    CPU* pNode = AddNode();
    for (std::int32_t n = 1; n <= 3; ++n)
        AddClamp(pStrip, n, pNode);
    EXPECT_TRUE(Clamps().HasFreeClamp(pStrip));
    const auto clamps = Clamps().GetClampsOfOwner(30, true);
    ASSERT_EQ(Numbers(clamps), (std::vector<std::int32_t>{1, 2, 3, 7, 8}));
    EXPECT_EQ(clamps[3]->GetMark(), "Рез.8");
    EXPECT_EQ(clamps[4]->GetMark(), "Рез.9");
    for (const CClamp* pReserve : {clamps[3], clamps[4]}) {
        EXPECT_EQ(pReserve->GetKind(), 1);
        EXPECT_TRUE(pReserve->IsUserDefined());
        EXPECT_EQ(pReserve->GetPU(), nullptr);
    }
    EXPECT_EQ(Clamps().GetMaxReserveIndex(30), 9);

    // Unlimited strips get none; a strip with a clamp in transfer gets none either.
    CTerminal* pUnlimited = AddStrip(31);
    AddClamp(pUnlimited, 1, pNode);
    EXPECT_TRUE(Clamps().HasFreeClamp(pUnlimited));
    EXPECT_EQ(Clamps().GetClampsOfOwner(31, false).size(), 1u);
    CTerminal* pMoving = AddStrip(32, 4);
    AddClamp(pMoving, 1, pNode)->SetInTransfer(true);
    EXPECT_TRUE(Clamps().HasFreeClamp(pMoving));
    EXPECT_EQ(Clamps().GetClampsOfOwner(32, false).size(), 1u);
}

TEST_F(ClampContainerTest, ANodesNewClampInAFullStripTakesTheLastFreeOnesPlace)
{
    CTerminal* pStrip = AddStrip(30, 10);
    CPU* pOwner = AddNode();
    for (std::int32_t n = 1; n <= 10; ++n)
        AddClamp(pStrip, n, n == 7 ? nullptr : pOwner);
    CPU* pNode = AddNode();
    CClamp* pNew = Clamps().CreateStripClampForPU(pStrip, pNode);
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetNumber(), 11);
    EXPECT_EQ(pNew->GetKind(), 0);
    EXPECT_EQ(pNew->GetPU(), pNode);
    EXPECT_EQ(pNew->GetGroup(), 1u);
    EXPECT_EQ(Numbers(Clamps().GetClampsOfOwner(30, true)),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11}))
        << "clamp 7 went, the numbers are not closed up";

    // Full and every clamp taken by a node: nothing is added.
    EXPECT_EQ(Clamps().AddClampToStrip(*pNew, nullptr, -1, false), nullptr);
    EXPECT_EQ(Clamps().GetClampsOfOwner(30, false).size(), 10u);

    CTerminal* pUnlimited = AddStrip(31);
    for (std::int32_t n = 1; n <= 3; ++n)
        AddClamp(pUnlimited, n);
    Clamps().TrimStrip(pUnlimited);
    EXPECT_EQ(Clamps().GetClampsOfOwner(31, false).size(), 3u);
}

TEST_F(ClampContainerTest, UserClampsAreAppendedOrInsertedWithRenumbering)
{
    struct Case
    {
        std::int32_t nAfter;
        std::vector<std::int32_t> numbersInListOrder;
    };
    const Case cases[] = {{3, {1, 2, 3, 4, 5}}, {1, {1, 2, 3, 4, 5}}};
    std::uint32_t nStrip = 40;
    for (const Case& c : cases) {
        CTerminal* pStrip = AddStrip(nStrip);
        std::vector<CClamp*> old;
        for (std::int32_t n = 1; n <= 3; ++n)
            old.push_back(AddClamp(pStrip, n));
        Clamps().InsertUserClamps(pStrip, c.nAfter, 2, old[std::size_t(c.nAfter - 1)]);
        const auto clamps = Clamps().GetClampsOfOwner(nStrip, false);
        EXPECT_EQ(Numbers(clamps), c.numbersInListOrder) << c.nAfter;
        EXPECT_TRUE(clamps[std::size_t(c.nAfter)]->IsUserDefined());
        EXPECT_EQ(clamps[std::size_t(c.nAfter)]->GetName(), "4") << "the first name no clamp bears";
        EXPECT_EQ(old[2]->GetNumber(), c.nAfter == 3 ? 3 : 5) << "the following clamps move up";
        ++nStrip;
    }
}

TEST_F(ClampContainerTest, AReleasedClampGoesOrStaysFreeByTheSettingAndTheStrip)
{
    struct Case
    {
        std::int32_t nSetting;
        std::int32_t nLimit;
        std::int32_t nTiers;
        bool bTraceMark;
        bool bDeleted;
        const char* pszName;
    };
    const Case cases[] = {
        {1, CClampContainer::kUnlimited, 1, false, true, ""},
        {1, CClampContainer::kUnlimited, 2, false, false, ""},
        {1, 10, 1, false, false, "4"},
        {0, CClampContainer::kUnlimited, 1, true, true, ""},
        {0, 10, 1, false, false, "4"},
    };
    CPS::CSettings& values = m_project.GetSettings().m_values;
    const int nSlot = values.FindIntSlot(102);
    ASSERT_GE(nSlot, 0);
    std::uint32_t nStrip = 50;
    for (const Case& c : cases) {
        values.SetIntValue(nSlot, c.nSetting);
        CTerminal* pStrip = AddStrip(nStrip++, c.nLimit);
        pStrip->SetTierCount(c.nTiers);
        CPU* pNode = AddNode();
        CClamp* pClamp = AddClamp(pStrip, 4, pNode);
        pClamp->SetGroup(3);
        pClamp->SetTraceMark(c.bTraceMark);
        Wire(pClamp, CClamp::kInputSide);
        Wire(pClamp, CClamp::kOutputSide);
        const std::uint32_t nID = pClamp->GetID();

        EXPECT_EQ(Clamps().ReleaseClamp(pClamp, nullptr, false, false), 0);
        EXPECT_TRUE(Wires().GetAT().empty()) << "the wires at the clamp went";
        CClamp* pLeft = Clamps().FindClamp(nID);
        ASSERT_EQ(pLeft == nullptr, c.bDeleted) << c.nSetting << " " << c.nLimit;
        if (pLeft) {
            EXPECT_EQ(pLeft->GetKind(), 1);
            EXPECT_EQ(pLeft->GetPU(), nullptr);
            EXPECT_EQ(pLeft->GetGroup(), 0u);
            EXPECT_EQ(pLeft->GetNumber(), 4);
            EXPECT_EQ(pLeft->GetName(), QString::fromUtf8(c.pszName));
        }
    }
    CClamp stranger(&Clamps(), 9999);
    EXPECT_EQ(Clamps().ReleaseClamp(&stranger, nullptr, false, false), 0);
}

TEST_F(ClampContainerTest, ReleasingAStripsClampsExcludesThemAndRestoresTheSetting)
{
    CPS::CSettings& values = m_project.GetSettings().m_values;
    const int nSlot = values.FindIntSlot(102);
    ASSERT_GE(nSlot, 0);
    values.SetIntValue(nSlot, 0);
    CTerminal* pStrip = AddStrip(30, 10);
    CPU* pNode = AddNode();
    pNode->SetNeedsRefresh(false);
    AddClamp(pStrip, 1, pNode);
    AddClamp(pStrip, 2);
    AddClamp(AddStrip(31), 1, pNode);

    Clamps().ReleaseClampsOfStrip(30, false);
    EXPECT_TRUE(Clamps().GetClampsOfOwner(30, false).empty())
        << "an unlimited strip with the setting forced to 1 lets its clamps go";
    EXPECT_EQ(pStrip->GetClampLimit(), CClampContainer::kUnlimited);
    EXPECT_TRUE(pNode->NeedsRefresh());
    EXPECT_EQ(values.GetIntValue(nSlot), 0) << "the setting has its value back";
    EXPECT_EQ(Clamps().GetClampsOfOwner(31, false).size(), 1u);
}

TEST_F(ClampContainerTest, SwappedClampsExchangeIdentityAndTheNodesWiresFollow)
{
    CTerminal* pStrip = AddStrip(30);
    CPU* pNode = AddNode();
    CClamp* pUsed = AddClamp(pStrip, 1, pNode);
    CClamp* pFree = AddClamp(pStrip, 2);
    const std::uint32_t nUsed = pUsed->GetID();
    const std::uint32_t nFree = pFree->GetID();
    CRealConnectionAT* pWire = Wire(pUsed, CClamp::kInputSide);

    Clamps().SwapClamps(nUsed, nFree, true);
    EXPECT_EQ(Clamps().FindClamp(nUsed), pFree) << "the second place now holds the node's clamp";
    EXPECT_EQ(Clamps().FindClamp(nFree), pUsed);
    EXPECT_EQ(pFree->GetPU(), pNode);
    EXPECT_EQ(pFree->GetNumber(), 2) << "the numbers stay with the places";
    EXPECT_EQ(pUsed->GetPU(), nullptr);
    EXPECT_EQ(pWire->GetEnd2().GetClamp(), pFree);
    EXPECT_EQ(pWire->GetEnd2().GetClampID(), nUsed);
    EXPECT_EQ(IDs(Clamps().GetClampsOfOwner(30, true)), (std::vector<std::uint32_t>{nFree, nUsed}));
}

TEST_F(ClampContainerTest, OnlyAnUnwiredNodeClampNobodyKeepsIsRemovable)
{
    CTerminal* pStrip = AddStrip(30);
    CPU* pNode = AddNode();
    CClamp* pIdle = AddClamp(pStrip, 1, pNode);
    CClamp* pFree = AddClamp(pStrip, 2);
    CClamp* pUser = AddClamp(pStrip, 3);
    pUser->SetUserDefined(true);
    pUser->SetKind(0);
    CClamp* pWired = AddClamp(pStrip, 4, pNode);
    Wire(pWired, CClamp::kOutputSide);
    EXPECT_TRUE(Clamps().IsRemovableClamp(*pIdle, nullptr));
    EXPECT_FALSE(Clamps().IsRemovableClamp(*pFree, nullptr)) << "kind 1 even without wires";
    EXPECT_FALSE(Clamps().IsRemovableClamp(*pUser, nullptr)) << "made by hand, no node";
    EXPECT_FALSE(Clamps().IsRemovableClamp(*pWired, nullptr));
    pIdle->SetGroup(5);
    pWired->SetGroup(5);
    EXPECT_FALSE(Clamps().IsRemovableClamp(*pIdle, nullptr)) << "its group has a wire";

    std::vector<CTerminal*> strips;
    int nResult = -1;
    pIdle->SetGroup(6);
    Clamps().ReleaseUnusedClamps(nullptr, &strips, &nResult);
    EXPECT_EQ(Clamps().FindClamp(pWired->GetID()), pWired);
    EXPECT_EQ(strips, std::vector<CTerminal*>{pStrip});
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(Clamps().GetClampsOfPU(pNode).size(), 1u) << "the idle clamp was released";
}

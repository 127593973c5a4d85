// The searches by place of the line container against a walk over every line of the sheet,
// while lines are added, moved, carried to other sheets, deleted and loaded.

#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/simpleline.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

namespace {

class LineIndexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 1")));
        m_pOther = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 2")));
    }
    void TearDown() override { CloseTestHostDocuments(); }

    CLContainer& L() { return m_project.GetLContainer(); }

    CLineBase* Add(const CDPoint& a, const CDPoint& b, CGraphSheet* pSheet = nullptr)
    {
        return L().AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, ++m_nID,
                                                         pSheet ? pSheet : m_pSheet, a, b, &L()));
    }

    // The first line of the sheet in list order that takes the point, found by walking them all.
    const CLineBase* Walk(const CSheetBase* pSheet, double dDistance, CDPoint& point)
    {
        for (const auto& pLine : L().GetItems())
            if (pLine->GetSheet() == pSheet && pLine->IsNearPoint(dDistance, point))
                return pLine.get();
        return nullptr;
    }

    // The container's answer equals the walk's, line and moved point.
    void ExpectSameAsWalk(const CSheetBase* pSheet, double dDistance, const CDPoint& at)
    {
        CDPoint walked = at;
        CDPoint found = at;
        const CLineBase* pWalked = Walk(pSheet, dDistance, walked);
        EXPECT_EQ(L().FindLineNear(pSheet, dDistance, found, -1), pWalked)
            << at.x << ", " << at.y << " within " << dDistance;
        EXPECT_EQ(found.x, walked.x);
        EXPECT_EQ(found.y, walked.y);
    }

    static std::vector<std::uint32_t> IDs(const std::vector<CLineBase*>& lines)
    {
        std::vector<std::uint32_t> ids;
        for (const CLineBase* p : lines)
            ids.push_back(p->GetID());
        return ids;
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pOther = nullptr;
    std::uint32_t m_nID = 0;
};

TEST_F(LineIndexTest, AmongLinesAtAPointTheFirstInListOrderIsFoundWhateverItsLength)
{
    // Through (50, 50): a long diagonal over far more cells than a short line, added first, then
    // short lines; every one of them takes the point.
    CLineBase* pLong = Add(CDPoint(-1000, -1000), CDPoint(1000, 1000));
    CLineBase* pShort = Add(CDPoint(45, 50), CDPoint(55, 50));
    CLineBase* pUpright = Add(CDPoint(50, 0), CDPoint(50, 90));
    for (CLineBase* pExpected : {pLong, pShort, pUpright}) {
        CDPoint at(50, 50.1);
        EXPECT_EQ(L().FindLineNear(m_pSheet, 0.5, at, -1), pExpected);
        L().RemoveLine(pExpected->GetID());
    }
    CDPoint at(50, 50.1);
    EXPECT_FALSE(L().FindLineNear(m_pSheet, 0.5, at, -1)) << "every line was removed";
}

TEST_F(LineIndexTest, AMovedLineIsFoundAtItsNewPlaceOnlyAndADeletedOneNowhere)
{
    CLineBase* pLine = Add(CDPoint(0, 0), CDPoint(10, 0));
    Add(CDPoint(0, 300), CDPoint(10, 300));
    pLine->SetStart(CDPoint(500, 500));
    pLine->SetEnd(CDPoint(510, 500));
    CDPoint old(5, 0.2);
    EXPECT_FALSE(L().FindLineNear(m_pSheet, 0.5, old, -1));
    CDPoint moved(505, 500.2);
    EXPECT_EQ(L().FindLineNear(m_pSheet, 0.5, moved, -1), pLine);
    EXPECT_EQ(moved.y, 500.0);
    std::vector<CLineBase*> through;
    L().GetLinesThroughPoint(m_pSheet, CDPoint(510, 500), through);
    EXPECT_EQ(through, std::vector<CLineBase*>{pLine});
    EXPECT_EQ(L().FindLine(m_pSheet, CDPoint(510, 500), CDPoint(500, 500), pLine->GetLineKind()),
              pLine);

    // Taking another line's geometry moves it too.
    CSimpleLine model(CLineBase::kLineKindIndex, 0, m_pSheet, CDPoint(0, 80), CDPoint(0, 90), &L());
    pLine->AssignFrom(model);
    CDPoint assigned(0.3, 85);
    EXPECT_EQ(L().FindLineNear(m_pSheet, 0.5, assigned, -1), pLine);
    CDPoint left(505, 500);
    EXPECT_FALSE(L().FindLineNear(m_pSheet, 0.5, left, -1));

    L().RemoveLine(pLine->GetID());
    CDPoint gone(0.3, 85);
    EXPECT_FALSE(L().FindLineNear(m_pSheet, 0.5, gone, -1));
    through.clear();
    L().GetLinesThroughPoint(m_pSheet, CDPoint(0, 80), through);
    EXPECT_TRUE(through.empty());
}

TEST_F(LineIndexTest, ALineCarriedToAnotherSheetTakesItsListPlaceThere)
{
    CLineBase* pFirst = Add(CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pSecond = Add(CDPoint(0, 0), CDPoint(0, 10), m_pOther);
    CLineBase* pThird = Add(CDPoint(0, 0), CDPoint(-10, 0), m_pOther);
    pFirst->SetSheet(m_pOther);
    EXPECT_TRUE(L().LinesOfSheet(m_pSheet).empty());
    EXPECT_EQ(IDs(L().LinesOfSheet(m_pOther)),
              (std::vector<std::uint32_t>{pFirst->GetID(), pSecond->GetID(), pThird->GetID()}));
    CDPoint at(0.1, 0.1);
    EXPECT_EQ(L().FindLineNear(m_pOther, 0.5, at, -1), pFirst);
    CDPoint none(0.1, 0.1);
    EXPECT_FALSE(L().FindLineNear(m_pSheet, 0.5, none, -1));

    // Back by another line's placement.
    CSimpleLine model(CLineBase::kLineKindIndex, 0, m_pSheet, CDPoint(0, 0), CDPoint(0, 10), &L());
    pSecond->InitFromLine(model);
    EXPECT_EQ(IDs(L().LinesOfSheet(m_pSheet)), std::vector<std::uint32_t>{pSecond->GetID()});
    EXPECT_EQ(IDs(L().LinesOfSheet(m_pOther)),
              (std::vector<std::uint32_t>{pFirst->GetID(), pThird->GetID()}));
}

TEST_F(LineIndexTest, LoadedLinesAreFoundAtTheirPlaces)
{
    Add(CDPoint(0, 0), CDPoint(10, 0));
    Add(CDPoint(200, 40), CDPoint(200, 60));
    omemstream out;
    L().Save(out);
    const QByteArray bytes = out.bytes();

    CProject other;
    auto* pSheet = dynamic_cast<CGraphSheet*>(
        other.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Лист 1")));
    ASSERT_EQ(pSheet->GetID(), m_pSheet->GetID());
    imemstream in(bytes.constData(), std::size_t(bytes.size()));
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &other);
    ASSERT_TRUE(other.GetLContainer().Load(ls));
    CDPoint at(200.2, 50);
    const CLineBase* pFound = other.GetLContainer().FindLineNear(pSheet, 0.5, at, -1);
    ASSERT_TRUE(pFound);
    EXPECT_EQ(pFound->GetID(), 2u);
    CDPoint start(0, 0.2);
    pFound = other.GetLContainer().FindLineNear(pSheet, 0.5, start, -1);
    ASSERT_TRUE(pFound);
    EXPECT_EQ(pFound->GetID(), 1u);
}

TEST_F(LineIndexTest, SearchesAgreeWithAWalkWhileLinesChange)
{
    std::mt19937 random(43);
    std::uniform_real_distribution<double> coordinate(-50.0, 250.0);
    std::uniform_real_distribution<double> length(-30.0, 30.0);
    const auto point = [&] { return CDPoint(coordinate(random), coordinate(random)); };
    std::vector<CLineBase*> lines;
    for (int i = 0; i < 300; ++i) {
        const CDPoint a = point();
        // Mostly short upright and level lines, some long and slanted ones.
        const CDPoint b = i % 10 == 0  ? point()
                          : i % 2 == 0 ? a + CDPoint(length(random), 0)
                                       : a + CDPoint(0, length(random));
        lines.push_back(Add(a, b));
    }
    for (int round = 0; round < 400; ++round) {
        CLineBase* pLine = lines[std::size_t(random() % lines.size())];
        switch (round % 4) {
        case 0:
            pLine->SetStart(point());
            break;
        case 1:
            pLine->SetEnd(pLine->GetStart() + CDPoint(length(random), 0));
            break;
        case 2:
            pLine->SetSheet(pLine->GetSheet() == m_pSheet ? m_pOther : m_pSheet);
            break;
        default:
            if (lines.size() > 100) {
                L().RemoveLine(pLine->GetID());
                std::erase(lines, pLine);
            }
            lines.push_back(Add(point(), point()));
        }
        // At a line's end, on its middle and anywhere, within several distances.
        const CLineBase* pProbe = lines[std::size_t(random() % lines.size())];
        for (double d : {0.5, 2.0, 40.0}) {
            ExpectSameAsWalk(m_pSheet, d, pProbe->GetStart());
            ExpectSameAsWalk(m_pOther, d,
                             CDPoint((pProbe->GetStart().x + pProbe->GetEnd().x) / 2,
                                     (pProbe->GetStart().y + pProbe->GetEnd().y) / 2));
            ExpectSameAsWalk(m_pSheet, d, point());
        }
        // The neighbour candidates hold every neighbour a walk finds, in the walk's order.
        std::vector<CLineBase*> candidates;
        L().CollectNeighbourCandidates(*pProbe, candidates);
        const auto neighbours = [pProbe](const std::vector<CLineBase*>& from) {
            std::vector<CLineBase*> out;
            std::copy_if(from.begin(), from.end(), std::back_inserter(out),
                         [pProbe](const CLineBase* p) { return pProbe->IsNeighbour(*p); });
            return out;
        };
        ASSERT_EQ(neighbours(candidates), neighbours(L().LinesOfSheet(pProbe->GetSheet())));
        std::vector<CLineBase*> walked;
        for (const auto& p : L().GetItems())
            if (p->GetSheet() == m_pOther)
                walked.push_back(p.get());
        ASSERT_EQ(L().LinesOfSheet(m_pOther), walked);
    }
}

} // namespace

#include "libs/report/dataviewtree.h"

#include "testfiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VX_Report;
using namespace VXReportTest;

namespace {

class DataViewTree : public ::testing::Test
{
protected:
    void SetUp() override { m_model.LoadFile(ModelPath()); }

    // (type, constraint) of each child, in order; constraint -1 for none.
    static std::vector<std::pair<DataType, ConstraintType>> Children(CDataViewNode& node)
    {
        std::vector<std::pair<DataType, ConstraintType>> result;
        for (const auto& child : node.GetChildren())
            result.emplace_back(child->GetDataType().m_nType,
                                child->GetConstraint() ? child->GetConstraint()->m_nType : -1);
        return result;
    }
    static CDataViewNode* Child(CDataViewNode& node, DataType nType)
    {
        for (const auto& child : node.GetChildren())
            if (child->GetDataType().m_nType == nType)
                return child.get();
        return nullptr;
    }
    CDataTypes Request(std::initializer_list<DataType> codes)
    {
        CDataTypes types(false);
        for (DataType code : codes)
            types.Add(m_model.m_DataTypes.Find(code));
        return types;
    }

    CDataModel m_model;
};

} // namespace

TEST_F(DataViewTree, DocumentsReportListsEveryDocumentKindUnderTheProject)
{
    CDataViewTree tree(m_model);
    ASSERT_TRUE(tree.Fill(2));
    CDataViewNode* root = tree.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetDataType().m_nType, 100);
    std::vector<std::pair<DataType, ConstraintType>> expected;
    for (DataType code = 500; code <= 523; ++code)
        expected.emplace_back(code, 5000);
    EXPECT_EQ(Children(*root), expected);
    for (const auto& child : root->GetChildren())
        EXPECT_TRUE(child->GetChildren().IsEmpty());
}

TEST_F(DataViewTree, ComponentsReportUnfoldsAsTheModelAllows)
{
    CDataViewTree tree(m_model);
    ASSERT_TRUE(tree.Fill(0));
    CDataViewNode& root = *tree.GetRoot();
    const std::vector<std::pair<DataType, ConstraintType>> rootChildren = {
        {110, 1000}, {130, 1010}, {131, 1010}, {132, 1010}, {134, 1010}, {170, 1011},
        {200, 1170}, {300, 3000}, {320, 3050}, {321, 3050}, {322, 3050}, {500, 5000}};
    EXPECT_EQ(Children(root), rootChildren);

    // After 1030 (no multiplicity) the enclosure's accompanying part goes on a duplicated branch.
    CDataViewNode& enclosure = *Child(root, 110);
    EXPECT_EQ(Children(enclosure),
              (std::vector<std::pair<DataType, ConstraintType>>{{120, 1030}, {100, -1}}));
    CDataViewNode& rootCopy = *Child(enclosure, 100);
    EXPECT_EQ(Children(rootCopy), (std::vector<std::pair<DataType, ConstraintType>>{{170, 1140}}));

    // Below the surface: the electrical apparatus, then one inverted chain (a copy of 110 through
    // 1000, then a copy of the root) for each of 131, 132, 134 through 1020 and 170 through 1130.
    CDataViewNode& surface = *Child(enclosure, 120);
    const auto surfaceChildren = Children(surface);
    ASSERT_EQ(surfaceChildren.size(), 5u);
    EXPECT_EQ(surfaceChildren[0], (std::pair<DataType, ConstraintType>{130, 1020}));
    const std::pair<DataType, ConstraintType> chainEnds[] = {
        {131, 1020}, {132, 1020}, {134, 1020}, {170, 1130}};
    for (std::size_t i = 0; i < 4; ++i) {
        CDataViewNode* chain = surface.GetChildren().GetAt(i + 1);
        EXPECT_EQ(chain->GetDataType().m_nType, 110);
        EXPECT_EQ(chain->GetConstraint()->m_nType, 1000);
        ASSERT_EQ(chain->GetChildren().GetCount(), 1u);
        CDataViewNode* copy = chain->GetChildren().GetAt(0);
        EXPECT_EQ(copy->GetDataType().m_nType, 100);
        EXPECT_EQ(copy->GetConstraint(), nullptr);
        EXPECT_EQ(Children(*copy),
                  (std::vector<std::pair<DataType, ConstraintType>>{chainEnds[i]}));
    }
    // A child is never created for the type of the node's own parent: the surface below the
    // apparatus is only the start of inverted chains, reached through 1030 as the original.
    for (const auto& child : Child(surface, 130)->GetChildren()) {
        if (child->GetDataType().m_nType == 120) {
            EXPECT_EQ(child->GetConstraint()->m_nType, 1030);
        }
    }
}

TEST_F(DataViewTree, ConnectionsReportFillsWithinTheDepthLimit)
{
    CDataViewTree tree(m_model);
    ASSERT_TRUE(tree.Fill(1));
    std::size_t nMaxDepth = 0;
    std::function<void(CDataViewNode&, std::size_t)> walk = [&](CDataViewNode& node,
                                                                std::size_t d) {
        nMaxDepth = std::max(nMaxDepth, d);
        for (const auto& child : node.GetChildren())
            walk(*child, d + 1);
    };
    walk(*tree.GetRoot(), 0);
    EXPECT_LE(nMaxDepth, CDataViewTree::kMaxDepth);
    // A variant inherits its base kind's relations: 341 under the project carries the clamps of a
    // connection (3033 from 340).
    CDataViewNode* internal = Child(*tree.GetRoot(), 341);
    ASSERT_NE(internal, nullptr);
    EXPECT_NE(Child(*internal, 141), nullptr);
}

TEST_F(DataViewTree, MissingReportTypeOrRootType)
{
    CDataViewTree tree(m_model);
    EXPECT_TRUE(tree.Fill(9));
    ASSERT_NE(tree.GetRoot(), nullptr);
    EXPECT_TRUE(tree.GetRoot()->GetChildren().IsEmpty());

    CDataModel empty;
    CDataViewTree bare(empty);
    EXPECT_FALSE(bare.Fill(0));
    EXPECT_EQ(bare.GetRoot(), nullptr);
    CDataTypes types(false), result(false);
    TListPtr<CDataViewNode> branch;
    EXPECT_FALSE(bare.EnumDataTypes(types, result));
    EXPECT_FALSE(bare.FindBranch(types, branch));
}

TEST_F(DataViewTree, EnumDataTypesGathersTheBranchesHoldingTheRequest)
{
    CDataViewTree tree(m_model);
    tree.Fill(2);
    CDataTypes request = Request({100, 503});
    CDataTypes result(false);
    ASSERT_TRUE(tree.EnumDataTypes(request, result));
    EXPECT_EQ(request.Find(100), nullptr) << "the request loses the root type";
    EXPECT_EQ(result.GetCount(), 2u);
    EXPECT_NE(result.Find(503), nullptr);
    EXPECT_NE(result.Find(100), nullptr);

    CDataTypes none(false);
    ASSERT_TRUE(tree.EnumDataTypes(none, result));
    EXPECT_EQ(result.GetCount(), 25u) << "every first-level type and the root";

    CDataTypes apart = Request({501, 502});
    EXPECT_FALSE(tree.EnumDataTypes(apart, result));
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(m_model.m_DataTypes.GetCount(), 76u);
}

TEST_F(DataViewTree, FindBranchGivesTheShortestBranchAsLinkedCopies)
{
    CDataViewTree tree(m_model);
    tree.Fill(0);
    CDataTypes request = Request({120, 130});
    TListPtr<CDataViewNode> branch;
    ASSERT_TRUE(tree.FindBranch(request, branch));
    std::vector<DataType> types;
    for (const auto& node : branch)
        types.push_back(node->GetDataType().m_nType);
    EXPECT_EQ(types, (std::vector<DataType>{100, 110, 120, 130}));
    EXPECT_EQ(branch.GetAt(0)->GetParent(), nullptr);
    EXPECT_EQ(branch.GetAt(1)->GetParent(), branch.GetAt(0));
    EXPECT_EQ(branch.GetAt(3)->GetParent(), branch.GetAt(2));
    EXPECT_EQ(branch.GetAt(3)->GetConstraint()->m_nType, 1020);
    EXPECT_TRUE(branch.GetAt(1)->GetChildren().IsEmpty());

    CDataTypes rootOnly = Request({100});
    ASSERT_TRUE(tree.FindBranch(rootOnly, branch));
    EXPECT_EQ(branch.GetCount(), 1u);

    CDataTypes apart = Request({200, 300});
    EXPECT_FALSE(tree.FindBranch(apart, branch));
    EXPECT_TRUE(branch.IsEmpty());
}

TEST(DataViewTreeGuard, CycleOfAllowedConstraintsStopsAtTheDepthLimit)
{
    // 100 -> 1 -> 2 -> 3 -> 1 ...: each step is single, so nothing but the limit ends the walk.
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray(R"(<vxdatamodel><datatypes>
        <datatype type="100"/><datatype type="1"/><datatype type="2"/><datatype type="3"/>
        </datatypes><dataconstraints>
        <dataconstraint datatypefrom="100" datatypeto="1" type="10" multiplicity="1"/>
        <dataconstraint datatypefrom="1" datatypeto="2" type="11" multiplicity="1"/>
        <dataconstraint datatypefrom="2" datatypeto="3" type="12" multiplicity="1"/>
        <dataconstraint datatypefrom="3" datatypeto="1" type="13" multiplicity="1"/>
        </dataconstraints><reporttypes><reporttype type="0">
        <reportdatatypes><reportdatatype type="100"/><reportdatatype type="1"/>
        <reportdatatype type="2"/><reportdatatype type="3"/></reportdatatypes>
        <reportdataconstraints><reportdataconstraint type="10"/><reportdataconstraint type="11"/>
        <reportdataconstraint type="12"/><reportdataconstraint type="13"/></reportdataconstraints>
        </reporttype></reporttypes></vxdatamodel>)")));
    CDataModel model;
    ASSERT_TRUE(model.Load(document.documentElement()));
    CDataViewTree tree(model);
    ASSERT_TRUE(tree.Fill(0));
    std::size_t nDepth = 0;
    for (CDataViewNode* node = tree.GetRoot(); !node->GetChildren().IsEmpty();
         node = node->GetChildren().GetAt(0))
        ++nDepth;
    EXPECT_EQ(nDepth, CDataViewTree::kMaxDepth);
}

#pragma once

// The data-view tree of one report type: the data types that the report type allows, unfolded
// from the project type (code 100) along the data constraints it allows. Each node is a data type
// reached from its parent node through one constraint.

#include "libs/report/datamodel.h"

namespace VX_Report {

class VX_REPORT_EXPORT CDataViewNode
{
public:
    CDataViewNode(std::size_t nID, const CDataType& type, CDataViewNode* pParent,
                  const CDataConstraint* pConstraint);
    CDataViewNode(const CDataViewNode&) = delete;
    CDataViewNode& operator=(const CDataViewNode&) = delete;
    virtual ~CDataViewNode();

    std::size_t GetID() const { return m_nID; }
    const CDataType& GetDataType() const { return *m_pDataType; }
    CDataViewNode* GetParent() const { return m_pParent; }
    const CDataConstraint* GetConstraint() const { return m_pConstraint; }
    TListPtr<CDataViewNode>& GetChildren() { return m_Children; }
    const TListPtr<CDataViewNode>& GetChildren() const { return m_Children; }

private:
    std::size_t m_nID;
    const CDataType* m_pDataType;
    CDataViewNode* m_pParent;
    const CDataConstraint* m_pConstraint;
    TListPtr<CDataViewNode> m_Children;
};

class VX_REPORT_EXPORT CDataViewTree
{
public:
    // Deepest node that filling creates; a data model whose allowed constraints form a cycle
    // stops there instead of recursing without end.
    static constexpr std::size_t kMaxDepth = 64;

    explicit CDataViewTree(CDataModel& model);
    CDataViewTree(const CDataViewTree&) = delete;
    CDataViewTree& operator=(const CDataViewTree&) = delete;
    virtual ~CDataViewTree();

    CDataModel& GetDataModel() { return m_Model; }
    CDataViewNode* GetRoot() { return m_pRoot.get(); }

    // Rebuilds the tree for a report type; false when the model has no type 100.
    bool Fill(ReportType nType);
    // The types that belong with the requested ones: those of every first-level branch that holds
    // all of them, plus the root type. types loses the entry 100.
    bool EnumDataTypes(CDataTypes& types, CDataTypes& result) const;
    // The smallest first-level branch that holds all requested types, as node copies linked by
    // their parents, starting with a copy of the root. types loses the entry 100.
    bool FindBranch(CDataTypes& types, TListPtr<CDataViewNode>& branch);

protected:
    bool FillChildren(CDataViewNode& node, MultiplicityType nMultiplicity,
                      const CReportDataConstraint* pExcluded);
    CDataViewNode* DuplicateBranch(CDataViewNode& node);
    bool FindChildBranch(CDataViewNode& node, CDataTypes& types, TListPtr<CDataViewNode>& branch);
    void EnumDataTypes(const CDataViewNode& node, CDataTypes& types, CDataTypes& result) const;

private:
    CDataModel& m_Model;
    std::unique_ptr<CDataViewNode> m_pRoot;
    ReportType m_nReportType = 0;
};

} // namespace VX_Report

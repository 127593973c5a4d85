#include "libs/report/dataviewtree.h"

#include <vector>

namespace VX_Report {

namespace {

// A set of types given by the caller either refers to the model's types or owns copies.
void addType(CDataTypes& set, const CDataType& type)
{
    if (set.IsOwning())
        set.Add(std::make_unique<CDataType>(type));
    else
        set.Add(const_cast<CDataType*>(&type));
}

std::size_t depthOf(const CDataViewNode& node)
{
    std::size_t nDepth = 0;
    for (const CDataViewNode* p = node.GetParent(); p; p = p->GetParent())
        ++nDepth;
    return nDepth;
}

CDataViewNode* appendChild(CDataViewNode& parent, const CDataType& type,
                           const CDataConstraint* pConstraint, std::size_t nID = 0)
{
    auto child = std::make_unique<CDataViewNode>(nID, type, &parent, pConstraint);
    CDataViewNode* pChild = child.get();
    parent.GetChildren().Add(std::move(child));
    return pChild;
}

} // namespace

CDataViewNode::CDataViewNode(std::size_t nID, const CDataType& type, CDataViewNode* pParent,
                             const CDataConstraint* pConstraint)
    : m_nID(nID), m_pDataType(&type), m_pParent(pParent), m_pConstraint(pConstraint)
{
}

CDataViewNode::~CDataViewNode() = default;

CDataViewTree::CDataViewTree(CDataModel& model) : m_Model(model) {}

CDataViewTree::~CDataViewTree() = default;

bool CDataViewTree::Fill(ReportType nType)
{
    m_nReportType = nType;
    m_pRoot.reset();
    const CDataType* pRootType = m_Model.m_DataTypes.Find(kRootDataType);
    if (!pRootType)
        return false;
    m_pRoot = std::make_unique<CDataViewNode>(0, *pRootType, nullptr, nullptr);
    FillChildren(*m_pRoot, 1, nullptr);
    return true;
}

bool CDataViewTree::FillChildren(CDataViewNode& node, MultiplicityType nMultiplicity,
                                 const CReportDataConstraint* pExcluded)
{
    const CReportType* pReportType = m_Model.m_ReportTypes.Find(m_nReportType);
    if (!pReportType)
        return false;
    if (depthOf(node) >= kMaxDepth)
        return false;
    const CDataType& nodeType = node.GetDataType();
    CDataViewNode* pParent = node.GetParent();
    for (std::size_t i = 0; i < pReportType->m_DataConstraints.GetCount(); ++i) {
        const CReportDataConstraint* R = pReportType->m_DataConstraints.GetAt(i);
        if (!R || (pExcluded && R->m_nType == pExcluded->m_nType))
            continue;
        const CDataConstraint* C = m_Model.m_DataConstraints.Find(R->m_nType);
        if (!C ||
            (C->m_nDataTypeFrom != nodeType.m_nType && C->m_nDataTypeFrom != nodeType.m_nParent))
            continue;
        const CDataType* T = m_Model.m_DataTypes.Find(C->m_nDataTypeTo);
        if (!T)
            continue;
        CDataTypes children(false);
        T->GetChildrenDataTypes(children);
        std::vector<const CDataType*> candidates{T};
        for (const auto& [nCode, child] : children)
            candidates.push_back(child.get());

        for (const CDataType* X : candidates) {
            if (!pReportType->m_DataTypes.Find(X->m_nType))
                continue;
            if (pParent) {
                const DataType nParentType = pParent->GetDataType().m_nType;
                if (nParentType == X->m_nType)
                    continue;
                bool bSkip = false;
                for (const auto& [nCode, Y] : children) {
                    if (nParentType == Y->m_nType) {
                        bSkip = true;
                        break;
                    }
                    if (pParent->GetParent())
                        for (const auto& sibling : pParent->GetChildren())
                            if (sibling && sibling->GetDataType().m_nType == Y->m_nType)
                                bSkip = true;
                }
                if (bSkip)
                    continue;
            }
            if (nMultiplicity == 1 || !pParent || C->m_nMultiplicity == 1 ||
                (nMultiplicity != -1 && nMultiplicity == C->m_nMultiplicity)) {
                if (C->m_nMultiplicity != 1)
                    nMultiplicity = C->m_nMultiplicity;
                FillChildren(*appendChild(node, *X, C), 1, nullptr);
            } else if (!pExcluded) {
                if (CDataViewNode* D = DuplicateBranch(node)) {
                    FillChildren(*appendChild(*D, *X, C), 1, nullptr);
                    FillChildren(*D, C->m_nMultiplicity, R);
                }
            }
        }
    }
    return true;
}

CDataViewNode* CDataViewTree::DuplicateBranch(CDataViewNode& node)
{
    if (node.GetDataType().m_nType == kRootDataType || !node.GetParent())
        return nullptr;
    CDataViewNode* pCurrent = &node;
    for (const CDataViewNode* A = node.GetParent(); A; A = A->GetParent())
        pCurrent = appendChild(*pCurrent, A->GetDataType(), A->GetConstraint(), A->GetID());
    return pCurrent;
}

bool CDataViewTree::EnumDataTypes(CDataTypes& types, CDataTypes& result) const
{
    if (!m_pRoot)
        return false;
    result.Clear();
    types.Del(kRootDataType);
    for (const auto& N : m_pRoot->GetChildren()) {
        if (!N)
            continue;
        CDataTypes Q(types);
        CDataTypes S(false);
        Q.Del(N->GetDataType().m_nType);
        if (!S.Find(N->GetDataType().m_nType))
            addType(S, N->GetDataType());
        for (const auto& G : N->GetChildren())
            if (G)
                EnumDataTypes(*G, Q, S);
        if (!Q.IsEmpty())
            continue;
        for (const auto& [nCode, type] : S)
            if (!result.Find(nCode))
                addType(result, *type);
    }
    if (result.IsEmpty())
        return false;
    addType(result, m_pRoot->GetDataType());
    return true;
}

void CDataViewTree::EnumDataTypes(const CDataViewNode& node, CDataTypes& types,
                                  CDataTypes& result) const
{
    const DataType nCode = node.GetDataType().m_nType;
    types.Del(nCode);
    if (!result.Find(nCode))
        addType(result, node.GetDataType());
    for (const auto& child : node.GetChildren())
        if (child)
            EnumDataTypes(*child, types, result);
}

bool CDataViewTree::FindBranch(CDataTypes& types, TListPtr<CDataViewNode>& branch)
{
    if (!m_pRoot)
        return false;
    branch.Clear();
    types.Del(kRootDataType);
    TListPtr<CDataViewNode> best(false);
    if (!types.IsEmpty()) {
        for (const auto& N : m_pRoot->GetChildren()) {
            if (!N)
                continue;
            CDataTypes Q(types);
            TListPtr<CDataViewNode> L(false);
            FindChildBranch(*N, Q, L);
            if (Q.IsEmpty() && (best.IsEmpty() || L.GetCount() < best.GetCount()))
                best = L;
        }
        if (best.IsEmpty())
            return false;
    }
    branch.Add(std::make_unique<CDataViewNode>(m_pRoot->GetID(), m_pRoot->GetDataType(), nullptr,
                                               nullptr));
    for (const auto& E : best) {
        CDataViewNode* pParent = nullptr;
        if (const CDataViewNode* pEParent = E->GetParent())
            for (const auto& copy : branch)
                if (copy->GetDataType().m_nType == pEParent->GetDataType().m_nType) {
                    pParent = copy.get();
                    break;
                }
        branch.Add(std::make_unique<CDataViewNode>(E->GetID(), E->GetDataType(), pParent,
                                                   E->GetConstraint()));
    }
    return true;
}

bool CDataViewTree::FindChildBranch(CDataViewNode& node, CDataTypes& types,
                                    TListPtr<CDataViewNode>& branch)
{
    bool bResult = types.Del(node.GetDataType().m_nType);
    branch.Add(&node);
    for (const auto& N : node.GetChildren()) {
        if (types.IsEmpty())
            break;
        if (!N)
            continue;
        CDataTypes Q(types);
        TListPtr<CDataViewNode> L(branch);
        if (FindChildBranch(*N, Q, L)) {
            types = Q;
            branch = L;
            bResult = true;
        }
    }
    return bResult;
}

} // namespace VX_Report

// The catalogue tree's nodes: the qualifying tables and the sections on their way up to the
// roots, read at first; the children of a section when it is first expanded.

#include "main/compdb/selmtrapparrules.h"

#include "libs/db/databasemng.h"
#include "platform/core/vxerror.h"

#include <algorithm>

QStringList CSelMTRApparRules::PathParts(const QString& sPath)
{
    QStringList parts = sPath.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return {};
    // Before the first "/" and after the last one is nothing of the path.
    parts.removeFirst();
    parts.removeLast();
    return parts;
}

QString CSelMTRApparRules::MakePath(const QStringList& texts)
{
    QString sPath = QStringLiteral("/");
    for (const QString& sText : texts)
        sPath += sText + QLatin1Char('/');
    return sPath;
}

CSelMTRApparRules::ETree CSelMTRApparRules::WhichTree() const
{
    if (m_pSymbolFilter && m_pSymbolFilter->empty() && m_values.tableId == 0)
        return ETree::None;
    return m_values.tableId == 0 ? ETree::Catalog : ETree::SingleTable;
}

void CSelMTRApparRules::ClearNodes()
{
    m_nodes.clear();
    m_sectionQueue.clear();
}

// Before the first node whose name is not less: of equal names the latest comes first.
void CSelMTRApparRules::InsertNode(const SCatalogNode& node, SCatalogNode** ppInserted)
{
    const auto it = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const SCatalogNode& other) {
        return !(other.name < node.name);
    });
    SCatalogNode& inserted = *m_nodes.insert(it, node);
    if (ppInserted)
        *ppInserted = &inserted;
}

SCatalogNode* CSelMTRApparRules::FindSection(int nId)
{
    for (SCatalogNode& node : m_nodes)
        if (!node.isTable && node.id == nId)
            return &node;
    return nullptr;
}

bool CSelMTRApparRules::LoadCatalogTree(std::vector<SCatalogNode*>& roots)
{
    roots.clear();
    const SStatement query =
        BuildCatalogQuery(m_values.hideEmpty ? 0 : 1, m_values.bySymbols != 0, 0);
    if (query.IsEmpty())
        return true;
    try {
        const auto pRows = m_pDb->OpenRecordset(query.sSql, query.params);
        if (!pRows)
            return false;
        for (pRows->MoveLast(); !pRows->IsBOF(); pRows->MovePrevious()) {
            const int nId = pRows->GetValue(0).toInt();
            const int nParent = pRows->GetValue(2).toInt();
            if (nId == 0 && nParent == 0)
                continue;
            InsertNode({nId, nParent, pRows->GetValue(1).toString(), false, true});
            if (std::find(m_sectionQueue.begin(), m_sectionQueue.end(), nParent) ==
                m_sectionQueue.end())
                m_sectionQueue.push_back(nParent);
        }
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
    ResolveSections(roots);
    return true;
}

void CSelMTRApparRules::ResolveSections(std::vector<SCatalogNode*>& roots)
{
    try {
        while (!m_sectionQueue.empty()) {
            const int nId = m_sectionQueue.front();
            m_sectionQueue.erase(m_sectionQueue.begin());
            if (FindSection(nId))
                continue;
            const auto pRows = m_pDb->OpenRecordset(
                QStringLiteral("Select ID, NAME, PARENT_ID From Hierarchy Where (ID = %1)")
                    .arg(nId));
            if (!pRows)
                return;
            for (pRows->MoveLast(); !pRows->IsBOF(); pRows->MovePrevious()) {
                SCatalogNode node{pRows->GetValue(0).toInt(), -1, pRows->GetValue(1).toString(),
                                  false, false};
                const int nParent = pRows->GetValue(2).toInt();
                if (node.id != nParent) {
                    node.parentId = nParent;
                    m_sectionQueue.push_back(nParent);
                }
                SCatalogNode* pNode = nullptr;
                InsertNode(node, &pNode);
                if (node.parentId == -1)
                    roots.push_back(pNode);
            }
        }
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
    }
}

bool CSelMTRApparRules::LoadSingleTable(int nId, SCatalogNode*& pNode)
{
    pNode = nullptr;
    QString sSql = QStringLiteral("Select NAME From Tables Where ID = %1").arg(nId);
    if (m_values.ModeByte() == 1)
        sSql += QStringLiteral(" and CLASS = 1");
    try {
        const auto pRows = m_pDb->OpenRecordset(sSql);
        if (!pRows)
            return false;
        if (pRows->GetRecordCount() > 0) {
            m_nodes.push_front({nId, -1, pRows->GetValue(0).toString(), false, true});
            pNode = &m_nodes.front();
        }
        return true;
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        return false;
    }
}

SCatalogExpansion CSelMTRApparRules::Expand(SCatalogNode& node)
{
    SCatalogExpansion expansion;
    if (node.isTable || node.loaded)
        return expansion;
    node.loaded = true;
    std::vector<SCatalogNode*> tables;
    bool bHoldsTables = false;
    for (SCatalogNode& child : m_nodes) {
        if (child.parentId != node.id || &child == &node)
            continue;
        if (!child.isTable)
            expansion.children.push_back(&child);
        else if (m_values.hideEmpty)
            tables.push_back(&child);
        else
            bHoldsTables = true;
    }
    if (bHoldsTables) {
        const SStatement query = BuildCatalogQuery(2, m_values.bySymbols != 0, node.id);
        try {
            const auto pRows =
                query.IsEmpty() ? nullptr : m_pDb->OpenRecordset(query.sSql, query.params);
            for (; pRows && !pRows->IsEOF(); pRows->MoveNext()) {
                const int nId = pRows->GetValue(0).toInt();
                const int nParent = pRows->GetValue(2).toInt();
                if (nId == 0 && nParent == 0)
                    continue;
                SCatalogNode* pTable = nullptr;
                InsertNode({nId, nParent, pRows->GetValue(1).toString(), false, true}, &pTable);
                tables.push_back(pTable);
            }
        } catch (const CVXError& error) {
            ShowDatabaseError(error.Message());
        }
    }
    expansion.children.insert(expansion.children.end(), tables.begin(), tables.end());
    expansion.bRemovePlaceholder = m_values.hideEmpty || !expansion.children.empty();
    return expansion;
}

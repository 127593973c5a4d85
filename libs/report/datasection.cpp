#include "libs/report/datasection.h"

#include "libs/report/dataviewtree.h"
#include "libs/report/reportform.h"

#include <map>

namespace VX_Report {

CDataSection::CDataSection(const QString& name, std::uint32_t nColumn)
    : m_strName(name), m_nColumn(nColumn)
{
    m_DataColumns.SetParent(this);
    m_DataFilters.SetParent(this);
    m_DataGroups.SetParent(this);
}

bool CDataSection::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_strName = Xml::Text(e, "name");
    m_nColumn = static_cast<std::uint32_t>(Xml::Int(e, "column", 0));
    m_nHeight = Xml::Int(e, "height", 10);
    m_nLnBefore = Xml::Int(e, "lnbefore", 0);
    m_nLnAfter = Xml::Int(e, "lnafter", 0);
    m_nLnBeforeData = Xml::Int(e, "lnbeforedata", 0);
    m_nLnAfterData = Xml::Int(e, "lnafterdata", 0);
    m_nMergeCells = Xml::Int(e, "mergecells", 0) != 0 ? 1 : 0;
    m_strDescription = Xml::Text(e, "description");
    const QDomElement format = Xml::Child(node, m_TextFormat.GetNode());
    if (!format.isNull())
        m_TextFormat.Load(format);
    const QDomElement columns = Xml::Child(node, m_DataColumns.GetNode());
    if (!columns.isNull())
        m_DataColumns.Load(columns);
    const QDomElement views = Xml::Child(node, m_DataViews.GetNode());
    if (!views.isNull())
        m_DataViews.Load(views);
    const QDomElement filters = Xml::Child(node, m_DataFilters.GetNode());
    if (!filters.isNull())
        m_DataFilters.Load(filters);
    const QDomElement groups = Xml::Child(node, m_DataGroups.GetNode());
    if (!groups.isNull())
        m_DataGroups.Load(groups);
    SetBGroupInData();
    return true;
}

bool CDataSection::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    if (!m_strName.isEmpty())
        Xml::Set(e, "name", m_strName);
    Xml::Set(e, "column", static_cast<std::int32_t>(m_nColumn));
    Xml::Set(e, "height", m_nHeight);
    Xml::Set(e, "lnbefore", m_nLnBefore);
    Xml::Set(e, "lnafter", m_nLnAfter);
    Xml::Set(e, "lnbeforedata", m_nLnBeforeData);
    Xml::Set(e, "lnafterdata", m_nLnAfterData);
    Xml::SetFlag(e, "mergecells", m_nMergeCells != 0);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    m_TextFormat.Save(e);
    m_DataColumns.Save(e);
    if (!m_DataViews.IsEmpty())
        m_DataViews.Save(e);
    if (!m_DataFilters.IsEmpty())
        m_DataFilters.Save(e);
    if (!m_DataGroups.IsEmpty())
        m_DataGroups.Save(e);
    return true;
}

void CDataSection::SetBGroupInData()
{
    for (const auto& group : m_DataGroups) {
        if (!group)
            continue;
        bool bInData = true;
        for (const auto& groupView : group->m_GroupDataViews) {
            if (!groupView)
                break;
            CColumnDataView* pMatch = nullptr;
            for (const auto& column : m_DataColumns) {
                if (!column)
                    continue;
                for (const auto& columnView : column->m_ColumnDataViews)
                    if (columnView && columnView->IsEqual(*groupView)) {
                        pMatch = columnView.get();
                        break;
                    }
                if (pMatch)
                    break;
            }
            if (!pMatch) {
                bInData = false;
                break;
            }
            pMatch->m_bShow = false;
        }
        group->m_bGroupInData = bInData ? 1 : 0;
    }
}

bool CDataSection::Build(CDataViewTree& tree)
{
    // Used old view index -> (specify text, new index); the first text recorded stays.
    std::map<std::int32_t, std::pair<QString, std::int32_t>> used;
    auto use = [&used](std::int32_t nIndex, const QString& specify) {
        used.emplace(nIndex, std::make_pair(specify, 0));
    };
    for (const auto& group : m_DataGroups)
        for (const auto& view : group->m_GroupDataViews)
            use(view->m_nDataView, QString());
    for (const auto& column : m_DataColumns)
        for (const auto& view : column->m_ColumnDataViews)
            if (view->m_nDataView >= 0)
                use(view->m_nDataView, view->m_strSpecify);
    for (const auto& filter : m_DataFilters)
        use(static_cast<std::int32_t>(filter->m_nDataView), QString());

    // Data type -> (specify text, old index); the smallest index of a type stays.
    std::map<DataType, std::pair<QString, std::int32_t>> types;
    for (const auto& [nIndex, entry] : used) {
        const CDataView* view =
            nIndex < 0 ? nullptr : m_DataViews.GetAt(static_cast<std::size_t>(nIndex));
        if (!view)
            return false;
        types.emplace(view->m_nDataType, std::make_pair(entry.first, nIndex));
    }
    if (types.empty())
        return true;

    CDataModel& model = tree.GetDataModel();
    CDataTypes request(false);
    for (const auto& [nCode, entry] : types) {
        CDataType* type = model.m_DataTypes.Find(nCode);
        if (!type)
            return false;
        type->m_strSpecify = entry.first;
        request.Add(type);
    }
    TListPtr<CDataViewNode> branch;
    if (!tree.FindBranch(request, branch))
        return false;

    m_DataViews.Clear();
    for (const auto& node : branch) {
        auto view = std::make_unique<CDataView>();
        view->m_nDataType = node->GetDataType().m_nType;
        view->m_strSpecify = node->GetDataType().m_strSpecify;
        if (const CDataViewNode* parent = node->GetParent()) {
            std::size_t nFrom = 0;
            if (static_cast<const CDataViews&>(m_DataViews)
                    .Find(parent->GetDataType().m_nType, &nFrom))
                view->m_nDataViewFrom = static_cast<std::int32_t>(nFrom);
        }
        if (const CDataConstraint* constraint = node->GetConstraint())
            view->m_DataViewJoins.Add(std::make_unique<CDataViewJoin>(constraint->m_nType));
        const DataType nType = view->m_nDataType;
        const auto nNew = static_cast<std::int32_t>(m_DataViews.Add(std::move(view)));
        if (auto it = types.find(nType); it != types.end())
            used[it->second.second].second = nNew;
    }

    for (const auto& group : m_DataGroups)
        for (const auto& view : group->m_GroupDataViews)
            if (auto it = used.find(view->m_nDataView); it != used.end()) {
                view->m_nDataView = it->second.second;
                if (CDataView* target =
                        m_DataViews.GetAt(static_cast<std::size_t>(view->m_nDataView)))
                    target->m_bRequired = true;
            }
    for (const auto& column : m_DataColumns)
        for (const auto& view : column->m_ColumnDataViews)
            if (auto it = used.find(view->m_nDataView); view->m_nDataView >= 0 && it != used.end())
                view->m_nDataView = it->second.second;
    for (const auto& filter : m_DataFilters)
        if (auto it = used.find(static_cast<std::int32_t>(filter->m_nDataView)); it != used.end())
            filter->m_nDataView = static_cast<std::uint32_t>(it->second.second);
    return true;
}

bool CDataSections::Build(CDataModel& model)
{
    const auto* form = dynamic_cast<const CReportForm*>(GetParent());
    if (!form)
        return false;
    CDataViewTree tree(model);
    if (!tree.Fill(form->m_nReportType))
        return false;
    for (CDataSection* section = GetFirst(); section; section = GetNext())
        if (!section->Build(tree))
            return false;
    return true;
}

bool CDataSections::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("datasection"))) {
        auto section = std::make_unique<CDataSection>();
        section->Load(child);
        Add(std::move(section));
    }
    return true;
}

bool CDataSections::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

std::size_t CDataSections::Add(std::unique_ptr<CDataSection> p)
{
    if (!p)
        return 0;
    p->SetParent(this);
    return TListPtr::Add(std::move(p));
}

} // namespace VX_Report

#include "main/nets/pucontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/adcontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clampcontainer.h"
#include "platform/core/cp1251.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The leading decimal value of a text as C's atoi reads it, saturated instead of overflowing.
long long LeadingNumber(const QString& s)
{
    return std::strtoll(VXText::toCp1251(s).constData(), nullptr, 10);
}

// A marking counts as a number when it is short and its leading value lies in 1 to 99999.
int MarkingNumber(const QString& s)
{
    if (s.isEmpty() || s.size() > 6)
        return 0;
    const long long n = LeadingNumber(s);
    return n >= 1 && n <= 99999 ? int(n) : 0;
}

bool IsDigitsOnly(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Numbers before texts, numbers by value, texts by their bytes.
bool NumberOrTextLess(const QString& x, const QString& y)
{
    const bool bX = IsDigitsOnly(x);
    const bool bY = IsDigitsOnly(y);
    if (bX != bY)
        return bX;
    if (bX)
        return LeadingNumber(x) < LeadingNumber(y);
    return VXText::toCp1251(x) < VXText::toCp1251(y);
}

bool IsNoCircuit(const QString& s)
{
    return s.isEmpty() || s == ProjectSettings::kBlankCircuit;
}

} // namespace

CPUContainer::CPUContainer() : m_template(this, 0) {}

void CPUContainer::RebuildIndex()
{
    m_index.clear();
    for (auto it = m_nodes.begin(); it != m_nodes.end(); ++it)
        m_index[it->GetID()] = it;
    m_bIndexValid = true;
}

CPU* CPUContainer::FindPU(std::uint32_t nID)
{
    if (IsIndexStale())
        RebuildIndex();
    const auto it = m_index.find(nID);
    return it == m_index.end() ? nullptr : &*it->second;
}

std::vector<CPU*> CPUContainer::GetAllPUs()
{
    std::vector<CPU*> list;
    list.reserve(m_nodes.size());
    for (CPU& node : m_nodes)
        list.push_back(&node);
    return list;
}

CPU* CPUContainer::AddPU()
{
    if (!m_bIndexValid)
        RebuildIndex();
    const std::uint32_t nID = m_pOwner ? m_pOwner->GetNewID(kIDKind) : 0;
    m_nodes.emplace_back(this, nID);
    const auto it = std::prev(m_nodes.end());
    m_index[nID] = it;
    return &*it;
}

void CPUContainer::DeletePU(std::uint32_t nID)
{
    if (!m_bIndexValid)
        RebuildIndex();
    NodeList::iterator pos = m_nodes.end();
    const auto entry = m_index.find(nID);
    // With unique ids the index names the node; only duplicates need the first one in the list.
    if (entry != m_index.end() && m_index.size() == m_nodes.size())
        pos = entry->second;
    else
        pos = std::find_if(m_nodes.begin(), m_nodes.end(),
                           [nID](const CPU& node) { return node.GetID() == nID; });
    if (pos == m_nodes.end())
        return;
    // The node's hops leave with it.
    pos->RemoveAllTraceSurfaces();
    if (entry != m_index.end() && entry->second == pos)
        m_index.erase(entry);
    m_nodes.erase(pos);
}

void CPUContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_nodes.size()));
    for (const CPU& node : m_nodes)
        node.Save(out);
    m_template.Save(out);
}

bool CPUContainer::LoadNodes(CProjectLoadStruct& ls, NodeList& nodes)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // A node record takes at least its id and a few bytes more.
    if (in.fail() || nCount > in.remaining() / 4)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: неверное число "
                                         "потенциальных узлов (%1).")
                              .arg(nCount));
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::uint32_t nID = 0;
        ReadValue(in, nID);
        CPU& node = nodes.emplace_back(this, nID);
        if (v >= 117) {
            if (!node.Load(ls))
                return false;
            continue;
        }
        QString s;
        ReadString(in, s);
        node.SetValue(CPU::kMarking, s);
        ReadString(in, s);
        node.SetBusName(s);
        if (v >= 105) {
            ReadString(in, s);
            node.SetValue(CPU::kAuxiliary, s);
            std::uint32_t nShow = 0;
            ReadValue(in, nShow);
            node.SetShowFlag(CPU::kMarking, nShow);
        }
        if (in.fail())
            return false;
    }
    return true;
}

bool CPUContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    NodeList nodes;
    if (!LoadNodes(ls, nodes))
        return false;
    std::unique_ptr<CPU> pTemplate;
    if (v >= 140) {
        std::uint32_t nPresent = 1;
        if (v < 142)
            ReadValue(in, nPresent);
        if (nPresent != 0) {
            std::uint32_t nID = 0;
            ReadValue(in, nID);
            pTemplate = std::make_unique<CPU>(this, nID);
            if (in.fail() || !pTemplate->Load(ls))
                return false;
        }
    }
    if (in.fail())
        return false;
    m_nodes.splice(m_nodes.end(), nodes);
    if (pTemplate) {
        m_template.SetID(pTemplate->GetID());
        m_template = *pTemplate;
        m_template.SetNeedsRefresh(false);
    }
    // A circuit that is gone becomes the blank one; an empty name already means none.
    const QString sCircuit = m_template.GetFunctionalCircuit();
    if (m_pOwner && !sCircuit.isEmpty() &&
        !m_pOwner->GetSettings().FindPotentialNodeSettings(sCircuit))
        m_template.SetFunctionalCircuit(ProjectSettings::kBlankCircuit);
    if (!m_bIndexValid || m_index.size() != m_nodes.size())
        RebuildIndex();
    return true;
}

int CPUContainer::CountMarkedPUs() const
{
    return int(std::count_if(m_nodes.begin(), m_nodes.end(),
                             [](const CPU& node) { return !node.GetMarkingString().isEmpty(); }));
}

int CPUContainer::GetMaxMarkingNumberAll() const
{
    int nMax = 0;
    for (const CPU& node : m_nodes)
        nMax = std::max(nMax, MarkingNumber(node.GetMarkingString()));
    return nMax;
}

int CPUContainer::GetMaxMarkingNumber(const CPU& like) const
{
    const auto matches = [&like](const CPU& node) {
        for (int i = 0; i < CPU::kAttributeCount; ++i) {
            const auto a = CPU::EAttribute(i);
            if (node.GetPrefix(a) != like.GetPrefix(a) || node.GetSuffix(a) != like.GetSuffix(a))
                return false;
            if (a != CPU::kMarking && node.GetValue(a) != like.GetValue(a))
                return false;
        }
        return true;
    };
    int nMax = 0;
    for (const CPU& node : m_nodes)
        if (matches(node))
            nMax = std::max(nMax, MarkingNumber(node.GetMarkingString()));
    return nMax;
}

bool CPUContainer::HasPUWithSameMarking(const CPU& node) const
{
    return std::any_of(m_nodes.begin(), m_nodes.end(), [&node](const CPU& other) {
        return other.IsOther(node) && !node.DiffersInMarking(other);
    });
}

bool CPUContainer::ComparePUs(const CPU& a, const CPU& b) const
{
    const QString sA = a.GetFunctionalCircuit();
    const QString sB = b.GetFunctionalCircuit();
    if (sA != sB) {
        if (IsNoCircuit(sA))
            return true;
        if (IsNoCircuit(sB))
            return false;
        if (m_pOwner)
            for (const CFunctionalCircuit& circuit : m_pOwner->GetSettings().m_circuits) {
                if (circuit.m_sName == sA)
                    return false;
                if (circuit.m_sName == sB)
                    return true;
            }
    }
    for (CPU::EAttribute attr : {CPU::kDevice, CPU::kFunctionalGroup, CPU::kConstructive}) {
        const QString& x = a.GetValue(attr);
        const QString& y = b.GetValue(attr);
        if (x.isEmpty() != y.isEmpty())
            return !x.isEmpty();
        if (x != y)
            return NumberOrTextLess(x, y);
    }
    const QString& sMarkA = a.GetValue(CPU::kMarking);
    const QString& sMarkB = b.GetValue(CPU::kMarking);
    if (sMarkA != sMarkB) {
        if (sMarkA.isEmpty())
            return true;
        if (sMarkB.isEmpty())
            return false;
        return NumberOrTextLess(sMarkA, sMarkB);
    }
    const QString& x = a.GetValue(CPU::kPhase);
    const QString& y = b.GetValue(CPU::kPhase);
    if (x.isEmpty() != y.isEmpty())
        return !x.isEmpty();
    return NumberOrTextLess(x, y);
}

int CPUContainer::CollectPUsByRefreshFlag(std::vector<CPU*>& list, bool bFlag)
{
    int n = 0;
    for (CPU& node : m_nodes)
        if (node.NeedsRefresh() == bFlag) {
            list.push_back(&node);
            ++n;
        }
    return n;
}

void CPUContainer::SetRefreshFlagOfAll(bool bFlag)
{
    for (CPU& node : m_nodes)
        node.SetNeedsRefresh(bFlag);
}

void CPUContainer::ApplyFunctionalCircuitSettings(bool bApplyClampTypes)
{
    if (!m_pOwner)
        return;
    ProjectSettings& settings = m_pOwner->GetSettings();
    const QStringList& oldNames = m_pOwner->CircuitNames();
    const QStringList& newNames = m_pOwner->NewCircuitNames();
    for (CPU& node : m_nodes) {
        for (bool bRenamed = false;; bRenamed = true) {
            const QString sCircuit = node.GetFunctionalCircuit();
            if (const CFunctionalCircuit* pCircuit = settings.FindPotentialNodeSettings(sCircuit)) {
                // Only a clamp type the project holds is given to the node's clamps.
                CAppDescription* pType =
                    pCircuit->m_terminalGUID.isNull()
                        ? nullptr
                        : m_pOwner->GetADContainer().Find(pCircuit->m_terminalGUID);
                if (bApplyClampTypes && pType)
                    m_pOwner->GetClampContainer().SetPUClampType(&node, pType);
                break;
            }
            if (bRenamed)
                break;
            const qsizetype nAt = oldNames.indexOf(sCircuit);
            if (nAt < 0 || nAt >= newNames.size())
                break;
            node.SetFunctionalCircuit(newNames[nAt]);
        }
    }
}

#include "main/terminals/terminal.h"

#include "main/items/adcontainer.h"
#include "main/items/appdescription.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"

namespace {

// Slots of the project's settings that give a new strip its defaults.
constexpr int kConnectionsSlot = 59;
constexpr int kClampLimitSlot = 58;
constexpr int kMarkByWireSlot = 25;
constexpr int kMarkByPositionSlot = 95;
constexpr int kConnectionModeSlot = 61;
constexpr int kStartMarkSlot = 33;
constexpr int kJumperNameSlot = 4;
constexpr int kJumperGUIDSlot = 0;

struct PartDefault
{
    const char16_t* m_pszPrefix;
    const char16_t* m_pszCaption;
};

constexpr std::array<PartDefault, CTerminal::kPartCount> kPartDefaults{{
    {u"=", u"Устройство"},
    {u"#", u"Функциональная группа"},
    {u"+", u"Конструктивное обозначение"},
    {u"", u"Функция"},
    {u":", u"Обозначение контакта"},
}};

// An empty circuit name stands for the blank circuit.
QString CircuitKey(const QString& sFZ)
{
    return sFZ.isEmpty() ? ProjectSettings::kBlankCircuit : sFZ;
}

bool SameCircuit(const QString& sEntry, const QString& sFZ)
{
    const QString sKey = CircuitKey(sEntry);
    return sKey == sFZ || sKey.trimmed() == sFZ.trimmed();
}

} // namespace

QString CTerminal::DesignationPart::GetText() const
{
    return m_strValue.isEmpty() ? QString() : m_strPrefix + m_strValue + m_strSuffix;
}

CTerminal::CTerminal(CTerminalContainer* pContainer, std::uint32_t nID)
    : m_pContainer(pContainer), m_nID(nID)
{
    Init();
}

CTerminal::CTerminal(CTerminalContainer* pContainer, std::uint32_t nID, CESurface* pSurface,
                     bool bAutoCreated, const QString& strDesignation)
    : m_pContainer(pContainer), m_pSurface(pSurface), m_bAutoCreated(bAutoCreated), m_nID(nID),
      m_strDesignation(strDesignation)
{
    Init();
}

CTerminal::~CTerminal() = default;

CProject* CTerminal::GetProject() const
{
    return m_pContainer ? m_pContainer->GetOwner() : nullptr;
}

void CTerminal::Init()
{
    if (const CProject* pProject = GetProject()) {
        const CPS::CSettings& values = pProject->GetSettings().m_values;
        m_nConnections = values.GetIntValue(kConnectionsSlot);
        m_nClampLimit = values.GetIntValue(kClampLimitSlot);
        m_bMarkByWire = values.GetIntValue(kMarkByWireSlot) != 0;
        m_bMarkByPosition = values.GetIntValue(kMarkByPositionSlot) != 0;
        const std::int32_t nMode = values.GetIntValue(kConnectionModeSlot);
        m_nConnectionMode = nMode == 0 || nMode == 1 ? nMode : 2;
        m_strStartMark = values.GetStringValue(kStartMarkSlot);
        m_strJumperName = values.GetStringValue(kJumperNameSlot);
        m_JumperGUID = values.GetBinaryValue(kJumperGUIDSlot);
    }
    m_nStartNumber = 1;
    m_nReserved = 0;
    m_pDescription = nullptr;
    m_bViewOfClamps = false;
    m_bGridReset = false;
    m_bChangedByDialog = false;
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        m_parts[i] =
            DesignationPart{QString::fromUtf16(kPartDefaults[i].m_pszPrefix), QString(), QString(),
                            false, QString::fromUtf16(kPartDefaults[i].m_pszCaption)};
    m_nMultiTierView = 0;
    m_nConnector = 0;
    m_nTierCount = 1;
    m_nJumperView = 0;
    UpdateFullMark();
}

QString CTerminal::GetFullMark(bool bVisibleOnly) const
{
    QString s;
    for (int i = 0; i < 3; ++i)
        if (!bVisibleOnly || m_parts[std::size_t(i)].m_bVisible)
            s += m_parts[std::size_t(i)].GetText();
    if (!s.isEmpty())
        s += QLatin1Char('-');
    s += m_strDesignation;
    s += m_parts[3].GetText();
    s += m_parts[4].GetText();
    return s;
}

QString CTerminal::GetViewFullMark(bool bWithFunction) const
{
    QString s;
    for (int i = 0; i < 3; ++i)
        if (m_parts[std::size_t(i)].m_bVisible)
            s += m_parts[std::size_t(i)].GetText();
    if (!s.isEmpty())
        s += QLatin1Char('-');
    s += m_strDesignation;
    if (bWithFunction && m_parts[3].m_bVisible)
        s += m_parts[3].GetText();
    if (m_parts[4].m_bVisible)
        s += m_parts[4].GetText();
    return s;
}

void CTerminal::UpdateFullMark()
{
    m_strFullMark = GetFullMark(false);
}

QString CTerminal::GetClampMark(bool bClampMarkDesignation) const
{
    return bClampMarkDesignation ? m_strClampMark : GetViewFullMark(true);
}

bool CTerminal::CmpMark(CTerminal* pTerminal) const
{
    if (!m_strDesignation.isEmpty() && m_strDesignation != pTerminal->m_strDesignation)
        return false;
    for (int i : {0, 1, 2, 4}) {
        const DesignationPart& a = m_parts[std::size_t(i)];
        const DesignationPart& b = pTerminal->m_parts[std::size_t(i)];
        if (a.m_strPrefix != b.m_strPrefix || a.m_strValue != b.m_strValue ||
            a.m_strSuffix != b.m_strSuffix)
            return false;
    }
    return true;
}

int CTerminal::GetDesignationNumber() const
{
    return GetDesignationPrefix().size() == m_strDesignation.size()
               ? 0
               : m_strDesignation.mid(GetDesignationPrefix().size()).toInt();
}

QString CTerminal::GetDesignationPrefix() const
{
    qsizetype n = m_strDesignation.size();
    while (n > 0 && m_strDesignation[n - 1] >= QLatin1Char('0') &&
           m_strDesignation[n - 1] <= QLatin1Char('9'))
        --n;
    return m_strDesignation.left(n);
}

bool CTerminal::HasFZ(const QString& sFZ) const
{
    const QString sKey = CircuitKey(sFZ);
    return std::any_of(m_lstFZ.begin(), m_lstFZ.end(),
                       [&](const QString& sEntry) { return SameCircuit(sEntry, sKey); });
}

void CTerminal::SetFZ(QString sFZ)
{
    if (!HasFZ(sFZ))
        m_lstFZ.append(std::move(sFZ));
}

void CTerminal::RemoveFZ(const QString& sFZ)
{
    m_lstFZ.removeAll(sFZ);
}

QStringList CTerminal::RemoveFZNotIn(const QStringList& keep)
{
    QStringList removed;
    QStringList kept;
    for (const QString& sEntry : std::as_const(m_lstFZ)) {
        const bool bKeep = std::any_of(keep.begin(), keep.end(), [&](const QString& sKeep) {
            return sEntry.trimmed() == sKeep.trimmed();
        });
        (bKeep ? kept : removed).append(sEntry);
    }
    m_lstFZ = std::move(kept);
    return removed;
}

void CTerminal::SetDescription(CAppDescription* pDescription)
{
    CAppDescription* pPrevious = m_pDescription;
    m_pDescription = pDescription;
    if (m_pDescription)
        m_pDescription->AddRef();
    if (CProject* pProject = GetProject(); pPrevious && pProject)
        pProject->GetADContainer().Release(pPrevious->GetGUID());
    if (m_pDescription)
        for (CClamp* pClamp : GetClampsSorted(false))
            pClamp->SetDescription(nullptr);
}

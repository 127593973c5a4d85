#include "main/terminals/clamp.h"

#include "main/items/apparatus.h"
#include "main/items/appdescription.h"
#include "main/items/bco.h"
#include "main/items/part.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/settings/settingstable.h"
#include "main/symbols/ugoe3.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"

namespace {

// Integer settings of the project by number.
constexpr std::int32_t kMarkByWireSetting = 27;
constexpr std::int32_t kOrdinalVisibleSetting = 94;
constexpr std::int32_t kMarkByPositionSetting = 114;

const QString kSeparator = QStringLiteral("; ");

std::int32_t Setting(const CProject* pProject, std::int32_t nID)
{
    return pProject ? pProject->GetSettings().GetIntSetting(nID) : IntSettingRow(nID).m_nDefault;
}

// The schematic symbol that shows the clamp of the wire's apparatus end, or null.
CUGOE3* SymbolOf(const CRealConnectionBase::CCOA& end)
{
    const CPart* pPart = end.GetPart();
    return pPart ? pPart->FindE3UGO(pPart->GetGUIDByName(end.GetClampName())) : nullptr;
}

bool StandsOnSurface(const CUGOE3* pSymbol)
{
    const CApparatus* pApparatus = pSymbol ? pSymbol->GetApparatus() : nullptr;
    return pApparatus && pApparatus->GetRootApparatus()->GetSurface();
}

} // namespace

QString CClamp::IntToText(std::int64_t n)
{
    return QString::number(n);
}

QString CClamp::NodeMarkingOrMark() const
{
    return m_pPU ? m_pPU->GetMarking() : m_strMark;
}

QString CClamp::GetDisplayName() const
{
    const CProject* pProject = GetProject();
    if (m_pTerminal ? m_pTerminal->IsMarkByPosition()
                    : Setting(pProject, kMarkByPositionSetting) != 0)
        return QString::asprintf("%i", m_nNumber);
    if (m_pTerminal ? !m_pTerminal->IsMarkByWire() : Setting(pProject, kMarkByWireSetting) == 0)
        return m_strName;
    if (!m_strMark.isEmpty())
        return m_strMark;
    return m_pPU ? m_pPU->GetMarking() : QString();
}

QString CClamp::GetStripMark(bool bFull, bool bWithClamp) const
{
    QString s = m_pTerminal ? m_pTerminal->GetClampMark(!bFull) : QString();
    if (bWithClamp)
        s += QLatin1Char(':') + GetDisplayName();
    return s;
}

template <class Piece>
QString CClamp::JoinSidePieces(std::uint8_t nSide, Piece piece) const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return QString();
    CRCContainer& wires = pProject->GetRCContainer();
    QString s;
    bool bFirst = true;
    for (const CRealConnectionAT* pWire : wires.GetATConnectionsAtClampSide(*this, nSide)) {
        if (!bFirst && !s.isEmpty())
            s += kSeparator;
        s += piece(*pWire);
        bFirst = false;
    }
    const std::vector<CRealConnectionTT*> tt = wires.GetTTConnectionsAtClampSide(*this, nSide);
    if (!tt.empty() && !s.isEmpty())
        s += kSeparator;
    bFirst = true;
    for (const CRealConnectionTT* pWire : tt) {
        if (!bFirst && !s.isEmpty())
            s += kSeparator;
        s += piece(*pWire);
        bFirst = false;
    }
    return s;
}

QString CClamp::GetCableNumbersText(std::uint8_t nSide) const
{
    return JoinSidePieces(nSide, [](const CRealConnectionBase& c) { return c.GetCableNumber(); });
}

QString CClamp::GetCableTypesText(std::uint8_t nSide) const
{
    return JoinSidePieces(nSide, [](const CRealConnectionBase& c) { return c.GetCableName(); });
}

QString CClamp::GetHarnessText(std::uint8_t nSide) const
{
    // Harness numbers are the marks of the node's trace-surface hops, which the project holds
    // none of yet: every wire gives an empty place.
    return JoinSidePieces(nSide, [](const CRealConnectionBase&) { return QString(); });
}

QString CClamp::GetWireTypesText(std::uint8_t nSide) const
{
    return JoinSidePieces(nSide, [](const CRealConnectionBase& c) {
        QString s = c.GetCoreName();
        if (const QString sNumber = c.GetCoreNumberText(); !sNumber.isEmpty())
            s += QStringLiteral(" (") + sNumber + QLatin1Char(')');
        return s;
    });
}

QString CClamp::GetAddressText(std::uint8_t nSide) const
{
    CProject* pProject = GetProject();
    if (!m_pPU || !pProject)
        return QString();
    const bool bDeviceForm = pProject->GetSettings().m_nDesignationForm != 0;
    const bool bSymbolDesignation = Setting(pProject, kOrdinalVisibleSetting) != 0;
    QStringList entries;
    CRCContainer& wires = pProject->GetRCContainer();
    for (const CRealConnectionAT* pWire : wires.GetATConnectionsAtClampSide(*this, nSide)) {
        const CRealConnectionBase::CCOA& end = pWire->GetEnd1();
        const CUGOE3* pSymbol = SymbolOf(end);
        if (!StandsOnSurface(pSymbol))
            continue;
        const CApparatus* pApparatus = end.GetPart()->GetApparatus();
        QString sDesignation;
        if (bDeviceForm)
            sDesignation = pApparatus->GetRootApparatus()->GetDisplayBCOText();
        else if (!bSymbolDesignation)
            sDesignation = pApparatus->GetFullBCOText(end.GetPart()->GetDescription());
        else
            sDesignation = pSymbol->GetDesignation().GetTextWithoutLastField(true);
        entries.push_back(sDesignation + QLatin1Char(':') + end.GetClampName());
    }
    for (const CRealConnectionTT* pWire : wires.GetTTConnectionsAtClampSide(*this, nSide)) {
        const CClamp* pOther = PeerEnd(*pWire, nSide).GetClamp();
        const CTerminal* pStrip = pOther ? pOther->GetTerminal() : nullptr;
        QString sStrip;
        if (pStrip)
            sStrip = bDeviceForm ? pStrip->GetClampMark(true) : pStrip->GetFullMark(true);
        entries.push_back(sStrip + QLatin1Char(':') +
                          (pOther ? pOther->GetDisplayName() : QString()));
    }
    return entries.join(kSeparator);
}

QString CClamp::ContactText() const
{
    if (m_pTerminal->IsMarkByPosition())
        return IntToText(m_nNumber);
    if (m_pTerminal->IsMarkByWire())
        return NodeMarkingOrMark();
    return m_strName;
}

void CClamp::CreateTableRow()
{
    m_pTableRow = std::make_unique<TableRow>();
    for (int nKey = 0; nKey < kTableKeyCount; ++nKey)
        m_pTableRow->emplace(nKey, QString());
}

void CClamp::FillTableRow(const CTerminal* pTerminal, bool bRespectShowNode)
{
    if (!m_pTerminal || !pTerminal || m_pTerminal->GetID() != pTerminal->GetID())
        return;
    CreateTableRow();
    TableRow& row = *m_pTableRow;
    row[2] = GetAddressText(kInputSide);
    row[0] = GetCableTypesText(kInputSide);
    row[1] = GetWireTypesText(kInputSide);
    row[11] = GetWireTypesText(kOutputSide);
    row[12] = GetCableTypesText(kOutputSide);
    // Every row of a drawn table asks this: no sorted copy of the strip per row.
    const bool bShared = m_nGroup != 0 && m_pContainer &&
                         m_pContainer->IsGroupShared(m_nGroup, m_pTerminal->GetID());
    row[3] = bShared ? QString::asprintf("%lu", (unsigned long)m_nGroup) : QString();
    if ((m_nJumperType == 1 || m_nJumperType == 2) && !m_pJumperDescription)
        ClearJumper();
    row[4] = m_pJumperDescription ? m_pJumperDescription->GetName() : QString();
    row[5] = IntToText(m_nNumber);
    row[21] = ContactText();
    const CAppDescription* pStripType = m_pTerminal->GetDescription();
    row[6] = (pStripType && pStripType->m_nKind != -1) || !m_pDescription
                 ? QString()
                 : m_pDescription->GetName();
    row[7] = m_pPU && !(bRespectShowNode && !m_bShowNode) ? m_pPU->GetFullMarking() : QString();
    row[8] = m_strCircuit;
    row[9] = m_pPU ? m_pPU->GetFunctionalCircuit() : QString();
    row[10] = GetAddressText(kOutputSide);
    row[13] = IntToText(m_nTier);
    row[14] = m_pTerminal->IsMarkByWire() ? NodeMarkingOrMark() : IntToText(m_nNumber);
    row[22] = row[21];
    row[15] = m_strNote;
    row[16] = m_strJumperSymbol;
    row[17] = GetHarnessText(kInputSide);
    row[18] = GetCableNumbersText(kInputSide);
    row[19] = GetCableNumbersText(kOutputSide);
    row[20] = GetHarnessText(kOutputSide);
}

// New strips: their designation numbers and the defaults they take from the project settings.

#include "main/terminals/terminalcontainer.h"

#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/project/project.h"
#include "main/terminals/tablefonts.h"
#include "main/terminals/terminallayouts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <unordered_set>

namespace {

// Setting numbers of the strip table defaults (settings table rows).
constexpr std::int32_t kHeaderHeightSetting = 76;
constexpr std::int32_t kRowHeightSetting = 77;
constexpr std::int32_t kSingleLineSetting = 78;
constexpr std::int32_t kVerticalSetting = 79;
constexpr std::int32_t kHorizontalSetting = 80;
constexpr std::int32_t kMultiTierViewSetting = 92;
constexpr std::int32_t kJumperViewSetting = 93;
// Text settings "Колонка 1" to "Колонка 23", run by run.
constexpr std::array<std::int32_t, CGraphTerminalFormat::kColumnCount> kColumnSettings{
    8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 26, 28, 29, 30, 31, 32, 33, 35, 36};
// Heights are stored in hundredths of a millimetre.
constexpr double kHeightScale = 100.0;

std::int32_t IntSetting(const CPS::CSettings& values, std::int32_t nID, std::int32_t nDefault)
{
    const int nSlot = values.FindIntSlot(nID);
    return nSlot < 0 ? nDefault : values.GetIntValue(nSlot);
}

QString StringSetting(const CPS::CSettings& values, std::int32_t nID)
{
    for (int nSlot = 0; nSlot < values.GetStringCount(); ++nSlot)
        if (values.GetStringID(nSlot) == nID)
            return values.GetStringValue(nSlot);
    return {};
}

CFontSettings StyleOf(const CPS::CSettings& values, int nStyle)
{
    for (int nSlot = 0; nSlot < values.GetFontCount(); ++nSlot)
        if (values.GetFontID(nSlot) == nStyle)
            return values.GetFontValue(nSlot);
    return {};
}

// The table layout a new strip starts with: sizes, fitting, fonts and columns of the project.
std::unique_ptr<CTerminal::GraphTerminal> DefaultGraph(const CPS::CSettings& values)
{
    auto pGraph = std::make_unique<CTerminal::GraphTerminal>();
    CGraphTerminalFormat& format = pGraph->m_format;
    format.m_header.m_dHeight = IntSetting(values, kHeaderHeightSetting, 500) / kHeightScale;
    format.m_rows.m_dHeight = IntSetting(values, kRowHeightSetting, 500) / kHeightScale;
    format.m_header.m_font = TableFontOf(StyleOf(values, kTableColumnsStyle));
    format.m_rows.m_font = TableFontOf(StyleOf(values, kTableRowsStyle));
    format.m_rows.m_cell.m_font = TableFontOf(StyleOf(values, kTableCellStyle));
    std::array<QString, CGraphTerminalFormat::kColumnCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = StringSetting(values, kColumnSettings[i]);
    format.ApplyProjectColumnDefaults({IntSetting(values, kSingleLineSetting, 1),
                                       IntSetting(values, kVerticalSetting, 1),
                                       IntSetting(values, kHorizontalSetting, 0)},
                                      texts);
    return pGraph;
}

} // namespace

CTerminal* CTerminalContainer::CreateTerminal(CESurface* pSurface, const QString& sDesignation,
                                              bool bAutoCreated)
{
    CProject* pProject = GetOwner();
    if (!pSurface || !pSurface->m_bTerminals || !pProject)
        return nullptr;
    CTerminal* pStrip = Add(std::make_unique<CTerminal>(
        this, pProject->GetNewID(CTerminal::kKind), pSurface, bAutoCreated, sDesignation));
    if (bAutoCreated)
        pStrip->SetDescription(nullptr);
    for (const CFunctionalCircuit& circuit : pProject->GetSettings().m_circuits)
        pStrip->SetFZ(circuit.m_sName);
    pStrip->SetFZ(ProjectSettings::kBlankCircuit);

    const CPS::CSettings& values = pProject->GetSettings().m_values;
    pStrip->SetMultiTierView(IntSetting(values, kMultiTierViewSetting, 0));
    pStrip->SetJumperView(IntSetting(values, kJumperViewSetting, 0));
    const std::unique_ptr<CTerminal::GraphTerminal> pDefault = DefaultGraph(values);
    for (const auto& [pszName, nKind] :
         {std::pair{u"Принципиальная схема", CTerminal::GraphTerminal::kSchemeWhole},
          std::pair{u"Монтажный вид", CTerminal::GraphTerminal::kViewWhole}}) {
        auto pGraph = std::make_unique<CTerminal::GraphTerminal>();
        pGraph->Copy(*pDefault);
        pGraph->m_strName = QString::fromUtf16(pszName);
        pGraph->m_nKind = nKind;
        pStrip->AddGraphTerminal(std::move(pGraph));
    }
    return pStrip;
}

QString CTerminalContainer::GetBCOStart(bool bConnector)
{
    return bConnector ? QStringLiteral("X") : QStringLiteral("XT");
}

bool CTerminalContainer::AlreadyExist(const QString& sBCO) const
{
    return std::ranges::any_of(m_terminals, [&](const auto& pTerminal) {
        return pTerminal->GetFullMarkCache() == sBCO;
    });
}

QString CTerminalContainer::SelectNewBCOTerminal(bool bConnector) const
{
    // One pass over the strips, not one per candidate.
    std::unordered_set<QString> used;
    for (const auto& pTerminal : m_terminals)
        used.insert(pTerminal->GetFullMarkCache());
    const QString sStart = GetBCOStart(bConnector);
    for (int n = 1;; ++n)
        if (QString sCandidate = sStart + QString::number(n); !used.contains(sCandidate))
            return sCandidate;
}

QString CTerminalContainer::GetFreeBCO(const QString& sFormat, int nSkip, int nStart) const
{
    std::unordered_set<QString> used;
    for (const auto& pTerminal : m_terminals)
        used.insert(pTerminal->GetViewFullMark(true));
    if (CProject* pProject = GetOwner())
        for (const CApparatus& apparatus : pProject->GetAppContainer())
            used.insert(apparatus.GetFullBCO().GetCodeText());
    QString sPattern = sFormat;
    sPattern.replace(QStringLiteral("%d"), QStringLiteral("%1"));
    for (int a = nStart; a < INT_MAX; ++a) {
        QString sCandidate = sPattern.arg(a);
        if (used.contains(sCandidate))
            continue;
        if (nSkip == 0)
            return sCandidate;
        --nSkip;
    }
    return {};
}

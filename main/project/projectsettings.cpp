#include "main/project/projectsettings.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/newprojectsettings.h"
#include "main/settings/settingstable.h"
#include "platform/core/vxerror.h"

namespace CPS {

CSettings::CSettings()
{
    SetLists(CNewProjectSettings::IntIDs(), CNewProjectSettings::StringIDs(),
             CNewProjectSettings::BinaryIDs(), CNewProjectSettings::FontIDs());
    CNewProjectSettings defaults;
    defaults.Load();
    CopyValues(defaults);
    for (int i = 0; i < kSeparatorCount; ++i) {
        SymbolBefore(i) = defaults.SymbolBefore(i);
        SymbolAfter(i) = defaults.SymbolAfter(i);
    }
    SetLoaded(true);
    SetModified(false);
}

void CSettings::Save(omemstream& out) const
{
    WriteValues(out);
}

void CSettings::Load(CProjectLoadStruct& ls)
{
    SetModified(false);
    const std::uint32_t nTexts = ReadValues(ls.m_stream, ls.m_nVersion, ls.m_nVersion >= 296);
    // Older models lack the last two terminal-table columns; they take the registry's.
    if (ls.m_nVersion < 312 && nTexts < std::uint32_t(GetStringCount())) {
        m_stringValues[34] = FindTerminalTableColumn(21);
        m_stringValues[35] = FindTerminalTableColumn(22);
    }
}

} // namespace CPS

namespace {

// Four texts of at least their NUL, two GUIDs and a 32-bit value.
constexpr std::uint32_t kMinCircuitBytes = 4 + 2 * 16 + 4;

} // namespace

void ProjectSettings::Save(omemstream& out) const
{
    m_values.Save(out);
    WriteValue(out, m_nTablePage);
    WriteValue(out, m_nDesignationForm);
    WriteValue(out, m_nValue3);
    WriteString(out, m_sText1);
    WriteString(out, m_sText2);
    WriteValue(out, std::uint32_t(m_circuits.size()));
    for (const CFunctionalCircuit& circuit : m_circuits) {
        WriteString(out, circuit.m_sName);
        WriteValue(out, circuit.m_terminalGUID);
        WriteString(out, circuit.m_sTerminalName);
        WriteValue(out, circuit.m_cableGUID);
        WriteString(out, circuit.m_sCableName);
        WriteString(out, circuit.m_sText);
        WriteValue(out, circuit.m_nValue);
    }
    WriteValue(out, m_nValue4);
}

void ProjectSettings::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    if (v < 166)
        return;
    if (v <= 207) {
        // The older record held three values in place of the settings block.
        std::int32_t nFirst = 0;
        double dSecond = 0;
        std::int32_t nThird = 0;
        ReadValue(in, nFirst);
        ReadValue(in, dSecond);
        ReadValue(in, nThird);
        m_values.SetIntValue(27, nFirst);
        m_values.SetStringValue(5, QString::asprintf("%.2f", dSecond));
        m_values.SetIntValue(10, nThird);
    } else {
        m_values.Load(ls);
    }
    if (v >= 170) {
        ReadValue(in, m_nTablePage);
        ReadValue(in, m_nDesignationForm);
    }
    if (v > 176)
        ReadValue(in, m_nValue3);
    if (v > 178) {
        ReadString(in, m_sText1);
        ReadString(in, m_sText2);
    }
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining() / kMinCircuitBytes)
        throw CVXError(1, QStringLiteral("Настройки проекта повреждены: неверное число "
                                         "функциональных цепей."));
    // Before 203 circuits named their types by database record; the database is not at hand.
    if (nCount > 0 && v < 203)
        throw CVXError(1, QStringLiteral("Функциональные цепи проекта версии %1 ссылаются на "
                                         "записи базы данных и не могут быть прочитаны.")
                              .arg(v));
    std::list<CFunctionalCircuit> circuits;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        CFunctionalCircuit circuit;
        ReadString(in, circuit.m_sName);
        ReadValue(in, circuit.m_terminalGUID);
        ReadString(in, circuit.m_sTerminalName);
        ReadValue(in, circuit.m_cableGUID);
        ReadString(in, circuit.m_sCableName);
        ReadString(in, circuit.m_sText);
        ReadValue(in, circuit.m_nValue);
        circuits.push_back(std::move(circuit));
    }
    m_circuits.splice(m_circuits.end(), circuits);
    if (v >= 280)
        ReadValue(in, m_nValue4);
}

std::int32_t ProjectSettings::GetIntSetting(std::int32_t nID) const
{
    if (const int nSlot = m_values.FindIntSlot(nID); nSlot >= 0)
        return m_values.GetIntValue(nSlot);
    return IntSettingRow(nID).m_nDefault;
}

CFunctionalCircuit* ProjectSettings::FindPotentialNodeSettings(const QString& sName)
{
    if (sName.isEmpty())
        return nullptr;
    for (CFunctionalCircuit& circuit : m_circuits)
        if (circuit.m_sName == sName)
            return &circuit;
    return nullptr;
}

bool ProjectSettings::EnsureBlankCircuit(CProject& project)
{
    if (FindPotentialNodeSettings(kBlankCircuit))
        return true;
    CFunctionalCircuit circuit;
    circuit.m_sName = kBlankCircuit;
    m_circuits.push_back(circuit);
    project.CircuitNames().append(kBlankCircuit);
    return false;
}

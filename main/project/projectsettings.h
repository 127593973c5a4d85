#pragma once

// The project's own copy of the design settings, and its settings record: the functional
// circuits with the terminal and wire types they call for, a few values of the connection table
// and the settings values. Both travel in the model stream.

#include "main/settings/regsavablesettings.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <list>

class CProject;
struct CProjectLoadStruct;

namespace CPS {

class CSettings : public CRegSavableSettings
{
public:
    // Starts from the current new-project settings of the registry.
    CSettings();

    // The model-stream form of the values.
    void Save(omemstream& out) const;
    void Load(CProjectLoadStruct& ls);

private:
    using CRegSavableSettings::Load;
    using CRegSavableSettings::Save;
};

} // namespace CPS

// A named circuit that nets can be assigned to.
struct CFunctionalCircuit
{
    QString m_sName;
    QUuid m_terminalGUID;
    QString m_sTerminalName;
    QUuid m_cableGUID;
    QString m_sCableName;
    QString m_sText;
    std::uint32_t m_nValue = 0;

    bool operator==(const CFunctionalCircuit&) const = default;
};

struct ProjectSettings
{
    // The name of the default circuit.
    static inline const QString kBlankCircuit = QStringLiteral(" ");

    void Save(omemstream& out) const;
    void Load(CProjectLoadStruct& ls);

    // The first circuit with exactly this name; null for an empty name.
    CFunctionalCircuit* FindPotentialNodeSettings(const QString& sName);
    // The project's value of an integer setting by number; its default when the project lacks it.
    std::int32_t GetIntSetting(std::int32_t nID) const;
    // True when the default circuit exists; otherwise adds it (and its name to the project's
    // circuit names) and returns false.
    bool EnsureBlankCircuit(CProject& project);
    // Each circuit's cable and terminal names become those of the project's descriptions of its
    // types; a circuit whose description is missing keeps its names.
    void UpdateCircuitNames(CProject& project);

    std::list<CFunctionalCircuit> m_circuits;
    // Page on which the connection-table dialog opens.
    std::uint32_t m_nTablePage = 0;
    // Designation form of connection texts: 0 apparatus designation, 1 device designation.
    std::uint32_t m_nDesignationForm = 0;
    std::uint32_t m_nValue3 = 0;
    QString m_sText1;
    QString m_sText2;
    std::uint32_t m_nValue4 = 0;
    CPS::CSettings m_values;
};

// The cached type names of the functional circuits follow the descriptions the project holds.

#include "main/project/project.h"
#include "main/project/projectsettings.h"

void ProjectSettings::UpdateCircuitNames(CProject& project)
{
    for (CFunctionalCircuit& circuit : m_circuits) {
        if (!circuit.m_cableGUID.isNull())
            if (const CCableDescription* p = project.GetCDContainer().Find(circuit.m_cableGUID))
                circuit.m_sCableName = p->GetName();
        if (!circuit.m_terminalGUID.isNull())
            if (const CAppDescription* p = project.GetADContainer().Find(circuit.m_terminalGUID))
                circuit.m_sTerminalName = p->GetName();
    }
}

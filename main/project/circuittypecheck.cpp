#include "main/project/circuittypecheck.h"

#include "main/entry/host/cda.h"
#include "main/project/project.h"
#include "main/project/projectsettings.h"
#include "platform/win/messagebox.h"

#include <vector>

namespace {

// The description of the GUID held by the project, read from the database when it is not.
template <class Container>
auto* FindOrAddFromDB(Container& descriptions, const QUuid& guid)
{
    auto* pDescription = descriptions.Find(guid);
    if (!pDescription) {
        descriptions.AddFromDB(guid);
        pDescription = descriptions.Find(guid);
    }
    return pDescription;
}

void AppendMissing(QString& sList, const QString& sCircuit, const QString& sType)
{
    if (!sList.isEmpty())
        sList += QStringLiteral(", ");
    sList += sCircuit + u'-' + sType;
}

// True when the user chose to clear the listed types.
bool AskToClear(const QString& sKind, const QString& sList)
{
    const QString sText =
        QStringLiteral("В подключенной базе данных отсутствуют данные о типе %1 для: %2.\n"
                       "Нажмите \"Ок\" , подключите соответствующую базу данных и сохраните "
                       "проект.\nНажмите \"Отмена\" для  удаления некорректных данных о типе %1 "
                       "из настроек проекта.")
            .arg(sKind, sList);
    return VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка VX"),
                                           VXWin::EMsgButtons::OkCancel, VXWin::EMsgIcon::Warning,
                                           0, GetDraxonMainWindow()) == VXWin::EMsgResult::Cancel;
}

} // namespace

void CheckCircuitTypesAgainstDB(CProject& project)
{
    QString sCables;
    QString sTerminals;
    std::vector<CFunctionalCircuit*> cablesMissing;
    std::vector<CFunctionalCircuit*> terminalsMissing;
    for (CFunctionalCircuit& circuit : project.GetSettings().m_circuits) {
        if (!circuit.m_cableGUID.isNull()) {
            if (auto* pCable = FindOrAddFromDB(project.GetCDContainer(), circuit.m_cableGUID)) {
                pCable->AddRef();
            } else {
                AppendMissing(sCables, circuit.m_sName, circuit.m_sCableName);
                cablesMissing.push_back(&circuit);
            }
        }
        if (!circuit.m_terminalGUID.isNull()) {
            if (auto* pClamp = FindOrAddFromDB(project.GetADContainer(), circuit.m_terminalGUID)) {
                pClamp->AddRef();
            } else {
                AppendMissing(sTerminals, circuit.m_sName, circuit.m_sTerminalName);
                terminalsMissing.push_back(&circuit);
            }
        }
    }
    if (!sTerminals.isEmpty() && AskToClear(QStringLiteral("клемм"), sTerminals))
        for (CFunctionalCircuit* pCircuit : terminalsMissing) {
            pCircuit->m_terminalGUID = QUuid();
            pCircuit->m_sTerminalName.clear();
        }
    if (!sCables.isEmpty() && AskToClear(QStringLiteral("кабелей"), sCables))
        for (CFunctionalCircuit* pCircuit : cablesMissing) {
            pCircuit->m_cableGUID = QUuid();
            pCircuit->m_sCableName.clear();
            pCircuit->m_sText.clear();
        }
}

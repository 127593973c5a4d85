#include "main/entry/commandtable.h"

#include "main/entry/arrangesymbols.h"
#include "main/entry/clampcommands.h"
#include "main/entry/commandhandlers.h"
#include "main/entry/editrequests.h"
#include "main/entry/insertsymbol.h"
#include "main/entry/placementcommands.h"
#include "main/entry/placementgates.h"
#include "main/entry/symbolcommands.h"
#include "main/entry/terminalmessages.h"

#include <algorithm>

namespace {

constexpr auto P = ECommandCheck::Required;
constexpr auto p = ECommandCheck::Called;
constexpr auto n = ECommandCheck::None;

template <std::int32_t nKind, std::int32_t nType>
std::optional<std::int32_t> RunClamp()
{
    return RunCreateClamp(nKind, nType);
}

std::vector<SCommand> MakeTable()
{
    return {
        // The database table.
        {10, true, "Менеджер проектов...", n, false, false, false,
         "CVXApp::ShowProjectManager SW_SHOW", &RunProjectManager},
        {47, true, "", n, false, false, true, "CVXApp::RefreshSymbolImagesInDB"},
        {48, true, "", n, false, false, true, "CVXApp::RemoveDuplicatePrimitivesInDB"},
        {32769, true, "", n, false, false, false, "CVXPLMHelper::OpenProject"},
        {32770, true, "", n, false, false, true, "CVXPLMHelper::GetProjectModel"},
        {32771, true, "", n, false, false, true, "CVXPLMHelper::ExportDocs"},
        {32772, true, "", n, false, false, false, "CVXApp::ShowProjectManager SW_HIDE",
         &RunProjectManagerHidden},
        // The other commands.
        {1, false, "УГО Э3...", n, true, false, true, "CVXApp::StartE3SaveWizard"},
        {2, false, "УГО...", P, false, true, false, "CVXApp::InsertSymbol", &RunInsertSymbol},
        {3, false, "Обрыв линии связи", P, true, true, false, "CVXApp::CreateLineBreak",
         &RunCreateLineBreak},
        {4, false, "Заземление", P, true, true, false, "CVXApp::CreateGround", &RunCreateGround},
        {5, false, "Соединение с корпусом", P, true, true, false, "CVXApp::CreateChassisConnection",
         &RunCreateChassisConnection},
        {7, false, "Линия электрической связи", P, true, true, false, "CVXApp::CreateLine 1",
         &RunCreateLine},
        {14, false, "Обновить перекрестные ссылки", P, false, false, false,
         "CVXApp::UpdateCrossReferences", &RunUpdateCrossReferences},
        {16, false, "Копировать", p, false, false, false, "copy of a scheme fragment"},
        {17, false, "Вставить", p, false, false, false, "paste of a scheme fragment"},
        {18, false, "Электрическая шина", P, true, true, false, "CVXApp::CreateBusLine",
         &RunCreateBusLine},
        {19, false, "", n, false, false, false, "jumper message", &RunJumperMessage},
        {20, false, "Точка связи", P, true, false, false, "CVXApp::CreateConnectionPoint",
         &RunCreateConnectionPoint},
        {21, false, "Групповая линия связи", P, true, true, false, "CVXApp::CreateLine 3",
         &RunCreateGroupLine},
        {22, false, "Изображения аппарата...", n, true, false, true,
         "CVXApp::StartImageSaveWizard"},
        {23, false, "УГО МКС...", n, true, false, true, "CVXApp::StartMKSSaveWizard"},
        {24, false, "Клемма 1", P, true, true, false, "CVXApp::CreateClamp 0 0", &RunClamp<0, 0>},
        {53, false, "Клемма 2", P, true, true, false, "CVXApp::CreateClamp 0 1", &RunClamp<0, 1>},
        {54, false, "Клемма 3", P, true, true, false, "CVXApp::CreateClamp 0 2", &RunClamp<0, 2>},
        {27, false, "Рассставить УГО МКС", P, false, false, false, "CVXApp::ArrangeMKSSymbols 0",
         &RunArrangeMKSSymbols},
        {28, false, "Вставить серию УГО...", P, false, false, false, "CVXApp::InsertSymbolSeries"},
        {30, false, "Расставить клеммы...", P, false, false, false, "CVXApp::ArrangeTerminals",
         &RunArrangeTerminals, true},
        {32, false, "Запись СП...", P, false, false, false, "CVXApp::CreateSpecificationRecord",
         &RunCreateSpecificationRecord},
        {33, false, "Коаксиальный кабель", P, true, true, false, "CVXApp::CreateCoaxialCable",
         &RunCreateCoaxialCable},
        {34, false, "Обозначение кабеля", P, true, true, false, "CVXApp::CreateCableMark",
         &RunCreateCableMark},
        {35, false, "Планка заземления", P, true, true, false, "CVXApp::CreateGroundBar",
         &RunCreateGroundBar},
        {36, false, "Бобышка заземления", P, true, true, false, "CVXApp::CreateGroundBoss",
         &RunCreateGroundBoss},
        {37, false, "Экранирование", P, true, true, false, "CVXApp::CreateShielding",
         &RunCreateShielding},
        {38, false, "Скрутка", P, true, true, false, "CVXApp::CreateTwist", &RunCreateTwist},
        {39, false, "Объединение в кабель", P, true, true, false, "CVXApp::CreateCableGroup",
         &RunCreateCableGroup},
        {40, false, "Автоматическая маркировка...", P, false, false, false,
         "CVXApp::AutoMarkLines"},
        {41, false, "Параметры системы...", n, false, false, true, "ShowSystemSettings"},
        {42, false, "Выбор базы данных...", n, false, false, false, "database selection",
         &RunDatabaseSelection},
        {43, false, "Отменить (Ctrl+Shift+Z)", n, // checks after the PLC editor test
         false, false, false, "CVXApp::Undo", &RunUndo},
        {44, false, "Повторить (Ctrl+Shift+Y)", P, false, false, false, "CVXApp::Redo", &RunRedo},
        {45, false, "Очистить маркировку", P, false, false, false, "CVXApp::ClearLineMarking"},
        {46, false, "Упорядочить БЦО на Э3", P, false, false, false,
         "CVXApp::SortReferenceDesignations"},
        {49, false, "Обозначение жгута", P, true, true, false, "CVXApp::CreateHarnessMark",
         &RunCreateHarnessMark},
        {50, false, "Разъём 1", P, true, true, false, "CVXApp::CreateClamp 1 3", &RunClamp<1, 3>},
        {51, false, "Разъём 2", P, true, true, false, "CVXApp::CreateClamp 1 5", &RunClamp<1, 5>},
        {52, false, "Разъём 3", P, true, true, false, "CVXApp::CreateClamp 1 4", &RunClamp<1, 4>},
        {55, false, "Расставить УГО МКС из XML", P, false, false, false,
         "CVXApp::ArrangeMKSSymbols 1"},
        {56, false, "Втычное соединение", P, true, true, false, "CVXApp::CreatePlugInLine",
         &RunCreatePlugInLine},
        {57, false, "Показать/Скрыть втычные соединения", n, // checks in its handler
         false, false, false, "toggle of plug-in connections", &RunShowPlugInConnections},
        {8015, false, "", P, false, false, false, "CVXApp::EditUGOE3", &RunEditUGOE3},
        {8016, false, "", P, false, false, false, "CVXApp::EditLineObject", &RunEditSelectedObject,
         true},
        {8021, false, "", P, false, false, false, "CVXApp::EditSpecialSymbolObject",
         &RunEditSpecialSymbolObject},
        {8023, false, "", P, false, false, false, "CVXApp::EditJumperObject", &RunEditJumperObject},
        {8037, false, "", P, false, false, false, "CVXApp::EditClampObject", &RunEditSelectedObject,
         true},
        {8038, false, "", P, false, false, false, "CVXApp::EditFragmentObject",
         &RunEditSelectedObject, true},
        {8198, false, "", P, false, false, false, "CVXApp::EditTerminalObject",
         &RunEditTerminalObject},
        {8199, false, "", P, false, false, false, "CVXApp::EditUGOE7", &RunEditUGOE7, true},
        {8200, false, "", P, false, false, false, "CVXApp::EditUGOE4", &RunEditUGOE4, true},
        {30468, false, "", p, false, false, false, "SaveProjectDirectly", &RunSaveProjectDirectly},
        {30469, false, "", n, false, false, false, "CAutoSave::Run", &RunAutoSave},
        {30470, false, "", p, false, false, false, "CVXApp::RefreshPendingSymbols",
         &RunRefreshPendingSymbols},
        {30471, false, "", n, false, false, false, "RunUpdateCheck", &RunUpdateCheckCommand},
        {32773, false, "", n, false, false, true, "CVXApp::EditSymbolFromDB"},
    };
}

} // namespace

const std::vector<SCommand>& CommandTable()
{
    static const std::vector<SCommand> table = MakeTable();
    return table;
}

const SCommand* FindCommand(std::int32_t nCommand, bool bDatabaseTable)
{
    const auto& table = CommandTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const SCommand& command) {
        return command.nCommand == nCommand && command.bDatabaseTable == bDatabaseTable;
    });
    return found == table.end() ? nullptr : &*found;
}

std::vector<std::int32_t> CommandsWithoutHandler()
{
    // Project creation from the document-management system runs outside the tables.
    std::vector<std::int32_t> missing = {kPdmCreateProject};
    for (const SCommand& command : CommandTable())
        if (!command.fnHandler || command.bGateOnly)
            missing.push_back(command.nCommand);
    return missing;
}

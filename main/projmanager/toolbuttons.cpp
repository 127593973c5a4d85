#include "main/projmanager/toolbuttons.h"

#include "main/project/documentbase.h"
#include "main/project/other3dsheet.h"
#include "main/project/sheetbase.h"

namespace PMButtons {

namespace {

using Icons = std::vector<int>;
using Tips = std::vector<const char*>;

void Show(std::array<SButton, 9>& buttons, const Icons& icons, const Tips& tips)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i].bShown = i < std::max(icons.size(), tips.size());
    for (std::size_t i = 0; i < icons.size(); ++i)
        buttons[i].nIcon = icons[i];
    for (std::size_t i = 0; i < tips.size(); ++i)
        buttons[i].sTooltip = QString::fromUtf8(tips[i]);
}

void Enable(std::array<SButton, 9>& buttons, std::initializer_list<int> on)
{
    for (SButton& button : buttons)
        button.bEnabled = false;
    for (int n : on)
        buttons[std::size_t(n - 1)].bEnabled = true;
}

void EnableAll(std::array<SButton, 9>& buttons, std::size_t nCount)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i].bEnabled = i < nCount;
}

void Entries(SButton& button, std::vector<SEntry> entries)
{
    button.entries = std::move(entries);
    button.bEntriesSet = true;
}

void DocumentStates(std::array<SButton, 9>& b, const SSelection& s)
{
    const int nType = s.pDocument ? s.pDocument->GetType() : -1;
    auto set = [&](std::initializer_list<bool> states) {
        std::size_t i = 0;
        for (bool bOn : states)
            b[i++].bEnabled = bOn;
    };
    if ((nType >= 0 && nType <= 5) || nType == 12) {
        set({true, false, false, true, true, nType != 12, true});
        return;
    }
    switch (nType) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 15:
    case 16:
    case 30:
    case 31: {
        const bool bOpen = s.pSheet && s.pSheet->IsOpen();
        set({false, !bOpen, bOpen, true, true, false, true});
        return;
    }
    case 14:
        set({true, false, false, true, true});
        return;
    case 18:
    case 20:
    case 22:
    case 26:
    case 28:
    case 29:
        set({false, !s.bDocumentOpen, s.bDocumentOpen, true, true, false, true});
        return;
    default:
        return;
    }
}

} // namespace

std::array<SButton, 9> Update(const SSelection& s, const std::array<SButton, 9>& previous)
{
    std::array<SButton, 9> b = previous;
    for (SButton& button : b) {
        button.nIcon.reset();
        button.sTooltip.reset();
        button.bEntriesSet = false;
    }
    // Drop-down buttons touched by an update keep empty lists unless the kind fills them.
    for (std::size_t i : {3u, 6u, 8u})
        Entries(b[i], {});
    switch (s.nKind) {
    case 1:
        Show(b, {8145, 8149, 8152, 8153, 8159, 8187, 8188, 8189},
             {"Создать проект", "Открыть проект", "Сохранить проект", "Закрыть проект",
              "Свойства проекта", "Параметры проекта", "Таблица соединений", "Перечитать БД",
              "Экспорт документа(ов) или данных"});
        EnableAll(b, 9);
        Entries(b[8], {{QStringLiteral("Экспорт документа(ов)"), 8459, 8589},
                       {QStringLiteral("Экспорт данных"), 201, 8587},
                       {QStringLiteral("Импорт данных"), 201, 8587}});
        if (s.nExportChoice >= 0 && s.nExportChoice < 3)
            b[8].nIcon = b[8].entries[std::size_t(s.nExportChoice)].nIcon;
        break;
    case 2:
        Show(b, {8146, 8459}, {"Создать документ", "Экспорт документа(ов)"});
        Enable(b, {1, 2});
        break;
    case 3:
        Show(b, {8147, 8150, 8154, 8156, 8160, 8190, 8459},
             {"Создать лист", "Открыть документ", "Закрыть документ", "Удалить документ",
              "Свойства документа", "Параметры документа", "Экспорт документа(ов)"});
        DocumentStates(b, s);
        break;
    case 4:
    case 5: {
        Show(b, {8151, 8155, 8157, 8161, 8457},
             {"Открыть лист", "Закрыть лист", "Удалить лист", "Параметры листа",
              "Экспорт документа(ов)"});
        const bool bOpen = s.pSheet && s.pSheet->IsOpen();
        if (s.bSheetIs3D)
            Enable(b, {3, 5});
        else if (bOpen)
            Enable(b, {2, 3, 4, 5});
        else
            Enable(b, {1, 3, 4, 5});
        break;
    }
    case 6:
        Show(b, {8148, 8489}, {"Добавить оболочку", "Найти аппарат"});
        Enable(b, {1, 2});
        break;
    case 7:
        Show(b, {8148, 8158, 8162, 8489},
             {"Добавить поверхность", "Удалить оболочку", "Свойства оболочки", "Найти аппарат"});
        Enable(b, {1, 2, 3, 4});
        break;
    case 8:
        Show(b, {8148, 8158, 8162, 8183, 8489},
             {"Добавить аппарат", "Удалить поверхность", "Свойства поверхности",
              "Добавить клеммник/разъём", "Найти аппарат"});
        if (s.bSurfaceTakesStrips)
            Enable(b, {1, 2, 3, 4, 5});
        else
            Enable(b, {1, 2, 3, 5});
        Entries(b[3], {{QStringLiteral("Добавить клеммник"), 8183, 8708},
                       {QStringLiteral("Добавить разъём"), 8710, 8711}});
        break;
    case 9:
    case 10:
        Show(b, {8174, 8158, 8162, 8489},
             {"Переместить аппарат", "Удалить аппарат", "Свойства аппарата", "Найти аппарат"});
        Enable(b, {1, 2, 3, 4});
        break;
    case 11:
        if (s.nStripKind == 1)
            Show(b, {8184, 8185}, {"Удалить клеммник", "Свойства клеммника"});
        else if (s.nStripKind == 2)
            Show(b, {8717, 8718}, {"Удалить разъём", "Свойства разъёма"});
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i].bShown = i < 2;
        Enable(b, {1, 2});
        break;
    default:
        Show(b, {8145, 8149, 8152, 8153, 8159}, {});
        for (SButton& button : b)
            button.bShown = true;
        Enable(b, {1, 2});
        break;
    }
    return b;
}

std::array<std::optional<int>, 9> Pack(const std::array<SButton, 9>& buttons,
                                       const std::array<SGeometry, 9>& geometry)
{
    std::array<std::optional<int>, 9> left;
    std::optional<int> x;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].bEnabled || !buttons[i].bShown) {
            if (!x)
                x = geometry[i].nLeft;
            continue;
        }
        if (!x) {
            left[i] = geometry[i].nLeft;
            x = geometry[i].nLeft + geometry[i].nWidth + 1;
        } else {
            left[i] = *x;
            *x += geometry[i].nWidth + 1;
        }
    }
    return left;
}

} // namespace PMButtons

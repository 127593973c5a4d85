#include "platform/draxon/program/librarymenu.h"

#include "platform/core/littleendian.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/draxontypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Draxon {

namespace {

constexpr int kMaxMenuDepth = 8;
constexpr std::int32_t kMaxCommand = 0xFFFF; // a command travels in 16 bits of WM_COMMAND

[[noreturn]] void Damaged(const QString& sWhat)
{
    throw CVXError(errHostDamaged, QStringLiteral("Неверный ресурс библиотеки: %1").arg(sWhat));
}

std::vector<CMenuItem> ParseItems(const QJsonArray& array, int nDepth)
{
    if (nDepth > kMaxMenuDepth)
        Damaged(QStringLiteral("слишком глубокое меню"));
    std::vector<CMenuItem> items;
    items.reserve(static_cast<std::size_t>(array.size()));
    for (const QJsonValue& value : array) {
        if (!value.isObject())
            Damaged(QStringLiteral("элемент меню не объект"));
        const QJsonObject object = value.toObject();
        CMenuItem item;
        if (object.value(QStringLiteral("separator")).toBool()) {
            items.push_back(item);
            continue;
        }
        if (object.contains(QStringLiteral("popup"))) {
            item.sText = object.value(QStringLiteral("popup")).toString();
            const QJsonValue children = object.value(QStringLiteral("items"));
            if (item.sText.isEmpty() || !children.isArray())
                Damaged(QStringLiteral("подменю без текста или элементов"));
            item.items = ParseItems(children.toArray(), nDepth + 1);
        } else {
            const double dCommand = object.value(QStringLiteral("id")).toDouble(-1);
            item.sText = object.value(QStringLiteral("text")).toString();
            if (dCommand < 1 || dCommand > kMaxCommand ||
                dCommand != static_cast<std::int32_t>(dCommand) || item.sText.isEmpty())
                Damaged(QStringLiteral("команда меню без номера или текста"));
            item.nCommand = static_cast<std::int32_t>(dCommand);
        }
        items.push_back(std::move(item));
    }
    return items;
}

void CollectCommands(const std::vector<CMenuItem>& items,
                     std::vector<std::pair<std::int32_t, QString>>& commands)
{
    for (const CMenuItem& item : items) {
        if (item.nCommand != 0)
            commands.emplace_back(item.nCommand, item.sText);
        CollectCommands(item.items, commands);
    }
}

} // namespace

std::vector<CMenuItem> CLibraryMenu::ParseMenu(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        Damaged(QStringLiteral("меню не массив JSON"));
    return ParseItems(document.array(), 1);
}

std::vector<std::int32_t> CLibraryMenu::ParseToolbar(const QByteArray& data)
{
    std::vector<std::int32_t> commands;
    const auto* pBytes = reinterpret_cast<const unsigned char*>(data.constData());
    for (qsizetype i = 0; i + 2 <= data.size(); i += 2) {
        const std::uint16_t nCommand = VXBytes::loadLE<std::uint16_t>(pBytes + i);
        if (nCommand == 0xFFFF)
            return commands;
        if (nCommand == 0)
            Damaged(QStringLiteral("команда 0 на панели"));
        commands.push_back(nCommand);
    }
    Damaged(QStringLiteral("панель без завершающего 0xFFFF"));
}

std::vector<std::pair<std::int32_t, QString>>
CLibraryMenu::Commands(const std::vector<CMenuItem>& menu)
{
    std::vector<std::pair<std::int32_t, QString>> commands;
    CollectCommands(menu, commands);
    return commands;
}

} // namespace Draxon

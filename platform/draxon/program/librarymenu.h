#pragma once

// The resources through which a library offers its commands: the menu and the toolbar.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace Draxon {

struct CMenuItem
{
    std::int32_t nCommand = 0; // 0 for a popup or a separator
    QString sText;             // empty for a separator
    std::vector<CMenuItem> items;
    bool IsPopup() const { return nCommand == 0 && !sText.isEmpty(); }
    bool IsSeparator() const { return nCommand == 0 && sText.isEmpty(); }
};

class CLibraryMenu
{
public:
    // Reads a menu resource. Throws CVXError when it is not a well-formed menu.
    static std::vector<CMenuItem> ParseMenu(const QByteArray& data);
    // Reads a toolbar resource: 16-bit command numbers ended by 0xFFFF. Throws CVXError.
    static std::vector<std::int32_t> ParseToolbar(const QByteArray& data);
    // Every command of a menu with its text, in menu order.
    static std::vector<std::pair<std::int32_t, QString>>
    Commands(const std::vector<CMenuItem>& menu);
};

} // namespace Draxon

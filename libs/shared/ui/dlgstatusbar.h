#pragma once

// The status bar of a property sheet: a message pane (indicator 0) and one pane per other
// indicator, showing that indicator's string.

#include "VX_SharedUI_export.h"

#include <QStatusBar>

#include <cstdint>
#include <functional>
#include <optional>

namespace VX_Shared {

// The text of a string identifier, or nullopt when it has none.
using FnLoadString = std::function<std::optional<QString>(std::uint32_t nId)>;

class VX_SHAREDUI_EXPORT CDlgStatusBar : public QStatusBar
{
public:
    explicit CDlgStatusBar(QWidget* pParent);

    // False when an indicator other than 0 has no string.
    bool SetIndicators(const std::uint32_t* pIds, std::uint32_t nCount,
                       const FnLoadString& loadString);
    // The text of the message pane.
    void SetMessage(const QString& sText);
    QString Message() const { return m_sMessage; }

private:
    QString m_sMessage;
};

} // namespace VX_Shared

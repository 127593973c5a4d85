#pragma once

// The host's property manager: the docked panel in which a running library command shows its
// parameters. The panel holds pages by caption, a page holds controls; the manager raises its
// events (kPropertyManagerEventIid) when the user changes a control.

#include "platform/draxon/ieventsink.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <vector>

namespace Draxon {

class IPropertyControl
{
public:
    virtual ~IPropertyControl() = default;
    // The control kind it was added as (27: a line-style choice).
    virtual std::int32_t Kind() const = 0;
    virtual void SetId(std::int32_t nId) = 0;
    virtual std::int32_t Id() const = 0;
    // The control's own option (for a line-style choice: the style list is offered).
    virtual void SetOption(bool bOn) = 0;
    virtual bool Option() const = 0;
    // Three switches: shown, enabled, read-only.
    virtual void SetSwitches(bool b1, bool b2, bool b3) = 0;
    virtual std::vector<bool> Switches() const = 0;
    // Three texts: the caption, the hint and the text shown beside the value.
    virtual void SetText(int nIndex, const QString& sText) = 0;
    virtual QString Text(int nIndex) const = 0;
    virtual void SetValue(const QVariant& value) = 0;
    virtual QVariant Value() const = 0;
};

class IPropertyPage
{
public:
    virtual ~IPropertyPage() = default;
    virtual QString Caption() const = 0;
    virtual void SetSwitches(bool b1, bool b2) = 0;
    virtual std::vector<bool> Switches() const = 0;
    // Appends a control of the kind.
    virtual IPropertyControl* AddControl(std::int32_t nKind) = 0;
    virtual int ControlCount() const = 0;
    virtual IPropertyControl* Control(int nIndex) = 0;
    // The control with the identifier, or null.
    virtual IPropertyControl* ControlById(std::int32_t nId) = 0;
};

class IPropertyManager : public IConnectionPoints
{
public:
    virtual void SetCaption(const QString& sCaption) = 0;
    virtual QString Caption() const = 0;
    virtual void SetOptions(std::int32_t nFirst, std::int32_t nSecond) = 0;
    virtual std::pair<std::int32_t, std::int32_t> Options() const = 0;
    // A new, empty page of the caption; a page that had the caption goes.
    virtual IPropertyPage* AddPage(const QString& sCaption) = 0;
    virtual int PageCount() const = 0;
    virtual IPropertyPage* PageAt(int nIndex) = 0;
    // The user changes a control of a page (the window's panel, or a script step): the value is
    // set and event 2 raised with the control. False when no page has such a control.
    virtual bool ChangeControl(std::int32_t nId, const QVariant& value) = 0;
    // Told after every change of pages, controls or values (the window redraws its panel).
    virtual void SetObserver(std::function<void()> observer) = 0;
};

} // namespace Draxon

Q_DECLARE_METATYPE(Draxon::IPropertyControl*)
Q_DECLARE_METATYPE(Draxon::IPropertyPage*)

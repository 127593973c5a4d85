#pragma once

// The host application's property manager and its pages and controls.

#include "platform/draxon/eventsinks.h"
#include "platform/draxon/ipropertymanager.h"

#include "draxoncore_export.h"

#include <functional>
#include <memory>

namespace Draxon {

class CPropertyManager;

class CPropertyControl final : public IPropertyControl
{
public:
    CPropertyControl(CPropertyManager& manager, std::int32_t nKind)
        : m_manager(manager), m_nKind(nKind)
    {
    }
    std::int32_t Kind() const override { return m_nKind; }
    void SetId(std::int32_t nId) override;
    std::int32_t Id() const override { return m_nId; }
    void SetOption(bool bOn) override;
    bool Option() const override { return m_bOption; }
    void SetSwitches(bool b1, bool b2, bool b3) override;
    std::vector<bool> Switches() const override { return m_switches; }
    void SetText(int nIndex, const QString& sText) override;
    QString Text(int nIndex) const override;
    void SetValue(const QVariant& value) override;
    QVariant Value() const override { return m_value; }

private:
    CPropertyManager& m_manager;
    std::int32_t m_nKind = 0;
    std::int32_t m_nId = 0;
    bool m_bOption = false;
    std::vector<bool> m_switches{false, false, false};
    QString m_texts[3];
    QVariant m_value;
};

class CPropertyPage final : public IPropertyPage
{
public:
    CPropertyPage(CPropertyManager& manager, QString sCaption)
        : m_manager(manager), m_sCaption(std::move(sCaption))
    {
    }
    QString Caption() const override { return m_sCaption; }
    void SetSwitches(bool b1, bool b2) override;
    std::vector<bool> Switches() const override { return m_switches; }
    IPropertyControl* AddControl(std::int32_t nKind) override;
    int ControlCount() const override { return int(m_controls.size()); }
    IPropertyControl* Control(int nIndex) override;
    IPropertyControl* ControlById(std::int32_t nId) override;

private:
    CPropertyManager& m_manager;
    QString m_sCaption;
    std::vector<bool> m_switches{false, false};
    std::vector<std::unique_ptr<CPropertyControl>> m_controls;
};

class DRAXONCORE_EXPORT CPropertyManager final : public IPropertyManager
{
public:
    std::uint32_t Advise(const QUuid& eventIid, IEventSink* pSink) override
    {
        return m_sinks.Advise(eventIid, pSink);
    }
    bool Unadvise(std::uint32_t nCookie) override { return m_sinks.Unadvise(nCookie); }

    void SetCaption(const QString& sCaption) override;
    QString Caption() const override { return m_sCaption; }
    void SetOptions(std::int32_t nFirst, std::int32_t nSecond) override;
    std::pair<std::int32_t, std::int32_t> Options() const override { return m_options; }
    IPropertyPage* AddPage(const QString& sCaption) override;
    int PageCount() const override { return int(m_pages.size()); }
    IPropertyPage* PageAt(int nIndex) override;
    bool ChangeControl(std::int32_t nId, const QVariant& value) override;
    void SetObserver(std::function<void()> observer) override { m_observer = std::move(observer); }

    // Raises a property-manager event.
    bool Fire(std::int32_t nDispId, const QVariantList& arguments);
    std::size_t SinkCount() const { return m_sinks.Count(); }
    // Empties the panel (the host's documents all closed).
    void Clear();
    void Changed() const;

private:
    CEventSinks m_sinks{{kPropertyManagerEventIid}};
    QString m_sCaption;
    std::pair<std::int32_t, std::int32_t> m_options{0, 0};
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
    std::function<void()> m_observer;
};

} // namespace Draxon

#pragma once

// A panel of a placement command in the host's property manager: binds to the manager of the
// host application and turns each of its events into a virtual operation.

#include <QString>

#include <cstdint>

namespace Draxon {
class IApplication;
class IPropertyControl;
class IPropertyManager;
class IPropertyPage;
} // namespace Draxon
class CPropertyManagerEvent;

class CPropertyManagerObject
{
public:
    CPropertyManagerObject() = default;
    // Detaches its own sink only: the other sinks of the library stay connected.
    virtual ~CPropertyManagerObject();
    CPropertyManagerObject(const CPropertyManagerObject&) = delete;
    CPropertyManagerObject& operator=(const CPropertyManagerObject&) = delete;

    // 1 when the host's property manager was found and the sink connected.
    int Attach(Draxon::IApplication* pApplication);

    virtual bool OnEvent1(std::int32_t nValue) = 0;
    virtual bool OnEvent2(Draxon::IPropertyControl* pControl) = 0;
    virtual bool OnEvent5() = 0;
    virtual bool OnEvent6() = 0;
    virtual bool OnEvent3(Draxon::IPropertyPage* pPage, std::int32_t nValue) = 0;
    virtual bool OnEvent4(std::int32_t nValue, std::int32_t* pValue, bool* pFlag) = 0;
    virtual bool OnEvent7(std::int32_t nValue) = 0;
    virtual void OnUserControlEvent1(std::int32_t nId, Draxon::IPropertyControl* pControl,
                                     void* pSink) = 0;
    virtual void OnUserControlEvent2(std::int32_t nId) = 0;
    virtual bool OnEvent8(Draxon::IPropertyControl* pControl, std::int32_t nValue) = 0;
    virtual bool OnEvent9(Draxon::IPropertyControl* pControl, std::int32_t nValue) = 0;

    // The common set-up of a control: its identifier, its three switches and its three texts
    // from the library's strings (identifier 0: an empty text).
    static void ConfigureControl(Draxon::IPropertyControl* pControl, std::int32_t nId,
                                 std::uint32_t nString1, std::uint32_t nString2,
                                 std::uint32_t nString3, bool b1, bool b2, bool b3);
    // The library's string of that identifier; empty for 0 and unknown ones.
    static QString LoadLibraryString(std::uint32_t nId);

    // Told by the sink when it goes.
    void SinkGone() { m_pSink = nullptr; }
    CPropertyManagerEvent* Sink() const { return m_pSink; }

protected:
    Draxon::IPropertyManager* m_pPropertyManager = nullptr;
    // The manager's collection of pages (the manager itself in this host).
    Draxon::IPropertyManager* m_pPanels = nullptr;

private:
    CPropertyManagerEvent* m_pSink = nullptr;
};

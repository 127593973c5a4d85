#pragma once

// The line-style panel of the line and bus commands: "Параметры линии" with one control in
// which the user picks the style of the lines drawn next.

#include "main/placement/events/propertymanagerobject.h"

class CPropertyLineStyleObject final : public CPropertyManagerObject
{
public:
    static constexpr std::int32_t kStyleControl = 61718;
    static constexpr std::int32_t kStyleControlKind = 27;

    CPropertyLineStyleObject() = default;
    ~CPropertyLineStyleObject() override;

    // Builds the panel with the style; 1 when it was built. Without a panel the style stays 1.
    int Show(Draxon::IApplication* pApplication, std::int32_t nStyle);
    // Writes the current style's name and number into the style control.
    void ShowStyle();
    std::int32_t LineStyle() const { return m_nLineStyle; }
    // The host's property manager of the panel, null when it has none; a point request shows
    // the panel while it runs.
    Draxon::IPropertyManager* GetPropertyManager() const { return m_pPropertyManager; }

    // The exported callback of the panel: answers 1.
    __attribute__((visibility("default"))) static int CallBackP(int nCommand, double* pX,
                                                                double* pY, double* pThird,
                                                                void* pRequestInfo, void* pPhantom,
                                                                int nDynamic);
    // The panel object set by the last Show, null once it is gone.
    static CPropertyLineStyleObject* Current();

    bool OnEvent1(std::int32_t nValue) override;
    bool OnEvent2(Draxon::IPropertyControl* pControl) override;
    bool OnEvent5() override;
    bool OnEvent6() override;
    bool OnEvent3(Draxon::IPropertyPage* pPage, std::int32_t nValue) override;
    bool OnEvent4(std::int32_t nValue, std::int32_t* pValue, bool* pFlag) override;
    bool OnEvent7(std::int32_t nValue) override;
    void OnUserControlEvent1(std::int32_t nId, Draxon::IPropertyControl* pControl,
                             void* pSink) override;
    void OnUserControlEvent2(std::int32_t nId) override;
    bool OnEvent8(Draxon::IPropertyControl* pControl, std::int32_t nValue) override;
    bool OnEvent9(Draxon::IPropertyControl* pControl, std::int32_t nValue) override;

    Draxon::IPropertyControl* StyleControl() const { return m_pStyleControl; }

private:
    // The style the control shows now (read where the host may have changed it).
    std::int32_t CurrentControlStyle() const;

    Draxon::IPropertyPage* m_pPage = nullptr;
    Draxon::IPropertyControl* m_pStyleControl = nullptr;
    QString m_sHelpTopic;
    std::int32_t m_nLineStyle = 1;
};

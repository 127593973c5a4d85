#pragma once

// The symbol being made by a symbol save wizard: the drawing the user made it from, wrapped in
// one host object and bound to a symbol of no project that holds its own copy of the
// description under construction. One exists at a time, held in the library's slot.

#include "main/symbols/ugoe3description.h"
#include "main/symbols/ugoimplementation.h"

#include <memory>

// What a wizard hands over to its design symbol; the symbol owns it.
class CUGODesignWizardData
{
public:
    virtual ~CUGODesignWizardData() = default;
};

class CUGODesign : public CUGOImplementation
{
public:
    // Hot-point requests of this macro-object type reach the current design symbol.
    static constexpr std::int32_t kKindIndex = 6;
    // Editing stages.
    static constexpr int kTextFieldStage = 0;
    static constexpr int kClampStage = 1;

    CUGODesign(const CUGOE3Description& description, std::int32_t nOrientation,
               std::unique_ptr<CUGODesignWizardData> pWizardData, bool bCircuitDiagram,
               int nEditingStage);
    CUGODesign(const CUGODesign&) = delete;
    CUGODesign& operator=(const CUGODesign&) = delete;

    // Binds like any symbol, but the drawing is in no sheet's index.
    void BindHostObject(std::uint32_t nReference) override;
    // Searched in the active document, not in a sheet's index.
    std::uint32_t GetReference() const override;
    bool IsMarkingShown() const override { return false; }
    const std::vector<CDPointID>& GetClampPoints() const override;
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override { return nullptr; }
    double SnapToClamp(double /*dMaximum*/, CDPoint& /*point*/) override { return -1.0; }
    std::vector<CPU*> CollectForClamp(std::int32_t /*nClamp*/) override { return {}; }
    // The marker points are not drawn.
    void FillDrawRequest(CPointPairRecord& request) override;
    bool IsDesign() const override { return true; }
    // Same description and orientation; no wizard data, circuit-diagram flag set, text stage.
    std::unique_ptr<CUGOImplementation> Clone() const override;

    // Draws the symbol again from its description as one bound host object; its reference.
    std::uint32_t DrawDesign(Draxon::IDocument* pDocument);

    int GetEditingStage() const { return m_nEditingStage; }
    bool IsCircuitDiagram() const { return m_bCircuitDiagram; }
    CUGODesignWizardData* GetWizardData() const { return m_pWizardData.get(); }

private:
    std::unique_ptr<CUGODesignWizardData> m_pWizardData;
    CUGOE3Description m_Description;
    bool m_bCircuitDiagram;
    int m_nEditingStage;
};

// Wraps every drawing object of the document's active view into one host object bound to the
// design symbol; its reference. Throws CVXError without a document.
std::uint32_t WrapDocumentDrawing(CUGODesign& design, Draxon::IDocument* pDocument);

// The library's slot: setting deletes the symbol held so far.
void SetCurrentDesignSymbol(std::unique_ptr<CUGODesign> pDesign);
CUGODesign* GetCurrentDesignSymbol();

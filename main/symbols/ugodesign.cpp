#include "main/symbols/ugodesign.h"

#include "main/entry/host/libraryattributes.h"
#include "main/lines/macrohostbinding.h"
#include "main/symgraphics/pointpairrecord.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"

namespace {

// Design symbols belong to no project: the identifier no project object carries.
constexpr std::uint32_t kDesignID = 0xFFFFFFFFu;

std::unique_ptr<CUGODesign>& CurrentDesign()
{
    static std::unique_ptr<CUGODesign> pDesign;
    return pDesign;
}

} // namespace

CUGODesign::CUGODesign(const CUGOE3Description& description, std::int32_t nOrientation,
                       std::unique_ptr<CUGODesignWizardData> pWizardData, bool bCircuitDiagram,
                       int nEditingStage)
    : CUGOImplementation(kKindIndex, kDesignID, nullptr, CDPoint(0, 0)),
      m_pWizardData(std::move(pWizardData)), m_Description(description),
      m_bCircuitDiagram(bCircuitDiagram), m_nEditingStage(nEditingStage)
{
    SetOrientationCode(nOrientation);
    SetDescription(&m_Description);
}

void CUGODesign::BindHostObject(std::uint32_t nReference)
{
    // The design stands on no sheet.
    BindLibraryMacroObject(*this, nReference, false);
}

std::uint32_t CUGODesign::GetReference() const
{
    return FindHostObject(m_nKind, 0, m_nID, false);
}

const std::vector<CDPointID>& CUGODesign::GetClampPoints() const
{
    static const std::vector<CDPointID> none;
    return none;
}

void CUGODesign::FillDrawRequest(CPointPairRecord& request)
{
    request.bDrawMarkers = false;
}

std::unique_ptr<CUGOImplementation> CUGODesign::Clone() const
{
    auto pClone = std::make_unique<CUGODesign>(m_Description, GetOrientation(), nullptr, true,
                                               kTextFieldStage);
    pClone->CopyImplementationFrom(*this);
    return pClone;
}

std::uint32_t CUGODesign::DrawDesign(Draxon::IDocument* pDocument)
{
    CPointPairRecord request;
    InitPointPairRecord(request);
    request.nObjectId = GetID();
    request.nOrientation = GetOrientation();
    request.textPoints = NamedTextPoints();
    request.nMacroType = std::int16_t(GetHostType());
    request.bMakeMacro = true;
    request.bMakeGroup = true;
    request.bAddToGroup = true;
    request.bTagAlways = true;
    FillDrawRequest(request);
    m_Description.DrawInActiveDocument(pDocument, request);
    UpdateHostObject(pDocument, request.nMacro, true);
    return request.nMacro;
}

std::uint32_t WrapDocumentDrawing(CUGODesign& design, Draxon::IDocument* pDocument)
{
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    // The drawing goes into the group "1" of a new macro object at the origin, which keeps
    // every object where it was.
    const std::vector<Draxon::IDrawingObject*> drawing =
        pDocument->Objects(pDocument->ActiveView());
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(0, 0)};
    Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
    const std::uint32_t nGroup = CMacroObject::AddDrawingGroup(pDocument, pMacro->Reference());
    Draxon::IDrawingObject* pGroup = pDocument->Object(nGroup);
    for (Draxon::IDrawingObject* pObject : drawing)
        dr2dMoveIntoObject(pDocument, pObject, pGroup);
    pGroup->Update();
    design.UpdateHostObject(pDocument, pMacro->Reference(), true);
    return pMacro->Reference();
}

void SetCurrentDesignSymbol(std::unique_ptr<CUGODesign> pDesign)
{
    CurrentDesign() = std::move(pDesign);
}

CUGODesign* GetCurrentDesignSymbol()
{
    return CurrentDesign().get();
}

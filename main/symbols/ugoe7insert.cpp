// The two placement drivers of apparatus and strip images: what they check and tell the user,
// and the host's point input that the cursor callback follows.

#include "main/symbols/ugoe7creator.h"

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appe7description.h"
#include "main/items/ugoe7container.h"
#include "main/placement/creators/insertingsignal.h"
#include "main/placement/creators/placementrequest.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete7.h"
#include "main/symbols/ugoe7.h"
#include "main/terminals/terminal.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

namespace {

// The phantom stays where the host put it; the cursor steps move and redraw it themselves.
constexpr std::int32_t kOwnerDrawnPhantom = 6;
constexpr std::uint32_t kLastMainView = 6;

const QString kCannotInsertSymbol = QStringLiteral("Невозможно вставить УГО");
const QString kCannotInsertImage = QStringLiteral("Невозможно вставить изображение");

void Warn(const QString& sText, const QString& sCaption)
{
    VXWin::CMessageBoxService::Show(sText, sCaption, VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

// The process-wide settings go back to -1 however the insertion ends.
struct SSettingsReset
{
    ~SSettingsReset()
    {
        CUGOE7Creator::SetInsertionMode(CUGOE7Creator::kNoInsertion);
        CUGOE7Creator::SetViewFromSurface(-1);
    }
};

// The creator is the cursor callback's for the time of the input, an exception included.
struct SCurrentCreator
{
    explicit SCurrentCreator(CUGOE7Creator* pCreator) { CUGOE7Creator::SetCurrent(pCreator); }
    ~SCurrentCreator() { CUGOE7Creator::SetCurrent(nullptr); }
    SCurrentCreator(const SCurrentCreator&) = delete;
    SCurrentCreator& operator=(const SCurrentCreator&) = delete;
};

CSheetE7* OpenLayoutSheet()
{
    auto* pSheet = dynamic_cast<CSheetE7*>(CProjectContainer::Instance().GetActiveSheet());
    return pSheet && pSheet->IsOpen() ? pSheet : nullptr;
}

} // namespace

CESurface* CUGOE7Creator::SourceSurface() const
{
    if (GetInsertionMode() == kStripInsertion)
        return m_pTerminal ? m_pTerminal->GetSurface() : nullptr;
    return m_pApparatus && m_pProject
               ? m_pProject->GetEComponents().FindApparatusSurface(m_pApparatus)
               : nullptr;
}

void CUGOE7Creator::CollectSheetObjects()
{
    m_SurfaceViews = m_pProject->GetEComponents().GetViewsOnSheet(m_pSheet);
    m_Images = m_pProject->GetUGOE7Container().GetUGOsOnSheet(m_pSheet);
}

CUGOE7* CUGOE7Creator::InsertImage(std::int32_t nRearSide, std::int32_t nRequestedView,
                                   std::int32_t nCreationMode, std::int32_t nShowDesignation)
{
    const SSettingsReset reset;
    m_DescriptionGUID = QUuid();
    m_bDetached = nCreationMode != 0 ? 1 : 0;
    m_nMountingSide = nRearSide != 0 ? 1 : 0;
    m_bShowDesignation = nShowDesignation != 0 ? 1 : 0;
    m_nRequestedView = nRequestedView > 0 ? std::uint32_t(nRequestedView) : 0;
    m_pSheet = OpenLayoutSheet();
    m_pResult = nullptr;
    m_nPhantomView = 0;
    InitPointPairRecord(m_PhantomRequest);

    if (!m_pDocument || !m_pSheet) {
        Warn(QStringLiteral("Для вставки УГО необходимо открыть документ\nпри помощи менеджера "
                            "проектов."),
             kCannotInsertSymbol);
        return nullptr;
    }
    m_pProject = m_pSheet->GetProject();
    m_pSurface = SourceSurface();
    if (!m_pSurface) {
        Warn(QStringLiteral("Для того, чтобы вставить вид аппарата, переместите его на любую "
                            "поверхность."),
             kCannotInsertSymbol);
        return nullptr;
    }
    CollectSheetObjects();

    const bool bStrip = GetInsertionMode() == kStripInsertion;
    bool bGeneratedViews = false;
    if (bStrip) {
        if (const CAppDescription* pOwn = m_pTerminal->GetDescription())
            m_DescriptionGUID = pOwn->GetE7DescriptionGUID();
        bGeneratedViews = m_pTerminal->IsViewOfClamps();
    } else if (const CAppDescription* pOwn = m_pApparatus->GetDescription()) {
        m_DescriptionGUID = pOwn->GetE7DescriptionGUID();
    }
    m_pDescription = m_DescriptionGUID.isNull()
                         ? nullptr
                         : m_pProject->GetAE7DContainer().Find(m_DescriptionGUID);
    if (!m_pDescription) {
        // A strip without views has nothing to say: its table shows it elsewhere.
        if (!bStrip)
            Warn(QStringLiteral("Для данного аппарата в базе данных \nне выбрано изображение."),
                 kCannotInsertImage);
        return nullptr;
    }
    if (!m_pDescription->GetView(1) && !bGeneratedViews) {
        Warn(!bStrip && m_pApparatus->GetAttachment()
                 ? QStringLiteral("Невозможно вставить изображение сопутствующего аппарата, так "
                                  "как оно не задано.")
                 : QStringLiteral("Не удалось сформировать контур аппарата, т.к. в базе данных "
                                  "отсутствует полная информация\nо его габаритных размерах "
                                  "(длина, высота, ширина или диаметр).\nВвести недостающие данные "
                                  "и вставить контур можно из раздела \"Общий вид\" диалога "
                                  "свойств аппарата."),
             kCannotInsertImage);
        return nullptr;
    }
    AddMissingDesignations(m_pDescription);
    if (m_pDescription->GetMainViews().empty() ||
        (m_nRequestedView != 0 && !m_pDescription->GetView(m_nRequestedView))) {
        Warn(QStringLiteral("Для данного аппарата в базе данных \nне создано изображение "
                            "требуемого вида."),
             kCannotInsertImage);
        return nullptr;
    }
    return RunPlacement();
}

CUGOE7* CUGOE7Creator::InsertByImage(CGraphSheet* pSheet, CUGOE7* pSource,
                                     std::int32_t nCreationMode)
{
    m_pResult = nullptr;
    m_pSourceImage = pSource;
    m_bDetached = nCreationMode != 0 ? 1 : 0;
    m_pSheet = dynamic_cast<CSheetE7*>(pSheet);
    if (!m_pDocument || !m_pSheet || !pSource)
        return nullptr;
    m_nRequestedView = pSource->GetViewNumber();
    m_nMountingSide = pSource->GetMountingSide();
    m_bShowDesignation = pSource->IsDesignationShown() ? 1 : 0;
    m_pProject = m_pSheet->GetProject();
    m_pSurface = SourceSurface();
    m_pDescription = pSource->GetDescription();
    m_DescriptionGUID = m_pDescription ? m_pDescription->GetGUID() : QUuid();
    AddMissingDesignations(m_pDescription);
    m_nPhantomView = 0;
    InitPointPairRecord(m_PhantomRequest);
    CollectSheetObjects();
    return RunPlacement();
}

CUGOE7* CUGOE7Creator::RunPlacement()
{
    CPlacementRequest request(m_pDocument);
    Draxon::CObjectData group;
    group.eType = Draxon::EObjType::Group;
    group.points = {QPointF(0, 0)};
    Draxon::IDrawingObject* pGroup = m_pDocument->AddObject(group);
    if (!pGroup)
        return nullptr;
    m_nPhantom = pGroup->Reference();
    // The request owns the group from here on and removes it with itself.
    request.SetPhantom(kOwnerDrawnPhantom, pGroup);
    if (!request.Process())
        return nullptr;
    request.Start(QStringLiteral("Укажите место вставки изображения аппарата"), true,
                  &UGOE7_CALLBACKPROCCURSOR);
    m_bDone = 0;
    bool bFixed = false;
    CDPoint point;
    {
        const SCurrentCreator current(this);
        const CInsertingSignal inserting;
        m_bInputRunning = true;
        bFixed = request.Run(point);
        m_bInputRunning = false;
        if (bFixed) {
            // The view and the surface view are those under the picked point, whether or not
            // the cursor moved there first.
            CursorStep(point);
            Complete(point);
            m_bDone = 1;
        } else {
            ClearHighlights();
        }
    }
    request.Finish();
    m_nPhantom = 0;
    return bFixed ? m_pResult : nullptr;
}

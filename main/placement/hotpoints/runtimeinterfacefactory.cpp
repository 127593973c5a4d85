#include "main/placement/hotpoints/runtimeinterfacefactory.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/ugoe4container.h"
#include "main/items/ugoe7container.h"
#include "main/placement/hotpoints/libexternalobject.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/symbols/jumper.h"
#include "main/symbols/jumpercontainer.h"
#include "main/symbols/ugodesign.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe7.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

#include <map>

namespace {

constexpr std::int32_t kJumperKey = 7;
constexpr std::int32_t kImageKey = 31;
constexpr std::int32_t kSymbolKindE3 = 5;
constexpr std::int32_t kSymbolKindStripTable = 26;
constexpr std::int32_t kSymbolKindE4 = 32;

// The host type codes of the library's objects and what a hot-point request finds first; a row
// without a hot-point class answers only external-object requests.
struct SRow
{
    bool bHotPoint = true;
    EEditedObject eEdited = EEditedObject::None;
};

const std::map<std::int32_t, SRow>& Table()
{
    static const std::map<std::int32_t, SRow> table{
        {8015, {true, EEditedObject::Symbol}},
        {8016, {}},
        {8017, {false}},
        {8021, {}},
        {8022, {true, EEditedObject::Symbol}},
        {8023, {true, EEditedObject::Jumper}},
        {8037, {}},
        {8038, {}},
        {8196, {}},
        {8197, {false}},
        {8198, {true, EEditedObject::Symbol}},
        {8199, {true, EEditedObject::Image}},
        {8200, {true, EEditedObject::Symbol}},
        {8208, {}},
        {8210, {}},
        {8211, {}},
        {8220, {}},
        {8229, {}},
        {8230, {}},
    };
    return table;
}

std::map<std::pair<std::int32_t, std::int32_t>, CRuntimeInterfaceFactory::FnCreate>& Classes()
{
    static std::map<std::pair<std::int32_t, std::int32_t>, CRuntimeInterfaceFactory::FnCreate>
        classes;
    return classes;
}

// The last symbol found, by id and kind: a deleted symbol is not found again.
struct SLastUGO
{
    std::uint32_t nId = 0;
    std::int32_t nKind = 0;
};
SLastUGO g_LastUGO;

void ShowError(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

CUGOBase* FindSymbol(CProject* pProject, std::uint32_t nId, std::int32_t nKind)
{
    if (!pProject)
        return nullptr;
    switch (nKind) {
    case kSymbolKindE3:
        return pProject->GetUGOE3Container().FindSymbol(nId);
    case kSymbolKindStripTable:
        return pProject->GetUGOTerminalContainer().GetUGOTerminalByID(nId);
    case kSymbolKindE4:
        return pProject->GetUGOE4Container().FindSymbol(nId);
    default:
        return nullptr;
    }
}

// The object of the active project that the attribute of the host object being edited names;
// an id that names none is reported.
template <class T>
T* FindEditedObject(std::int32_t nKey, T* (*fnFind)(CProject&, std::uint32_t),
                    const QString& sMissing)
{
    const std::uint32_t nId =
        FindAttributeValue(CRuntimeInterfaceFactory::EditedReference(), nKey, 0);
    if (nId == 0)
        return nullptr;
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    T* pObject = pProject ? fnFind(*pProject, nId) : nullptr;
    if (!pObject)
        ShowError(sMissing);
    return pObject;
}

CProject* ActiveSheetProject()
{
    CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet(false);
    return pSheet ? pSheet->GetProject() : nullptr;
}

} // namespace

bool CRuntimeInterfaceFactory::IsKnown(std::int32_t nRequestKind, std::int32_t nTypeCode)
{
    const auto it = Table().find(nTypeCode);
    if (it == Table().end())
        return false;
    return nRequestKind == kExternal || (nRequestKind == kHotPoint && it->second.bHotPoint);
}

bool CRuntimeInterfaceFactory::Register(std::int32_t nRequestKind, std::int32_t nTypeCode,
                                        FnCreate create)
{
    if (!IsKnown(nRequestKind, nTypeCode))
        return false;
    Classes()[{nRequestKind, nTypeCode}] = std::move(create);
    return true;
}

void CRuntimeInterfaceFactory::Unregister(std::int32_t nRequestKind, std::int32_t nTypeCode)
{
    Classes().erase({nRequestKind, nTypeCode});
}

void* CRuntimeInterfaceFactory::Create() const
{
    // Every library object gets the same external object.
    if (m_nRequestKind == kExternal && IsKnown(m_nRequestKind, m_nTypeCode))
        return CLibExternalObject::Create();
    const auto it = Classes().find({m_nRequestKind, m_nTypeCode});
    if (it == Classes().end() || !it->second)
        return nullptr;
    SEditedObject edited;
    if (m_nRequestKind == kHotPoint) {
        switch (Table().at(m_nTypeCode).eEdited) {
        case EEditedObject::Symbol:
            edited.pSymbol = GetCurrentUGO(m_nTypeCode);
            if (!edited.pSymbol)
                return nullptr;
            break;
        case EEditedObject::Jumper:
            if (!GetCurrentJumper())
                return nullptr;
            break;
        case EEditedObject::Image:
            edited.pImage = GetCurrentUGOE7();
            if (!edited.pImage)
                return nullptr;
            break;
        case EEditedObject::None:
            break;
        }
    }
    return it->second(edited);
}

CUGOBase* CRuntimeInterfaceFactory::GetCurrentUGO(std::int32_t nTypeCode)
{
    if (nTypeCode == kDesignSymbol)
        return GetCurrentDesignSymbol();
    std::int32_t nKind = 0;
    const std::uint32_t nId = GetLibraryAttribute(EditedReference(), &nKind);
    if (nId == 0)
        return FindSymbol(ActiveSheetProject(), g_LastUGO.nId, g_LastUGO.nKind);
    CUGOBase* pSymbol = FindSymbol(ActiveSheetProject(), nId, nKind);
    if (!pSymbol)
        ShowError(QStringLiteral("CRuntimeInterfaceFactory::GetCurrentUGO(): УГО не найдено"));
    g_LastUGO = pSymbol ? SLastUGO{nId, nKind} : SLastUGO{};
    return pSymbol;
}

CJumper* CRuntimeInterfaceFactory::GetCurrentJumper()
{
    return FindEditedObject<CJumper>(
        kJumperKey,
        [](CProject& project, std::uint32_t nId) {
            return dynamic_cast<CJumper*>(project.GetJumperContainer().FindSymbol(nId));
        },
        QStringLiteral("CRuntimeInterfaceFactory::GetCurrentJumper - невозможно найти перемычку."));
}

CUGOE7* CRuntimeInterfaceFactory::GetCurrentUGOE7()
{
    return FindEditedObject<CUGOE7>(
        kImageKey,
        [](CProject& project, std::uint32_t nId) {
            return dynamic_cast<CUGOE7*>(
                project.GetUGOE7Container().FindMacroObject(std::int32_t(nId)));
        },
        QStringLiteral(
            "CRuntimeInterfaceFactory::GetCurrentUGOE7 - невозможно найти изображение аппарата."));
}

std::uint32_t CRuntimeInterfaceFactory::EditedReference()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pApp ? pApp->ActiveDocument() : nullptr;
    return pDocument ? pDocument->CurrentObject() : 0;
}

void CRuntimeInterfaceFactory::ForgetLastUGO()
{
    g_LastUGO = SLastUGO{};
}

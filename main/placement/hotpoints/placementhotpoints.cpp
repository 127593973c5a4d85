#include "main/placement/hotpoints/placementhotpoints.h"

#include "main/placement/hotpoints/bobushkahpobject.h"
#include "main/placement/hotpoints/clamphpobject.h"
#include "main/placement/hotpoints/coaxialhpobject.h"
#include "main/placement/hotpoints/elinehpobject.h"
#include "main/placement/hotpoints/groupcabelhpobject.h"
#include "main/placement/hotpoints/jumperhpobject.h"
#include "main/placement/hotpoints/mctablepointhpobject.h"
#include "main/placement/hotpoints/plankahpobject.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/placement/hotpoints/specsymbhpobject.h"
#include "main/placement/hotpoints/terminalhpobject.h"
#include "main/placement/hotpoints/ugoe7hpobject.h"
#include "main/placement/hotpoints/ugohpobject.h"
#include "main/placement/hotpoints/zonepartitionhpobject.h"
#include "main/placement/hotpoints/zpaxishpobject.h"
#include "main/symbols/ugoe4.h"
#include "main/symbols/ugoe7.h"
#include "main/terminals/ugoterminal.h"

namespace {

void* Handed(CLibHPObject* pObject)
{
    pObject->AddRef();
    return static_cast<void*>(static_cast<Draxon::ILibHPObject*>(pObject));
}

// A class that edits the object the factory found, when it is of the class's kind.
template <class T, class TEdited, class FnPick>
void RegisterEditing(std::int32_t nTypeCode, FnPick pick)
{
    CRuntimeInterfaceFactory::Register(
        CRuntimeInterfaceFactory::kHotPoint, nTypeCode, [pick](const SEditedObject& edited) -> void* {
            auto* pEdited = dynamic_cast<TEdited*>(pick(edited));
            return pEdited ? Handed(MakeHotPointObject<T>(pEdited)) : nullptr;
        });
}

template <class T>
void RegisterClass(std::int32_t nTypeCode)
{
    CRuntimeInterfaceFactory::Register(
        CRuntimeInterfaceFactory::kHotPoint, nTypeCode,
        [](const SEditedObject&) { return Handed(MakeHotPointObject<T>()); });
}

} // namespace

void RegisterSymbolHotPoints()
{
    RegisterClass<CELineHPObject>(8016);
    RegisterClass<CSpecSymbHPObject>(8021);
    RegisterClass<CJumperHPObject>(8023);
    RegisterClass<CCoaxialHPObject>(8208);
    RegisterClass<CPlankaHPObject>(8210);
    RegisterClass<CBobushkaHPObject>(8211);
    RegisterClass<CGroupCabelHPObject>(8220);
    RegisterClass<CClampHPObject>(8037);
    RegisterClass<CZonePartitionHPObject>(8196);
    RegisterClass<CMCTablePointHPObject>(8229);
    RegisterClass<CZPAxisHPObject>(8230);
    // The strip table's object edits the table the factory found.
    CRuntimeInterfaceFactory::Register(
        CRuntimeInterfaceFactory::kHotPoint, 8198, [](const SEditedObject& edited) -> void* {
            auto* pTable = dynamic_cast<CUGOTerminal*>(edited.pSymbol);
            if (!pTable)
                return nullptr;
            auto* pObject = MakeHotPointObject<CTerminalHPObject>(pTable);
            pObject->AddRef();
            return static_cast<void*>(static_cast<Draxon::ILibHPObject*>(pObject));
        });
    const auto symbol = [](const SEditedObject& edited) -> CMacroObject* { return edited.pSymbol; };
    RegisterEditing<CUGOHPObject, CUGOImplementation>(8015, symbol);
    RegisterEditing<CUGOHPObject, CUGOImplementation>(8022, symbol);
    RegisterEditing<CUGOE4HPObject, CUGOE4>(8200, symbol);
    RegisterEditing<CUGOE7HPObject, CUGOE7>(
        8199, [](const SEditedObject& edited) -> CMacroObject* { return edited.pImage; });
}

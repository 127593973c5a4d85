#include "main/placement/hotpoints/placementhotpoints.h"

#include "main/placement/hotpoints/bobushkahpobject.h"
#include "main/placement/hotpoints/coaxialhpobject.h"
#include "main/placement/hotpoints/groupcabelhpobject.h"
#include "main/placement/hotpoints/jumperhpobject.h"
#include "main/placement/hotpoints/plankahpobject.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/placement/hotpoints/specsymbhpobject.h"
#include "main/placement/hotpoints/terminalhpobject.h"
#include "main/terminals/ugoterminal.h"

namespace {

template <class T>
void RegisterClass(std::int32_t nTypeCode)
{
    CRuntimeInterfaceFactory::Register(
        CRuntimeInterfaceFactory::kHotPoint, nTypeCode, [](const SEditedObject&) {
            auto* pObject = MakeHotPointObject<T>();
            pObject->AddRef();
            return static_cast<void*>(static_cast<Draxon::ILibHPObject*>(pObject));
        });
}

} // namespace

void RegisterSymbolHotPoints()
{
    RegisterClass<CSpecSymbHPObject>(8021);
    RegisterClass<CJumperHPObject>(8023);
    RegisterClass<CCoaxialHPObject>(8208);
    RegisterClass<CPlankaHPObject>(8210);
    RegisterClass<CBobushkaHPObject>(8211);
    RegisterClass<CGroupCabelHPObject>(8220);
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
}

#pragma once

// The sinks of the host application, its library manager and a document's selection manager,
// with their advising operations.

#include "main/placement/events/baseevent.h"

namespace Draxon {
class IDocument;
class ILibrary;
class ILibraryManager;
} // namespace Draxon

// The type of a pointer that an event argument carries, for a handler row.
template <class T>
QMetaType::Type EventArgumentType()
{
    return static_cast<QMetaType::Type>(qMetaTypeId<T>());
}

class ApplicationEvent final : public BaseEvent
{
public:
    explicit ApplicationEvent(Draxon::IConnectionPoints* pSource);

    // Events 1 and 3: a document that the project manager had the host open gets the library's
    // document sinks (only the first such event after a sheet opening).
    bool AttachToDocument(Draxon::IDocument* pDocument, std::int32_t nDocumentType);

protected:
    const std::vector<SHandlerRow>& Handlers() const override;
};

class LibraryManagerEvent final : public BaseEvent
{
public:
    explicit LibraryManagerEvent(Draxon::IConnectionPoints* pSource);

    // Event 3: refuses to let this library go while the project manager is open.
    bool CanUnloadLibrary(Draxon::ILibrary* pLibrary);

protected:
    const std::vector<SHandlerRow>& Handlers() const override;
};

class SelectMngEvent final : public BaseEvent
{
public:
    SelectMngEvent(Draxon::IConnectionPoints* pSource, const Draxon::IDocument* pDocument);

protected:
    const std::vector<SHandlerRow>& Handlers() const override;
};

// 1 when an application sink exists or was connected, 0 when the connection failed.
int AdviseApplicationEvent();
int AdviseLibraryManagerEvent(Draxon::ILibraryManager* pLibraryManager);
// 1 when the selection-manager sink of the document was connected (or appeared meanwhile);
// nDocumentType -1 takes the type of the host's active document.
int AdviseSelectMngEvent(Draxon::IDocument* pDocument, std::int32_t nDocumentType);
// Shows the library's toolbar set in the host's active document.
void ApplyToolBarSet();

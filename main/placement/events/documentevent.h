#pragma once

// The sinks of a project document and of its frame: host commands refused in project documents
// or on library objects, copy and paste turned into the library's own, the autosave lock around
// every host command, project documents closed through the project manager, the sinks let go
// when the document closes, and the layout-sheet rectangles recorded for the report sheets.

#include "main/placement/events/baseevent.h"

namespace Draxon {
class IDocument;
}

class DocumentEvent final : public BaseEvent
{
public:
    explicit DocumentEvent(Draxon::IDocument* pDocument);
    ~DocumentEvent() override;

    // Event 1: false for a project document, which the project manager then closes.
    bool OnCloseDocument();
    // Event 2: detaches every sink of the document (this one too).
    bool OnDocumentClosed();
    // Event 9: a host command starts.
    bool OnCommandStart(std::int32_t nCommand);
    // Event 10: the command ended.
    bool OnCommandEnd();

protected:
    const std::vector<SHandlerRow>& Handlers() const override;

private:
    // Lets go of the autosave lock of a command whose end was not heard.
    void ReleaseCommandLock();

    Draxon::IDocument* m_pDocument;
    bool m_bCommandLock = false;
};

class DocumentFrameEvent final : public BaseEvent
{
public:
    DocumentFrameEvent(Draxon::IConnectionPoints* pFrame, const Draxon::IDocument* pDocument);

    // Event 8: the rectangles of the document's layout sheets recorded.
    bool OnSheetsLaidOut(Draxon::IDocument* pLaidOut);

protected:
    const std::vector<SHandlerRow>& Handlers() const override;
};

// Attaches the frame sink of the host's active document and the document sink; false for a
// null document or when the document sink could not connect.
bool AdviseDocumentEvents(Draxon::IDocument* pDocument);
bool AdviseDocumentFrameEvent(Draxon::IConnectionPoints* pFrame,
                              const Draxon::IDocument* pDocument);
// Whether an object selected in the host's active document carries a library object.
bool SelectionHasLibraryObjects();

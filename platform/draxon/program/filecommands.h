#pragma once

// The window's "Файл" menu behind its actions: file names asked in file dialogs (through the
// dialog service, so a script answers them), the document operations that the script steps run
// too, and every failure shown to the user through the message-box service (the open documents
// and the files stay as they were).

#include "platform/draxon/draxontypes.h"
#include "platform/win/ui/filedialog.h"

namespace Draxon {

class CHostSession;
class IDocument;

class CFileCommands
{
public:
    explicit CFileCommands(CHostSession& session) : m_session(session) {}

    void New(EDocKind eKind);
    void Open();
    // Save and Save as: false when the user cancelled or the save failed.
    bool Save();
    bool SaveAs();
    void Export();
    // Closes the active document, asking first to save its changes; false when it stays open.
    bool Close();
    // Closes every document the same way; false when one stays open.
    bool CloseAll();

private:
    QString AskFileName(VXWin::SFileDialog dialog) const;
    bool SaveDocument(IDocument& document, bool bAskName);
    bool CloseDocument(IDocument& document);
    void ShowFailure(const QString& sText) const;

    CHostSession& m_session;
};

} // namespace Draxon

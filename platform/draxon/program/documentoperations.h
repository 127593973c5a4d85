#pragma once

// The host's own document operations, one implementation for the two callers: the script steps
// `new`, `open`, `save`, `close`, `render` and the window's "Файл" menu. Each acts on the
// document server and tells the session of the change. A failure throws CVXError naming the
// file and the reason and leaves the open documents and the files as they were.

#include "platform/draxon/draxontypes.h"

#include <QPointF>
#include <QString>

namespace Draxon {

class CHostSession;
class CDocument;
class IDocument;
struct SStep;

class CDocumentOperations
{
public:
    explicit CDocumentOperations(CHostSession& session) : m_session(session) {}

    // A new document of the kind, made active.
    IDocument& New(EDocKind eKind);
    // Opens a document file, made active (an open one is only made active).
    IDocument& Open(const QString& sPath);
    // Saves the active document; under sPath when given.
    IDocument& Save(const QString& sPath = {});
    // Closes the active document without saving, as the user asks: its listeners may keep it
    // open (and close it their own way). Whether it closed.
    bool Close();
    // The user's edit of a `stamp` or `layout` step on the active drawing; throws CVXError when
    // the active document holds no drawing.
    void Edit(const SStep& step);
    // The user's edits of the active drawing's selection (`move`, `mirror`, `copy`, `cut`,
    // `paste` and the window's drag of the selection); throw CVXError when the active document
    // holds no drawing. Move and mirror answer how many objects changed; the commands whether
    // they ran (a listener may stop them; copy and cut need a selection, paste a clipboard).
    std::size_t Move(const QPointF& offset);
    std::size_t Mirror(const QPointF& from, const QPointF& to);
    bool Copy();
    bool Cut();
    bool Paste(const QPointF& offset);
    // Writes a picture of the active document: SVG, PNG or PDF by the file's suffix.
    void Render(const QString& sPath);
    // Whether a file name has a suffix that Render writes.
    static bool IsPictureFile(const QString& sPath);
    // The active document; throws CVXError when there is none.
    IDocument& Active() const;

private:
    CDocument& ActiveDrawing() const;

    CHostSession& m_session;
};

} // namespace Draxon

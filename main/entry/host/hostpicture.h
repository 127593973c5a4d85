#pragma once

// Invisible host documents that graphics are drawn into and saved from as pictures (SVG stands
// for the EMF pictures of the original host).

#include "platform/draxon/idocument.h"

#include <QByteArray>

#include <functional>
#include <optional>

// A new invisible 2D document of the host (document type 2), the active document while it lives,
// closed without saving when this object ends; the document active before is active again.
class CTemporaryHostDocument
{
public:
    // Document() is null without a host.
    CTemporaryHostDocument();
    ~CTemporaryHostDocument();
    CTemporaryHostDocument(const CTemporaryHostDocument&) = delete;
    CTemporaryHostDocument& operator=(const CTemporaryHostDocument&) = delete;

    Draxon::IDocument* Document() const { return m_pDocument; }

    // Told true before the first temporary document is made and false when the last one ends:
    // the host's requests for library objects while one lives are not the user's. A new hook is
    // told the present state at once.
    static void SetLifeHook(std::function<void(bool)> fnHook);

private:
    Draxon::IDocument* m_pDocument = nullptr;
};

// Saves the document's drawing as a picture file; false without a document or when the host
// cannot write it.
bool SaveHostDocumentPicture(Draxon::IDocument* pDocument, const QString& sPath,
                             Draxon::EPictureFormat eFormat);
bool SaveHostDocumentPicture(Draxon::IDocument* pDocument, const QString& sPath,
                             const Draxon::CPictureParams& params);
// The bytes of the document's drawing as a picture. The host writes it into a folder of this
// process's own, created afresh and removed on every path; none when it cannot be written.
std::optional<QByteArray> HostDocumentPicture(Draxon::IDocument* pDocument,
                                              Draxon::EPictureFormat eFormat);
std::optional<QByteArray> HostDocumentPicture(Draxon::IDocument* pDocument,
                                              const Draxon::CPictureParams& params);

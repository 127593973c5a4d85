#pragma once

// The host's part of a 3D assembly: it keeps the path of its file and a digest of the content it
// last took from there.

#include "platform/draxon/ipart3d.h"

#include "draxoncore_export.h"

#include <QByteArray>

namespace Draxon {

class CDocument;

class DRAXONCORE_EXPORT CPart3D final : public IPart3D
{
public:
    CPart3D(CDocument* pAssembly, const QString& sPath, bool bLibraryPart);

    QString FilePath() const override { return m_sPath; }
    void SetFilePath(const QString& sPath) override;
    bool IsLibraryPart() const override { return m_bLibraryPart; }
    bool IsLoaded() const override { return !m_content.isEmpty(); }
    void Load() override;

    // SHA-1 of the file's content when it was loaded; empty before.
    QByteArray Content() const { return m_content; }
    // For the document file.
    void Restore(const QByteArray& content) { m_content = content; }

private:
    CDocument* m_pAssembly;
    QString m_sPath;
    bool m_bLibraryPart;
    QByteArray m_content;
};

} // namespace Draxon

#pragma once

// The part files of a 3D assembly that new sheets of the "Прочие листы" document are made for:
// each part is first brought up to date from its file, then its file is queued once per title.

#include <QStringList>

namespace Draxon {
class IDocument;
}

namespace PM3D {

// The copy a part is loaded from: the path without its extension, then " 3D-сборка.axq".
QString LoadCopyPath(const QString& sPath);
// The name between the last separator and the last dot.
QString FileTitle(const QString& sPath);

// Appends the path of every part file whose title is not in names yet to pending (which starts
// with one empty entry) and its title to names. Library parts are left out. Throws CVXError when
// a part cannot be loaded; a copy made for it is removed on every way out.
void CollectPartFiles(Draxon::IDocument& assembly, QStringList& pending, QStringList& names);

} // namespace PM3D

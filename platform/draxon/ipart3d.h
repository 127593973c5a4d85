#pragma once

// A part of a 3D assembly document: the file it comes from and what the assembly took of it.

#include <QString>

namespace Draxon {

class IPart3D
{
public:
    virtual ~IPart3D() = default;
    virtual QString FilePath() const = 0;
    virtual void SetFilePath(const QString& sPath) = 0;
    // A part of the standard part library: the assembly keeps no file of its own for it.
    virtual bool IsLibraryPart() const = 0;
    // The assembly holds the content of the part's file as it was last loaded.
    virtual bool IsLoaded() const = 0;
    // Takes the content of the file at the part's path into the assembly. Throws CVXError
    // (errHostFile) when the file cannot be read; the part keeps what it had then.
    virtual void Load() = 0;
};

} // namespace Draxon

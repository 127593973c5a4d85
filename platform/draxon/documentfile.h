#pragma once

// The document file: a signature, a format version, the payload size and a CRC-32 of the
// payload, then the payload (little-endian, texts as UTF-8 with their byte length).
// A file that fails any check is refused whole.

#include <QString>

#include "draxoncore_export.h"

#include <memory>

namespace Draxon {

class CApplication;
class CDocument;

class DRAXONCORE_EXPORT CDocumentFile
{
public:
    static constexpr char kSignature[4] = {'D', 'X', 'D', 'F'};
    // Version 2 added layout sheets with their stamps, numbering, background and current
    // layers and the information text; version 3 the style of texts (font, narrowing,
    // alignment, bold, italic, underline); version 4 drawing tables; version 5 the specification
    // descriptions, version 6 their objects, version 7 the requirements text, version 8 the parts
    // of 3D assemblies. Older files are still read.
    static constexpr std::uint16_t kVersion = 8;
    static constexpr int kHeaderSize = 16;
    // Far above any real drawing; a larger file is refused before it is read.
    static constexpr std::uint32_t kMaxPayloadSize = 1u << 30;

    // Writes a new file beside the target and renames it over the target. Throws CVXError.
    static void Save(const CDocument& document, const QString& sPath);
    // Builds the document completely; nothing is registered with the application.
    // Throws CVXError: errHostFile when the file cannot be read, errHostDamaged when it is
    // damaged or of an unknown version.
    static std::unique_ptr<CDocument> Load(CApplication& application, const QString& sPath);
};

} // namespace Draxon

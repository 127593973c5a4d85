#pragma once

// The library's own layers of a graphic sheet (a background and an invisible layer) and the
// sheet's working view: scheme objects go into that one view only.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"

#include <QString>

#include <array>
#include <cstdint>

namespace Draxon {
class IDocument;
}

class CLayers
{
public:
    static constexpr int kBackground = 0;
    static constexpr int kInvisible = 1;
    // Stream versions from which the layer numbers and the working view are stored.
    static constexpr std::uint32_t kLayersVersion = 121;
    static constexpr std::uint32_t kViewVersion = 169;

    CLayers() = default;
    CLayers(const CLayers&) = default;
    CLayers& operator=(const CLayers&) = default;
    virtual ~CLayers() = default;

    // Name and mode of a library layer kind (0 or 1).
    static QString LayerName(int nKind);

    void Load(imemstream& in, std::uint32_t nVersion);
    void Save(omemstream& out) const;

    // The number of the library layer of the kind in the document's current view, created under
    // the first free number when it is missing (0 when none is free and none was made before).
    std::int32_t GetViewLayer(Draxon::IDocument* pDocument, int nKind);
    // Makes sure the invisible layer exists and gives it the name and mode of the table row.
    void SetViewLayerName(Draxon::IDocument* pDocument, int nRow);
    // Gives the layer of the kind its name and mode again and makes layer 0 current.
    void ResetViewLayer(Draxon::IDocument* pDocument, int nKind);
    // Switches the document back to the working view, with a message, when another is current.
    void EnsureSheetView(Draxon::IDocument* pDocument) const;

    std::int32_t GetLayerNumber(int nKind) const { return m_layerNumbers[std::size_t(nKind)]; }
    std::int32_t GetViewNumber() const { return m_nViewNumber; }
    void SetViewNumber(std::int32_t nView) { m_nViewNumber = nView; }

private:
    std::array<std::int32_t, 2> m_layerNumbers{0, 0};
    std::int32_t m_nViewNumber = -1;
};

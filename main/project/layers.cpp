#include "main/project/layers.h"

#include "main/entry/streams/streamvalues.h"

QString CLayers::LayerName(int nKind)
{
    return nKind == kBackground ? QStringLiteral("Фоновый слой Voltrix")
                                : QStringLiteral("Невидимый слой Voltrix");
}

void CLayers::Load(imemstream& in, std::uint32_t nVersion)
{
    if (nVersion < kLayersVersion)
        return;
    ReadValue(in, m_layerNumbers[0]);
    ReadValue(in, m_layerNumbers[1]);
    if (nVersion >= kViewVersion)
        ReadValue(in, m_nViewNumber);
}

void CLayers::Save(omemstream& out) const
{
    WriteValue(out, m_layerNumbers[0]);
    WriteValue(out, m_layerNumbers[1]);
    WriteValue(out, m_nViewNumber);
}

// First cut: the host side follows.
std::int32_t CLayers::GetViewLayer(Draxon::IDocument*, int nKind)
{
    return GetLayerNumber(nKind);
}
void CLayers::SetViewLayerName(Draxon::IDocument*, int) {}
void CLayers::ResetViewLayer(Draxon::IDocument*, int) {}
void CLayers::EnsureSheetView(Draxon::IDocument*) const {}

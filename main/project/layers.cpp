#include "main/project/layers.h"

#include "main/entry/host/cda.h"
#include "main/entry/streams/streamvalues.h"
#include "platform/win/messagebox.h"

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

namespace {

constexpr std::int32_t kLastLayerNumber = 254;

bool FindLayer(Draxon::IDocument* pDocument, std::int32_t nNumber, Draxon::CLayerData& layer)
{
    for (int i = 0; i < pDocument->LayerCount(); ++i) {
        layer = pDocument->Layer(i);
        if (layer.nNumber == nNumber)
            return true;
    }
    return false;
}

// Mode 1 is a background layer, mode 2 an invisible one.
void ApplyRow(Draxon::CLayerData& layer, int nRow)
{
    if (nRow == CLayers::kBackground)
        layer.bBackground = true;
    else
        layer.bVisible = false;
    layer.sName = CLayers::LayerName(nRow);
}

void MakeLayerZeroCurrent(Draxon::IDocument* pDocument)
{
    pDocument->SetCurrentLayer(0);
}

} // namespace

std::int32_t CLayers::GetViewLayer(Draxon::IDocument* pDocument, int nKind)
{
    std::int32_t& nNumber = m_layerNumbers[std::size_t(nKind)];
    if (!pDocument)
        return nNumber;
    if (m_nViewNumber == -1)
        m_nViewNumber = pDocument->ActiveView();
    Draxon::CLayerData layer;
    if (nNumber != 0 && FindLayer(pDocument, nNumber, layer))
        return nNumber;
    for (std::int32_t i = 1; i <= kLastLayerNumber; ++i) {
        if (FindLayer(pDocument, i, layer))
            continue;
        nNumber = i;
        Draxon::CLayerData added;
        added.nNumber = i;
        ApplyRow(added, nKind);
        pDocument->SetLayer(added);
        MakeLayerZeroCurrent(pDocument);
        break;
    }
    return nNumber;
}

void CLayers::SetViewLayerName(Draxon::IDocument* pDocument, int nRow)
{
    if (!pDocument)
        return;
    const std::int32_t nNumber = GetViewLayer(pDocument, kInvisible);
    Draxon::CLayerData layer;
    if (!FindLayer(pDocument, nNumber, layer))
        return;
    ApplyRow(layer, nRow);
    pDocument->SetLayer(layer);
}

void CLayers::ResetViewLayer(Draxon::IDocument* pDocument, int nKind)
{
    if (!pDocument)
        return;
    const std::int32_t nNumber = GetViewLayer(pDocument, nKind);
    Draxon::CLayerData layer;
    if (FindLayer(pDocument, nNumber, layer)) {
        ApplyRow(layer, nKind);
        pDocument->SetLayer(layer);
    }
    MakeLayerZeroCurrent(pDocument);
}

void CLayers::EnsureSheetView(Draxon::IDocument* pDocument) const
{
    // The sheet's own document decides, not whichever document the host shows.
    if (m_nViewNumber == -1 || !pDocument || pDocument->ActiveView() == m_nViewNumber)
        return;
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    const QString sText = QStringLiteral("Невозможно вставлять объекты схем в разные виды.\n"
                                         "Для корректной работы будет включен вид № %1.")
                              .arg(m_nViewNumber);
    const QString sCaption = QStringLiteral("Переключение вида");
    if (pApp)
        pApp->MessageBox(sText, sCaption, VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Information);
    else
        VXWin::CMessageBoxService::Show(sText, sCaption, VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Information);
    pDocument->SetActiveView(m_nViewNumber);
}

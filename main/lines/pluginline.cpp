#include "main/lines/pluginline.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linetext.h"
#include "main/lines/markdrawing.h"
#include "main/lines/plugindisplay.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/gdsettings.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <cmath>
#include <numbers>

namespace {

// Angles in (112.5, 292.5] put the text below the point, the others above it.
bool TextBelow(double dAngle)
{
    return dAngle > 112.5 && dAngle <= 292.5;
}

CDPoint TurnDegrees(const CDPoint& p, double dDegrees, const CDPoint& centre)
{
    return CDPoint::RotateAbout(p, dDegrees * std::numbers::pi / 180.0, centre);
}

} // namespace

CPlugInLine::CPlugInLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                         const CDPoint& start, const CDPoint& end, CLContainer* pContainer)
    : CLineBase(nKind, nID, pSheet, start, end, pContainer)
{
}

CPlugInLine& CPlugInLine::operator=(const CPlugInLine& other)
{
    if (this == &other)
        return *this;
    InitFromLine(other);
    m_nMarkingMode = other.m_nMarkingMode;
    return *this;
}

void CPlugInLine::MarkNodesChanged(bool /*bMark*/)
{
    if (CLWire* pWire = GetLastWire(); pWire && pWire->m_pPU)
        pWire->m_pPU->SetNeedsRefresh(true);
}

bool CPlugInLine::Load(CProjectLoadStruct& ls)
{
    const bool bKeep = LoadBase(ls);
    ReadValue(ls.m_stream, m_nMarkingMode);
    return bKeep && !ls.m_stream.fail();
}

void CPlugInLine::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(kPlugIn));
    SaveBase(out);
    WriteValue(out, m_nMarkingMode);
}

std::unique_ptr<CLineBase> CPlugInLine::Clone() const
{
    auto pClone =
        std::make_unique<CPlugInLine>(GetKind(), GetID(), m_pSheet, m_Start, m_End, m_pContainer);
    pClone->m_nMarkingMode = m_nMarkingMode;
    pClone->m_dTextAngle = m_dTextAngle;
    pClone->CopyBaseFrom(*this);
    pClone->m_Text.MarkChanged();
    return pClone;
}

void CPlugInLine::CopyFrom(const CLineBase& other)
{
    m_nMarkingMode = dynamic_cast<const CPlugInLine&>(other).m_nMarkingMode;
    AssignFrom(other);
}

void CPlugInLine::UpdateTexts(Draxon::IDocument* pDocument, bool bPlaceText, bool bSheetCoordinates,
                              bool bAddToMacro)
{
    const CLWire* pWire = GetLastWire();
    if (!pWire || m_bSuppressed || !pWire->m_pPU)
        return;
    if (m_nMarkingMode < 2) {
        m_Text.SetVisible(false);
        m_Text.CTextFieldValue::ClearChanged();
    } else {
        const QString sText = pWire->m_pPU->GetMarking();
        m_Text.SetText(sText);
        if (!sText.isEmpty())
            m_Text.SetVisible(true);
        else if (!m_Text.IsChanged())
            m_Text.SetVisible(false);
        m_Text.MarkChanged();
    }
    if (bPlaceText) {
        const double d = std::hypot(m_End.x - m_Start.x, m_End.y - m_Start.y);
        const double a = m_Text.GetAngle();
        const CDPoint at = TurnDegrees(
            CDPoint(m_Start.x + d / 2, m_Start.y + (TextBelow(a) ? -2.5 : 2.5)), a, m_Start);
        m_Text.SetPosition(bSheetCoordinates ? at : ToLocal(at));
        m_dTextAngle = a;
    }
    if (const double a = m_Text.GetAngle(); a != m_dTextAngle || m_Text.IsMoved())
        m_Text.SetDirectionPoint(
            TurnDegrees(m_Text.GetPosition() + CDPoint(5, 0), a, m_Text.GetPosition()));
    if (CProjectContainer::Instance().GetActiveSheet() == m_pSheet)
        SetLineText(pDocument, bAddToMacro);
}

void CPlugInLine::SetLineText(Draxon::IDocument* pDocument, bool bAddToMacro)
{
    ApplyLineTextStyle(m_pSheet, kLineTextStyle, m_Text);
    const std::uint32_t nMacro = bAddToMacro ? GetReference() : 0;
    const std::uint32_t nOld =
        nMacro ? FindSubObjectByAttribute(nMacro, std::int32_t(Draxon::EObjType::Text),
                                          m_nTextAttrKind, kLineTextIndex)
               : 0;
    m_Text.SetMoved(true);
    if (!m_Text.IsVisible() && nOld == 0)
        return;
    // With the plug-in connections hidden the line shows no text either.
    if (m_bShowLineText == 0 || !PlugInConnectionsShown(m_pContainer)) {
        DeleteDrawingObject(nOld);
        return;
    }
    const std::uint32_t nRef = ReplaceLineText(pDocument, nOld, m_Text, m_Text.GetAngle(), 1,
                                               nMacro ? nMacro : m_nDrawTarget);
    if (nRef != 0)
        SetLibraryAttribute(nRef, m_nTextAttrKind, std::int32_t(GetID()), kLineTextIndex, false);
    if (Draxon::IDrawingObject* pMacro = nMacro ? HostDrawingObject(nMacro) : nullptr)
        pMacro->Update();
}

void CPlugInLine::DrawChangedTexts(Draxon::IDocument* pDocument)
{
    CDocumentBase* pOwner = m_pSheet ? m_pSheet->GetDocument() : nullptr;
    const CGDSettings* pSettings = pOwner ? pOwner->GetSettings() : nullptr;
    if (!pSettings || kLineTextStyle >= pSettings->GetFontCount() ||
        !pSettings->GetFontValue(kLineTextStyle).m_bApplyToExisting)
        return;
    ApplyLineTextStyle(m_pSheet, kLineTextStyle, m_Text);
    if (!m_Text.IsVisible() || !PlugInConnectionsShown(m_pContainer))
        return;
    const std::uint32_t nMacro = GetReference();
    const std::uint32_t nOld = FindSubObjectByAttribute(
        nMacro, std::int32_t(Draxon::EObjType::Text), m_nTextAttrKind, kLineTextIndex);
    m_Text.MarkChanged();
    const std::uint32_t nRef =
        ReplaceLineText(pDocument, nOld, m_Text, UprightTextAngle(m_dTextAngle), 1, nMacro);
    if (nRef != 0)
        SetLibraryAttribute(nRef, m_nTextAttrKind, std::int32_t(GetID()), kLineTextIndex, false);
    if (Draxon::IDrawingObject* pMacro = nMacro ? HostDrawingObject(nMacro) : nullptr)
        pMacro->Update();
}

void CPlugInLine::DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates)
{
    const CDPoint at = bSheetCoordinates ? m_Start : ToLocal(m_Start);
    Draxon::CObjectData marker;
    marker.eType = Draxon::EObjType::Point;
    marker.style.nLineStyle = 1;
    marker.points = {QPointF(at.x, at.y)};
    Draxon::IDrawingObject* pParent = m_nDrawTarget ? pDocument->Object(m_nDrawTarget) : nullptr;
    pDocument->AddObject(marker, pParent)->Update();
}

void CPlugInLine::DrawPlugInSymbols(Draxon::IDocument* pDocument)
{
    const std::uint32_t nMacro = GetReference();
    Draxon::IDrawingObject* pMacro = nMacro ? HostDrawingObject(nMacro) : nullptr;
    if (!pMacro)
        return;
    ClearMacroSubObjects(nMacro);
    m_dAngle = 0.0;
    MarkDrawing::PlaceMacro(nMacro, m_Point);
    // The host has no hidden property for a macro object: hidden, it stays empty.
    if (!PlugInConnectionsShown(m_pContainer))
        return;
    m_nDrawTarget = AddDrawingGroup(pDocument, nMacro);
    DrawGeometry(pDocument, false);
    m_nDrawTarget = 0;
    pMacro->Update();
    Refresh();
}

void CPlugInLine::Refresh()
{
    Draxon::IDocument* pDocument = m_pSheet ? m_pSheet->GetDocument2D() : nullptr;
    if (!pDocument)
        if (Draxon::IApplication* pApp = CDA::GetDraxonApplication())
            pDocument = pApp->ActiveDocument();
    if (pDocument)
        UpdateTexts(pDocument, false, false, true);
}

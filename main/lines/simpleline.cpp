#include "main/lines/simpleline.h"

#include "main/lines/documentsetting.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/linetext.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/settings/gdsettings.h"
#include "main/settings/settingstable.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/core/vxerror.h"

#include <cmath>
#include <numbers>

namespace {

// Document settings of the lines section, by their number.
constexpr std::int32_t kGroupTextAngleSetting = 86;
constexpr std::int32_t kGroupTextVisibleSetting = 90;
constexpr std::int32_t kMarkingInsteadSetting = 104;

CGDSettings* SettingsOf(const CGraphSheet* pSheet)
{
    CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    return pDocument ? pDocument->GetSettings() : nullptr;
}

double SquaredDistance(const CDPoint& a, const CDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

double Direction(const CDPoint& from, const CDPoint& to)
{
    return GetDirectionAngle(from.x, from.y, to.x, to.y);
}

// Turns p about the centre by an angle in degrees, rounded to 2 decimals.
CDPoint TurnDegrees(const CDPoint& p, double dDegrees, const CDPoint& centre)
{
    return CDPoint::RotateAbout(p, dDegrees * std::numbers::pi / 180.0, centre);
}

bool IsConnectionDiagram(const CGraphSheet* pSheet)
{
    return dynamic_cast<const CSheetE4*>(pSheet) || dynamic_cast<const CSheetE5*>(pSheet) ||
           dynamic_cast<const CSheetE6*>(pSheet);
}

} // namespace

CSimpleLine::CSimpleLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                         const CDPoint& start, const CDPoint& end, CLContainer* pContainer)
    : CLineBase(nKind, nID, pSheet, start, end, pContainer)
{
    ResetGroupText(0);
    ClearCableAndSurface();
    if (pSheet) {
        m_nGroupTextAngle = DocumentSetting(pSheet, kGroupTextAngleSetting) ? 90 : 0;
        m_bMarkingInsteadOfGroup = DocumentSetting(pSheet, kMarkingInsteadSetting);
    }
}

void CSimpleLine::CopySimpleFields(const CSimpleLine& other)
{
    m_bStartEntry = other.m_bStartEntry;
    m_bEndEntry = other.m_bEndEntry;
    m_StartGroupText = other.m_StartGroupText;
    m_EndGroupText = other.m_EndGroupText;
    m_nMarkingMode = other.m_nMarkingMode;
    m_nGroupTextAngle = other.m_nGroupTextAngle;
    m_strSurfacePrefix = other.m_strSurfacePrefix;
    m_strSurfaceSuffix = other.m_strSurfaceSuffix;
    m_strCablePrefix = other.m_strCablePrefix;
    m_strCableSuffix = other.m_strCableSuffix;
    SetTraceSurfaceID(other.GetTraceSurfaceID());
    SetCableID(other.GetCableID());
    m_bShowSurface = other.m_bShowSurface;
    m_bShowCable = other.m_bShowCable;
}

CSimpleLine& CSimpleLine::operator=(const CSimpleLine& other)
{
    if (this == &other)
        return *this;
    AssignFrom(other);
    CopySimpleFields(other);
    return *this;
}

std::unique_ptr<CLineBase> CSimpleLine::Clone() const
{
    auto pClone =
        std::make_unique<CSimpleLine>(GetKind(), GetID(), m_pSheet, m_Start, m_End, m_pContainer);
    pClone->CopySimpleFields(*this);
    pClone->m_dLineAngle = m_dLineAngle;
    pClone->m_bMarkingInsteadOfGroup = m_bMarkingInsteadOfGroup;
    pClone->CopyBaseFrom(*this);
    return pClone;
}

void CSimpleLine::CopyFrom(const CLineBase& other)
{
    const auto& line = dynamic_cast<const CSimpleLine&>(other);
    CopySimpleFields(line);
    m_bMarkingInsteadOfGroup = line.m_bMarkingInsteadOfGroup;
    AssignFrom(line);
}

void CSimpleLine::CopyFromKeepChanges(const CSimpleLine& other)
{
    CopySimpleFields(other);
    // The copy tells the next drawing which group texts really changed.
    if (other.m_StartGroupText.IsChanged())
        m_StartGroupText.MarkChanged();
    else
        m_StartGroupText.ClearChanged();
    if (other.m_EndGroupText.IsChanged())
        m_EndGroupText.MarkChanged();
    else
        m_EndGroupText.ClearChanged();
    m_bMarkingInsteadOfGroup = other.m_bMarkingInsteadOfGroup;
    AssignGeometryFrom(other);
}

bool CSimpleLine::SameFields(const CSimpleLine& other) const
{
    const auto sameText = [](const CTextFieldValuePoint& a, const CTextFieldValuePoint& b) {
        return a.GetText() == b.GetText() && a.IsVisible() == b.IsVisible() &&
               SquaredDistance(a.GetPosition(), b.GetPosition()) <= VXGeometry::COINCIDENCE_SQUARED;
    };
    return !Differs(other) && m_nMarkingMode == other.m_nMarkingMode &&
           m_bStartEntry == other.m_bStartEntry && m_bEndEntry == other.m_bEndEntry &&
           m_nGroupTextAngle == other.m_nGroupTextAngle &&
           sameText(m_StartGroupText, other.m_StartGroupText) &&
           sameText(m_EndGroupText, other.m_EndGroupText) &&
           m_bMarkingInsteadOfGroup == other.m_bMarkingInsteadOfGroup &&
           GetCableID() == other.GetCableID() && GetTraceSurfaceID() == other.GetTraceSurfaceID();
}

void CSimpleLine::MarkNodesChanged(bool /*bMark*/)
{
    if (CLWire* pWire = GetLastWire(); pWire && pWire->m_pPU)
        pWire->m_pPU->SetNeedsRefresh(true);
}

void CSimpleLine::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(kSimple));
    SaveBase(out);
    WriteValue(out, m_nMarkingMode);
    WriteCDPoint(out, m_DrawnStart);
    WriteCDPoint(out, m_DrawnEnd);
    m_StartGroupText.Save(out);
    WriteValue(out, m_bStartEntry);
    m_EndGroupText.Save(out);
    WriteValue(out, m_bEndEntry);
    WriteValue(out, m_nGroupTextAngle);
    for (double d :
         {m_dLineAngle, m_dStartOtherAngle, m_dStartOwnAngle, m_dEndOtherAngle, m_dEndOwnAngle})
        WriteValue(out, d);
    WriteString(out, m_strSurfacePrefix);
    WriteString(out, m_strCablePrefix);
    WriteString(out, QString());
    WriteString(out, QString());
    WriteValue(out, m_bShowSurface);
    WriteValue(out, m_bShowCable);
    WriteString(out, m_strSurfaceSuffix);
    WriteString(out, m_strCableSuffix);
    WriteValue(out, m_nCableID);
    WriteValue(out, m_nTraceSurfaceID);
    WriteValue(out, m_bMarkingInsteadOfGroup);
}

bool CSimpleLine::Load(CProjectLoadStruct& ls)
{
    const bool bKeep = LoadBase(ls);
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    if (v >= 123 && v <= 297) {
        std::int32_t nMode = 0;
        ReadValue(in, nMode);
        m_nMarkingMode = nMode ? 2 : 1;
    } else {
        ReadValue(in, m_nMarkingMode);
    }
    if (v >= 101) {
        ReadCDPoint(in, m_DrawnStart);
        ReadCDPoint(in, m_DrawnEnd);
    }
    for (auto [pText, pEntry] :
         {std::pair{&m_StartGroupText, &m_bStartEntry}, std::pair{&m_EndGroupText, &m_bEndEntry}}) {
        pText->Load(in, v);
        if (v < 103) {
            CDPoint discarded;
            ReadCDPoint(in, discarded);
        }
        ReadValue(in, *pEntry);
    }
    if (v >= 279)
        ReadValue(in, m_nGroupTextAngle);
    if (v >= 171) {
        for (double* p : {&m_dLineAngle, &m_dStartOtherAngle, &m_dStartOwnAngle, &m_dEndOtherAngle,
                          &m_dEndOwnAngle})
            ReadValue(in, *p);
    } else {
        m_dLineAngle = Direction(m_Start, m_End);
        CalcMarkGroupPoint(false, false);
    }
    if (v >= 287) {
        ReadString(in, m_strSurfacePrefix);
        ReadString(in, m_strCablePrefix);
        ReadString(in, m_strWireName);
        ReadString(in, m_strCableName);
        ReadValue(in, m_bShowSurface);
        ReadValue(in, m_bShowCable);
    }
    if (v >= 288) {
        ReadString(in, m_strSurfaceSuffix);
        ReadString(in, m_strCableSuffix);
    }
    if (v >= 291) {
        ReadValue(in, m_nCableID);
        ReadValue(in, m_nTraceSurfaceID);
    }
    if (v >= 293)
        ReadValue(in, m_bMarkingInsteadOfGroup);
    if (in.fail())
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: линия связи %1 обрывается.").arg(GetID()));
    return bKeep;
}

void CSimpleLine::ResetGroupText(int nWhich)
{
    m_bStartMatched = false;
    m_bEndMatched = false;
    const auto reset = [](CTextFieldValuePoint& text, std::int32_t& bEntry) {
        text.SetVisible(false);
        text.SetText(QString());
        text.SetPosition(CDPoint());
        bEntry = 1;
    };
    if (nWhich == 0 || nWhich == 1)
        reset(m_StartGroupText, m_bStartEntry);
    if (nWhich == 0 || nWhich == 2)
        reset(m_EndGroupText, m_bEndEntry);
}

CLineBase* CSimpleLine::FindGroupLineAt(const CDPoint& point, bool& bAnything) const
{
    bAnything = false;
    CPContainer* pPoints = GetPointContainer();
    if (!pPoints)
        return nullptr;
    CPointQuery query;
    CDPoint at = point;
    InitLinePointQuery(query, m_pSheet, true, &at, nullptr);
    bAnything = pPoints->FindAtPoint(query);
    return query.pFoundGroupLine;
}

bool CSimpleLine::HasGroupLineAt(const CDPoint& point) const
{
    bool bAnything = false;
    return FindGroupLineAt(point, bAnything) != nullptr;
}

void CSimpleLine::TakeGroupText(const CTextFieldValuePoint& text, std::int32_t bEntry)
{
    if (HasGroupLineAt(m_Start)) {
        m_StartGroupText = text;
        m_bStartEntry = bEntry;
    } else if (HasGroupLineAt(m_End)) {
        m_EndGroupText = text;
        m_bEndEntry = bEntry;
    }
}

std::int32_t CSimpleLine::CopyPropertiesFrom(const CLineBase& other)
{
    const std::int32_t nKind = CLineBase::CopyPropertiesFrom(other);
    if (const auto* pOther = dynamic_cast<const CSimpleLine*>(&other)) {
        const bool bStart = !pOther->m_StartGroupText.GetText().isEmpty();
        TakeGroupText(bStart ? pOther->m_StartGroupText : pOther->m_EndGroupText,
                      bStart ? pOther->m_bStartEntry : pOther->m_bEndEntry);
        m_nMarkingMode = pOther->m_nMarkingMode;
    }
    return nKind;
}

void CSimpleLine::CopyEndTextsFrom(const CSimpleLine& other)
{
    m_StartGroupText.SetMoved(false);
    m_EndGroupText.SetMoved(false);
    const auto take = [this](const CTextFieldValuePoint& text, std::int32_t bEntry) {
        if (text.GetText().isEmpty())
            return;
        const bool bStart = HasGroupLineAt(m_Start);
        CTextFieldValuePoint& mine = bStart ? m_StartGroupText : m_EndGroupText;
        mine.SetText(text.GetText());
        mine.SetMoved(text.IsMoved());
        (bStart ? m_bStartEntry : m_bEndEntry) = bEntry;
    };
    take(other.m_StartGroupText, other.m_bStartEntry);
    take(other.m_EndGroupText, other.m_bEndEntry);
    if (CLWire* pWire = GetLastWire())
        pWire->m_bChanged = true;
}

int CSimpleLine::GetEndTextNumber() const
{
    bool bOk = false;
    int nNumber = -1;
    if (HasGroupLineAt(m_Start))
        nNumber = m_StartGroupText.GetText().toInt(&bOk);
    else if (HasGroupLineAt(m_End))
        nNumber = m_EndGroupText.GetText().toInt(&bOk);
    return bOk ? nNumber : -1;
}

bool CSimpleLine::HasEndMarking(bool bByText) const
{
    if (bByText)
        return !m_StartGroupText.GetText().isEmpty() || !m_EndGroupText.GetText().isEmpty();
    return HasGroupLineAt(m_Start) || HasGroupLineAt(m_End);
}

CDPoint CSimpleLine::CalcGroupAnchor(const CDPoint& E, const CDPoint& O, const CDPoint& G0,
                                     const CDPoint& G1, double dTextHeight, std::int32_t nTextAngle,
                                     double& h, double& o)
{
    h = SquaredDistance(E, G0) <= VXGeometry::COINCIDENCE_SQUARED ? Direction(G0, G1)
                                                                  : Direction(G1, G0);
    o = Direction(E, O);
    double hr = h >= 180.0 ? h - 180.0 : h;
    double dx = 0.0;
    double dy = 0.0;
    if ((hr < 45 || hr > 135) && o > 180 && nTextAngle == 0)
        dy = -dTextHeight;
    else if (hr > 45 && hr < 135 && (o < 90 || o > 270) && nTextAngle != 0)
        dx = dTextHeight;
    const int k = int(std::trunc(o - hr)) % 90;
    const CDPoint base = std::abs(k) >= 6 && std::abs(k) <= 84 ? O : E;
    const double r0 = nTextAngle == 0 ? 65.0 : 20.0;
    double r = 0.0;
    if (hr == 0.0 && o != 0.0 && o != 180.0) {
        if (o < 180)
            r = nTextAngle == 0 ? r0 : 180.0 - r0;
        else
            r = nTextAngle == 0 ? -r0 : r0 - 180.0;
    } else {
        r = o < 90 || o >= 270 ? r0 : 180.0 - r0;
    }
    return TurnDegrees(CDPoint(base.x + 0.5, base.y), r, base) + CDPoint(dx, dy);
}

void CSimpleLine::CalcMarkGroupPoint(bool bComputePositions, bool bSheetCoordinates)
{
    ApplyLineTextStyle(m_pSheet, kGroupTextStyle, m_StartGroupText);
    ApplyLineTextStyle(m_pSheet, kGroupTextStyle, m_EndGroupText);
    struct End
    {
        const CDPoint& at;
        const CDPoint& other;
        CTextFieldValuePoint& text;
        double& dOther;
        double& dOwn;
        int nWhich;
    };
    for (End e : {End{m_Start, m_End, m_StartGroupText, m_dStartOtherAngle, m_dStartOwnAngle, 1},
                  End{m_End, m_Start, m_EndGroupText, m_dEndOtherAngle, m_dEndOwnAngle, 2}}) {
        bool bAnything = false;
        CLineBase* pGroup = FindGroupLineAt(e.at, bAnything);
        if (!pGroup) {
            ResetGroupText(e.nWhich);
            continue;
        }
        if (bAnything && e.text.GetText().isEmpty())
            e.text.SetVisible(false);
        if (!bComputePositions)
            continue;
        const CDPoint anchor =
            CalcGroupAnchor(e.at, e.other, pGroup->GetStart(), pGroup->GetEnd(),
                            e.text.GetStyle().m_dHeight, m_nGroupTextAngle, e.dOther, e.dOwn);
        e.text.SetPosition(bSheetCoordinates ? anchor : ToLocal(anchor));
    }
}

void CSimpleLine::CalcDrawnSegment(bool bSheetCoordinates)
{
    CalcIndentedSegment(bSheetCoordinates, m_DrawnStart, m_DrawnEnd);
}

void CSimpleLine::DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates)
{
    CalcDrawnSegment(bSheetCoordinates);
    if (SquaredDistance(m_DrawnStart, m_DrawnEnd) > VXGeometry::COINCIDENCE_SQUARED)
        AddSegment(pDocument, m_nDrawTarget, m_DrawnStart, m_DrawnEnd);
    if (!bSheetCoordinates)
        UpdateTexts(pDocument, true, false, false);
}

QString CSimpleLine::LineMarking() const
{
    const CLWire* pWire = GetLastWire();
    return pWire && pWire->m_pPU ? pWire->m_pPU->GetMarking() : QString();
}

void CSimpleLine::UpdateTexts(Draxon::IDocument* pDocument, bool bPlaceText, bool bSheetCoordinates,
                              bool bAddToMacro)
{
    const CLWire* pWire = GetLastWire();
    if (!pWire || m_bSuppressed || !pWire->m_pPU)
        return;
    if (m_nMarkingMode < 2) {
        m_Text.SetVisible(false);
    } else {
        const QString sText = LineMarking();
        m_Text.SetText(sText);
        if (!sText.isEmpty())
            m_Text.SetVisible(true);
        else if (!m_Text.IsChanged())
            m_Text.SetVisible(false);
    }
    if (bPlaceText) {
        const double L = std::sqrt(SquaredDistance(m_Start, m_End));
        m_dLineAngle = Direction(m_Start, m_End);
        const double dSide = m_dLineAngle <= 112.5 || m_dLineAngle > 292.5 ? 1.0 : -1.0;
        const CDPoint at =
            TurnDegrees(CDPoint(m_Start.x + L / 2, m_Start.y + dSide), m_dLineAngle, m_Start);
        m_Text.SetPosition(bSheetCoordinates ? at : ToLocal(at));
    }
    CalcMarkGroupPoint(bPlaceText, bSheetCoordinates);
    if (CProjectContainer::Instance().GetActiveSheet() == m_pSheet)
        SetLineText(pDocument, bAddToMacro);
}

void CSimpleLine::SetLineText(Draxon::IDocument* pDocument, bool bAddToMacro)
{
    const bool bDiagram = IsConnectionDiagram(m_pSheet);
    const bool bVisibleSetting = DocumentSetting(m_pSheet, kGroupTextVisibleSetting) != 0;
    for (auto [pText, at] :
         {std::pair{&m_StartGroupText, m_Start}, std::pair{&m_EndGroupText, m_End}}) {
        bool bAnything = false;
        if (!FindGroupLineAt(at, bAnything)) {
            pText->SetVisible(false);
            pText->SetText(QString());
        } else if (bDiagram) {
            pText->SetText(LineMarking());
            if (!pText->GetText().isEmpty() &&
                (m_bDrawPending || m_bMoved || m_bEditing || m_bResetGroupVisibility)) {
                pText->SetVisible(bVisibleSetting);
                m_bResetGroupVisibility = 0;
            }
        } else if (pText->GetText().isEmpty()) {
            pText->SetVisible(bVisibleSetting);
        }
    }
    ApplyLineTextStyle(m_pSheet, kLineTextStyle, m_Text);
    const std::uint32_t nMacro = bAddToMacro ? GetReference() : 0;
    const std::uint32_t nOld =
        nMacro ? FindSubObjectByAttribute(nMacro, std::int32_t(Draxon::EObjType::Text),
                                          m_nTextAttrKind, kLineTextIndex)
               : 0;
    std::uint32_t nLineRef = 0;
    if (m_Text.IsVisible() || nOld != 0) {
        if (m_bShowLineText == 0) {
            DeleteDrawingObject(nOld);
            return;
        }
        nLineRef = ReplaceLineText(pDocument, nOld, m_Text, UprightTextAngle(m_dLineAngle), 1,
                                   nMacro ? nMacro : m_nDrawTarget);
    }
    std::uint32_t nStartRef = 0;
    std::uint32_t nEndRef = 0;
    DrawGroupText(pDocument, nStartRef, nEndRef);
    const std::pair<std::uint32_t, std::uint32_t> made[] = {{nLineRef, kLineTextIndex},
                                                            {nStartRef, kStartGroupTextIndex},
                                                            {nEndRef, kEndGroupTextIndex}};
    for (auto [nRef, nIndex] : made) {
        if (nRef == 0)
            continue;
        SetLibraryAttribute(nRef, m_nTextAttrKind, std::int32_t(GetID()), nIndex, false);
    }
    if (Draxon::IDrawingObject* pMacro = nMacro ? HostDrawingObject(nMacro) : nullptr)
        pMacro->Update();
}

void CSimpleLine::DrawGroupText(Draxon::IDocument* pDocument, std::uint32_t& nStartRef,
                                std::uint32_t& nEndRef)
{
    const std::uint32_t nMacro = GetReference();
    const bool bMarking = dynamic_cast<const CSheetE3*>(m_pSheet) && m_bMarkingInsteadOfGroup;
    struct End
    {
        CTextFieldValuePoint& text;
        double h;
        double o;
        std::uint32_t nIndex;
        std::uint32_t& nRef;
    };
    for (End e :
         {End{m_StartGroupText, m_dStartOtherAngle, m_dStartOwnAngle, kStartGroupTextIndex,
              nStartRef},
          End{m_EndGroupText, m_dEndOtherAngle, m_dEndOwnAngle, kEndGroupTextIndex, nEndRef}}) {
        if (e.h == e.o)
            continue;
        const double h = e.h;
        const double o = e.o;
        std::int32_t nAlign = 0;
        if (m_nGroupTextAngle == 90)
            nAlign = (h < 45 || h > 270 || (h > 135 && h < 225) || h == 90) && o > 180 ? 2 : 0;
        else
            nAlign = ((h == 0 || h == 90 || h == 270) && o > 175 && o < 185) ||
                             ((h == 90 || h == 270) && o > 90 && o < 270)
                         ? 2
                         : 0;
        const std::uint32_t nOld = FindSubObjectByAttribute(
            nMacro, std::int32_t(Draxon::EObjType::Text), m_nTextAttrKind, e.nIndex);
        // The drawing shows the line's marking; the stored group text stays.
        CTextFieldValuePoint shown = e.text;
        if (bMarking && !e.text.GetText().isEmpty())
            shown.SetText(m_Text.GetText());
        e.nRef = ReplaceLineText(pDocument, nOld, shown, m_nGroupTextAngle, nAlign,
                                 nMacro ? nMacro : m_nDrawTarget);
    }
}

void CSimpleLine::DrawChangedTexts(Draxon::IDocument* pDocument)
{
    const std::uint32_t nMacro = GetReference();
    const CGDSettings* pSettings = SettingsOf(m_pSheet);
    const auto styleChanged = [pSettings](int nStyle) {
        return pSettings && nStyle < pSettings->GetFontCount() &&
               pSettings->GetFontValue(nStyle).m_bApplyToExisting;
    };
    const auto redraw = [&](CTextFieldValuePoint& text, std::uint32_t nIndex, double dAngle,
                            std::int32_t nAlign) {
        const std::uint32_t nOld = FindSubObjectByAttribute(
            nMacro, std::int32_t(Draxon::EObjType::Text), m_nTextAttrKind, nIndex);
        text.MarkChanged();
        const std::uint32_t nRef = ReplaceLineText(pDocument, nOld, text, dAngle, nAlign, nMacro);
        if (nRef == 0)
            return;
        SetLibraryAttribute(nRef, m_nTextAttrKind, std::int32_t(GetID()), nIndex, false);
    };
    if (styleChanged(kGroupTextStyle)) {
        for (auto [pText, dOther, dOwn, nIndex] :
             {std::tuple{&m_StartGroupText, m_dStartOtherAngle, m_dStartOwnAngle,
                         kStartGroupTextIndex},
              std::tuple{&m_EndGroupText, m_dEndOtherAngle, m_dEndOwnAngle, kEndGroupTextIndex}}) {
            const double g = dOther >= 180 ? dOther - 180 : dOther;
            if (dOwn == g)
                continue;
            const bool bRight = (m_nGroupTextAngle != 0 && g < 45 && dOwn > 180) ||
                                (m_nGroupTextAngle == 0 && g >= 45 && dOwn > 90 && dOwn < 270);
            ApplyLineTextStyle(m_pSheet, kGroupTextStyle, *pText);
            redraw(*pText, nIndex, 0.0, bRight ? 2 : 0);
        }
    }
    if (styleChanged(kLineTextStyle) && m_Text.IsVisible()) {
        ApplyLineTextStyle(m_pSheet, kLineTextStyle, m_Text);
        redraw(m_Text, kLineTextIndex, UprightTextAngle(m_dLineAngle), 1);
    }
}

void CSimpleLine::SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    if (!m_bSuppressed)
        SyncSegmentFromHost(nReference, m_DrawnStart, m_DrawnEnd);
}

void CSimpleLine::DrawDragPreview(Draxon::IDocument* pDocument, const CDPoint& start,
                                  const CDPoint& end, std::int32_t nMode, const CDPoint& third,
                                  bool bSetOnly, bool bSingleSegment)
{
    if (m_bSuppressed)
        return;
    if (bSetOnly) {
        m_Start = m_DrawnStart = start;
        m_End = m_DrawnEnd = end;
        PlaceChanged();
        CommitEnds(start, end);
        m_bMoved = true;
        return;
    }
    const std::uint32_t nMacro = GetReference();
    if (nMacro == 0)
        return;
    ClearMacroSubObjects(nMacro);
    DeleteAllAttributes(nMacro);
    AddSegment(pDocument, nMacro, ToLocal(start), ToLocal(end));
    if (nMode == 3 && !bSingleSegment)
        AddSegment(pDocument, nMacro, ToLocal(third), ToLocal(end));
    UpdateHostObject(pDocument, nMacro, true);
}

int CSimpleLine::FindGroupTextNear(const CDPoint& point, bool& bVisible, QString& sText,
                                   bool& bEntry, CLineBase*& pGroupLine)
{
    bool bAnything = false;
    CLineBase* pAtStart = FindGroupLineAt(m_Start, bAnything);
    CLineBase* pAtEnd = FindGroupLineAt(m_End, bAnything);
    pGroupLine = nullptr;
    if (!pAtStart && !pAtEnd)
        return 0;
    const bool bStartNearer = SquaredDistance(point, m_Start) < SquaredDistance(point, m_End);
    const int nWhich = bStartNearer ? (pAtStart ? 1 : 2) : (pAtEnd ? 2 : 1);
    const CTextFieldValuePoint& text = nWhich == 1 ? m_StartGroupText : m_EndGroupText;
    sText = CutAtSlash(text.GetText());
    bVisible = text.GetText().isEmpty() ? DocumentSetting(m_pSheet, kGroupTextVisibleSetting) != 0
                                        : text.IsVisible();
    bEntry = (nWhich == 1 ? m_bStartEntry : m_bEndEntry) != 0;
    pGroupLine = nWhich == 1 ? pAtStart : pAtEnd;
    return nWhich;
}

void CSimpleLine::GetMatchedGroupMark(QString& sText) const
{
    if (m_bStartMatched)
        sText = CutAtSlash(m_StartGroupText.GetText());
    else if (m_bEndMatched)
        sText = CutAtSlash(m_EndGroupText.GetText());
}

bool CSimpleLine::MatchedGroupMarkHasSuffix() const
{
    if (m_bStartMatched)
        return m_StartGroupText.GetText().contains(u'/');
    return m_bEndMatched && m_EndGroupText.GetText().contains(u'/');
}

void CSimpleLine::MoveGroupText(CTextFieldValuePoint& text, std::uint32_t nIndex,
                                const CDPoint& point)
{
    MoveTextField(text, nIndex, point);
}

void CSimpleLine::MoveStartGroupText(const CDPoint& point)
{
    MoveGroupText(m_StartGroupText, kStartGroupTextIndex, point);
}

void CSimpleLine::MoveEndGroupText(const CDPoint& point)
{
    MoveGroupText(m_EndGroupText, kEndGroupTextIndex, point);
}

void CSimpleLine::Refresh()
{
    Draxon::IDocument* pDocument = m_pSheet ? m_pSheet->GetDocument2D() : nullptr;
    if (!pDocument)
        if (Draxon::IApplication* pApp = CDA::GetDraxonApplication())
            pDocument = pApp->ActiveDocument();
    if (pDocument)
        UpdateTexts(pDocument, false, false, true);
}

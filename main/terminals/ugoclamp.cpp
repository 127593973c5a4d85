#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampstream.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/documentsetting.h"
#include "main/lines/linebase.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/graphsheet.h"
#include "main/project/projectloadstruct.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/terminals/ugoclampview.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>
#include <numbers>

namespace {

// Stream versions of the clamp-symbol record.
constexpr std::uint32_t kKindVersion = 136;
constexpr std::uint32_t kUserPlacedVersion = 158;
constexpr std::uint32_t kLegacyListsVersion = 206;
constexpr std::uint32_t kDroppedIDsVersion = 222;
constexpr std::uint32_t kLabelAngleVersion = 284;
constexpr std::uint32_t kZoneVersion = 289;
constexpr std::uint32_t kClassVersion = 297;

// "Клеммники" / "Угол поворота клеммы по умолчанию".
constexpr std::int32_t kLabelTurnedSetting = 95;
constexpr double kCircleRadius = 1.0;
constexpr std::int32_t kHotPointCode = 8037;

using UGOClampStream::ReadCount;
using UGOClampStream::ThrowDamaged;

using Segment = std::pair<CDPoint, CDPoint>;

// The segments of a figure in the symbol's frame, chevrons turned by the direction.
std::vector<Segment> FigureSegments(std::int32_t nClass, std::int32_t nKind, double dDirection)
{
    std::vector<Segment> segments;
    if (nClass == CUGOClamp::kClampClass) {
        if (nKind == 1)
            segments = {{CDPoint(-1, -1), CDPoint(1, 1)}};
        else if (nKind == 2)
            segments = {{CDPoint(-1, 1), CDPoint(1, -1)}, {CDPoint(1, 1), CDPoint(-1, -1)}};
        return segments;
    }
    if (nClass != CUGOClamp::kContactClass)
        return segments;
    if (nKind == 3)
        segments = {{CDPoint(1, 0), CDPoint(-1, 2)},
                    {CDPoint(1, 0), CDPoint(-1, -2)},
                    {CDPoint(-1, 0), CDPoint(-3, 2)},
                    {CDPoint(-1, 0), CDPoint(-3, -2)}};
    else if (nKind == 4)
        segments = {{CDPoint(2, 2), CDPoint(0, 0)}, {CDPoint(2, -2), CDPoint(0, 0)}};
    else if (nKind == 5)
        segments = {{CDPoint(-2, 2), CDPoint(0, 0)}, {CDPoint(-2, -2), CDPoint(0, 0)}};
    const double dRadians = dDirection * std::numbers::pi / 180.0;
    for (Segment& s : segments) {
        s.first = CDPoint::RotateAbout(s.first, dRadians, CDPoint());
        s.second = CDPoint::RotateAbout(s.second, dRadians, CDPoint());
    }
    return segments;
}

} // namespace

CUGOClamp::CUGOClamp(CUGOClampContainer* pContainer, std::uint32_t nID, CGraphSheet* pSheet,
                     std::unique_ptr<CUGOClampView> pView)
    : CMacroObject(kKindIndex, nID, pSheet), m_pContainer(pContainer), m_pView(std::move(pView))
{
    m_pView->SetUGOClamp(this);
}

CUGOClamp::CUGOClamp(CUGOClampContainer* pContainer, std::uint32_t nID, CGraphSheet* pSheet,
                     const CDPoint& point, std::unique_ptr<CUGOClampView> pView, bool bUserPlaced)
    : CUGOClamp(pContainer, nID, pSheet, std::move(pView))
{
    m_bUserPlaced = bUserPlaced ? 1 : 0;
    SetConnectionPoint(point);
    TakeLabelStyle();
    const double h = m_Label.GetStyle().m_dHeight;
    if (DocumentSetting(pSheet, kLabelTurnedSetting) != 0) {
        m_dLabelAngle = 90.0;
        m_Label.SetPosition(CDPoint(h + 1, 1));
    } else {
        m_dLabelAngle = 0.0;
        m_Label.SetPosition(CDPoint(1, -2 - h));
    }
}

CUGOClamp::~CUGOClamp() = default;

std::unique_ptr<CUGOClamp> CUGOClamp::Clone() const
{
    auto pClone = std::make_unique<CUGOClamp>(m_pContainer, GetID(), m_pSheet, m_pView->Clone());
    pClone->m_lstLegacyTexts = m_lstLegacyTexts;
    pClone->m_lstLegacyFlags = m_lstLegacyFlags;
    pClone->m_nKind = m_nKind;
    pClone->m_nSymbolClass = m_nSymbolClass;
    pClone->m_bMoved = m_bMoved;
    pClone->m_Label = m_Label;
    pClone->m_nLabelTag = m_nLabelTag;
    pClone->SetConnectionPoint(m_ptConnection);
    pClone->m_bUserPlaced = m_bUserPlaced;
    return pClone;
}

void CUGOClamp::Assign(const CUGOClamp& other)
{
    if (&other == this)
        return;
    m_pView->Assign(*other.m_pView);
    m_lstLegacyTexts = other.m_lstLegacyTexts;
    m_lstLegacyFlags = other.m_lstLegacyFlags;
    m_nKind = other.m_nKind;
    m_bMoved = other.m_bMoved;
    m_Label = other.m_Label;
    m_nLabelTag = other.m_nLabelTag;
    SetConnectionPoint(other.m_ptConnection);
    m_bUserPlaced = other.m_bUserPlaced;
}

void CUGOClamp::SetConnectionPoint(const CDPoint& point)
{
    m_ptConnection = point;
    m_ptConnection.Round(0);
}

double CUGOClamp::SetDirectionFromLine(const CLineBase& line, const CDPoint& point)
{
    const CDPoint& start = line.GetStart();
    const CDPoint& end = line.GetEnd();
    const CDPoint toStart = point - start;
    const CDPoint toEnd = point - end;
    const bool bNearStart =
        toStart.x * toStart.x + toStart.y * toStart.y < toEnd.x * toEnd.x + toEnd.y * toEnd.y;
    m_dDirection = bNearStart ? GetDirectionAngle(end.x, end.y, start.x, start.y)
                              : GetDirectionAngle(start.x, start.y, end.x, end.y);
    return m_dDirection;
}

void CUGOClamp::TakeLabelStyle()
{
    m_Label.SetStyle(GetSheetTextStyle(m_pSheet, kLabelStyle));
}

void CUGOClamp::DrawGraphics(Draxon::IDocument* pDocument, std::uint32_t nGroup) const
{
    Draxon::IDrawingObject* pGroup = pDocument->Object(nGroup);
    if (m_nSymbolClass == kClampClass) {
        Draxon::CObjectData circle;
        circle.eType = Draxon::EObjType::Circle;
        circle.points = {QPointF(0, 0)};
        circle.dRadius = kCircleRadius;
        pDocument->AddObject(circle, pGroup)->Update();
    }
    for (const auto& [from, to] : FigureSegments(m_nSymbolClass, m_nKind, m_dDirection)) {
        Draxon::CObjectData segment;
        segment.eType = Draxon::EObjType::Segment;
        segment.points = {QPointF(from.x, from.y), QPointF(to.x, to.y)};
        pDocument->AddObject(segment, pGroup)->Update();
    }
}

void CUGOClamp::FillGroup(Draxon::IDocument* pDocument, std::uint32_t nMacro) const
{
    DrawGraphics(pDocument, AddDrawingGroup(pDocument, nMacro));
    pDocument->Object(nMacro)->Update();
}

std::uint32_t CUGOClamp::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    UpdateMacroObjectFromHost(pDocument);
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(m_ptConnection.x, m_ptConnection.y)};
    Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
    const std::uint32_t nReference = pMacro->Reference();
    FillGroup(pDocument, nReference);
    m_lReference = nReference;
    ReadHostPlacement(nReference);
    if (bBind)
        BindHostObject(nReference);
    UpdateZone(pDocument);
    UpdateViewName();
    BuildLabelText();
    // The label is new in this macro object.
    m_Label.MarkChanged();
    DrawLabel(pDocument);
    return nReference;
}

std::uint32_t CUGOClamp::Rebuild(Draxon::IDocument* pDocument)
{
    const std::uint32_t nReference = GetReference();
    if (nReference == 0)
        return 0;
    Draxon::IDrawingObject* pMacro = HostDrawingObject(nReference);
    Draxon::CObjectData data = pMacro->Data();
    data.points = {QPointF(m_ptConnection.x, m_ptConnection.y)};
    data.dAngle = 0;
    pMacro->SetData(data);
    ClearMacroSubObjects(nReference);
    FillGroup(pDocument, nReference);
    m_lReference = nReference;
    UpdateZone(pDocument);
    UpdateViewName();
    // The old label went with the content: it is written anew.
    m_Label.SetMoved(true);
    BuildLabelText();
    DrawLabel(pDocument);
    ReadHostPlacement(nReference);
    return nReference;
}

void CUGOClamp::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    UpdatePlacement(pDocument, nReference);
}

void CUGOClamp::UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    if (nReference == 0xFFFFFFFFu)
        nReference = GetReference();
    const CDPoint local = ToLocal(m_ptConnection);
    ReadHostPlacement(nReference);
    SetConnectionPoint(ToSheet(local));
    UpdateZone(pDocument);
    UpdateViewName();
}

void CUGOClamp::MoveTo(Draxon::IDocument* pDocument, const CDPoint& point)
{
    SetConnectionPoint(point);
    Rebuild(pDocument);
}

bool CUGOClamp::MoveLabel(Draxon::IDocument* pDocument, const CDPoint& point)
{
    m_Label.SetPosition(point);
    DrawLabel(pDocument);
    return true;
}

void CUGOClamp::BuildLabelText()
{
    m_pView->Rebuild();
    QString sText;
    for (const auto& pItem : m_pView->GetItems()) {
        QString sItem;
        // An empty designation (a clamp without a strip) adds nothing to separate.
        if (pItem->m_bShowMark)
            sItem += pItem->m_strMark;
        if (pItem->m_bShowClamps) {
            if (!sItem.isEmpty() && !pItem->m_strClamps.isEmpty())
                sItem += ':';
            sItem += pItem->m_strClamps;
        }
        // Items that show nothing leave no empty line.
        if (sItem.isEmpty())
            continue;
        if (!sText.isEmpty())
            sText += QChar(10);
        sText += sItem;
    }
    m_Label.SetVisible(!sText.isEmpty());
    m_Label.SetText(sText);
}

void CUGOClamp::DrawLabel(Draxon::IDocument* pDocument)
{
    TakeLabelStyle();
    if (!m_Label.IsVisible() && !m_Label.GetText().isEmpty())
        m_Label.SetText(QString());
    const std::uint32_t nMacro = GetReference();
    std::uint32_t nExisting = FindSubObjectByAttribute(nMacro, std::int32_t(Draxon::EObjType::Text),
                                                       m_nLabelTag, std::uint32_t(m_nLabelTag));
    if (m_Label.GetText().isEmpty() && nExisting != 0)
        m_Label.SetMoved(true);
    if (!m_Label.IsChanged() || nMacro == 0)
        return;
    if (nExisting != 0)
        DeleteDrawingObject(nExisting);
    const std::uint32_t nText = DrawTextFieldValue(pDocument, m_Label, m_dLabelAngle, 0, nMacro);
    m_Label.ClearChanged();
    if (nText == 0)
        return;
    SetLibraryAttribute(nText, m_nLabelTag, std::int32_t(GetID()), std::uint32_t(m_nLabelTag),
                        false);
    HostDrawingObject(nMacro)->Update();
    MeasureLabel();
}

void CUGOClamp::MeasureLabel()
{
    const CFontSettings& style = m_Label.GetStyle();
    QFont font(style.m_sFontName);
    font.setPixelSize(std::max(1, int(style.m_dHeight * 10)));
    font.setBold(style.m_bBold);
    font.setItalic(style.m_bItalic);
    font.setUnderline(style.m_bUnderline);
    const QFontMetricsF metrics(font);
    double dWidth = 0.0;
    for (const QString& sLine : m_Label.GetText().split(QChar(10)))
        dWidth = std::max(dWidth, metrics.horizontalAdvance(sLine));
    m_dLabelWidth = dWidth * 1.6 / 10.0;
}

void CUGOClamp::UpdateZone(Draxon::IDocument* pDocument)
{
    QPointF at(m_ptConnection.x, m_ptConnection.y);
    if (at.x() == 0.0)
        at.setX(1.0);
    if (at.y() == 0.0)
        at.setY(1.0);
    std::int32_t nCount = 0;
    m_strZone = pDocument ? pDocument->ZoneText(at, nCount) : QString();
    if (nCount == 0 || nCount == -1)
        m_strZone.clear();
}

void CUGOClamp::UpdateViewName()
{
    if (m_pSheet)
        if (const int nView =
                m_pSheet->FindViewAtPoint(QPointF(m_ptConnection.x, m_ptConnection.y));
            nView >= 0)
            m_strViewName = m_pSheet->GetViewName(nView);
    if (m_strViewName.isEmpty())
        m_strViewName = QStringLiteral("1");
}

int CUGOClamp::GetHotPoint(int nNumber, double& x, double& y, std::int32_t* pCode)
{
    CDPoint at;
    switch (nNumber) {
    case 0:
        break;
    case 1:
        at = m_Label.GetPosition();
        break;
    case 2: {
        if (m_dLabelWidth == 0.0)
            MeasureLabel();
        const CDPoint& label = m_Label.GetPosition();
        at = CDPoint::RotateAbout(label + CDPoint(m_dLabelWidth, 0),
                                  m_dLabelAngle * std::numbers::pi / 180.0, label);
        if (pCode)
            *pCode = kHotPointCode;
        break;
    }
    default:
        return 0;
    }
    x = at.x;
    y = at.y;
    return 1;
}

void CUGOClamp::TurnLabel(Draxon::IDocument* pDocument, double dDegrees)
{
    if (dDegrees == m_dLabelAngle)
        return;
    m_dLabelAngle = dDegrees;
    Rebuild(pDocument);
}

int CUGOClamp::SetHotPoint(Draxon::IDocument* pDocument, int nNumber, const CDPoint& point)
{
    switch (nNumber) {
    case 0: {
        const CDPoint shift = ToSheet(point) - m_ptConnection;
        if (Draxon::IDrawingObject* pMacro = HostDrawingObject(GetReference())) {
            Draxon::CObjectData data = pMacro->Data();
            data.points = {QPointF(m_Point.x + shift.x, m_Point.y + shift.y)};
            pMacro->SetData(data);
            pMacro->Update();
        }
        return 1;
    }
    case 1:
        MoveLabel(pDocument, point);
        return 1;
    case 2: {
        const CDPoint& label = m_Label.GetPosition();
        double dAngle = std::atan2(point.y - label.y, point.x - label.x);
        if (dAngle < 0)
            dAngle += 2 * std::numbers::pi;
        // Snapped to the nearest quarter turn, the first on a tie; a full turn counts as 0.
        int nBest = 0;
        for (int i = 1; i <= 4; ++i)
            if (std::abs(dAngle - i * std::numbers::pi / 2) <
                std::abs(dAngle - nBest * std::numbers::pi / 2))
                nBest = i;
        TurnLabel(pDocument, (nBest % 4) * 90.0);
        return 1;
    }
    default:
        return 0;
    }
}

void CUGOClamp::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteCDPoint(out, m_ptConnection);
    WriteValue(out, m_nKind);
    WriteValue(out, m_bUserPlaced);
    m_Label.Save(out);
    WriteValue(out, std::uint32_t(m_lstLegacyTexts.size()));
    for (const auto& texts : m_lstLegacyTexts) {
        WriteValue(out, std::uint32_t(texts.size()));
        for (const QString& s : texts)
            WriteString(out, s);
    }
    WriteValue(out, std::uint32_t(m_lstLegacyFlags.size()));
    for (const auto& flags : m_lstLegacyFlags) {
        WriteValue(out, std::uint32_t(flags.size()));
        for (std::uint8_t b : flags)
            WriteValue(out, b);
    }
    m_pView->Save(out);
    WriteValue(out, m_dLabelAngle);
    WriteValue(out, m_nExtra);
    WriteString(out, m_strZone);
    WriteString(out, m_strViewName);
    WriteValue(out, m_nSymbolClass);
    WriteValue(out, m_dDirection);
}

bool CUGOClamp::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    const bool bBase = LoadBase(ls);
    CDPoint point;
    ReadCDPoint(in, point);
    SetConnectionPoint(point);
    m_nKind = 0;
    if (v >= kKindVersion) {
        ReadValue(in, m_nKind);
        if (v < kClassVersion && m_nKind != 1 && m_nKind != 2 && m_nKind != 3)
            m_nKind = 0;
    }
    m_bUserPlaced = 0;
    if (v >= kUserPlacedVersion)
        ReadValue(in, m_bUserPlaced);
    m_Label.Load(in, v);
    if (in.fail())
        ThrowDamaged();
    if (v >= kLegacyListsVersion) {
        m_lstLegacyTexts.resize(ReadCount(in, 4));
        for (auto& texts : m_lstLegacyTexts) {
            texts.resize(ReadCount(in, 1));
            for (QString& s : texts)
                ReadString(in, s);
        }
        m_lstLegacyFlags.resize(ReadCount(in, 4));
        for (auto& flags : m_lstLegacyFlags) {
            flags.resize(ReadCount(in, 1));
            for (std::uint8_t& b : flags)
                ReadValue(in, b);
        }
    }
    if (v == kDroppedIDsVersion) {
        const std::uint32_t nDropped = ReadCount(in, 4);
        in.seekg(in.tellg() + nDropped * 4);
    }
    m_pView->SetUGOClamp(this);
    if (v > kDroppedIDsVersion)
        m_pView->Load(in, v);
    if (v >= kLabelAngleVersion) {
        ReadValue(in, m_dLabelAngle);
        ReadValue(in, m_nExtra);
    }
    if (v >= kZoneVersion) {
        ReadString(in, m_strZone);
        ReadString(in, m_strViewName);
    }
    if (v >= kClassVersion) {
        ReadValue(in, m_nSymbolClass);
        ReadValue(in, m_dDirection);
    }
    if (in.fail())
        ThrowDamaged();
    return bBase;
}

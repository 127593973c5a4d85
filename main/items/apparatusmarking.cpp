#include "main/items/apparatusmarking.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugobase.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/draxon/idocument.h"

CMacroObjectUpdateGuard MacroObjectUpdateGuard;

namespace {

enum ERole
{
    kMiddleLine,
    kDivider,
    kFirstText,
    kSecondText,
    kLeftArc,
    kRightArc,
    kTopLine,
    kBottomLine
};

constexpr std::array<Draxon::EObjType, 8> kTypes = {
    Draxon::EObjType::Segment, Draxon::EObjType::Segment, Draxon::EObjType::Text,
    Draxon::EObjType::Text,    Draxon::EObjType::Arc,     Draxon::EObjType::Arc,
    Draxon::EObjType::Segment, Draxon::EObjType::Segment};

constexpr std::int32_t kFirstTextAlign = 2;

std::uint32_t AddSegment(Draxon::IDocument* pDocument, Draxon::IDrawingObject* pParent, double x0,
                         double y0, double x1, double y1)
{
    Draxon::CObjectData d;
    d.eType = Draxon::EObjType::Segment;
    d.points = {QPointF(x0, y0), QPointF(x1, y1)};
    Draxon::IDrawingObject* pObject = pDocument->AddObject(d, pParent);
    pObject->Update();
    return pObject->Reference();
}

// An arc of radius 5 from 90 to 270 degrees: counter-clockwise (direction 0) its left half,
// clockwise (direction 1) its right half.
std::uint32_t AddArc(Draxon::IDocument* pDocument, Draxon::IDrawingObject* pParent, double cx,
                     double cy, bool bClockwise)
{
    constexpr double kRadius = 5.0;
    Draxon::CObjectData d;
    d.eType = Draxon::EObjType::Arc;
    d.dRadius = kRadius;
    const QPointF top(cx, cy + kRadius);
    const QPointF bottom(cx, cy - kRadius);
    d.points = {QPointF(cx, cy), bClockwise ? bottom : top, bClockwise ? top : bottom};
    Draxon::IDrawingObject* pObject = pDocument->AddObject(d, pParent);
    pObject->Update();
    return pObject->Reference();
}

void DeleteObject(std::uint32_t nReference)
{
    if (Draxon::IDrawingObject* pObject = HostDrawingObject(nReference)) {
        DeleteAllAttributes(nReference);
        pObject->Delete();
    }
}

// Style numbers of the two texts by the owner's kind.
std::pair<int, int> StyleNumbers(const CUGOBase& owner)
{
    if (owner.GetKind() == CApparatusMarking::kStripTableKind)
        return {19, 18};
    return {3, 2};
}

// The macro object of the host's current object in the active project, or null.
CMacroObject* FindReportedObject(Draxon::IDocument* pDocument, std::uint32_t& nReference)
{
    if (MacroObjectUpdateGuard.m_bInProgress)
        return nullptr;
    MacroObjectUpdateGuard.m_bInProgress = true;
    nReference = pDocument ? pDocument->CurrentObject() : 0;
    if (nReference == 0)
        return nullptr;
    std::int32_t nKey = 0;
    const std::uint32_t nID = GetLibraryAttribute(nReference, &nKey);
    if (nID == 0)
        return nullptr;
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    return pProject ? pProject->GetMacroObject(std::int32_t(nID), std::uint32_t(nKey)) : nullptr;
}

} // namespace

CApparatusMarking& CApparatusMarking::operator=(const CApparatusMarking& other)
{
    if (this != &other) {
        m_bDrawn = other.m_bDrawn;
        m_FirstText = other.m_FirstText;
        m_SecondText = other.m_SecondText;
        m_Anchor = other.m_Anchor;
    }
    return *this;
}

void CApparatusMarking::Tag(std::uint32_t nObject, std::int32_t nTag) const
{
    if (nObject != 0)
        SetLibraryAttribute(nObject, kTagKey, std::int32_t(m_pOwner->GetID()), std::uint32_t(nTag),
                            false);
}

void CApparatusMarking::Draw(Draxon::IDocument* pDocument, std::uint32_t nGroup, bool bTag)
{
    const CDPoint at = m_pOwner->ToLocal(m_pOwner->GetBasePoint()) + m_Anchor;
    const double x = at.x;
    const double y = at.y;
    Draxon::IDrawingObject* pParent = nGroup ? pDocument->Object(nGroup) : nullptr;
    std::array<std::uint32_t, 8> objects{};
    objects[kMiddleLine] = AddSegment(pDocument, pParent, x - 2, y - 2, x + 13, y - 2);
    objects[kDivider] = AddSegment(pDocument, pParent, x + 5.5, y - 2, x + 5.5, y + 3);
    objects[kLeftArc] = AddArc(pDocument, pParent, x + 3, y - 2, false);
    objects[kRightArc] = AddArc(pDocument, pParent, x + 8, y - 2, true);
    objects[kTopLine] = AddSegment(pDocument, pParent, x + 3, y + 3, x + 8, y + 3);
    objects[kBottomLine] = AddSegment(pDocument, pParent, x + 3, y - 7, x + 8, y - 7);
    m_FirstText.SetPosition(CDPoint(x + 5, y - 1));
    m_SecondText.SetPosition(CDPoint(x + 7, y - 1));
    objects[kFirstText] = DrawTextFieldValue(pDocument, m_FirstText, 0.0, kFirstTextAlign, nGroup);
    objects[kSecondText] = DrawTextFieldValue(pDocument, m_SecondText, 0.0, 0, nGroup);
    if (bTag)
        for (std::size_t i = 0; i < objects.size(); ++i)
            Tag(objects[i], kTags[i]);
    if (pParent)
        pParent->Update();
    m_bDrawn = true;
}

std::array<std::uint32_t, 8> CApparatusMarking::FindObjects() const
{
    std::array<std::uint32_t, 8> objects{};
    const std::uint32_t nReference = m_pOwner->GetReference();
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i] = m_pOwner->FindSubObjectByAttribute(nReference, std::int32_t(kTypes[i]),
                                                        kTagKey, std::uint32_t(kTags[i]));
    return objects;
}

void CApparatusMarking::Erase(Draxon::IDocument* /*pDocument*/)
{
    for (std::uint32_t nObject : FindObjects())
        DeleteObject(nObject);
    m_bDrawn = false;
}

void CApparatusMarking::MoveBy(Draxon::IDocument* /*pDocument*/, const CDPoint& v)
{
    if (m_bDrawn) {
        const std::array<std::uint32_t, 8> objects = FindObjects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i] == 0)
                continue;
            if (kTypes[i] == Draxon::EObjType::Segment)
                MoveHostSegment(objects[i], &v.x, &v.y);
            else if (kTypes[i] == Draxon::EObjType::Arc)
                MoveHostThreePointObject(objects[i], &v.x, &v.y);
            else
                MoveHostObject(objects[i], &v.x, &v.y);
        }
    }
    m_Anchor = m_Anchor + v;
    m_FirstText.SetPosition(m_FirstText.GetPosition() + v);
    m_SecondText.SetPosition(m_SecondText.GetPosition() + v);
}

void CApparatusMarking::Update(Draxon::IDocument* pDocument, bool bRestyle)
{
    const bool bShown = m_pOwner->IsMarkingShown();
    if (m_bDrawn && bShown) {
        const auto [nFirstStyle, nSecondStyle] = StyleNumbers(*m_pOwner);
        const CFontSettings firstStyle = GetSheetTextStyle(m_pOwner->GetSheet(), nFirstStyle);
        const CFontSettings secondStyle = GetSheetTextStyle(m_pOwner->GetSheet(), nSecondStyle);
        const bool bFirstChanged =
            m_FirstText.IsChanged() || (bRestyle && firstStyle.m_bApplyToExisting);
        const bool bSecondChanged =
            m_SecondText.IsChanged() || (bRestyle && secondStyle.m_bApplyToExisting);
        if (bFirstChanged || bSecondChanged) {
            const std::array<std::uint32_t, 8> objects = FindObjects();
            const std::uint32_t nMacro = m_pOwner->GetReference();
            const auto redraw = [&](CTextFieldValuePoint& text, const CFontSettings& style,
                                    bool bChanged, ERole role, std::int32_t nAlign) {
                if (!bChanged)
                    return;
                if (!bRestyle || style.m_bApplyToExisting)
                    text.SetStyle(style);
                std::uint32_t nNew = 0;
                if (text.IsChanged()) {
                    if (objects[role] != 0)
                        DeleteObject(objects[role]);
                    nNew = DrawTextFieldValue(pDocument, text, 0.0, nAlign, nMacro);
                    text.ClearChanged();
                }
                if (nNew != 0) {
                    Tag(nNew, kTags[role]);
                    if (Draxon::IDrawingObject* pMacro = HostDrawingObject(nMacro))
                        pMacro->Update();
                }
            };
            redraw(m_FirstText, firstStyle, bFirstChanged, kFirstText, kFirstTextAlign);
            redraw(m_SecondText, secondStyle, bSecondChanged, kSecondText, 0);
        }
    }
    if (bShown && !m_bDrawn)
        Draw(pDocument, m_pOwner->GetReference(), true);
    else if (!bShown && m_bDrawn)
        Erase(pDocument);
}

bool CApparatusMarking::Load(CProjectLoadStruct& ls)
{
    ReadCDPoint(ls.m_stream, m_Anchor);
    m_FirstText.Load(ls.m_stream, ls.m_nVersion);
    m_SecondText.Load(ls.m_stream, ls.m_nVersion);
    ReadValue(ls.m_stream, m_bDrawn);
    return true;
}

void CApparatusMarking::Save(omemstream& out) const
{
    WriteCDPoint(out, m_Anchor);
    m_FirstText.Save(out);
    m_SecondText.Save(out);
    WriteValue(out, m_bDrawn);
}

void UpdateMacroObjectFromHost(Draxon::IDocument* pDocument)
{
    std::uint32_t nReference = 0;
    CMacroObject* pObject = FindReportedObject(pDocument, nReference);
    if (!pObject)
        return;
    MacroObjectUpdateGuard.m_bUpdated = true;
    CMacroObject::ClearMacroSubObjects(pObject->GetReference());
    DeleteAllAttributes(nReference);
    if (Draxon::IDrawingObject* pHost = HostDrawingObject(nReference))
        pHost->Delete();
    pObject->Draw(pDocument, true);
}

void RedrawMacroObjectFromHost(Draxon::IDocument* pDocument)
{
    std::uint32_t nReference = 0;
    if (CMacroObject* pObject = FindReportedObject(pDocument, nReference))
        pObject->Rebuild(pDocument);
}

void ResetMacroObjectUpdateGuard()
{
    MacroObjectUpdateGuard = CMacroObjectUpdateGuard();
}

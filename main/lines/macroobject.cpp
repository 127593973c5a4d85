#include "main/lines/macroobject.h"
#include "main/lines/macrohostbinding.h"

#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/draxon/idocument.h"

#include <QCoreApplication>
#include <QTimer>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr std::array<std::int32_t, CMacroObject::kKindCount> kHostTypes = [] {
    std::array<std::int32_t, CMacroObject::kKindCount> a{};
    a[1] = 8016;
    a[3] = 8017;
    a[5] = 8015;
    a[6] = 8022;
    a[7] = 8023;
    a[13] = 8021;
    a[18] = 8037;
    a[20] = 8196;
    a[21] = 8197;
    a[26] = 8198;
    a[31] = 8199;
    a[32] = 8200;
    a[34] = 8038;
    a[35] = 8207;
    a[36] = 8208;
    a[37] = 8211;
    a[38] = 8210;
    a[39] = 8220;
    a[40] = 8229;
    a[41] = 8230;
    return a;
}();

CDPoint Rotated(double x, double y, double dDegrees, const CDPoint& offset)
{
    const double a = dDegrees * std::numbers::pi / 180.0;
    CDPoint p(x * std::cos(a) - y * std::sin(a) + offset.x,
              x * std::sin(a) + y * std::cos(a) + offset.y);
    p.Round(0);
    return p;
}

} // namespace

std::int32_t CMacroObject::HostTypeOfKind(std::int32_t nKind)
{
    return nKind >= 0 && nKind < kKindCount ? kHostTypes[std::size_t(nKind)] : 0;
}

CMacroObject::CMacroObject(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet)
    : m_pSheet(pSheet), m_nKind(nKind), m_nID(nID), m_nHostType(HostTypeOfKind(nKind))
{
}

void CMacroObject::CopyPlacement(const CMacroObject& other)
{
    m_Point = other.m_Point;
    m_dAngle = other.m_dAngle;
    m_pSheet = other.m_pSheet;
    PlaceChanged();
}

void CMacroObject::Save(omemstream& out) const
{
    WriteValue(out, GetID());
    WriteValue(out, m_pSheet ? m_pSheet->GetID() : std::uint32_t(0));
    WriteValue(out, m_dAngle);
    WriteCDPoint(out, m_Point);
}

bool CMacroObject::LoadBase(CProjectLoadStruct& ls)
{
    std::uint32_t nID = 0;
    std::uint32_t nSheetID = 0;
    ReadValue(ls.m_stream, nID);
    ReadValue(ls.m_stream, nSheetID);
    ReadValue(ls.m_stream, m_dAngle);
    ReadCDPoint(ls.m_stream, m_Point);
    if (ls.m_stream.fail())
        return false;
    SetID(nID);
    m_pSheet = FindGraphSheet(ls, nSheetID);
    PlaceChanged();
    return m_pSheet && nID != 0xFFFFFFFFu;
}

CGraphSheet* CMacroObject::FindGraphSheet(CProjectLoadStruct& ls, std::uint32_t nSheetID)
{
    return dynamic_cast<CGraphSheet*>(FindLoadSheet(ls, nSheetID));
}

CDPoint CMacroObject::ToSheet(const CDPoint& local) const
{
    return Rotated(local.x, local.y, m_dAngle, m_Point);
}

CDPoint CMacroObject::ToLocal(const CDPoint& sheet) const
{
    return Rotated(sheet.x - m_Point.x, sheet.y - m_Point.y, -m_dAngle, CDPoint());
}

std::uint32_t CMacroObject::GetReference() const
{
    if (m_bNoHost)
        return 0;
    return FindHostObject(m_nKind, 0, m_nID, true);
}

void BindLibraryMacroObject(const CMacroObject& object, std::uint32_t nReference, bool bSheetIndex)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject || pObject->Type() != Draxon::EObjType::Macro)
        return;
    Draxon::CObjectData data = pObject->Data();
    data.sLibrary = CHostLibraryInfo::GetLibraryFileName();
    data.sText = CHostLibraryInfo::LibraryName();
    data.props = {object.GetHostType(), 1, object.GetHostFlag1(), object.GetHostFlag2()};
    pObject->SetData(data);
    pObject->Update();
    SetLibraryAttribute(nReference, object.GetKind(), 0, object.GetID(), bSheetIndex);
}

void CMacroObject::BindHostObject(std::uint32_t nReference)
{
    BindLibraryMacroObject(*this, nReference, true);
}

void CMacroObject::ReadHostPlacement(std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject || pObject->Data().points.empty())
        return;
    const QPointF at = pObject->Data().points.front();
    m_Point = CDPoint(at.x(), at.y());
    m_dAngle = pObject->Data().dAngle;
}

void CMacroObject::UpdateHostObject(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference,
                                    bool bBind)
{
    ReadHostPlacement(nReference);
    if (bBind)
        BindHostObject(nReference);
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject)
        return;
    Draxon::CObjectData data = pObject->Data();
    data.points = {QPointF(m_Point.x, m_Point.y)};
    data.dAngle = 0;
    pObject->SetData(data);
    pObject->Update();
}

namespace {

void UpdateChildren(Draxon::IDrawingObject& object)
{
    for (Draxon::IDrawingObject* pChild : object.Children()) {
        pChild->Update();
        UpdateChildren(*pChild);
    }
}

} // namespace

void CMacroObject::UpdateSubObjects() const
{
    if (Draxon::IDrawingObject* pObject = HostDrawingObject(GetReference()))
        UpdateChildren(*pObject);
}

void CMacroObject::DeleteHostObject(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject || pObject->Type() != Draxon::EObjType::Macro)
        return;
    for (Draxon::IDrawingObject* pChild : pObject->Children())
        DeleteAllAttributes(pChild->Reference());
    pObject->Delete();
    m_Point = CDPoint();
    m_dAngle = 0.0;
}

void CMacroObject::DeleteFromSheet(Draxon::IDocument* pDocument, bool bDeferred)
{
    if (bDeferred)
        PostDeleteMacro(m_nID, m_nKind);
    else
        DeleteHostObject(pDocument, GetReference());
}

void CMacroObject::ClearSubObjects()
{
    ClearMacroSubObjects(GetReference());
}

void CMacroObject::ClearMacroSubObjects(std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject || pObject->Type() != Draxon::EObjType::Macro)
        return;
    for (Draxon::IDrawingObject* pChild : pObject->Children())
        pChild->Delete();
}

std::uint32_t CMacroObject::AddDrawingGroup(Draxon::IDocument* pDocument, std::uint32_t nMacro)
{
    Draxon::CObjectData group;
    group.eType = Draxon::EObjType::Group;
    group.points = {QPointF(0, 0)};
    group.sText = QStringLiteral("1");
    return pDocument->AddObject(group, pDocument->Object(nMacro))->Reference();
}

std::uint32_t CMacroObject::FindSubObjectByAttribute(std::uint32_t nReference,
                                                     std::int32_t nHostType, std::int32_t nKey,
                                                     std::uint32_t nValue) const
{
    if (nReference == 0)
        return 0;
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject)
        return 0;
    // The content may stand in drawing groups of the macro object.
    for (Draxon::IDrawingObject* pChild : pObject->Children()) {
        if (std::int32_t(pChild->Type()) == nHostType &&
            FindAttributeValue(pChild->Reference(), nKey, std::int32_t(m_nID)) == nValue)
            return pChild->Reference();
        if (pChild->Type() == Draxon::EObjType::Group)
            if (const std::uint32_t nFound =
                    FindSubObjectByAttribute(pChild->Reference(), nHostType, nKey, nValue))
                return nFound;
    }
    return 0;
}

double CMacroObject::DistanceToPoint(Draxon::IDocument* /*pDocument*/, const CDPoint& point)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(GetReference());
    if (!pObject)
        return 0.0;
    const QRectF box = pObject->BoundingBox();
    return point.DistanceToRect(CDPoint(box.left(), box.bottom()), CDPoint(box.right(), box.top()));
}

std::uint32_t CMacroObject::Rebuild(Draxon::IDocument* pDocument)
{
    if (m_bSuppressed)
        return 0xFFFFFFFFu;
    DeleteFromSheet(pDocument, false);
    return Draw(pDocument, true);
}

namespace {
bool g_bDrawingOn = true;
} // namespace

bool IsDrawingOn()
{
    return g_bDrawingOn;
}

void SetDrawingOn(bool bOn)
{
    g_bDrawingOn = bOn;
}

void PostDeleteMacro(std::uint32_t nID, std::int32_t nKind)
{
    if (nID == 0)
        return;
    // The library's own queue: the deletion runs once the host has finished with the object.
    QTimer::singleShot(0, QCoreApplication::instance(), [nID, nKind] {
        const std::uint32_t nReference = FindHostObject(nKind, 0, nID, true);
        if (Draxon::IDrawingObject* pObject = HostDrawingObject(nReference))
            pObject->Delete();
    });
}

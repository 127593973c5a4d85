#include "main/entry/host/hostobjects.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/draxontypes.h"

namespace {

Draxon::ILibrary* s_pLibrary = nullptr;
std::optional<CHostCommand> s_projectManagerCommand;

// Shifts the first nPoints points when the object has exactly that many (any count when 0).
void ShiftPoints(std::uint32_t nReference, std::size_t nPoints, Draxon::EObjType eOnly,
                 const double* pdx, const double* pdy, bool bByType)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject)
        return;
    Draxon::CObjectData data = pObject->Data();
    if (bByType ? data.eType != eOnly : data.points.size() != nPoints)
        return;
    const QPointF shift(pdx ? *pdx : 0.0, pdy ? *pdy : 0.0);
    for (QPointF& p : data.points)
        p += shift;
    pObject->SetData(data);
    pObject->Update();
}

} // namespace

Draxon::IDrawingObject* HostDrawingObject(std::uint32_t nReference)
{
    if (nReference == 0)
        return nullptr;
    Draxon::IHostObject* pHost = dr2dReferenceToObject(nReference, 0);
    return pHost ? pHost->AsDrawingObject() : nullptr;
}

bool CheckDraxonObjectState(std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject)
        return false;
    pObject->Delete();
    return !pObject->Exists();
}

int HostObjectRectangle(Draxon::IDocument* pDocument, std::uint32_t nReference,
                        Draxon::CHostRect& rect)
{
    return pDocument && pDocument->ObjectRectangle(nReference, rect) ? 1 : 0;
}

void MoveHostObject(std::uint32_t nReference, const double* pdx, const double* pdy)
{
    ShiftPoints(nReference, 1, Draxon::EObjType::Point, pdx, pdy, false);
}

void MoveHostSegment(std::uint32_t nReference, const double* pdx, const double* pdy)
{
    ShiftPoints(nReference, 0, Draxon::EObjType::Segment, pdx, pdy, true);
}

void MoveHostThreePointObject(std::uint32_t nReference, const double* pdx, const double* pdy)
{
    ShiftPoints(nReference, 0, Draxon::EObjType::Arc, pdx, pdy, true);
}

void MoveHostPolyline(std::uint32_t nReference, const double* pdx, const double* pdy)
{
    ShiftPoints(nReference, 0, Draxon::EObjType::Polyline, pdx, pdy, true);
}

Draxon::ILibrary* GetHostLibraryObject()
{
    if (!s_pLibrary) {
        Draxon::IDraxonObject* pObject = GetDraxonObject();
        Draxon::IApplication* pApplication = pObject ? pObject->Application() : nullptr;
        if (pApplication) {
            // Hosts up to version 9 know the library by its product name only.
            const QString sName = GetDraxonVersion() > 9 ? CHostLibraryInfo::LibraryName()
                                                         : QStringLiteral("Voltrix");
            s_pLibrary = pApplication->Libraries().ItemByName(sName);
        }
    }
    return s_pLibrary;
}

void RequestLibraryCommand(std::int32_t nCommand)
{
    Draxon::ILibrary* pLibrary = GetHostLibraryObject();
    if (!pLibrary || !pLibrary->RunCommand(nCommand))
        throw CVXError(Draxon::errHostPointer,
                       QStringLiteral("Draxon не выполнил команду %1 библиотеки").arg(nCommand));
}

std::optional<CHostCommand> GetProjectManagerCommand()
{
    if (!s_projectManagerCommand) {
        if (Draxon::ILibrary* pLibrary = GetHostLibraryObject()) {
            const std::int32_t nCommand =
                pLibrary->CommandByText(QStringLiteral("Менеджер проектов..."));
            if (nCommand != 0)
                s_projectManagerCommand = CHostCommand{pLibrary, nCommand};
        }
    }
    return s_projectManagerCommand;
}

void ResetHostLibraryCache()
{
    s_pLibrary = nullptr;
    s_projectManagerCommand.reset();
}

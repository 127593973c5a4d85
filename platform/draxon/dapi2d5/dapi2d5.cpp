#include "platform/draxon/dapi2d5/dapi2d5.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"

namespace {

Draxon::CDocument& HostDocument(Draxon::IDocument* pDocument)
{
    auto* pHost = dynamic_cast<Draxon::CDocument*>(pDocument);
    if (!pHost)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    return *pHost;
}

} // namespace

extern "C" {

Draxon::IHostObject* dr2dReferenceToObject(std::uint32_t nReference, std::int32_t)
{
    return Draxon::CApplication::Instance().ObjectByReference(nReference);
}

bool dr2dGetMacroLibrary(std::uint32_t nReference, QString* pLibraryFile, QString* pName)
{
    Draxon::IHostObject* pHost = Draxon::CApplication::Instance().ObjectByReference(nReference);
    Draxon::IDrawingObject* pObject = pHost ? pHost->AsDrawingObject() : nullptr;
    if (!pObject || pObject->Type() != Draxon::EObjType::Macro)
        return false;
    if (pLibraryFile)
        *pLibraryFile = pObject->Data().sLibrary;
    if (pName)
        *pName = pObject->Data().sText;
    return true;
}

void dr2dSetState(std::int32_t nState, std::int32_t nValue)
{
    Draxon::CApplication::Instance().SetState(nState, nValue);
}

void dr2dRedrawActiveDocument()
{
    if (auto* pDocument =
            dynamic_cast<Draxon::CDocument*>(Draxon::CApplication::Instance().ActiveDocument()))
        pDocument->ReportRedraw();
}

void dr2dStartProgress(std::int32_t nMinimum, std::int32_t nMaximum, const QString* pText,
                       std::int32_t nShowText)
{
    Draxon::CApplication::Instance().StartStatusProgress(
        nMinimum, nMaximum, pText ? *pText : QString(), nShowText != 0);
}

void dr2dSetProgressPos(std::int32_t nPos, const QString* pText, bool bShowText)
{
    Draxon::CApplication::Instance().SetStatusProgress(nPos, pText ? *pText : QString(), bShowText);
}

void dr2dStopProgress(const QString* pText, std::int32_t nShowText)
{
    Draxon::CApplication::Instance().StopStatusProgress(pText ? *pText : QString(), nShowText != 0);
}

std::int32_t dr2dAddLineStyle(std::int32_t nRecordType, const Draxon::CLineStyleRecord* pStyle)
{
    return pStyle ? Draxon::CApplication::Instance().LineStyles().Add(nRecordType, *pStyle) : 0;
}

bool dr2dGetLineStyle(std::int32_t nStyle, std::int32_t nRecordType,
                      Draxon::CLineStyleRecord* pStyle)
{
    return pStyle &&
           Draxon::CApplication::Instance().LineStyles().Get(nStyle, nRecordType, *pStyle);
}
QString dr2dStyleName(std::int32_t nClass, std::int32_t nStyle)
{
    return Draxon::CApplication::Instance().LineStyles().Name(nStyle, nClass);
}
std::unique_ptr<Draxon::IPointRequest> dr2dNewPointRequest(Draxon::IDocument* pDocument,
                                                           std::int32_t /*nArgument*/)
{
    return HostDocument(pDocument).NewPointRequest();
}

Draxon::IDrawingObject* dr2dObjectAt(Draxon::IDocument* pDocument, const QPointF& point,
                                     double dMaxDistance)
{
    return HostDocument(pDocument).ObjectAt(point, dMaxDistance);
}

Draxon::IDrawingObject* dr2dCopyForEditing(Draxon::IDocument* pDocument, std::uint32_t nMacro,
                                           Draxon::IDrawingObject* pParent)
{
    return HostDocument(pDocument).CopyForEditing(nMacro, pParent);
}

bool dr2dEditText(Draxon::IDocument* pDocument, Draxon::IDrawingObject* pText)
{
    return HostDocument(pDocument).EditText(pText);
}

void dr2dMoveIntoObject(Draxon::IDocument* pDocument, Draxon::IDrawingObject* pObject,
                        Draxon::IDrawingObject* pOwner)
{
    HostDocument(pDocument).MoveIntoObject(pObject, pOwner);
}

int dr2dSpecDescriptionCount(Draxon::IDocument* pDocument)
{
    return HostDocument(pDocument).SpecDescriptionCount();
}

Draxon::CSpecDescription dr2dSpecDescription(Draxon::IDocument* pDocument, int nIndex)
{
    return HostDocument(pDocument).SpecDescription(nIndex);
}

int dr2dActiveSpecDescription(Draxon::IDocument* pDocument)
{
    return HostDocument(pDocument).ActiveSpecDescription();
}

int dr2dAddSpecDescription(Draxon::IDocument* pDocument,
                           const Draxon::CSpecDescription& description)
{
    return HostDocument(pDocument).AddSpecDescription(description);
}

void dr2dSetSpecLinkedDocument(Draxon::IDocument* pDocument, int nIndex, const QString& sPath)
{
    HostDocument(pDocument).SetSpecLinkedDocument(nIndex, sPath);
}

int dr2dAddSpecObject(Draxon::IDocument* pDocument, int nDescription, std::int32_t nSection)
{
    return HostDocument(pDocument).AddSpecObject(nDescription, nSection);
}

void dr2dSetSpecColumn(Draxon::IDocument* pDocument, int nDescription, int nObject,
                       std::int32_t nColumn, const QString& sText)
{
    HostDocument(pDocument).SetSpecColumn(nDescription, nObject, nColumn, sText);
}

QString dr2dSpecColumn(Draxon::IDocument* pDocument, int nDescription, int nObject,
                       std::int32_t nColumn)
{
    const auto& columns = HostDocument(pDocument).SpecObject(nDescription, nObject).columns;
    const auto it = columns.find(nColumn);
    return it == columns.end() ? QString() : it->second;
}

std::uint32_t dr2dUpdateSpecObject(Draxon::IDocument* pDocument, int nDescription, int nObject)
{
    return HostDocument(pDocument).UpdateSpecObject(nDescription, nObject);
}

std::vector<int> dr2dSpecObjectsOfSelection(Draxon::IDocument* pDocument, int nDescription)
{
    return HostDocument(pDocument).SpecObjectsOfSelection(nDescription);
}

void dr2dAttachSpecLeader(Draxon::IDocument* pDocument, int nDescription, int nObject,
                          std::uint32_t nLeader)
{
    HostDocument(pDocument).AttachSpecLeader(nDescription, nObject, nLeader);
}

std::uint32_t dr2dNewObject(Draxon::IDocument* pDocument, std::int32_t nType)
{
    Draxon::IDrawingObject* pObject =
        HostDocument(pDocument).DrawNewObject(static_cast<Draxon::EObjType>(nType));
    return pObject ? pObject->Reference() : 0;
}
}

#pragma once

// The host's 2D calls that libraries link against. The numbers in the comments are the
// ordinals by which the calls are known.

#include "platform/draxon/idocument.h"
#include "platform/draxon/ipointrequest.h"
#include "platform/draxon/specdescription.h"

#include "dAPI2D5_export.h"

#include <memory>

extern "C" {

// 956: the object (document or drawing object) of a reference; null when there is none.
DAPI2D5_EXPORT Draxon::IHostObject* dr2dReferenceToObject(std::uint32_t nReference,
                                                          std::int32_t nReserved);

// 262: the library file name and the name of a macro object; false when the reference
// denotes no macro object.
DAPI2D5_EXPORT bool dr2dGetMacroLibrary(std::uint32_t nReference, QString* pLibraryFile,
                                        QString* pName);

// 1011: sets one of the host's numbered 2D states.
DAPI2D5_EXPORT void dr2dSetState(std::int32_t nState, std::int32_t nValue);

// 337: redraws the whole active document; nothing without one.
DAPI2D5_EXPORT void dr2dRedrawActiveDocument();

// 781: shows the status bar's progress indicator at nMinimum of nMinimum..nMaximum with a text;
// nShowText 1 puts the text in the status bar even when it is empty.
DAPI2D5_EXPORT void dr2dStartProgress(std::int32_t nMinimum, std::int32_t nMaximum,
                                      const QString* pText, std::int32_t nShowText);
// 782: moves the indicator; a text that is not empty (or any text with bShowText) replaces the
// status text.
DAPI2D5_EXPORT void dr2dSetProgressPos(std::int32_t nPos, const QString* pText, bool bShowText);
// Registers a line style with the host's style library under the record type (1 or 5); the
// style's number, 0 when the host refuses it. A style named like a registered one replaces it.
DAPI2D5_EXPORT std::int32_t dr2dAddLineStyle(std::int32_t nRecordType,
                                             const Draxon::CLineStyleRecord* pStyle);
// Reads the record of a line style of the library; false when it has none of that number and
// record type.
DAPI2D5_EXPORT bool dr2dGetLineStyle(std::int32_t nStyle, std::int32_t nRecordType,
                                     Draxon::CLineStyleRecord* pStyle);

// 325: the name of a style of the class (5: line styles), empty when there is none.
DAPI2D5_EXPORT QString dr2dStyleName(std::int32_t nClass, std::int32_t nStyle);

// Editing library objects in place, in a document of the host. A document that is not the
// host's throws CVXError, as do the failures each call names in CDocument.
// The drawing object nearest to the point within the distance at any depth, on a visible layer;
// null when none.
DAPI2D5_EXPORT Draxon::IDrawingObject* dr2dObjectAt(Draxon::IDocument* pDocument,
                                                    const QPointF& point, double dMaxDistance);
// The editable copy of the macro object: a new group inside the parent group (at the top
// without one) holding copies of its drawing objects where it shows them.
DAPI2D5_EXPORT Draxon::IDrawingObject* dr2dCopyForEditing(Draxon::IDocument* pDocument,
                                                          std::uint32_t nMacro,
                                                          Draxon::IDrawingObject* pParent);
// The placement interface's request operation: a new interactive point request of the 2D
// document, with its process and phantom settings; the caller owns it for the request's life
// (nArgument is taken as the caller passes it). Throws CVXError in a document that is not a
// 2D drawing.
DAPI2D5_EXPORT std::unique_ptr<Draxon::IPointRequest>
dr2dNewPointRequest(Draxon::IDocument* pDocument, std::int32_t nArgument);

// Runs the host's text editor on the text object; false when the user cancelled.
DAPI2D5_EXPORT bool dr2dEditText(Draxon::IDocument* pDocument, Draxon::IDrawingObject* pText);

// Moves the drawing object with its contents into a macro object or group of the document; its
// coordinates are read in the owner's frame from then on.
DAPI2D5_EXPORT void dr2dMoveIntoObject(Draxon::IDocument* pDocument,
                                       Draxon::IDrawingObject* pObject,
                                       Draxon::IDrawingObject* pOwner);

// The specification descriptions of a 2D drawing. The active one is the one in use (-1: none);
// an added one becomes active and its index is answered.
DAPI2D5_EXPORT int dr2dSpecDescriptionCount(Draxon::IDocument* pDocument);
DAPI2D5_EXPORT Draxon::CSpecDescription dr2dSpecDescription(Draxon::IDocument* pDocument,
                                                            int nIndex);
DAPI2D5_EXPORT int dr2dActiveSpecDescription(Draxon::IDocument* pDocument);
DAPI2D5_EXPORT int dr2dAddSpecDescription(Draxon::IDocument* pDocument,
                                          const Draxon::CSpecDescription& description);
DAPI2D5_EXPORT void dr2dSetSpecLinkedDocument(Draxon::IDocument* pDocument, int nIndex,
                                              const QString& sPath);

// The specification objects of a description (by index): adding one in a section (its index),
// setting and reading a column by type, the update that gives an accepted object its reference
// (0 when the host refuses it), the objects whose leader is selected, and tying a position
// leader to an accepted object.
DAPI2D5_EXPORT int dr2dAddSpecObject(Draxon::IDocument* pDocument, int nDescription,
                                     std::int32_t nSection);
DAPI2D5_EXPORT void dr2dSetSpecColumn(Draxon::IDocument* pDocument, int nDescription, int nObject,
                                      std::int32_t nColumn, const QString& sText);
DAPI2D5_EXPORT QString dr2dSpecColumn(Draxon::IDocument* pDocument, int nDescription, int nObject,
                                      std::int32_t nColumn);
DAPI2D5_EXPORT std::uint32_t dr2dUpdateSpecObject(Draxon::IDocument* pDocument, int nDescription,
                                                  int nObject);
DAPI2D5_EXPORT std::vector<int> dr2dSpecObjectsOfSelection(Draxon::IDocument* pDocument,
                                                           int nDescription);
DAPI2D5_EXPORT void dr2dAttachSpecLeader(Draxon::IDocument* pDocument, int nDescription,
                                         int nObject, std::uint32_t nLeader);

// 354: a new object of the type, drawn by the user in the document; its reference, 0 when the
// user cancelled.
DAPI2D5_EXPORT std::uint32_t dr2dNewObject(Draxon::IDocument* pDocument, std::int32_t nType);

// 784: hides the indicator and shows the text as with 781.
DAPI2D5_EXPORT void dr2dStopProgress(const QString* pText, std::int32_t nShowText);
}

#pragma once

// Symbol graphics drawn into the host document and read back from it.

#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/symgraphics/objectparsere7.h"
#include "main/symgraphics/pointpairrecord.h"
#include "main/symgraphics/textlinestruct.h"
#include "platform/draxon/idocument.h"

// Library attribute key of drawn and read graphics: key 3 is the owner's identifier (a view's
// slot), the value the primitive's number.
inline constexpr std::int32_t kGraphicsAttributeKey = 8;

// A new host text of the value at its position with its style and the angle, in the active
// view (inside the parent object when one is given). Alignment codes above 0 are handed to the
// host. Draws nothing and answers 0 for an empty or hidden value.
std::uint32_t DrawTextFieldValue(Draxon::IDocument* pDocument, const CTextFieldValuePoint& value,
                                 double dAngle = 0.0, std::int32_t nAlign = 0,
                                 std::uint32_t nParent = 0);
// When the value reports a change: deletes the existing object (when not 0) and draws the value
// anew, answering the new reference. Otherwise answers 0 and leaves the existing object.
std::uint32_t DrawTextFieldInGroup(Draxon::IDocument* pDocument, std::uint32_t nExisting,
                                   const CTextFieldValuePoint& value, double dAngle,
                                   std::int32_t nAlign);
void DeleteDrawingObject(std::uint32_t nReference);

// Creates one primitive in the document as DrawParserObjects does; its first host reference.
std::uint32_t DrawGraphicObject(COneTypeObject& object, Draxon::IDocument* pDocument,
                                Draxon::IDrawingObject* pParent = nullptr,
                                std::int32_t nOrientation = 0, const CDPoint& base = CDPoint());
// Creates the primitives in the document (inside the parent when given), turned by the
// orientation code and moved to the base point; each primitive keeps its first host reference.
void DrawParserObjects(const std::vector<std::unique_ptr<COneTypeObject>>& objects,
                       Draxon::IDocument* pDocument, Draxon::IDrawingObject* pParent = nullptr,
                       std::int32_t nOrientation = 0, const CDPoint& base = CDPoint());
// Draws the graphics as the request asks: a macro object or group first when asked, then the
// graphic objects and the text fields by their switches. The references made are handed back in
// the request.
void DrawParser(CObjectParserDB& parser, Draxon::IDocument* pDocument, CPointPairRecord& request);
// Draws one text field as the request asks: its text from the request's values (the field's own
// text when they hold none of its name), its place from the request's text points. An existing
// object of the request is replaced in its parent. Clears the changed marks of the values the field
// shows; the new reference, 0 when nothing shows.
std::uint32_t DrawTextField(const CTextFieldDef& field, Draxon::IDocument* pDocument,
                            CPointPairRecord& request, Draxon::IDrawingObject* pParent);
// The host text of each text field of the graphics drawn inside the object with the request's
// owner, place and orientation, by field index; null for a field not drawn. Texts carry only
// their field's number, so fields of one number are told apart by the place of their text.
std::vector<Draxon::IDrawingObject*> FindFieldTexts(Draxon::IDrawingObject* pObject,
                                                    const CObjectParserDB& parser,
                                                    const CPointPairRecord& request);
// Draws the view's zone as a closed host polyline into the request's group; its reference.
std::uint32_t DrawOutline(CObjectParserE7& view, Draxon::IDocument* pDocument,
                          CPointPairRecord& request);
// Frees the zone and takes the library attribute off its drawing object.
void RemoveZone(CObjectParserE7& view);

// Reads the document's drawing objects kind by kind (1, 35, 2, 32, 3, 4, 31, 36, 7, 5, 9, 8, 33,
// 42, 80, 81, 41; kinds the host does not draw are skipped). A view takes the selected objects
// only, numbers them and marks each with the library attribute (8, slot, number). Answers the
// number of texts read.
std::int32_t ReadParserObjects(CObjectParser& parser, Draxon::IDocument* pDocument);

// Hidden graphics: marked in the parser and highlighted in the document.
void MarkHidden(CObjectParserDB& parser, Draxon::IDocument* pDocument, std::uint32_t nReference,
                COneTypeObject& object);
void UnmarkHidden(CObjectParserDB& parser, Draxon::IDocument* pDocument, std::uint32_t nReference,
                  COneTypeObject& object);
void HighlightHidden(CObjectParserDB& parser, Draxon::IDocument* pDocument, bool bOn);
void ClearHidden(CObjectParserDB& parser, Draxon::IDocument* pDocument);
// Highlights every object of the parser, each found by its library attribute (8, slot).
void HighlightObjects(const CObjectParser& parser, Draxon::IDocument* pDocument, bool bOn,
                      std::int32_t nSlot);

// The snapshot of one host text item (its string and font) and the host item made from one.
CTextLineItem ReadTextItem(const Draxon::CStampItem& item);
Draxon::CStampItem ToHostTextItem(const CTextLineItem& item);
// The snapshot of one host text line.
CTextLineStruct ReadTextLine(const Draxon::CStampLine& line);

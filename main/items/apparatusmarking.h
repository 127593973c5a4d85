#pragma once

// The sign that shows an apparatus's mounting-unit number and instrument designation inside
// the host macro object of its owner (a connection-diagram symbol or a strip table): an oval of
// lines and arcs, divided in the middle, with the two texts. Its eight host objects carry tags
// by which the marking finds them again in the owner's macro object.

#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/nets/geometry/dpoint.h"

#include <array>
#include <cstdint>

class CUGOBase;
struct CProjectLoadStruct;

namespace Draxon {
class IDocument;
}

class CApparatusMarking
{
public:
    // Attribute key of the marking's host objects; the second key is the owner's id.
    static constexpr std::int32_t kTagKey = 8;
    // Tags of the middle line, divider, first and second text, left and right arc, top and
    // bottom line.
    static constexpr std::array<std::int32_t, 8> kTags = {-9999, -9998, -9997, -9996,
                                                          -9995, -9994, -9993, -9992};
    // The owner kind whose texts take the strip-table styles.
    static constexpr std::int32_t kStripTableKind = 26;

    explicit CApparatusMarking(CUGOBase* pOwner) : m_pOwner(pOwner) {}
    CApparatusMarking(const CApparatusMarking&) = delete;
    // Copies the drawn flag, both texts and the anchor; the owner stays.
    CApparatusMarking& operator=(const CApparatusMarking& other);
    virtual ~CApparatusMarking() = default;

    bool IsDrawn() const { return m_bDrawn; }
    CTextFieldValuePoint& GetFirstText() { return m_FirstText; }
    CTextFieldValuePoint& GetSecondText() { return m_SecondText; }
    const CDPoint& GetAnchor() const { return m_Anchor; }
    void SetAnchor(const CDPoint& anchor) { m_Anchor = anchor; }

    // Creates the eight objects (texts only when shown), tagged when asked, inside the group
    // reference when it is not 0. Callers test whether the marking is drawn already.
    void Draw(Draxon::IDocument* pDocument, std::uint32_t nGroup, bool bTag);
    void Erase(Draxon::IDocument* pDocument);
    void Update(Draxon::IDocument* pDocument, bool bRestyle);
    void MoveBy(Draxon::IDocument* pDocument, const CDPoint& v);

    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

private:
    // The owner's host objects of the tags, 0 where none is found.
    std::array<std::uint32_t, 8> FindObjects() const;
    void Tag(std::uint32_t nObject, std::int32_t nTag) const;

    bool m_bDrawn = false;
    CTextFieldValuePoint m_FirstText;
    CTextFieldValuePoint m_SecondText;
    CDPoint m_Anchor;
    CUGOBase* m_pOwner;
};

// Lets a macro object's drawing re-create, once between two resets, the model object that the
// host document reports as its current object, so that its host drawing is rebuilt from the
// model.
struct CMacroObjectUpdateGuard
{
    // A re-creation has been tried since the last reset.
    bool m_bInProgress = false;
    // A model object was re-created since the last reset.
    bool m_bUpdated = false;
};

extern CMacroObjectUpdateGuard MacroObjectUpdateGuard;

void UpdateMacroObjectFromHost(Draxon::IDocument* pDocument);
void RedrawMacroObjectFromHost(Draxon::IDocument* pDocument);
void ResetMacroObjectUpdateGuard();

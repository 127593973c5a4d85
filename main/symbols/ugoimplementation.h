#pragma once

// A symbol drawn from a symbol description: the description, the orientation code (0 to 7 turns
// in 45-degree steps, 8 to 15 the same mirrored) in which it is drawn, and the positions of its
// text fields. The orientation is carried by the drawn graphics; the host macro object keeps
// angle 0.

#include "main/nets/geometry/dpointid.h"
#include "main/symbols/ugobase.h"
#include "main/symgraphics/objectparserdb.h"

#include <QUuid>

class CUGOE3Description;

namespace Draxon {
class IDrawingObject;
}

struct CPointPairRecord;

// A text point per text field of the description, in its order: the field's index as the id and
// its offset from the base point in the symbol's own frame.
using CTextPointRecords = std::vector<CDPointID>;

class CUGOImplementation : public CUGOBase
{
public:
    static constexpr std::int32_t kOrientationCount = 16;

    CUGOImplementation(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                       const CDPoint& basePoint);
    CUGOImplementation(const CUGOImplementation&) = default;

    // Draws a new host macro object; its reference.
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Empties the host macro object and draws into it again; 0 without one.
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override;
    // The same, the text fields drawn only with bTexts (a symbol in a transfer goes without).
    std::uint32_t DrawWithTexts(Draxon::IDocument* pDocument, bool bTexts);
    // Reads the text positions back from the host (reference 0xFFFFFFFF: the symbol's own).
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    bool IsSinglePotential() const override;
    CDPoint GetClampPoint(std::int32_t /*nClamp*/) const override { return CDPoint(); }

    // Stores the description and, with one, fills the text points for the orientation code.
    virtual const CTextPointRecords& SetDescription(CUGOE3Description* pDescription);
    virtual void RebuildTextPoints();
    // The description of the GUID for this kind; null here.
    virtual CUGOE3Description* FindDescription(const QUuid& guid);
    // Adds to the drawing request what the kind shows beside the graphics.
    virtual void FillDrawRequest(CPointPairRecord& /*request*/) {}
    virtual bool IsDesign() const { return false; }
    virtual std::unique_ptr<CUGOImplementation> Clone() const = 0;
    CUGOE3Description* GetDescription() const { return m_pDescription; }

    void CopyImplementationFrom(const CUGOImplementation& other);
    // The description's insertion point turned by the orientation, from the base point; (0, 0)
    // without a description.
    CDPoint GetInsertionPoint() const;
    std::int32_t GetOrientation() const { return m_nOrientation; }
    const CTextPointRecords& GetTextPoints() const { return m_TextPoints; }
    CTextPointRecords& TextPoints() { return m_TextPoints; }
    // The text points by field name, as the drawing takes them.
    CTextPointList NamedTextPoints() const;
    // The number of text fields of the description; 0 without one.
    std::size_t GetTextFieldCount() const;
    // The host text that shows the field of that index in the macro object, or null.
    Draxon::IDrawingObject* FindFieldText(std::uint32_t nMacro, std::size_t nField);

    void Save(omemstream& out) const;
    // False when the sheet or the description is missing; the record is read to its end all
    // the same. Throws CVXError on a short record.
    bool Load(CProjectLoadStruct& ls);

protected:
    void SetOrientationCode(std::int32_t nCode) { m_nOrientation = nCode; }
    void FillTextPoints();

private:
    void FillRequest(CPointPairRecord& request, const CDPoint& basePoint);

    CUGOE3Description* m_pDescription = nullptr;
    CTextPointRecords m_TextPoints;
    std::int32_t m_nOrientation = 0;
    // Set for the duration of a redraw without texts.
    bool m_bTextsOff = false;
};

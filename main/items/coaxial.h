#pragma once

// The coaxial-cable mark on circuit and connection-diagram sheets: a circle with a line tangent to
// it at the bottom, standing at one point of the sheet.

#include "main/lines/macroobject.h"

#include <memory>

class CCoaxialContainer;

class CCoaxial : public CMacroObject
{
public:
    static constexpr std::int32_t kKindIndex = 36;
    static constexpr double kRadius = 3.0;

    // The point is rounded to two decimals.
    CCoaxial(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
             CCoaxialContainer* pOwner);

    // Draws into its host macro object (a new one when it has none).
    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // A mark reads nothing else back from the host.
    void SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t /*nReference*/) override {}
    // Keeps the point where it lies in the mark's frame while the placement is read from the
    // host object (reference -1: its own).
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    // Draws the circle and its tangent into the group.
    void DrawContents(Draxon::IDocument* pDocument, std::uint32_t nGroup) const;
    // Redraws the mark at the point (not rounded); without a host object the user is told and
    // nothing changes.
    void MoveTo(Draxon::IDocument* pDocument, const CDPoint& point);

    // Stores the point rounded to two decimals; answers the rounded y.
    double SetMarkPoint(const CDPoint& point);
    const CDPoint& GetBasePoint() const { return m_MarkPoint; }
    CCoaxialContainer* GetOwner() const { return m_pOwner; }

    // A working copy with this mark's identifier, sheet, owner and point.
    std::unique_ptr<CCoaxial> Clone() const;
    // Placement and point of the other mark.
    void CopyFrom(const CCoaxial& other);

    // The macro-object record, then the point.
    void Save(omemstream& out) const;
    // False, reported in the load messages, when the sheet is missing; the record is read to its
    // end all the same. Throws CVXError on a short record.
    bool Load(CProjectLoadStruct& ls);

private:
    CDPoint m_MarkPoint;
    CCoaxialContainer* m_pOwner;
};

#pragma once

// Base of the potential-node symbol that every connection point owns: it carries the point's
// position and sheet (the point index keys the point by it) and draws the junction dot.

#include "main/lines/macroobject.h"

class CConPoint;

class CLCPUGOBase : public CMacroObject
{
public:
    using CMacroObject::CMacroObject;

    virtual void Refresh(Draxon::IDocument* pDocument) = 0;
    virtual void CheckGroupTJunction() = 0;
    virtual bool Load(CProjectLoadStruct& ls);
    virtual void SetNewFlag(bool b) = 0;
    virtual bool GetNewFlag() const = 0;
    virtual void UpdateDot() = 0;
    virtual bool IsDotShown() const = 0;
    virtual void SetDotShown(bool b) = 0;

    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;

    void Save(omemstream& out) const;
    const CDPoint& GetPosition() const { return m_Position; }
    // Stores the point rounded and re-keys the point index at the old position.
    void SetPosition(const CDPoint& point);
    // The symbol of a plug-in line's point follows the line's start: takes the point as its own
    // and moves its index entry from its previous position.
    bool MoveToPoint(const CDPoint& point);

    CConPoint* m_pOwner = nullptr;

protected:
    CDPoint m_Position;
};

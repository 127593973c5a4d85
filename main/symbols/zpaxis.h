#pragma once

// The origin of relative coordinates of a mounting surface: a small pair of arrowed axes with
// the labels "X" and "Y", held by a zone partition and moved by its one hot point.

#include "main/lines/macroobject.h"

#include <QString>

class CZonePartition;

class CZPAxis : public CMacroObject
{
public:
    static constexpr std::int32_t kKind = 41;

    CZPAxis(std::uint32_t nID, CGraphSheet* pSheet, CZonePartition* pOwner);

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Fills the existing host macro object anew; its reference.
    std::uint32_t Redraw(Draxon::IDocument* pDocument);
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override { return Redraw(pDocument); }
    // Both read the host object's placement (the reference -1 stands for the object's own).
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;

    // The one hot point, index 0, is the origin; other indexes answer 0.
    int GetHotPoint(int nIndex, double& x, double& y, QString& sText) const;
    // "X:%.3f,Y:%.3f" of the origin in sheet coordinates.
    int GetHotPointText(int nIndex, QString& sText) const;
    int SetHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point);

    void Save(omemstream& out) const;
    bool Load(CProjectLoadStruct& ls);

    CZonePartition* GetOwner() const { return m_pOwner; }
    void SetOwner(CZonePartition* pOwner) { m_pOwner = pOwner; }
    const CDPoint& GetOrigin() const { return m_Origin; }
    void SetOrigin(const CDPoint& origin) { m_Origin = origin; }

private:
    // Draws the axes and their labels into the open host group.
    void DrawContent(Draxon::IDocument* pDocument, std::uint32_t nGroup) const;

    CZonePartition* m_pOwner;
    CDPoint m_Origin;
};

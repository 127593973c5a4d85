#pragma once

// The project's trace-surface hops (identifier kind 44) in insertion order, indexed by id. A hop
// lives from Register (or loading) to RemoveByID, which takes its sheath with it.

#include "main/items/container/commoncontainer.h"
#include "main/nets/tracesurface.h"

#include <QString>

#include <cstdint>
#include <vector>

class CErrorDescription;
class CPU;
class CRCContainer;

class CTraceSurfaceContainer : public CCommonContainer<std::uint32_t, CTraceSurface>
{
public:
    CTraceSurfaceContainer() = default;
    ~CTraceSurfaceContainer() override { ClearItems(); }

    const char* GetName() const noexcept { return "CTraceSurfaceContainer"; }

    // Reads the hops; a hop whose surface is gone, whose id repeats or whose name and surfaces
    // repeat is dropped and named in the load's messages. False, with nothing added, when the
    // stream is too short for its count or ends inside a hop.
    bool Load(CProjectLoadStruct& ls) override;
    bool LoadItem(CProjectLoadStruct& ls) override;

    CTraceSurface* FindByID(std::uint32_t nID) { return CCommonContainer::Find(nID); }
    // Appends a copy owned by this container and returns it.
    CTraceSurface* Add(const CTraceSurface& hop);
    // The stored hop of the same name and surfaces, or a copy of the hop stored with a sheath and
    // an id of its own.
    CTraceSurface* Register(const CTraceSurface& hop);
    // With neither surface given, the first hop of the name.
    CTraceSurface* Find(const QString& sName, const CESurface* pSurface1,
                        const CESurface* pSurface2);
    CTraceSurface* FindBySurfaces(const CESurface* pSurface1, const CESurface* pSurface2);
    CTraceSurface* FindBySheath(std::uint32_t nSheathID);
    // The first free name of the prefix setting (22 within one surface, 23 between surfaces).
    QString GenerateName(bool bBetween);
    // The name of a matching hop the user named, else of one the system named, else a new one.
    QString GetNameForSurfaces(const CESurface* pSurface1, const CESurface* pSurface2);
    std::uint32_t NewID();

    // Every net drops the id, then the hop goes with its sheath; an unknown id changes nothing.
    void RemoveByID(std::uint32_t nID);
    // Removes the hop when no net of the list (all nets when null) holds it; 1 when removed.
    int RemoveIfUnused(std::uint32_t nID, const std::vector<CPU*>* pNodes = nullptr);
    // Drops the hops of the net (all nets when null) that no wire uses any more and gives every
    // wire between two surfaces a hop; returns 0.
    int Rebuild(CErrorDescription* pErrors, CPU* pNode, CRCContainer* pConnections);
    // Older projects: a hop within each surface for the nets of its apparatus.
    void CreateSurfaceHops();
    // The surface is going: its hops leave the nets and the container.
    void DeleteSurfaceHops(std::uint32_t nSurfaceID);
};

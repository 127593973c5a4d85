#pragma once

// An enclosure of the project and the mounting surfaces inside it.

#include "main/enclosures/esurface.h"

#include <QString>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

class CEComponents;
class CProject;

class CEBox
{
public:
    static constexpr int kIDKind = 27;

    explicit CEBox(CEComponents* pOwner);
    CEBox(const CEBox&) = delete;
    CEBox& operator=(const CEBox&) = delete;
    ~CEBox();

    std::uint32_t GetID() const noexcept { return m_nID; }
    void SetID(std::uint32_t nID) noexcept { m_nID = nID; }
    CEComponents* GetOwner() const noexcept { return m_pOwner; }
    CProject* GetProject() const;

    CESurface* AddSurface(const QString& sName, const QString& sPLMDesignation,
                          const QString& sDesignation, const QString& sSpecName,
                          const QString& sFormat);
    // Unbinds everything on the surface, deletes its strips, hops and views, then destroys it.
    void RemoveSurface(CESurface* pSurface);
    QString GetUniqueSurfaceName(const QString& sBase) const;
    CESurface* GetSurfaceByName(const QString& sName) const;
    CESurface* GetSurfaceByID(std::uint32_t nID) const;
    std::size_t GetSurfaces(std::vector<CESurface*>& surfaces) const;
    std::vector<CESurface*> GetTerminalSurfaces() const;
    std::vector<CESurface*> GetLinkSurfaces() const;
    // Whether a layout sheet shows an apparatus or a strip of one of the surfaces.
    bool HasLayoutImages() const;
    std::list<CESurface>& GetSurfaceList() noexcept { return m_surfaces; }
    const std::list<CESurface>& GetSurfaceList() const noexcept { return m_surfaces; }

    void DeleteProductItem();
    void CheckProductItem();
    void CreateProductItem();
    void DropMissingProductItem();

    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    QString m_sName;
    QString m_sPLMDesignation;
    QString m_sDesignation;
    QString m_sSpecName;
    QString m_sFormat;
    QString m_sNotes;
    std::int32_t m_nProductKind = -1;
    QUuid m_catalogueRecord;
    QString m_sCatalogueText;
    std::uint32_t m_nProductItemID = 0;

private:
    std::list<CESurface> m_surfaces;
    std::uint32_t m_nID = 0;
    CEComponents* m_pOwner;
};

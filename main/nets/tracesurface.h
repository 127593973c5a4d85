#pragma once

// A trace-surface hop: one named harness through which the wires of nets pass, either between two
// mounting surfaces (kind 1) or within one surface (kind 0). Nets hold hops by id; the project's
// hop container owns them.

#include "main/items/container/commoncontaineritembase.h"

#include <QString>

#include <cstdint>

class CESurface;
class CProject;
class CSheath;
class CTraceSurfaceContainer;
class omemstream;
struct CProjectLoadStruct;

class CTraceSurface : public CCommonContainerItemBase<CTraceSurfaceContainer>
{
public:
    static constexpr int kIDKind = 44;
    static constexpr std::int32_t kWithin = 0;
    static constexpr std::int32_t kBetween = 1;

    // An empty hop to be read: no surfaces, kind 1.
    CTraceSurface(std::uint32_t nID, CTraceSurfaceContainer* pContainer, std::uint32_t nSheathID);
    // Kind 1 when both surfaces are given with different ids, else kind 0.
    CTraceSurface(std::uint32_t nID, CTraceSurfaceContainer* pContainer, CESurface* pSurface1,
                  CESurface* pSurface2, const QString& sName, std::uint32_t nSheathID,
                  bool bNameFlag, float fLength, std::uint32_t nValueA, std::uint32_t nValueB);
    CTraceSurface(const CTraceSurface& other);
    CTraceSurface& operator=(const CTraceSurface&) = delete;
    virtual ~CTraceSurface() = default;

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID);

    // Reads one hop of the stream version; true only when both surfaces are in the project.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;
    // Bytes of the smallest record of a stream version (an empty name).
    static std::size_t MinRecordSize(std::uint32_t v);

    CTraceSurfaceContainer* GetContainer() const noexcept { return m_pContainer; }
    void SetContainer(CTraceSurfaceContainer* p) noexcept { m_pContainer = p; }
    CProject* GetProject() const;

    std::int32_t GetKind() const noexcept { return m_nKind; }
    bool IsBetween() const noexcept { return m_nKind == kBetween; }
    std::uint32_t GetSheathID() const noexcept { return m_nSheathID; }
    void SetSheathID(std::uint32_t n) noexcept { m_nSheathID = n; }
    CESurface* GetSurface1() const noexcept { return m_pSurface1; }
    CESurface* GetSurface2() const noexcept { return m_pSurface2; }
    const QString& GetName() const noexcept { return m_sName; }
    void SetName(const QString& s) { m_sName = s; }
    bool GetNameFlag() const noexcept { return m_bNameFlag; }
    void SetNameFlag(bool b) noexcept { m_bNameFlag = b; }
    float GetLength() const noexcept { return m_fLength; }
    void SetLength(float f) noexcept { m_fLength = f; }
    // End states on surface 1 (A) and surface 2 (B) of a hop between surfaces.
    std::uint32_t GetValueA() const noexcept { return m_nValueA; }
    std::uint32_t GetValueB() const noexcept { return m_nValueB; }
    void SetValueA(std::uint32_t n) noexcept { m_nValueA = n; }
    void SetValueB(std::uint32_t n) noexcept { m_nValueB = n; }
    // The end state on the side of the surface (A for surface 1, else B).
    std::uint32_t& ValueOn(const CESurface& surface);

    // Whether a surface of the hop has the surface's id.
    bool Touches(const CESurface& surface) const;
    // Within one surface when pSurface2 is null or has pSurface1's id: kind 0 touching
    // pSurface1; otherwise kind 1 joining both, in either order.
    bool Matches(const CESurface* pSurface1, const CESurface* pSurface2) const;
    // The other surface of a hop between surfaces, null when the surface is not one of its two.
    CESurface* OtherSurface(const CESurface& surface) const;

    CSheath* ResolveItem() const;
    // Where the wires of the hop start: the from-surface of the first wire of a net that holds
    // it, else surface 1.
    CESurface* GetStartSurface() const;
    // Whether a net that holds the hop has a wire on it.
    bool IsUsed() const;

private:
    CTraceSurfaceContainer* m_pContainer;
    std::int32_t m_nKind = kBetween;
    std::uint32_t m_nID;
    std::uint32_t m_nSheathID;
    CESurface* m_pSurface1 = nullptr;
    CESurface* m_pSurface2 = nullptr;
    QString m_sName;
    bool m_bNameFlag = false;
    float m_fLength = 0;
    std::uint32_t m_nValueA = 0;
    std::uint32_t m_nValueB = 0;
};

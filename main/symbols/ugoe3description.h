#pragma once

// The description of a schematic symbol as the component database stores it: clamp and
// mechanical points, allowed orientations, insertion point, the single-potential flag and the
// graphics. The name and the picture are kept beside the record, not in it. A project holds one
// per symbol GUID in its description cache; the symbols that show it count their uses.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/items/container/commoncontaineritembase.h"
#include "main/nets/geometry/dpoint.h"
#include "main/nets/geometry/dpointid.h"
#include "main/symgraphics/objectparsere3.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <vector>

class CUE3DContainer;
struct CPointPairRecord;
namespace Draxon {
class IDocument;
}

class CUGOE3Description : public CCommonContainerItemBase<CUE3DContainer>
{
public:
    static constexpr std::uint32_t kVersion = 4;

    CUGOE3Description() { m_Orientations[0] = true; }
    // A copy is in no container; it keeps the GUID, the use count and the picture.
    CUGOE3Description(const CUGOE3Description& other) = default;
    // Takes everything but the GUID; the container stays.
    CUGOE3Description& operator=(const CUGOE3Description& other);
    virtual ~CUGOE3Description() = default;

    QUuid GetGUID() const { return m_guid; }
    // A stored description has its container re-key it first.
    void SetGUID(const QUuid& guid);
    const QString& GetName() const { return m_strName; }
    void SetName(const QString& strName) { m_strName = strName; }

    // Uses by symbols; the cache drops a description whose last use is given back.
    void AddUse() noexcept { ++m_nUseCount; }
    std::int32_t ReleaseRef() noexcept { return --m_nUseCount; }
    std::int32_t GetUseCount() const noexcept { return m_nUseCount; }
    void SetUseCount(std::int32_t nCount) noexcept { m_nUseCount = nCount; }
    // Set while a newer copy from the database waits to be shown by the symbols.
    bool IsRefreshed() const noexcept { return m_bRefreshed; }
    void SetRefreshed(bool bRefreshed) noexcept { m_bRefreshed = bRefreshed; }

    void AddClampPoint(double dX, double dY, std::uint32_t nNumber)
    {
        m_ClampPoints.emplace_back(CDPoint(dX, dY), nNumber);
    }
    void AddMechanicalPoint(double dX, double dY, std::uint32_t nNumber)
    {
        m_MechanicalPoints.emplace_back(CDPoint(dX, dY), nNumber);
    }
    // The first clamp point exactly at (x, y) with the text fields of its number; false when
    // there is none.
    bool RemoveClampPoint(double dX, double dY);
    void ClearMechanicalPoints() { m_MechanicalPoints.clear(); }
    const CDPointID* FindClampPoint(std::uint32_t nNumber) const;
    // Null outside the list.
    const CDPointID* GetClampPointAt(std::int64_t nIndex) const;
    void RemoveDuplicateGraphics() { m_Graphics.RemoveDuplicateObjects(); }
    // The lowest allowed orientation code, 0 when none is allowed.
    std::int32_t FirstOrientation() const;

    // Same GUID, same name and equal graphics.
    bool IsEqual(const CUGOE3Description& other) const;
    // Nothing that a placed symbol shows differs from the fresh copy.
    bool IsSameAs(const CUGOE3Description& fresh, bool bIgnoreMechanicalCount) const;
    // The fresh copy has the same GUID, compatible text fields and no two clamps at one place.
    bool CanReplaceBy(const CUGOE3Description& fresh) const;
    // Every clamp number (of this description when none are given) stays where it is.
    bool KeepsClampPlaces(const CUGOE3Description& fresh,
                          const std::vector<std::uint32_t>& numbers) const;

    // bFromDatabase: a record number of the oldest form is not translated (the caller sets the
    // identifier). False when the version is unknown, the record is short, a count exceeds what
    // is left or the graphics do not read.
    bool Load(imemstream& in, bool bFromDatabase);
    void Save(omemstream& out) const;

    // Draws the graphics as the request asks, then the marker points when it asks for them.
    void DrawInActiveDocument(Draxon::IDocument* pDocument, CPointPairRecord& request);
    // Clamp points (attribute kind 3) and mechanical points (kind 4) as host points carrying the
    // request's object identifier and their number, on the active sheet's marker layer.
    void DrawPoints(Draxon::IDocument* pDocument, const CPointPairRecord& request) const;
    // Renders the picture (SVG) unless one is held (or bForce); true when a picture is held then.
    bool RenderImage(bool bForce);
    // Writes the picture of the symbol to the file, PNG for a ".png" path and SVG otherwise;
    // false for an empty path or when the host cannot write it.
    bool SaveImageToFile(const QString& sPath);
    const QByteArray& GetPicture() const { return m_Picture; }

    std::vector<CDPointID> m_MechanicalPoints;
    std::vector<CDPointID> m_ClampPoints;
    bool m_bSinglePotential = false;
    CObjectParserE3 m_Graphics;
    std::array<bool, 16> m_Orientations{};
    CDPoint m_InsertPoint;

private:
    // Draws the symbol in its first allowed orientation into a new temporary host document with
    // a margin of a fifteenth around it, and hands the document to the writer.
    template <typename Writer>
    auto DrawPicture(Writer write);

    std::int32_t m_nUseCount = 0;
    bool m_bRefreshed = false;
    QUuid m_guid;
    QString m_strName;
    QByteArray m_Picture;
};

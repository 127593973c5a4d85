#pragma once

// The handles of a symbol drawn from a description: its text fields, its insertion point and a
// rotation handle; a symbol being designed shows the points of its description in its point
// stage. While the object lives the symbol is the application's flip target.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CTextPointsBase;
class QMenu;
class CUGOImplementation;
class CUGOOnSheet;

namespace Draxon {
class IDocument;
}

// Where the rotation handle of a symbol at orientation 0 stands, from its placement point.
inline const CDPoint kRotationHandleVector{20.0, 0.0};

// The orientation, among the allowed ones of the mirror state, whose rotation handle (the
// vector turned by the code) points nearest to the direction (degrees), the angles compared
// round the circle; the lowest code of equals. None when no code of that state is allowed.
std::optional<std::int32_t> NearestOrientation(const std::array<bool, 16>& allowed,
                                               bool bMirrored, const CDPoint& handleVector,
                                               double dDirection);
// "%.1f" of the code's angle in degrees, with " зеркально" for the mirrored codes.
QByteArray OrientationHint(std::int32_t nCode);

class CUGOHPObject : public CLibHPObject
{
public:
    // The application's record of the symbol being edited (id, second value), installed at
    // start-up; the flip command reads it.
    using FnEditedSymbol = std::function<void(std::int32_t, std::int32_t)>;
    static void SetEditedSymbolHook(FnEditedSymbol hook);

    explicit CUGOHPObject(CUGOImplementation* pSymbol);
    ~CUGOHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override;
    std::int32_t PrepareHotPoints() override { return 0; }

protected:
    std::size_t TextCount() const;
    // A symbol being designed in its point stage: its handles are the description's points.
    bool InPointStage() const;
    // The text field's handle in the symbol's own coordinates.
    CDPoint TextHotPoint(std::size_t nIndex) const;
    CDPoint LocalPlacement() const;
    void RotateByHotPoint(const CDPoint& p);
    void CompleteOnSheet(CUGOOnSheet& symbol, std::int32_t nIndex);
    void MovePluggedAlong();
    void Restore(std::int32_t nIndex);
    void KeepConnections();

    CUGOImplementation* m_pSymbol;
    std::unique_ptr<CTextPointsBase> m_pTexts;
    std::unique_ptr<CUGOImplementation> m_pSnapshot;
    // The host texts stay alive with the object.
    QByteArray m_Caption;
    QByteArray m_AngleHint;
    CDPoint m_HostPlacementAtStart;
    std::unique_ptr<QMenu> m_pMenu;
};

// The connection-diagram symbol's handles: dragging its designation carries the apparatus
// marking block along.
class CUGOE4HPObject : public CUGOHPObject
{
public:
    using CUGOHPObject::CUGOHPObject;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;

private:
    bool ShowsDesignation(std::size_t nIndex) const;

    bool m_bDesignationDrag = false;
    CDPoint m_LastDesignationOffset;
};

#pragma once

// What the handles of a zone partition and of its axes share: the object is found in the project
// of the active placement sheet and answers and applies its handles itself. An accepted drag
// asks for an undo state; a cancelled one moves the handle back where it began.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>
#include <QString>

#include <optional>

class CEComponents;

namespace Draxon {
class IDocument;
}

class CZoneHPObject : public CLibHPObject
{
public:
    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

protected:
    explicit CZoneHPObject(std::int32_t nKey) : m_nKey(nKey) {}

    // Finds and keeps the object of the id among the enclosures' views; false when none.
    virtual bool Resolve(const CEComponents& enclosures, std::uint32_t nID) = 0;
    // The object's own answers for its handles.
    virtual int HotPointOf(int nIndex, double& x, double& y, QString& sText) const = 0;
    virtual int CaptionOf(int nIndex, QString& sText) const = 0;
    virtual int Apply(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point) = 0;

    bool Find();

private:
    // Where the handle stood when the drag began.
    std::optional<CDPoint> HandleAt(std::int32_t nIndex) const;

    std::int32_t m_nKey;
    bool m_bFound = false;
    std::optional<CDPoint> m_Start;
    QByteArray m_Hint;
    QByteArray m_Caption;
};

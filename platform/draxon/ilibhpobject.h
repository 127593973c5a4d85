#pragma once

// The hot-point object that a library hands the host for an object the user edits by its
// handles: the host asks it for the handles and their hints, and tells it of each drag.

#include <QUuid>

#include <cstdint>

namespace Draxon {

inline constexpr std::int32_t kSOk = 0;
inline constexpr std::int32_t kENoInterface = std::int32_t(0x80004002u);

inline const QUuid kLibHPObjectIid{"{234EBFE0-477B-11D4-A840-00504E05BD01}"};
inline const QUuid kUnknownIid{"{00000000-0000-0000-C000-000000000046}"};

// One handle: its point in the object's own coordinates, its hint ("0" for insertion points, the
// angle for rotation points), the cursor (8037 for rotation points, 0 otherwise) and the module
// the cursor comes from.
#pragma pack(push, 4)
struct SHotPoint
{
    double x = 0;
    double y = 0;
    const char* szHint = "";
    std::int32_t nCursor = 0;
    void* hModule = nullptr;
};
#pragma pack(pop)
static_assert(sizeof(SHotPoint) == 36);

class ILibHPObject
{
public:
    // kSOk and the object with a new reference, or kENoInterface and null.
    virtual std::int32_t QueryInterface(const QUuid& iid, void** ppObject) = 0;
    virtual std::uint32_t AddRef() = 0;
    // The object goes when the count drops to 0.
    virtual std::uint32_t Release() = 0;
    virtual std::int32_t BeginHotPoint(std::int32_t nIndex) = 0;
    virtual std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) = 0;
    // With a null record: 1 when the object has handles. Else fills handle nIndex; 0 when none.
    virtual std::int32_t GetHotPoint(SHotPoint* pPoint, std::int32_t nIndex) = 0;
    // The handle moved to (x, y); 0 refuses the position.
    virtual std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) = 0;
    virtual std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) = 0;
    virtual void* GetHotPointMenu() = 0;
    virtual std::int32_t PrepareHotPoints() = 0;
    virtual void FlushDocumentRefresh() = 0;

protected:
    ~ILibHPObject() = default;
};

} // namespace Draxon

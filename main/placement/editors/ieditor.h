#pragma once

// The library's own editing interface of its macro objects. When the host drawing of an object
// changed outside the model (hot points, host copy, paste, move, mirror or delete, the line
// network re-routing a line), the code that noticed asks the object for its editor and tells it
// what happened; the editor brings the model up to date. The host never sees it.

#include <QUuid>

#include <cstdint>

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);

// {00000000-0000-0000-C000-000000000046}
inline const QUuid IID_IUnknown(0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x46);
// {5A54C033-5526-49A9-AF67-0E5D9E7E9466}
inline const QUuid IID_IEditor(0x5A54C033, 0x5526, 0x49A9, 0xAF, 0x67, 0x0E, 0x5D, 0x9E, 0x7E, 0x94,
                               0x66);

class IEditor
{
public:
    // The host reference that stands for the object's own current one.
    static constexpr std::int32_t kOwnReference = -1;

    // 0 with the editor for IUnknown and IEditor; any other identifier is the edited object's.
    virtual HRESULT QueryInterface(const QUuid& iid, void** ppv) = 0;
    virtual std::uint32_t AddRef() = 0;
    // The last release destroys the editor, never the edited object.
    virtual std::uint32_t Release() = 0;

    // The host object now carries the object's drawing; the model takes it over.
    virtual HRESULT ReadFromHost(std::int32_t nReference) = 0;
    virtual HRESULT ReadPlacementFromHost(std::int32_t nReference) = 0;
    // The drawing is final: the object is reconnected to the model. 1 from the editors that
    // refuse a change and put the object back; the sheet recalculation passes mode 0.
    virtual HRESULT CompleteEdit(std::int32_t nMode) = 0;
    // The drawing is gone: the object and its model relations go; E_FAIL when the model kept it.
    virtual HRESULT DeleteFromModel() = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT Resync() = 0;
    virtual HRESULT Reconcile() = 0;
    // Marks the object as taking part in a copy, paste or edit still being processed.
    virtual HRESULT SetTransferFlag(std::int32_t nFlag) = 0;

protected:
    virtual ~IEditor() = default;
};

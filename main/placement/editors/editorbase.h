#pragma once

// The common shape of every editor: a reference count that starts at 0, and the edited object,
// never owned and never counted, so that an editor may outlive it. Identifiers other than
// IUnknown and IEditor are answered as the edited object answers them.

#include "main/placement/editors/ieditor.h"

class CConPoint;
class CDPoint;
class CMacroObject;
class CPContainer;
class CSheetBase;

namespace Draxon {
class IDocument;
}

class CEditorBase : public IEditor
{
public:
    HRESULT QueryInterface(const QUuid& iid, void** ppv) override;
    std::uint32_t AddRef() override { return ++m_nRefCount; }
    std::uint32_t Release() override;

    std::uint32_t GetRefCount() const { return m_nRefCount; }

    // The host's active document.
    static Draxon::IDocument* ActiveDocument();
    // The connection point at the point of the sheet, or null.
    static CConPoint* ConnectionPointAt(CPContainer& points, CSheetBase* pSheet, const CDPoint& at);

    // The default operations of an editor that leaves the model alone.
    HRESULT ReadFromHost(std::int32_t /*nReference*/) override { return S_OK; }
    HRESULT ReadPlacementFromHost(std::int32_t /*nReference*/) override { return S_OK; }
    HRESULT CompleteEdit(std::int32_t /*nMode*/) override { return S_OK; }
    HRESULT Revert() override { return S_OK; }
    HRESULT Resync() override { return S_OK; }
    HRESULT Reconcile() override { return S_OK; }
    HRESULT SetTransferFlag(std::int32_t nFlag) override;

    ~CEditorBase() override = default;

protected:
    // The object whose identifiers the editor forwards and whose transfer flag it sets.
    virtual CMacroObject* GetEditedObject() const = 0;

    // The edited object reads its host object (-1: its own) in the document, whole or its
    // placement only.
    HRESULT ReadObjectFromHost(Draxon::IDocument* pDocument, std::int32_t nReference) const;
    HRESULT ReadObjectPlacementFromHost(Draxon::IDocument* pDocument,
                                        std::int32_t nReference) const;
    // The host reference of an argument: the object's own for -1.
    std::uint32_t HostReference(std::int32_t nReference) const;
    // The object's macro redraw in the active host document.
    void RedrawObject() const;
    // The object's model point with the angle given written into its host object.
    void PutBack(double dAngle) const;

private:
    std::uint32_t m_nRefCount = 0;
};

// The editor of an object whose drawing follows the model: reverting and re-synchronising
// redraw it from the model.
class CModelDrawnEditor : public CEditorBase
{
public:
    HRESULT Revert() override;
    HRESULT Resync() override;
    HRESULT Reconcile() override;
};

// Holds one count of an editor and releases it.
class CEditorRef
{
public:
    CEditorRef() = default;
    explicit CEditorRef(IEditor* pEditor) : m_pEditor(pEditor) {}
    CEditorRef(const CEditorRef&) = delete;
    CEditorRef& operator=(const CEditorRef&) = delete;
    CEditorRef(CEditorRef&& other) noexcept : m_pEditor(other.m_pEditor)
    {
        other.m_pEditor = nullptr;
    }
    ~CEditorRef()
    {
        if (m_pEditor)
            m_pEditor->Release();
    }

    IEditor* get() const { return m_pEditor; }
    IEditor* operator->() const { return m_pEditor; }
    explicit operator bool() const { return m_pEditor != nullptr; }

private:
    IEditor* m_pEditor = nullptr;
};

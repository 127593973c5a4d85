#pragma once

// The data holder of a PLC module, bound to the host's interface. Its frame owns it; its views
// are told about changes through UpdateAllViews.

#include "vg2baseui_export.h"

#include "libs/base/ivx.h"

#include <QString>

class CBaseFrame;
class CBaseView;
class Cvg2Hint;

class VG2BASEUI_EXPORT CBaseDocument
{
public:
    // Hints that the frame sends: the first showing, and the end of work before closing.
    static constexpr unsigned int kHintInitial = 0;
    static constexpr unsigned int kHintClosing = 65535;

    explicit CBaseDocument(IVX2* pHost) : m_pIVX2(pHost) {}
    CBaseDocument(const CBaseDocument&) = default;
    CBaseDocument& operator=(const CBaseDocument&) = default;
    virtual ~CBaseDocument() = default;

    IVX2* GetVoltrix() const { return m_pIVX2; }
    CBaseFrame* GetFrame() const { return m_pFrame; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified) const { m_bModified = bModified; }

    // Makes this document the view's document.
    void Bind(CBaseView* pView);
    // Caption of the frame: "<application> - [<title>]".
    virtual void SetTitle(const QString& sTitle);
    // Tells every view of this document except the sender, in creation order, then the frame.
    void UpdateAllViews(CBaseView* pSender, unsigned int nHint, Cvg2Hint* pObject);

private:
    friend class CBaseFrame;

    IVX2* m_pIVX2;
    CBaseFrame* m_pFrame = nullptr;
    mutable bool m_bModified = false;
};

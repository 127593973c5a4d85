#pragma once

// A child window of a PLC module's frame that shows its document and is told about changes.
// Every view of the process is kept in creation order, so that the frame can route commands.

#include "vg2baseui_export.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class CBaseDocument;
class Cvg2Hint;

class VG2BASEUI_EXPORT CBaseView : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseView(QWidget* pParent = nullptr);
    ~CBaseView() override;

    CBaseDocument* GetDocument() const { return m_pDocument; }

    // A change that another view or the frame made.
    virtual void OnUpdate(CBaseView* pSender, unsigned int nHint, Cvg2Hint* pObject);
    // A menu or toolbar command; true when this view handled it.
    virtual bool OnCmdMsg(std::uint32_t nId, int nCode);

    static const std::vector<CBaseView*>& Views();

private:
    friend class CBaseDocument;
    CBaseDocument* m_pDocument = nullptr;
};

#pragma once

// The automation object of the host over the one application of the process.

#include "platform/draxon/application.h"
#include "platform/draxon/idraxonobject.h"

#include "draxoncore_export.h"

namespace Draxon {

class DRAXONCORE_EXPORT CDraxonObject final : public IDraxonObject
{
public:
    static CDraxonObject& Instance();

    IApplication* Application() override { return &m_application; }
    IDocument* ActiveDocument2D() override;
    VXWin::HWnd MainWindow() override { return m_application.MainWindow(); }
    CHostVersion Version() override { return m_application.Version(); }
    VXWin::EMsgResult Message(const QString& sText) override;
    bool EnableRedraw(std::int32_t nEnable) override;
    std::int32_t ProcessEvents(const QString& sCaller) override;
    bool EnableInput(std::int32_t nEnable) override;
    bool IsInputEnabled() override { return m_bInput; }
    bool IsDocumentBusy() override;
    // Once ended, ProcessEvents answers 0: a library's modeless loop ends (the batch run is over).
    void EndModelessLoops() { m_bLoopsEnded = true; }

    std::uint32_t CreateAttribute(std::uint32_t nObject, const CAttrParams& params, double dType,
                                  const QString& sLibrary) override;
    bool DeleteAttribute(std::uint32_t nObject, std::uint32_t nAttribute,
                         const QString& sPassword) override;
    bool ReadAttributeRow(std::uint32_t nAttribute, int nRow,
                          std::vector<QVariant>& values) override;
    bool ReadAttributeKeys(std::uint32_t nAttribute, std::array<std::int32_t, 4>& keys,
                           double& dType) override;
    std::unique_ptr<IAttrIterator> CreateAttrIterator(std::uint32_t nObject,
                                                      std::array<std::int32_t, 4> keys,
                                                      double dType) override;

private:
    explicit CDraxonObject(CApplication& application) : m_application(application) {}
    // The document that holds a drawing object or is the document of that reference.
    CDocument* DocumentOf(std::uint32_t nObject);

    CApplication& m_application;
    bool m_bLoopsEnded = false;
    bool m_bInput = true;
};

} // namespace Draxon

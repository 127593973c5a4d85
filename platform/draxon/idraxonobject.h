#pragma once

// The automation object of the host: attribute service and attribute iterators, messages,
// redraw switch, main window, version and the application object.

#include "platform/draxon/iapplication.h"

#include <memory>

namespace Draxon {

class IAttrIterator
{
public:
    virtual ~IAttrIterator() = default;
    // "F" moves to the first attribute, "N" to the next; returns the attribute reference,
    // 0 at the end, and the reference of the object that carries it.
    virtual std::uint32_t Move(const QString& sHow, std::uint32_t* pObject = nullptr) = 0;
};

class IDraxonObject
{
public:
    virtual ~IDraxonObject() = default;

    virtual IApplication* Application() = 0;
    // The active 2D document (sheet or fragment), null when none.
    virtual IDocument* ActiveDocument2D() = 0;
    virtual VXWin::HWnd MainWindow() = 0;
    virtual CHostVersion Version() = 0;
    // Shows the text in the host's message box.
    virtual VXWin::EMsgResult Message(const QString& sText) = 0;
    virtual bool EnableRedraw(std::int32_t nEnable) = 0;
    // One turn of the host's event loop on behalf of a library window named sCaller: handles the
    // pending events, waiting for one when none is pending. 1 while the host runs on; 0 once the
    // host has no main window any more, so that the library's loop ends.
    virtual std::int32_t ProcessEvents(const QString& sCaller) = 0;
    // Member 14: 0 makes the host refuse the user's input, 1 takes it again; returns the previous
    // state.
    virtual bool EnableInput(std::int32_t nEnable) = 0;
    virtual bool IsInputEnabled() = 0;
    // True while the active document runs an operation that waits for the user (a point
    // request); false without an active document.
    virtual bool IsDocumentBusy() = 0;

    // Attributes on a drawing object or a document (nObject is its reference) of the active
    // document; the type number names the attribute type of the attribute library.
    virtual std::uint32_t CreateAttribute(std::uint32_t nObject, const CAttrParams& params,
                                          double dType, const QString& sLibrary) = 0;
    // False when the attribute is not on that object or the password does not match.
    virtual bool DeleteAttribute(std::uint32_t nObject, std::uint32_t nAttribute,
                                 const QString& sPassword) = 0;
    virtual bool ReadAttributeRow(std::uint32_t nAttribute, int nRow,
                                  std::vector<QVariant>& values) = 0;
    virtual bool ReadAttributeKeys(std::uint32_t nAttribute, std::array<std::int32_t, 4>& keys,
                                   double& dType) = 0;
    // Attributes of one object, or with nObject 0 of every drawing object of the active
    // document, whose keys match (0 matches any) and whose type is dType (0: any type).
    virtual std::unique_ptr<IAttrIterator>
    CreateAttrIterator(std::uint32_t nObject, std::array<std::int32_t, 4> keys, double dType) = 0;
};

} // namespace Draxon

#pragma once

// An interactive point request of a 2D document: the process that waits for the user's point
// (prompt, switches, run, cancel flag, cursor events), the phantom that follows the cursor while
// it waits, and the point fixed by the last run. The library that made the request owns it;
// destroying it removes the phantom from the document.

#include "platform/draxon/ieventsink.h"

#include <QString>

#include <cstdint>

namespace Draxon {

class IDrawingObject;
class IPropertyManager;

class IPhantomSettings
{
public:
    virtual ~IPhantomSettings() = default;
    // Kind 1: the phantom object is carried with the cursor (its insertion point follows it);
    // kind 6: it stays where it is and its owner draws into it. Other kinds keep it still.
    virtual void SetKind(std::int32_t nKind) = 0;
    virtual std::int32_t Kind() const = 0;
    virtual void SetScale(double dScale) = 0;
    virtual double Scale() const = 0;
    // A group or macro object of the request's document; the request owns it from now on.
    // Throws CVXError for an object of another document.
    virtual void SetPhantom(IDrawingObject* pObject) = 0;
    virtual IDrawingObject* Phantom() = 0;
    // Shows the phantom as the settings say; false without a phantom.
    virtual bool Apply() = 0;
};

class IProcess2D : public IConnectionPoints
{
public:
    virtual void SetPrompt(const QString& sPrompt) = 0;
    virtual QString Prompt() const = 0;
    // The property manager whose panel is shown while the request runs (null: none).
    virtual void SetPropertyManager(IPropertyManager* pManager) = 0;
    virtual IPropertyManager* PropertyManager() const = 0;
    // Two states the host keeps for its own use; reading them changes nothing.
    virtual bool ReadState() const = 0;
    virtual bool EndState() const = 0;
    // The run switch is set before each run; the second switch marks a placement run.
    virtual void SetRunSwitch(bool bOn) = 0;
    virtual bool RunSwitch() const = 0;
    virtual void SetSecondSwitch(bool bOn) = 0;
    virtual bool SecondSwitch() const = 0;
    // Waits for the user's point (or the cancel): cursor moves raise event 1 with the flag
    // true, the end of the run raises it once with false. bModal and nReserved are taken as
    // the caller passes them; bResult is true when a point was fixed. Throws CVXError while
    // the run switch is off.
    virtual void Run(bool bModal, std::int32_t nReserved, bool& bResult) = 0;
    // Whether the last run ended by a cancel (Escape, the host's cancel, a new command).
    virtual bool IsCancelled() const = 0;
};

class IPointRequest
{
public:
    virtual ~IPointRequest() = default;
    // The point fixed by the last run (sheet millimetres).
    virtual double X() const = 0;
    virtual double Y() const = 0;
    virtual IPhantomSettings* PhantomSettings() = 0;
    // Null when the request has no interactive process.
    virtual IProcess2D* Process() = 0;
};

} // namespace Draxon

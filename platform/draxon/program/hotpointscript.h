#pragma once

// The script steps of the handle drags: `drag I X Y` moves handle I of the selected library
// object to the sheet point (X, Y), beginning the drag at its first move; `release` ends it
// there; the `escape` step cancels it. A position the object refuses is printed as "refused".
// What the handles are is printed whenever they change:
//   handles N
//   handle I X Y "hint" "caption"

#include "platform/draxon/program/script.h"

#include <QTextStream>

namespace Draxon {

class CHostSession;
class CHotPointDrag;

namespace HotPointScript {

// Runs a `drag` or `release` step. Throws CVXError when the step does not suit the state.
void Run(CHostSession& session, const SStep& step, QTextStream& out);
// A drag holds the mouse as the user's does: while one runs, only `drag`, `release`, `escape`
// and the answers to what its end may ask come. Throws CVXError for any other step.
void CheckDuringDrag(const CHostSession& session, const SStep& step);
void PrintHandles(const CHotPointDrag& hotPoints, QTextStream& out);

} // namespace HotPointScript

} // namespace Draxon

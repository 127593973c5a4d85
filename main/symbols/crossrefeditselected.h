#pragma once

// The assignment command of the symbols on lines: the one mark selected in the document takes
// its cable (a cable mark) or its hop (a cord mark). Any other selection is left without change.

namespace Draxon {
class IDocument;
}

class CCrossRefUGOContainer;

// False when the selection is not one mark of the container.
bool EditSelectedMark(CCrossRefUGOContainer& container, Draxon::IDocument* pDocument);

#pragma once

// Editing the texts of a circuit symbol in place: its texts are copied into a temporary editable
// group, the user picks them one by one and edits each with the host's text editor, and the
// edited texts are written back into the symbol.

#include "main/nets/geometry/dpoint.h"
#include "main/settings/fontsettings.h"

#include <QString>

#include <cstdint>
#include <vector>

class CProject;
class CUGOE3;

namespace Draxon {
class IDocument;
}

// One text object of the symbol's host macro object while its texts are edited.
struct CUGOTextItem
{
    // The number under which the symbol knows the text (its library attribute's value).
    std::int32_t nTextID = 0;
    // In the symbol's own coordinates.
    CDPoint position;
    QString sText = QStringLiteral(" ");
    CFontSettings font;
    // The host's alignment of the text, applied again to the redrawn text when positive.
    std::int32_t nHostValue = 0;
    // Whether an edited text reached the item; the others keep their host text.
    bool bEdited = false;
};

// Appends one item for every text object inside the symbol's macro object, at any depth, in the
// host's order.
void ReadTextItemsFromHost(Draxon::IDocument* pDocument, std::uint32_t nSymbolReference,
                           std::vector<CUGOTextItem>& items);
// Sets the objects inside the macro object on the layer, all but the clamp and mechanical
// connection markers.
void MoveSubObjectsToLayer(Draxon::IDocument* pDocument, std::int32_t nLayer,
                           std::uint32_t nMacroReference);

// The in-place editing of one circuit symbol's texts, with the symbol's text items that it
// collects from the host and fills from the edited copy.
class CUGOE3TextEdit
{
public:
    explicit CUGOE3TextEdit(CUGOE3& symbol) : m_symbol(symbol) {}

    // On the active host document: the user picks and edits texts of an editable copy while the
    // symbol's own objects are set aside; the edited texts replace the symbol's. A failing host
    // call throws CVXError after the objects were put back and the copy removed.
    void EditTextsInPlace();
    // Updates the text items from the texts of the edited copy, each line's text to the first
    // item at its place; the copy's texts are deleted.
    void ReadEditedTexts(Draxon::IDocument* pDocument, std::uint32_t nCopyReference);
    // Replaces each text that an edited item names by one with the edited text and font; the
    // value of the field it shows takes the text.
    void RedrawEditedTexts(Draxon::IDocument* pDocument, std::uint32_t nSymbolReference);
    const std::vector<CUGOTextItem>& GetTextItems() const { return m_TextItems; }

private:
    CUGOE3& m_symbol;
    std::vector<CUGOTextItem> m_TextItems;
};

// Runs the in-place editing of the texts of the project's circuit symbol with that identifier;
// false when the project has no such symbol. A failing host call throws CVXError after the
// symbol's objects were put back and the copy removed.
bool EditSymbolText(CProject* pProject, std::uint32_t nSymbolID);

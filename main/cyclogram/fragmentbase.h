#pragma once

// A cyclogram fragment on a sheet (identifier kind 34): one host macro object that the fragment
// fills with its content. The kinds of fragments, their records and their container entries come
// with the cyclograms.

#include "main/lines/macroobject.h"

class CFContainer;

namespace Draxon {
class IDrawingObject;
} // namespace Draxon

class CFragmentBase : public CMacroObject
{
public:
    static constexpr std::int32_t kKindIndex = 34;

    CFragmentBase(std::uint32_t nID, CGraphSheet* pSheet, CFContainer* pContainer)
        : CMacroObject(kKindIndex, nID, pSheet), m_pContainer(pContainer)
    {
    }

    CFContainer* GetContainer() const { return m_pContainer; }

    // Draws the fragment's content into its host macro object, emptied by the caller.
    virtual void DrawContent(Draxon::IDocument* pDocument, Draxon::IDrawingObject* pMacro) = 0;

private:
    CFContainer* m_pContainer;
};

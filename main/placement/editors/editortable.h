#pragma once

// The editors of the library's macro classes, by the object's kind: each kind that has an
// editor hands out a new one for IEditor; a kind without an entry answers E_NOINTERFACE, and its
// callers report the missing interface themselves.

#include "main/placement/editors/editorbase.h"

#include <cstdint>
#include <functional>
#include <map>

class CMacroObject;

class CEditorTable
{
public:
    // A new editor for the object (count 0), or null when the object is not of the class the
    // entry serves.
    using Factory = std::function<IEditor*(CMacroObject&)>;

    // The table with the editors of the library's macro classes.
    static CEditorTable& Instance();

    void Register(std::int32_t nKind, Factory factory);
    bool IsRegistered(std::int32_t nKind) const { return m_factories.count(nKind) != 0; }

    // The object's own answer: a new editor with one count for IEditor; E_NOINTERFACE for every
    // other identifier and for an object without an editor.
    HRESULT QueryInterface(CMacroObject* pObject, const QUuid& iid, void** ppv) const;
    // The object's editor with one count, or empty when it has none.
    CEditorRef QueryEditor(CMacroObject* pObject) const;

private:
    CEditorTable();

    std::map<std::int32_t, Factory> m_factories;
};

// The macro object's QueryInterface: the table's answer.
inline HRESULT QueryMacroInterface(CMacroObject* pObject, const QUuid& iid, void** ppv)
{
    return CEditorTable::Instance().QueryInterface(pObject, iid, ppv);
}

#pragma once

// The graphics of a symbol or view: its primitives, numbered from the parser's own counter, and
// the parser's own data that follows them in its stream.

#include "main/symgraphics/onetypeobject.h"

#include <memory>
#include <vector>

class CTextObject;

class CObjectParser
{
public:
    CObjectParser() = default;
    CObjectParser(const CObjectParser& other);
    CObjectParser& operator=(const CObjectParser& other);
    virtual ~CObjectParser() = default;

    // Takes the primitive: into the list of all, then of texts or of the others, and when its
    // flag is set also of the flagged ones. A primitive without a number gets the next one.
    virtual void AddObject(std::unique_ptr<COneTypeObject> pObject);
    COneTypeObject* FindObject(std::uint32_t nId) const;
    // Most primitives of a symbol are not texts: the others' list grows with the whole.
    void Reserve(std::size_t nMore)
    {
        m_objects.reserve(m_objects.size() + nMore);
        m_others.reserve(m_others.size() + nMore);
    }
    // Removes every primitive that equals an earlier one; the first stays.
    void RemoveDuplicateObjects();
    virtual void Clear();

    const std::vector<std::unique_ptr<COneTypeObject>>& Objects() const { return m_objects; }
    const std::vector<CTextObject*>& Texts() const { return m_texts; }
    const std::vector<COneTypeObject*>& Others() const { return m_others; }
    const std::vector<COneTypeObject*>& Flagged() const { return m_flagged; }
    std::uint32_t GetNextObjectNumber() const { return m_nNextId + 1; }

    // Equal primitives in the same order and equal own data.
    virtual bool IsEqual(const CObjectParser& other) const;
    // The same text fields; the drawing may differ.
    virtual bool IsCompatible(const CObjectParser& other) const;

    // The whole stream: version, count, primitives, own data.
    void Save(omemstream& out) const;
    // The parser's own data; on false the parser is only fit to be dropped or cleared.
    virtual bool ReadOwnData(imemstream&, std::uint32_t) { return true; }
    virtual void WriteOwnData(omemstream&) const {}

private:
    void Index(COneTypeObject* pObject);
    void Reindex();

    std::vector<std::unique_ptr<COneTypeObject>> m_objects;
    std::vector<CTextObject*> m_texts;
    std::vector<COneTypeObject*> m_others;
    std::vector<COneTypeObject*> m_flagged;
    std::uint32_t m_nNextId = 0;
};

// Reads a parser stream into the parser. False on a newer version, an unknown type code, a
// primitive that cannot be read or own data that cannot be read; the primitives read before
// stay, the failing one is dropped.
bool ReadGraphicObject(CObjectParser& parser, imemstream& in);

// A new empty primitive of the type code, null for a code without one; a hatch is given its
// parser.
std::unique_ptr<COneTypeObject> CreateGraphicObject(CObjectParser* pParser, std::uint32_t nType);
std::uint32_t GetObjectKind(const COneTypeObject& object);
// Sizes of a rectangle (height, width) or a circle (radius in both); false for other kinds.
bool GetObjectPlacementEx(const COneTypeObject& object, double& dHeight, double& dWidth);

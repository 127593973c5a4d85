#pragma once

// One wire of a connection line: binds the line to a potential node.

#include "main/entry/streams/omemstream.h"

#include <cstdint>
#include <memory>

class CLineBase;
class CPU;
struct CProjectLoadStruct;

class CLWire
{
public:
    CLWire(CLineBase* pLine, std::uint32_t nNumber);
    CLWire(const CLWire&) = delete;
    CLWire& operator=(const CLWire&) = delete;
    virtual ~CLWire();

    void CopyFrom(const CLWire& other);
    // Takes the number and copies the other node's contents into this wire's node.
    void Assign(const CLWire& other);
    bool Differs(const CLWire& other) const;
    // False when the stream ends or the node is not in the line's project.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;
    // Re-points the wire so that the node it leaves and the node it joins carry the change.
    void MarkPUChange(CPU* pPU, bool bMarkNew);
    // A snapshot: the clone owns a copy of the node.
    std::unique_ptr<CLWire> Clone() const;

    CPU* m_pPU = nullptr;
    CLineBase* m_pLine;
    std::uint32_t m_nNumber;
    bool m_bChanged = false;

private:
    std::unique_ptr<CPU> m_pOwnedPU;
};

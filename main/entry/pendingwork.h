#pragma once

// Work handed to a later message of the library's own process: the message carries the
// identifier of an entry, the handler takes the entry out. A message that arrives twice, late
// or forged finds nothing to take.

#include <any>
#include <cstdint>
#include <map>

class CPendingWork
{
public:
    static CPendingWork& Instance();

    // Keeps the work; the identifier is never 0 and never given twice in a process.
    std::uint64_t Add(std::any work);
    // Takes the work of an identifier out of the table; empty when there is none.
    std::any Take(std::uint64_t nId);
    std::size_t Count() const { return m_work.size(); }

private:
    std::uint64_t m_nLastId = 0;
    std::map<std::uint64_t, std::any> m_work;
};

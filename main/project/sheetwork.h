#pragma once

// A project sheet named in a message to the host's or the project manager's window: the message
// carries the number of a pending-work entry holding this, never the sheet's address.

#include <QUuid>

#include <cstdint>

class CSheetBase;

struct CSheetWork
{
    QUuid projectGUID;
    std::uint32_t nSheetID = 0;
};

// The entry for the sheet (0 for none) and the sheet an entry names while its project is open.
std::uint64_t PutSheetWork(const CSheetBase* pSheet);
CSheetBase* TakeSheetWork(std::uint64_t nId);

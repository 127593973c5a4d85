#pragma once

// Secrets protected for the current user: authenticated encryption with a random key that only
// this user can read (a file of mode 0600 in the user's config folder, made on first use).

#include "vx_win_export.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace VXWin {

class VX_WIN_EXPORT CProtectedData
{
public:
    // Error codes of the CVXError thrown here.
    enum EError
    {
        ErrorKey = 1001,          // the user's key file cannot be made or read
        ErrorNotProtected = 1002, // the bytes are not a protected value
        ErrorOtherUser = 1003,    // protected with another key (another user)
        ErrorDamaged = 1004,      // the value was changed after protection
    };

    // Protects the bytes for the current user; throws CVXError (ErrorKey) when there is no key.
    static QByteArray Protect(const QByteArray& plain);
    // Gives back the protected bytes; throws CVXError with one of the codes above.
    static QByteArray Unprotect(const QByteArray& protectedValue);
    // As Unprotect, nullopt instead of an error.
    static std::optional<QByteArray> TryUnprotect(const QByteArray& protectedValue);
    // Path of the current user's key file.
    static QString KeyFile();
};

} // namespace VXWin

#pragma once

// The process-wide last error of the PLC libraries: why an archive, a file or a PLC project
// could not be read or written. Nothing clears it; a caller reads it right after a failure.

#include "vg2base_export.h"

#include <QString>

class VG2BASE_EXPORT vg2Error
{
public:
    enum : unsigned int
    {
        FileOpen = 1,   // a file could not be opened
        FileAccess = 2, // reading or writing a file or stream failed
        Project = 3,    // the data of a PLC project are not what was expected
        Cancelled = 4,  // the user cancelled the operation
    };

    // For codes 1 to 3 a name that is not null replaces the one the message shows; a null name
    // (and any other code) keeps the previous one.
    static void SetError(unsigned int nCode, const QString& sName = QString());
    static unsigned int GetErrorCode();
    // The message of the stored code with the stored name in it; empty for "no error".
    static QString GetErrorMsg();

    static unsigned int s_nCode;
    static QString s_sParam1;
    static QString s_sParam2;
    static QString s_sParam3;
    static QString s_sParam4;
    static int s_iParam1;
    static int s_iParam2;
    static int s_iParam3;
    static int s_iParam4;
};

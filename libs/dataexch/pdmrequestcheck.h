#pragma once

// Checks a request that arrived through shared memory before the main library writes anywhere
// it names: another process chose those paths.

#include "VX_DataExch_export.h"

#include "libs/dataexch/pdmexchange.h"

#include <QString>

namespace VX_DataExch {

class CExchDataModel;
class CExchDataProject;

class VX_DATAEXCH_EXPORT CPdmRequestCheck
{
public:
    // The sPath of a create, open or get-model request must be a project file the receiver may
    // write (see IsWritableProjectPath).
    static bool CheckProject(const CExchDataProject& request, QString* pError = nullptr);
    // An export request: its export folder must be one the receiver may write, and every
    // document name must be a plain folder name, since each becomes a folder inside it.
    static bool CheckExport(const CExchDataModel& request, QString* pError = nullptr);

    // An absolute, normalised path to a ".vxp" file; an existing one is a writable regular
    // file, a new one lies below a writable folder.
    static bool IsWritableProjectPath(const QString& sPath, QString* pError = nullptr);
    // An absolute, normalised path; an existing one is a writable folder, a new one lies below
    // a writable folder.
    static bool IsWritableFolder(const QString& sPath, QString* pError = nullptr);
    // One path element: not empty, not "." or "..", no separator or control character.
    static bool IsPlainName(const QString& sName);
};

} // namespace VX_DataExch

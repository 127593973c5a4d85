#pragma once

// A real component database for tests of descriptions read from it: the demo catalogue in a
// file, opened by the symbol library's holder, with one symbol saved into a folder of its own.

#include "examples/componentdb/democomponentdb.h"
#include "main/compdb/ugodbsave.h"
#include "main/symbols/ugoe3description.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult OpenCatalogWithSymbol(const QString& sPath,
                                                        CUGOE3Description& symbol)
{
    QString sError;
    if (!DemoComponents::CreateFileDatabase(sPath, sError))
        return ::testing::AssertionFailure() << sError.toStdString();
    CUGODBSave& holder = CUGODBSave::Instance();
    holder.Close();
    holder.Database().SetConnectionParam(
        VX_DB::CDatabaseMng::GetAccessConnectionString(sPath, {}, {}), VX_DB::DB_ACCESS);
    if (!holder.Database().Open())
        return ::testing::AssertionFailure() << "the catalogue does not open";
    holder.m_Settings.SetDBMSType(2);
    const int nFolder = holder.CreateFolder(0, "Контакты");
    if (nFolder <= 0)
        return ::testing::AssertionFailure() << "no folder";
    if (holder.SaveUGO(nFolder, symbol, {}, 0, nullptr) != 1)
        return ::testing::AssertionFailure() << "the symbol is not saved";
    return ::testing::AssertionSuccess();
}

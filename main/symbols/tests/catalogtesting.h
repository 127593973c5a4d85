#pragma once

// A real component database for tests of descriptions read from it: the demo catalogue in a
// file, opened by the symbol library's holder, with one symbol saved into a folder of its own,
// or with the demo's components and their symbols.

#include "examples/componentdb/democomponentdb.h"
#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "main/symbols/ugoe3description.h"

#include <gtest/gtest.h>

// A new catalogue of today's structure at the path, opened by the library's holder.
inline ::testing::AssertionResult OpenEmptyCatalog(const QString& sPath)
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
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult OpenDemoCatalog(const QString& sPath)
{
    if (auto opened = OpenEmptyCatalog(sPath); !opened)
        return opened;
    QString sError;
    if (!DemoComponents::FillComponents(CUGODBSave::Instance(), sError))
        return ::testing::AssertionFailure() << sError.toStdString();
    return ::testing::AssertionSuccess();
}

// The GUID of the catalogue's symbol of that name; null when there is none.
inline QUuid CatalogSymbol(const QString& sName)
{
    const auto pRows = CUGODBSave::Instance().Database().OpenRecordset(
        QStringLiteral("SELECT ID FROM UGO WHERE NAME = ?"), {sName});
    if (!pRows || pRows->IsEOF())
        return {};
    return VX_DB::CGuidUtil::StrToGuid(pRows->GetValue(0).toString());
}

inline ::testing::AssertionResult OpenCatalogWithSymbol(const QString& sPath,
                                                        CUGOE3Description& symbol)
{
    if (auto opened = OpenEmptyCatalog(sPath); !opened)
        return opened;
    CUGODBSave& holder = CUGODBSave::Instance();
    const int nFolder = holder.CreateFolder(0, "Контакты");
    if (nFolder <= 0)
        return ::testing::AssertionFailure() << "no folder";
    if (holder.SaveUGO(nFolder, symbol, {}, 0, nullptr) != 1)
        return ::testing::AssertionFailure() << "the symbol is not saved";
    return ::testing::AssertionSuccess();
}

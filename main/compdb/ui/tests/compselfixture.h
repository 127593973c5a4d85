#pragma once

// A component database of today's structure, an SQLite file or a Firebird database through the
// local engine, seeded with a small catalogue for the selection dialogs: sections and tables of
// the classes 0 to 6, records with and without a supplier, apparatus with parts, clamps and
// images, cables with wires, jumpers, metal and characteristic values and reference documents.

#include "libs/db/databasemng.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>

#include <map>
#include <string>
#include <vector>

class CCompSelTest : public ::testing::TestWithParam<VX_DB::DatabaseType>
{
protected:
    void SetUp() override;
    void TearDown() override;

    bool IsFirebird() const { return GetParam() == VX_DB::DB_INTERBASE; }
    void Exec(const QString& sSql, const QVariantList& params = {});
    // The record of a seeded name, and the seeded symbols.
    QUuid Record(const QString& sName) const { return m_records.at(sName); }
    // Ids of a statement's first column, as texts.
    std::vector<QString> Column(const QString& sSql, const QVariantList& params = {});
    int Count(const QString& sSql);

    QTemporaryDir m_dir;
    VX_DB::CDatabaseMng m_db;
    QUuid m_symbol1;
    QUuid m_symbol2;
    QUuid m_symbol3;

private:
    void Seed();
    QUuid AddRecord(int nTable, const QString& sGroup, const QString& sName, QVariant supplier,
                    int nAvailable = 1, const QVariantList& extra = {});
    QUuid AddApparatus(const QUuid& record, const std::vector<int>& clampsPerPart,
                       const std::vector<QUuid>& images);
    void AddCable(const QUuid& record, int nWires);

    std::map<QString, QUuid> m_records;
    int m_nNumber = 0;
    int m_nWire = 0;
};

// The databases every case runs on, and their names in the test names.
inline auto BothDatabases()
{
    return ::testing::Values(VX_DB::DB_ACCESS, VX_DB::DB_INTERBASE);
}
inline std::string DatabaseName(const ::testing::TestParamInfo<VX_DB::DatabaseType>& info)
{
    return info.param == VX_DB::DB_ACCESS ? "SQLite" : "Firebird";
}

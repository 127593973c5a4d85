#pragma once

// The component database structure, described once: the 56 tables with their columns in the
// reference dialect (SQL Server), the foreign keys with their names per dialect, and the indexes.
// CSchemaScript turns this into the statements of each dialect.

#include "VX_DB_export.h"

#include <cstdint>
#include <span>

namespace VX_DB {

class VX_DB_EXPORT CSchema
{
public:
    enum class EType : std::uint8_t
    {
        Char,
        Int,
        SmallInt,
        Bit,
        TinyInt,
        Float,
        VarChar,
        Text,
        Image
    };
    enum class ENull : std::uint8_t
    {
        PrimaryKey,
        NotNull,
        Null
    };
    // Text marks: collation Cyrillic_General_CI_AS on SQL Server, a single-byte character set
    // on InterBase.
    static constexpr std::uint8_t TEXT_COLLATE = 1;
    static constexpr std::uint8_t TEXT_CHARSET = 2;

    struct SColumn
    {
        const char* szName;
        EType eType;
        int nLength; // char and varchar
        ENull eNull;
        const char* szDefault; // nullptr: none
        std::uint8_t nText;
    };
    struct STable
    {
        const char* szName; // reference spelling
        std::span<const SColumn> columns;
        bool bPlc; // the nine PLC tables, created after the catalogue
    };
    struct SForeignKey
    {
        const char* szTable;
        const char* szColumn;
        const char* szReferences;
        // Names and delete rules per dialect; a null SQL Server name: a trigger does the work.
        const char* szSqlServerName;
        bool bSqlServerCascade;
        const char* szInterBaseName; // also the file database's
        bool bInterBaseCascade;
        const char* szOracleName;
        bool bOracleCascade;
        bool bPlc;
    };
    struct SIndex
    {
        const char* szSqlServerName;
        const char* szInterBaseName; // also the file database's
        const char* szOracleName;
        const char* szTable;
        const char* szColumn;
    };

    // In the order of the SQL Server script.
    static std::span<const STable> Tables();
    static std::span<const SForeignKey> ForeignKeys();
    static std::span<const SIndex> Indexes();
    static const STable* FindTable(const char* szName);
};

} // namespace VX_DB

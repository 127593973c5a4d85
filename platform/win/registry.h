#pragma once

// The registry of the system: keys and typed values under the current user (read and write) and
// under the machine (read only), kept in INI files through QSettings. Key paths use backslashes
// ("Software\Norvel\Voltrix\23.0"); key and value names compare without regard to case.
// A change is seen at once by every key of the process; it reaches the file, and so other
// processes, when a key flushes or when the key that made it is destroyed (with its last copy), at
// the next turn of the application's event loop, or at the latest when the process ends normally.
// What another process wrote is seen by every key once a key is opened, created or deleted after
// it, and by keys already open from the next turn of the event loop (without an application
// object, at once).

#include "vx_win_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace VXWin {

class CRegHandle;

enum class ERegHive
{
    CurrentUser,  // the user's own hive, in the user's config folder
    LocalMachine, // read-only hive that an installation provides
};

// Kinds of stored values, numbered as the callers know them.
enum class ERegType : std::uint32_t
{
    None = 0,
    String = 1,
    Binary = 3,
    Dword = 4,
    Qword = 11,
};

class VX_WIN_EXPORT CRegKey
{
public:
    // Opens an existing key; nullopt when it does not exist.
    static std::optional<CRegKey> Open(ERegHive eHive, const QString& sPath);
    // Opens the key or creates it with its missing parents; nullopt on a read-only hive or when
    // the key would lie more than 512 levels deep.
    static std::optional<CRegKey> Create(ERegHive eHive, const QString& sPath,
                                         bool* pbCreated = nullptr);
    // Deletes a key that has no subkeys, with its values, and writes the hive; false when missing,
    // not empty, read-only or when the file cannot be written.
    static bool DeleteKey(ERegHive eHive, const QString& sPath);
    // Writes the pending changes of every hive now, while the application still runs; what
    // cannot be written is dropped with a warning. A program calls it on its way out.
    static void FlushAll();
    // The file that holds a hive (the machine hive's file may not exist).
    static QString HiveFile(ERegHive eHive);

    // Opens an existing subkey; nullopt when it does not exist.
    std::optional<CRegKey> OpenSubKey(const QString& sName) const;
    // Opens or creates a subkey (the name may itself hold backslashes).
    std::optional<CRegKey> CreateSubKey(const QString& sName, bool* pbCreated = nullptr) const;
    // Names of the direct subkeys, as they were created.
    QStringList SubKeyNames() const;
    // Names of the values of this key; the unnamed (default) value is the empty name.
    QStringList ValueNames() const;
    // Kind of a value; None when there is no such value.
    ERegType ValueType(const QString& sName) const;

    // Typed reads: nullopt when the value is missing or of another kind.
    std::optional<std::uint32_t> ReadDword(const QString& sName) const;
    std::optional<std::uint64_t> ReadQword(const QString& sName) const;
    std::optional<QString> ReadString(const QString& sName) const;
    std::optional<QByteArray> ReadBinary(const QString& sName) const;

    // Typed writes, replacing a value of any kind; false on a read-only hive or a deleted key.
    bool WriteDword(const QString& sName, std::uint32_t nValue);
    bool WriteQword(const QString& sName, std::uint64_t nValue);
    bool WriteString(const QString& sName, const QString& sValue);
    bool WriteBinary(const QString& sName, const QByteArray& data);
    // Removes a value; false when it does not exist or the hive is read-only.
    bool DeleteValue(const QString& sName);

    // Writes the pending changes of the hive to its file now, for other processes to read; false
    // when the file cannot be written (the changes stay pending).
    bool Flush() const;

    ERegHive Hive() const { return m_eHive; }
    // Full path of the key with the spelling under which it was created.
    QString Path() const;

private:
    CRegKey(ERegHive eHive, QStringList parts, std::shared_ptr<CRegHandle> pHandle);
    std::optional<QString> RawValue(const QString& sName) const;
    bool WriteRaw(const QString& sName, const QString& sRaw);

    ERegHive m_eHive;
    QStringList m_parts;                   // key names from the hive root, stored spelling
    std::shared_ptr<CRegHandle> m_pHandle; // shared by the copies of the key
};

} // namespace VXWin

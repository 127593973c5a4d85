#pragma once

// Named data that a library keeps inside a document: a document has a collection of storages,
// a storage holds named parts, a part holds named values (QVariant; CObjectLink names an object).

#include "platform/draxon/draxontypes.h"

namespace Draxon {

class IStoragePart
{
public:
    virtual ~IStoragePart() = default;
    virtual QString Name() const = 0;
    // False (and value untouched) when there is no value of that name.
    virtual bool GetValue(const QString& sName, QVariant& value) const = 0;
    // Changes an existing value; false when there is none.
    virtual bool SetValue(const QString& sName, const QVariant& value) = 0;
    // Adds a new value; false when one of that name exists.
    virtual bool AddValue(const QString& sName, const QVariant& value) = 0;
    virtual bool DeleteValue(const QString& sName) = 0;
    virtual QStringList ValueNames() const = 0;
};

class IStorage
{
public:
    virtual ~IStorage() = default;
    // The drawing object that owns the storage; 0 for a storage of the document itself.
    virtual std::uint32_t Owner() const = 0;
    virtual IStoragePart* Part(const QString& sName) = 0;
    // Adds a part, or returns the existing one of that name.
    virtual IStoragePart* AddPart(const QString& sName) = 0;
    virtual bool RemovePart(const QString& sName) = 0;
};

class IStorages
{
public:
    virtual ~IStorages() = default;
    virtual int Count() const = 0;
    virtual IStorage* Item(int nIndex) = 0;
    // The storage of a drawing object, null when it has none.
    virtual IStorage* ItemForObject(std::uint32_t nObject) = 0;
    // A new storage, of the document (0) or of one of its drawing objects.
    virtual IStorage* Add(std::uint32_t nOwner = 0) = 0;
    virtual bool Remove(int nIndex) = 0;
};

} // namespace Draxon

#pragma once

// Cache of component descriptions keyed by their GUID. A description is read from the component
// database on first use and leaves the cache when its last use is given back.

#include "main/items/container/commoncontainer.h"

template <class T>
class CCommonDescriptionContainer : public CCommonContainer<QUuid, T>
{
public:
    // 0 when the description is held afterwards, else the code of the database read or of adding
    // the descriptions it refers to; nothing is added then.
    int AddFromDB(const QUuid& guid)
    {
        if (this->Find(guid))
            return 0;
        T description;
        if (const int nCode = description.LoadFromDB(guid))
            return nCode;
        return AddWithReferences(description);
    }

protected:
    // Brings in the descriptions that a newly read one refers to, then adds it; 0 or an error code.
    virtual int AddWithReferences(const T& description) = 0;
};

// The project's container of the descriptions of class D. Each description class that items refer
// to names its container by a specialisation beside the class.
template <class D>
CCommonDescriptionContainer<D>* ProjectDescriptionContainer(CProject& project);

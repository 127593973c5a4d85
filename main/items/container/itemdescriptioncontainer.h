#pragma once

// The project's container of one kind of component description: read from the model stream,
// added from the component database.

#include "main/items/container/commondescriptioncontainer.h"
#include "main/project/projectloadstruct.h"

#include <QCoreApplication>

template <class T>
class CItemDescriptionContainer : public CCommonDescriptionContainer<T>
{
public:
    // A description whose old record names a link target the identifier map does not know is
    // read to its end and dropped with a message.
    bool LoadItem(CProjectLoadStruct& ls) override
    {
        T description;
        const bool bResolved = description.Load(ls);
        if (ls.m_stream.fail())
            return false;
        if (!bResolved) {
            ls.m_messages.push_back(
                QStringLiteral("Описание компонента %1 пропущено: ссылка на запись базы данных "
                               "не найдена.")
                    .arg(description.GetFullName()));
            return false;
        }
        return Keep(description);
    }

protected:
    // Stores a description read from the stream; false when it is not kept.
    virtual bool Keep(const T& description)
    {
        this->Add(description);
        return true;
    }
    int AddWithReferences(const T& description) override
    {
        this->Add(description);
        return 0;
    }
};

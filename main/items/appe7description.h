#pragma once

// The location-drawing views of an apparatus as the component database stores them: up to six
// projection views and two fastening templates, with the two mounting flags.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/symgraphics/objectparsere7.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

class CAppE7Description
{
public:
    static constexpr std::uint32_t kVersion = 4;

    virtual ~CAppE7Description() = default;

    QUuid GetGUID() const { return m_guid; }
    virtual void SetGUID(const QUuid& guid) { m_guid = guid; }
    const QString& GetName() const { return m_strName; }
    void SetName(const QString& strName) { m_strName = strName; }

    // bFromDatabase: a record number of the oldest form is left to the caller.
    bool Load(imemstream& in, bool bFromDatabase);
    omemstream& Save(omemstream& out) const;

    std::uint32_t m_nRecordVersion = kVersion;
    std::vector<CObjectParserE7> m_Views;          // indices 1 to 6
    std::vector<CObjectParserE7> m_FasteningViews; // indices 7 and 8
    std::uint32_t m_bRailMounting = 0;
    std::uint32_t m_bPlugInMounting = 0;

private:
    QUuid m_guid;
    QString m_strName;
};

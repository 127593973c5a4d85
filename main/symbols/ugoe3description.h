#pragma once

// The description of a schematic symbol as the component database stores it: clamp and
// mechanical points, allowed orientations, insertion point, the single-potential flag and the
// graphics. The name and the picture are kept beside the record, not in it.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"
#include "main/nets/geometry/dpointid.h"
#include "main/symgraphics/objectparsere3.h"

#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <vector>

class CUGOE3Description
{
public:
    static constexpr std::uint32_t kVersion = 4;

    CUGOE3Description() { m_Orientations[0] = true; }
    virtual ~CUGOE3Description() = default;

    QUuid GetGUID() const { return m_guid; }
    virtual void SetGUID(const QUuid& guid) { m_guid = guid; }
    const QString& GetName() const { return m_strName; }
    void SetName(const QString& strName) { m_strName = strName; }

    void AddClampPoint(double dX, double dY, std::uint32_t nNumber)
    {
        m_ClampPoints.emplace_back(CDPoint(dX, dY), nNumber);
    }
    void AddMechanicalPoint(double dX, double dY, std::uint32_t nNumber)
    {
        m_MechanicalPoints.emplace_back(CDPoint(dX, dY), nNumber);
    }

    // bFromDatabase: a record number of the oldest form is not translated (the caller sets the
    // identifier). False when the record is short or its graphics do not read.
    bool Load(imemstream& in, bool bFromDatabase);
    void Write(omemstream& out) const;

    std::vector<CDPointID> m_MechanicalPoints;
    std::vector<CDPointID> m_ClampPoints;
    bool m_bSinglePotential = false;
    CObjectParserE3 m_Graphics;
    std::array<bool, 16> m_Orientations{};
    CDPoint m_InsertPoint;

private:
    QUuid m_guid;
    QString m_strName;
};

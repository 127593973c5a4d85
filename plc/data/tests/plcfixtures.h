#pragma once

// Small PLC data for the tests of the model, the project and their checks.

#include "plc/data/commalldata.h"
#include "plc/data/vg2project.h"
#include "plc/data/zevalldataonemodel.h"

#include <initializer_list>
#include <ostream>

// Readable texts in the failures of the tests.
inline void PrintTo(const QString& s, std::ostream* pOut)
{
    *pOut << '"' << s.toStdString() << '"';
}

namespace PlcFixtures {

template <class T>
T& add(Cvg2PtrList<T>& list)
{
    return list.push_back(std::make_unique<T>());
}

// Common data knowing the position codes.
inline CcommAllData common(std::initializer_list<const char*> codes = {"KM", "K", "SB", "KT"})
{
    CcommAllData data;
    for (const char* pCode : codes)
        add(data.m_listKPOS).m_sKPOS = QString::fromUtf8(pCode);
    return data;
}

inline CzevDataMdlReal& realType(CzevAllDataOneModel& model, const QString& sKTM,
                                 TYPE_REAL_MDL_ZEV nKind, const QString& sBeg, const QString& sEnd)
{
    CzevDataMdlReal& type = add(model.m_listMdlReal);
    type.m_sKTM = sKTM;
    type.m_nType = nKind;
    type.m_sAddrBeg = sBeg;
    type.m_sAddrEnd = sEnd;
    return type;
}

inline CzevDataLogical& logicalType(CzevAllDataOneModel& model, const QString& sKTM,
                                    const QString& sBeg, const QString& sEnd, int nDimension)
{
    CzevDataLogical& type = add(model.m_listLogical);
    type.m_sKTM = sKTM;
    type.m_sAddrBeg = sBeg;
    type.m_sAddrEnd = sEnd;
    type.m_nDimension = nDimension;
    return type;
}

// A program row of the cells' designations ("" for an empty cell).
inline CElementEPR& programRow(CDataNodeProject& node, std::initializer_list<const char*> cells)
{
    CElementEPR& row = add(node.m_listEPR);
    row.m_nType = ROW_EPR_PROGRAM;
    for (const char* pPos : cells)
        add(row.m_listPRP).m_sPos = QString::fromUtf8(pPos);
    return row;
}

inline CElementEPR& otherRow(CDataNodeProject& node, TYPE_ROW_EPR nType, int nCount = 0)
{
    CElementEPR& row = add(node.m_listEPR);
    row.m_nType = nType;
    row.m_nCount = nCount;
    return row;
}

inline CDataNodeProject& node(Cvg2Project& project, const QString& sShort,
                              const QString& sFull = QString())
{
    CDataNodeProject& node = add(project.m_listNode);
    node.m_sShortName = sShort;
    node.m_sFullName = sFull.isEmpty() ? QStringLiteral("Узел ") + sShort : sFull;
    return node;
}

inline CElementSAU& apparatus(CDataNodeProject& node, const QString& sPos,
                              const QString& sKTM = QString())
{
    CElementSAU& element = add(node.m_listSAU);
    element.m_sPos = sPos;
    element.m_sKTM = sKTM;
    return element;
}

// Messages of the collector in their order.
inline QStringList messages(const CCollectorError& errors)
{
    QStringList texts;
    for (const auto& pError : errors.GetListError())
        texts << pError->m_sMessage;
    return texts;
}

} // namespace PlcFixtures

#pragma once

// Small exchange records shared by the tests and the peer process.

#include "libs/dataexch/exchdatamodel.h"

namespace ExchSamples {

using namespace VX_DataExch;

inline const QDate kDay{2026, 12, 16};
inline const QTime kTime{19, 5, 7};

inline CExchDataComponent component(const QString& sMark, const QString& sName)
{
    CExchDataComponent c;
    c.sMark = sMark;
    c.sName = sName;
    c.sIndication = sName + QStringLiteral(" ТУ");
    return c;
}

inline CExchDataBox box(const QString& sTitle)
{
    CExchDataBox b;
    b.Title = sTitle;
    b.sName = sTitle + QStringLiteral("-name");
    return b;
}

// An enclosure with two surfaces of one component each, a component held by the enclosure
// itself, a loose component, a cable and a document with two sheets.
inline CExchDataModel sampleModel()
{
    CExchDataModel model;
    model.Project.sName = QStringLiteral("Проект");
    model.Project.sPath = QStringLiteral("/projects/p.vxp");
    model.Project.dtDate = QDateTime(kDay, kTime);
    CExchDataDoc& doc = model.lstDocs.Add();
    doc.nID = 7;
    doc.sName = QStringLiteral("Схема");
    doc.dtDate = QDateTime(kDay, kTime);
    for (int i = 1; i <= 2; ++i) {
        CExchDataSheet& sheet = doc.lstSheets.Add();
        sheet.nID = 70 + i;
        sheet.sNumber = QString::number(i);
    }
    CExchDataBox& cabinet = model.lstBoxes.Add(box(QStringLiteral("Шкаф")));
    cabinet.lstComponents.Add(component(QStringLiteral("X0"), QStringLiteral("in cabinet")));
    cabinet.lstBoxes.Add(box(QStringLiteral("Панель 1")))
        .lstComponents.Add(component(QStringLiteral("K1"), QStringLiteral("relay")));
    cabinet.lstBoxes.Add(box(QStringLiteral("Панель 2")))
        .lstComponents.Add(component(QStringLiteral("K2"), QStringLiteral("contactor")));
    model.lstComponents.Add(component(QStringLiteral("SB1"), QStringLiteral("button")));
    model.lstCables.Add(component(QStringLiteral("W1"), QStringLiteral("cable")));
    return model;
}

} // namespace ExchSamples

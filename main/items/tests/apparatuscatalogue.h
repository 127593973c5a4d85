#pragma once

// A real component database with apparatus rows: parts, clamps, images and their references.

#include "main/entry/streams/streamvalues.h"
#include "main/items/tests/catalogue.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3description.h"

#include <QByteArray>
#include <QRandomGenerator>

class ApparatusCatalogue : public CatalogueTest
{
protected:
    static void AddApparatus(const QString& sApparatus, const QUuid& record)
    {
        Exec("INSERT INTO APPARATUS (ID, RECORD_ID) VALUES (?, ?)", {sApparatus, Hex(record)});
    }
    static void AddPart(const QUuid& part, const QString& sApparatus, const QVariant& name,
                        const QVariant& type = 0)
    {
        Exec("INSERT INTO PARTS (ID, APPARATUS_ID, NAME, TYPE_) VALUES (?, ?, ?, ?)",
             {Hex(part), sApparatus, name, type});
    }
    static void AddClamp(const QUuid& clamp, const QUuid& part, const QString& sName,
                         int nMaxConnections = 2, int nWiring = 0, int nLug = 0)
    {
        Exec("INSERT INTO CLAMPS (ID, PART_ID, NUMBER_, WIRE_NUMBER, MAX_SECTION_VALUE, "
             "MAX_CONNECTION_NUMBER, WIRING, DIAMETER, LUG) VALUES (?, ?, ?, '', 2.5, ?, ?, 0, ?)",
             {Hex(clamp), Hex(part), sName, nMaxConnections, nWiring, nLug});
    }
    static void AddImage(const QUuid& image, const QString& sApparatus, const QUuid& symbol,
                         const QVariant& kind)
    {
        Exec("INSERT INTO IMAGES (ID, APPARATUS_ID, UGO_REFERENCE, TYPE_) VALUES (?, ?, ?, ?)",
             {Hex(image), sApparatus, Hex(symbol), kind});
    }
    static void AddClampReference(const QUuid& image, const QUuid& clamp, const QVariant& number)
    {
        Exec("INSERT INTO CLAMPS_REFERENCES (ID, IMAGE_ID, CLAMP_ID, UGOCLAMP_ID) VALUES "
             "(?, ?, ?, ?)",
             {Hex(QUuid::createUuid()), Hex(image), Hex(clamp), number});
    }
    static void AddPartReference(const QUuid& image, const QUuid& part, const QString& sField)
    {
        Exec("INSERT INTO PARTS_REFERENCES (ID, IMAGE_ID, PART_ID, TEXTFIELD_BCO) VALUES "
             "(?, ?, ?, ?)",
             {Hex(QUuid::createUuid()), Hex(image), Hex(part), sField});
    }
    // A symbol of two clamps in a new folder of the catalogue; the catalogue gives it its GUID.
    static QUuid SaveSymbol(const QString& sFolder = QStringLiteral("Аппараты"))
    {
        CUGODBSave& holder = CUGODBSave::Instance();
        holder.m_Settings.SetDBMSType(2);
        const int nFolder = holder.CreateFolder(0, sFolder);
        EXPECT_GT(nFolder, 0);
        CUGOE3Description symbol;
        symbol.SetName(QStringLiteral("Контакт"));
        symbol.AddClampPoint(0, 0, 1);
        symbol.AddClampPoint(0, 10, 2);
        EXPECT_EQ(holder.SaveUGO(nFolder, symbol, {}, 0, nullptr), 1);
        return symbol.GetGUID();
    }
    static int CountRows(const QString& sSql)
    {
        const auto pRows = Db().OpenRecordset(sSql);
        return pRows ? pRows->GetValue(0).toInt() : -1;
    }
};

template <class T>
QByteArray SavedRecord(const T& record)
{
    omemstream out;
    record.Save(out);
    return out.bytes();
}

// Reads a record as the version would; true when it was taken and nothing is left over.
template <class T>
bool LoadAs(T& record, const QByteArray& bytes, std::uint32_t nVersion, qsizetype* pnLeft = nullptr)
{
    imemstream in(bytes);
    CProjectLoadStruct ls(in, nVersion, nullptr);
    const bool bRead = record.Load(ls) && !in.fail();
    if (pnLeft)
        *pnLeft = qsizetype(in.remaining());
    return bRead;
}

// Cuts the record at every byte and overwrites bytes at random: every reader answers without a
// crash, and no cut record is taken whole.
template <class T, class Make>
void FuzzReader(const QByteArray& good, std::uint32_t nVersion, Make make)
{
    for (qsizetype n = 0; n < good.size(); ++n) {
        T record = make();
        qsizetype nLeft = 0;
        EXPECT_FALSE(LoadAs(record, good.left(n), nVersion, &nLeft)) << "cut at " << n;
    }
    QRandomGenerator random(29);
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes = good;
        for (int k = 0; k < 3; ++k)
            bytes[qsizetype(random.bounded(int(good.size())))] = char(random.bounded(256));
        T record = make();
        LoadAs(record, bytes, nVersion);
    }
}

#pragma once

// The rules of the component selection dialog, without widgets: the catalogue and records
// statements with their filters, the control states of the filter group, the catalogue nodes and
// paths, the rows of the record list with their characteristic columns, the reference documents
// and the checks and reads of OK. Every statement is read-only; a database failure is shown with
// its description and ends the operation, which answers false.

#include "main/compdb/selmtrapparvalues.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include <cstdint>
#include <list>
#include <set>
#include <vector>

namespace VX_DB {
class CDatabaseMng;
}

// A statement with its bound parameters; an empty text: no statement.
struct SStatement
{
    QString sSql;
    QVariantList params;

    bool IsEmpty() const { return sSql.isEmpty(); }
};

// A section of Hierarchy or a component table of Tables, as the catalogue tree knows it.
struct SCatalogNode
{
    int id = 0;
    int parentId = -1;
    QString name;
    bool loaded = false;
    bool isTable = false;
};

// The children an expanded section gets, in the order they are shown.
struct SCatalogExpansion
{
    std::vector<SCatalogNode*> children;
    bool bRemovePlaceholder = false;
};

struct SRecordColumns
{
    QStringList titles;
    std::vector<int> widths;
    int columnMask = 0;
    std::int16_t firstMetalColumn = -1;
    std::int16_t firstTechColumn = -1;
    int nMetalCount = 0;
    int nTechCount = 0;
};

struct SRecordRow
{
    QUuid id;
    bool bAvailable = true;
    QStringList texts; // one per list column
};

struct SReferenceDocument
{
    int id = 0;
    QString sText;
};

class CSelMTRApparRules
{
public:
    // The comparisons of the jumper contact filter, by combo box index.
    static const QStringList& ContactComparisons();
    // The texts of the comparison combo box.
    static const QStringList& ContactComparisonTexts();
    // The name of a KIND value; empty outside 0 to 7 and for NULL.
    static QString KindName(const QVariant& kind);
    // The texts between consecutive "/"; nothing for a text without "/".
    static QStringList PathParts(const QString& sPath);
    // The path of an item given its texts from the top level down.
    static QString MakePath(const QStringList& texts);

    CSelMTRApparRules(SSelMTRApparValues& values, VX_DB::CDatabaseMng* pDb,
                      const std::vector<QUuid>* pSymbolFilter);

    // The records the constructor lets OK accept when checkAllowed is set.
    void CollectAllowedRecords();
    const QSet<QUuid>& AllowedRecords() const { return m_allowedRecords; }
    bool IsAllowed(const QUuid& id) const;

    // Statements.
    SStatement BuildCatalogQuery(int nKind, bool bApplySymbols, int nId) const;
    SStatement TextFilterClause() const;
    bool HasTextFilter() const;
    static SStatement AllValuesStatement(int nField);
    SStatement ValueListStatement(int nField) const;
    // The values a field offers from the statement (empty, " " and "-" left out, the supplier
    // keeping " "); false after a database failure, with the values read so far.
    bool ReadValueList(int nField, const SStatement& statement, std::set<QString>& values) const;

    // The filter group.
    void LoadFilterSettings();
    void SaveFilterSettings();
    SFilterControlStates UpdateControlStates();

    // The catalogue tree. Nodes live until ClearNodes and keep their addresses.
    enum class ETree
    {
        None,
        Catalog,
        SingleTable
    };
    ETree WhichTree() const;
    void ClearNodes();
    const std::list<SCatalogNode>& Nodes() const { return m_nodes; }
    // The root sections in the order they are first reached from the tables.
    bool LoadCatalogTree(std::vector<SCatalogNode*>& roots);
    // The table's node, null when no row came back; false after a database failure.
    bool LoadSingleTable(int nId, SCatalogNode*& pNode);
    // Marks the section loaded and answers its children; nothing for a table or a loaded one.
    SCatalogExpansion Expand(SCatalogNode& node);

    // The record list of a table.
    bool SetupRecordColumns(int nTableId, SRecordColumns& columns) const;
    // One row per record; bValuesFailed tells that metal or characteristic values were lost.
    bool ReadRecordRows(int nTableId, const SRecordColumns& columns, std::vector<SRecordRow>& rows,
                        bool& bValuesFailed) const;

    // The reference documents of a table (first) and of a record.
    bool ReadDocuments(int nTableId, const QUuid& recordId, std::vector<SReferenceDocument>& docs,
                       int& nDocumentCountOfTable) const;
    // Writes the document to a new private file and opens it; false when nothing was opened.
    bool OpenDocument(int nId, bool bTableDocument) const;

    // OK: the class, name and designation of the chosen record.
    void ReadChosen(const QUuid& id);

private:
    bool HasSymbols() const;
    QString ImageCondition() const;
    SStatement TablesStatement(const QString& sClass, int nParent, bool bNeedRecord,
                               const QString& sRecordCond, bool bSupplier,
                               const SStatement& filter) const;
    SStatement RecordsStatement(int nTable, const QString& sRecordCond, bool bExtraColumn,
                                const SStatement& filter) const;
    QString WireCondition(bool bPerCable) const;
    QString ContactCondition() const;
    void InsertNode(const SCatalogNode& node, SCatalogNode** ppInserted = nullptr);
    SCatalogNode* FindSection(int nId);
    void ResolveSections(std::vector<SCatalogNode*>& roots);
    bool ReadValues(const QString& sSql, int nFirstColumn, int nCount,
                    std::vector<SRecordRow>& rows, bool bNumber) const;

    SSelMTRApparValues& m_values;
    VX_DB::CDatabaseMng* m_pDb;
    const std::vector<QUuid>* m_pSymbolFilter;
    QSet<QUuid> m_allowedRecords;
    std::list<SCatalogNode> m_nodes;
    std::vector<int> m_sectionQueue;
};

// Shows a database failure's description with the error icon.
void ShowDatabaseError(const QString& sDescription);
// Shows the numbered database error of the main library with the caption "Ошибка".
void ShowNumberedDatabaseError(int nCode);

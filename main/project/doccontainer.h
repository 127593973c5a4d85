#pragma once

// The project's documents in creation or load order: creates them, finds them, hands out sheet
// identifiers and stores the whole list in the model stream.

#include "main/entry/streams/omemstream.h"
#include "main/project/documentbase.h"

#include <QString>

#include <cstdint>
#include <list>
#include <memory>

class CProject;
struct CProjectLoadStruct;

class CDocContainer
{
public:
    using DocumentList = std::list<std::unique_ptr<CDocumentBase>>;

    explicit CDocContainer(CProject* pProject = nullptr) : m_pProject(pProject) {}
    CDocContainer(const CDocContainer&) = delete;
    CDocContainer& operator=(const CDocContainer&) = delete;

    CProject* GetProject() const { return m_pProject; }
    void SetProject(CProject* pProject) { m_pProject = pProject; }

    CDocumentBase* FindDocument(std::uint32_t nID) const;
    // Case-sensitive.
    CDocumentBase* FindDocumentByName(const QString& sName) const;
    CSheetBase* FindSheet(std::uint32_t nSheetID) const;

    // The identifier for a new sheet. Sheet identifiers stay low: once the project's sheet
    // counter reaches 1000, the smallest free one from 2 to 999 is reused.
    std::uint32_t NewDocumentID();
    // The smallest identifier from 2 to 999 that no sheet uses; 0 when all are used.
    std::uint32_t FindFreeSheetID() const;
    // The name itself when no document has it, else the first free of name1, name2, ...
    QString GetFreeDocumentName(const QString& sName) const;
    // Advances the number of the documents designated "<project designation> Д<number>" and
    // returns it. Every construction of such a document draws one, also one being read.
    int NextDesignationNumber() { return ++m_nDesignationNumber; }

    // A new document of a kind that needs nothing but its name (circuit, connection, wiring,
    // general and layout diagrams, surface marking, other sheets, cyclogram); null for others.
    CDocumentBase* CreateDocument(int nType);
    // Takes a document made by the creation of its kind, with a new document id.
    CDocumentBase* AppendDocument(std::unique_ptr<CDocumentBase> pDoc);
    // Removes and destroys the document with its sheets; false when no document has the id.
    bool RemoveDocument(std::uint32_t nID);

    // The document list: count, then per document its type code and its record.
    void Save(omemstream& out);
    // Appends the stored documents; throws CVXError on a damaged stream and then adds none.
    void Load(CProjectLoadStruct& ls);
    // The blocks of the report-form documents: count, then per document its id and block.
    void SaveReportData(omemstream& out) const;
    void LoadReportData(CProjectLoadStruct& ls);
    void SaveReportExtra(omemstream& out) const { SaveReportData(out); }
    void LoadReportExtra(CProjectLoadStruct& ls) { LoadReportData(ls); }

    const DocumentList& GetDocuments() const { return m_documents; }
    std::size_t GetCount() const { return m_documents.size(); }
    std::uint32_t GetSheetCount() const { return m_nSheetCount; }
    std::uint32_t GetPreviousSheetCount() const { return m_nPreviousSheetCount; }

private:
    std::uint32_t CountSheets() const;

    CProject* m_pProject;
    DocumentList m_documents;
    std::uint32_t m_nPreviousSheetCount = 0;
    std::uint32_t m_nSheetCount = 0;
    int m_nDesignationNumber = 0;
};

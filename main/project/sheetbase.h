#pragma once

// Base of the sheets of a project's documents: the sheet's identity within its project, the
// host document file that holds its drawing or table in the working folder, and the operations
// through which the project opens, saves and closes that document without knowing the kind.

#include <QString>

#include <cstdint>

class CDocumentBase;
class CProject;

class CSheetBase
{
public:
    CSheetBase(CProject* pProject, std::uint32_t nID, QString sName = QString())
        : m_pProject(pProject), m_nID(nID), m_sName(std::move(sName))
    {
    }
    CSheetBase(const CSheetBase&) = delete;
    CSheetBase& operator=(const CSheetBase&) = delete;
    virtual ~CSheetBase() = default;

    // The document that owns the sheet; null for a sheet that is not (yet) in a document.
    virtual CDocumentBase* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocumentBase* pDocument) { m_pDocument = pDocument; }

    CProject* GetProject() const { return m_pProject; }
    // Whether the sheet holds its host document, and that document's state: the current-sheet
    // search takes a sheet only while its host document answers true.
    virtual bool HasHostDocument() const { return false; }
    virtual bool IsDocumentActive() const { return false; }
    std::uint32_t GetID() const { return m_nID; }
    void SetID(std::uint32_t nID) { m_nID = nID; }
    const QString& GetName() const { return m_sName; }
    void SetName(const QString& sName) { m_sName = sName; }
    // The name of the sheet's file in the working folder, without extension; the sheet name
    // when none was given.
    QString GetFileStem() const { return m_sFileStem.isEmpty() ? m_sName : m_sFileStem; }
    void SetFileStem(const QString& sStem) { m_sFileStem = sStem; }

    // The sheet's host document file in the working folder; empty until it exists.
    const QString& GetPath() const { return m_sPath; }
    void SetPath(const QString& sPath) { m_sPath = sPath; }
    bool IsFilePresent() const { return m_bFilePresent; }
    void SetFilePresent(bool b) { m_bFilePresent = b; }
    bool IsOpen() const { return m_bOpen; }
    void SetOpen(bool b) { m_bOpen = b; }

    // The two marks of a working-folder document that changed since the last project save:
    // edited in the host, and written anew by the library. Either one outdates the stored record.
    bool IsDocumentChanged() const { return m_bEdited || m_bRewritten; }
    void SetEdited(bool b) { m_bEdited = b; }
    void SetRewritten(bool b) { m_bRewritten = b; }
    void ResetChangeMarks() { m_bEdited = m_bRewritten = false; }

    // The host document of the sheet. The sheet kinds that the host edits supply these; the
    // base has no document to open.
    virtual bool Open() { return false; }
    virtual bool Close() { return false; }
    virtual void Save() {}
    virtual bool IsModified() const { return false; }

private:
    CProject* m_pProject;
    CDocumentBase* m_pDocument = nullptr;
    std::uint32_t m_nID;
    QString m_sName;
    QString m_sFileStem;
    QString m_sPath;
    bool m_bFilePresent = false;
    bool m_bOpen = false;
    bool m_bEdited = false;
    bool m_bRewritten = false;
};

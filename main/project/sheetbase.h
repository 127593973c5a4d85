#pragma once

// Base of the sheets of a project's documents: the sheet's identity within its project, the
// host document file that holds its drawing or table in the working folder, the bindings to
// that document while it is open, the sheet's record in the model stream, and the operations
// through which the project opens, saves, closes and stamps a sheet without knowing its kind.

#include "main/entry/host/storagemng.h"
#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class CDocumentBase;
class CFontSettings;
class CProject;
struct CProjectLoadStruct;

namespace Draxon {
class IDocument;
}

class CSheetBase
{
public:
    // The model-stream version from which a sheet keeps its own creation time.
    static constexpr std::uint32_t kOwnCreationTimeVersion = 267;

    CSheetBase(CProject* pProject, std::uint32_t nID, QString sName = QString(),
               bool bOpen = false);
    // A second object for the same sheet: identity and open state only, no bindings, no file.
    CSheetBase(const CSheetBase& other);
    CSheetBase& operator=(const CSheetBase&) = delete;
    virtual ~CSheetBase();

    // The document that owns the sheet; null for a sheet that is not (yet) in a document.
    virtual CDocumentBase* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocumentBase* pDocument) { m_pDocument = pDocument; }

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID) { m_nID = nID; }

    // The host document of the sheet. The sheet kinds that the host edits supply these; the
    // base has no document and answers false.
    virtual bool OpenSheet() { return false; }
    virtual bool ExtractSheet() { return false; }
    virtual bool IsDocumentActive() const { return false; }
    virtual bool IsDocumentModified() const { return false; }
    virtual bool CloseSheet() { return false; }
    virtual void SaveSheet() {}
    virtual void RemoveSheetFile() {}
    virtual bool CreateSheet() { return false; }

    // The sheet's record in the model stream.
    virtual void Save(omemstream& out) const;
    virtual bool Load(CProjectLoadStruct& ls);

    // Binds the sheet to its host document; true when the document and its 2D side are bound.
    virtual bool BindHostDocument() { return false; }
    // Marks a host document (0: the sheet's own) as belonging to the sheet's document.
    virtual bool WriteDocumentID(std::uint32_t /*nReference*/) { return false; }
    // The title block to and from its fifteen-string record.
    virtual void ReadStamp(imemstream& /*in*/) {}
    virtual void WriteStamp(omemstream& /*out*/) {}

    CProject* GetProject() const { return m_pProject; }
    // The id of the owning document; 0 without one.
    std::uint32_t GetDocumentID() const;
    // Two objects denote one sheet: same id, same document id, same project instance.
    bool IsSameSheet(const CSheetBase& other) const;

    const QString& GetName() const { return m_sName; }
    void SetName(const QString& sName) { m_sName = sName; }
    // The name of the sheet's file in the working folder, without extension; the sheet name
    // when none was given.
    QString GetFileStem() const { return m_sFileStem.isEmpty() ? m_sName : m_sFileStem; }
    void SetFileStem(const QString& sStem) { m_sFileStem = sStem; }
    const QString& GetNumberText() const { return m_sNumberText; }
    void SetNumberText(const QString& sText) { m_sNumberText = sText; }
    const QString& GetFormatName() const { return m_sFormatName; }
    void SetFormatName(const QString& sName) { m_sFormatName = sName; }
    // Seconds since 1970-01-01; 0 unless the sheet kind sets it.
    std::int64_t GetCreated() const { return m_nCreated; }
    void SetCreated(std::int64_t nCreated) { m_nCreated = nCreated; }
    std::int16_t GetHidden() const { return m_nHidden; }
    void SetHidden(std::int16_t nHidden) { m_nHidden = nHidden; }

    // The sheet's host document file in the working folder. It is recomputed from the project's
    // working folder whenever the file is touched; a path read from a stream is only kept.
    const QString& GetFilePath() const { return m_sFilePath; }
    void SetFilePath(const QString& sPath) { m_sFilePath = sPath; }
    // Sets the path from the project's working folder and returns it; empty without a project.
    const QString& RecomputeFilePath();
    bool IsExtracted() const { return m_bExtracted; }
    void SetExtracted(bool b) { m_bExtracted = b; }
    bool IsOpen() const { return m_bOpen; }
    void SetOpen(bool b) { m_bOpen = b; }

    // The two marks of a working-folder document that changed since the last project save:
    // edited in the host, and written anew by the library. Either one outdates the stored record.
    bool IsDocumentChanged() const { return m_bEdited || m_bRewritten; }
    void SetEdited(bool b) { m_bEdited = b; }
    void SetRewritten(bool b) { m_bRewritten = b; }
    void ResetChangeMarks() { m_bEdited = m_bRewritten = false; }

    // "A" and the format number of layout sheet 0 of the sheet's own document; the stored name
    // when the document or its layout sheet is not at hand.
    QString UpdateFormatName();

    // The bound host documents (one object here, bound for its two sides) and the layout sheet
    // whose stamp is addressed (-1: none).
    Draxon::IDocument* GetHostDocument() const { return m_pHostDocument; }
    Draxon::IDocument* GetDocument2D() const { return m_pDocument2D; }
    int GetStampSheet() const { return m_nStampSheet; }
    CStorageMng& GetStorage() { return m_storage; }

    // Title-block cells of the layout sheet nSheet of the bound document.
    // The lines of two texts whose lines are separated by backslashes; " " stands for none.
    static QStringList SplitStampLines(const QString& sFirst, const QString& sSecond);
    QStringList GetStampCellLines(int nCell, int nSheet) const;
    QString GetStampCellText(int nCell, int nSheet) const;
    bool GetStampCellFont(int nCell, CFontSettings& font, int nSheet) const;
    // Writes the lines (escaped for host texts) unless there are none or the cell shows them.
    void SetStampCellLines(int nCell, QStringList lines, int nSheet);
    // The number of the addressed stamp's layout sheet in the document's numbering; -1 unbound.
    std::int32_t GetStampNumber() const;
    // Text height for a cell of n lines, or 0 when the font's own height stays.
    static double StampTextHeight(int nLines, bool bTableSheet);

protected:
    void BindDocuments(Draxon::IDocument* pDocument);
    void ReleaseDocuments();
    void SetStampSheet(int nSheet) { m_nStampSheet = nSheet; }
    // The host document of the sheet: the bound one, else the open host document of its file.
    Draxon::IDocument* FindOwnDocument() const;
    // Marks a host document (0: the sheet's own) as this sheet's document's; the reference
    // marked, 0 when there is none.
    std::uint32_t MarkHostDocument(std::uint32_t nReference) const;
    // Closes the sheet's host document, saving unsaved changes into the working file first;
    // true only once the host no longer has it open.
    bool CloseOwnDocument(Draxon::IDocument* pDocument);
    // The library attribute kind that binds a host document to a project document.
    static constexpr std::int32_t kDocumentAttributeKind = 9;

private:
    std::uint32_t m_nID;
    CProject* m_pProject;
    CDocumentBase* m_pDocument = nullptr;
    std::int16_t m_nHidden = 0;
    QString m_sFilePath;
    QString m_sName;
    QString m_sFileStem;
    bool m_bOpen;
    bool m_bExtracted = false;
    QString m_sNumberText;
    QString m_sFormatName;
    std::int64_t m_nCreated = 0;
    Draxon::IDocument* m_pDocument2D = nullptr;
    int m_nStampSheet = -1;
    Draxon::IDocument* m_pHostDocument = nullptr;
    CStorageMng m_storage;
    bool m_bEdited = false;
    bool m_bRewritten = false;
};

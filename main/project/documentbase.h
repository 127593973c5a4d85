#pragma once

// Base of every document of a project: identity, title-block texts, date and the document
// settings, and the operations through which the rest of the library reaches a document's sheets
// without knowing its kind.

#include "main/entry/streams/omemstream.h"
#include "main/settings/gdsettings.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CDocContainer;
class CProject;
class CSheetBase;
struct CProjectLoadStruct;

class CDocumentBase
{
public:
    CDocumentBase(CDocContainer* pContainer, std::uint32_t nID, QString sName);
    CDocumentBase(const CDocumentBase&) = delete;
    CDocumentBase& operator=(const CDocumentBase&) = delete;
    virtual ~CDocumentBase();

    virtual int GetType() const = 0;
    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID) { m_nID = nID; }
    virtual int GetSheetCount() const { return 1; }
    // Appends the document's sheets in document order.
    virtual void GetSheets(std::vector<CSheetBase*>& /*sheets*/) const {}
    virtual CSheetBase* FindSheet(std::uint32_t nSheetID) const = 0;
    // The sheet bound to a host document by its library identity: the identity of the document
    // that owns it.
    virtual CSheetBase* FindSheetByLibraryID(std::uint32_t nLibraryID) const = 0;
    // The first sheet of that exact name (case-sensitive).
    virtual CSheetBase* FindSheetByName(const QString& sName) const = 0;
    // Appends a new sheet with a new sheet identifier; its host document does not exist yet.
    // Null for the kinds whose sheets are made by their generators.
    virtual CSheetBase* AddSheet(const QString& sName) = 0;
    // Removes and destroys the sheet; nothing happens when no sheet has the identifier. Its host
    // document and working file are the caller's concern.
    virtual void RemoveSheet(std::uint32_t nSheetID) = 0;
    virtual void RemoveAllSheets() {}
    // The settings of the graphic kinds (types 0 to 5); null for the others.
    virtual CGDSettings* GetSettings();
    virtual void Load(CProjectLoadStruct& ls);
    virtual void Save(omemstream& out) const;
    // Brings the texts of the document's symbols up to date with the model.
    virtual void RefreshSymbols() {}

    CProject* GetProject() const;
    CDocContainer* GetContainer() const { return m_pContainer; }

    const QString& GetName() const { return m_sName; }
    void SetName(const QString& sName) { m_sName = sName; }

    // Title-block texts 1 to 13: designation, product name, kind, letter, company, number of
    // sheets, developer, then the six controllers.
    static constexpr int kTextCount = 13;
    enum ETitleText
    {
        kDesignation = 1,
        kProductName,
        kTypeTitle,
        kLetter,
        kEnterprise,
        kSheetCountText,
        kDeveloper,
        kVariablePosition,
        kChecker,
        kTechControl,
        kVariableName,
        kNormControl,
        kApprover
    };
    const QString& GetText(int nText) const { return m_texts[std::size_t(nText - 1)]; }
    void SetText(int nText, const QString& sText) { m_texts[std::size_t(nText - 1)] = sText; }
    const QDateTime& GetDate() const { return m_date; }
    void SetDate(const QDateTime& date) { m_date = date; }

protected:
    // The document settings, first taken from the project; older formats store them after the
    // sheets, so the kinds with sheets call this themselves for those.
    void LoadSettings(CProjectLoadStruct& ls);
    static constexpr std::uint32_t kLastSettingsAfterSheets = 210;

private:
    CDocContainer* m_pContainer;
    std::uint32_t m_nID;
    QString m_sName;
    std::array<QString, kTextCount> m_texts;
    QDateTime m_date;
    CGDSettings m_settings;
};

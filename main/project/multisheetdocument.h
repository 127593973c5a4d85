#pragma once

// A document of any number of drawing sheets of one kind. It owns its sheets in the order they
// were added or read, hands them out, finds, adds and removes them, and stores them after the
// document's own record in the model stream.

#include "main/entry/streams/streamvalues.h"
#include "main/project/doccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <list>

// The texts a document kind fills when it is made: the designation, and the product name and
// developer of the project.
void SetProjectTexts(CDocumentBase& doc, const QString& sDesignation);
// The same, and the type title of the kind.
void SetKindTexts(CDocumentBase& doc, const QString& sDesignation);
// The project's designation, a blank and the short code of the kind ("… Э3").
QString SchemeDesignation(const CDocumentBase& doc, int nType);
// The project's designation and the next document number ("… Д1"); draws the number.
QString NumberedDesignation(CDocumentBase& doc);
// Sheets of one name in several documents must not share a working file: the file is named
// after the sheet and its id.
void GiveOwnFileStem(CSheetBase& sheet);
// The error of a document whose sheet list is damaged or cut short.
[[noreturn]] void ThrowDamagedSheets(const CDocumentBase& doc);

template <class T>
class CMultiSheetDocument : public CDocumentBase
{
public:
    using SheetList = std::list<T>;

    CMultiSheetDocument(CDocContainer* pContainer, std::uint32_t nID, QString sName)
        : CDocumentBase(pContainer, nID, std::move(sName))
    {
    }
    ~CMultiSheetDocument() override
    {
        while (!m_sheets.empty())
            m_sheets.pop_front();
    }

    int GetSheetCount() const override { return int(m_sheets.size()); }
    void GetSheets(std::vector<CSheetBase*>& sheets) const override
    {
        for (const T& sheet : m_sheets)
            sheets.push_back(const_cast<T*>(&sheet));
    }
    T* FindSheet(std::uint32_t nSheetID) const override
    {
        for (const T& sheet : m_sheets)
            if (sheet.GetID() == nSheetID)
                return const_cast<T*>(&sheet);
        return nullptr;
    }
    T* FindSheetByName(const QString& sName) const override
    {
        for (const T& sheet : m_sheets)
            if (sheet.GetName() == sName)
                return const_cast<T*>(&sheet);
        return nullptr;
    }
    // Every sheet's drawing carries the document's identity; the sheet whose drawing is open
    // answers for it, else the first sheet.
    T* FindSheetByLibraryID(std::uint32_t nLibraryID) const override
    {
        if (m_sheets.empty() || nLibraryID != GetID())
            return nullptr;
        for (const T& sheet : m_sheets)
            if (sheet.IsOpen())
                return const_cast<T*>(&sheet);
        return const_cast<T*>(&m_sheets.front());
    }

    T* AddSheet(const QString& sName) override
    {
        const std::uint32_t nID = GetContainer()->NewDocumentID();
        T& sheet = m_sheets.emplace_back(OwnDocument(), nID, sName, false);
        GiveOwnFileStem(sheet);
        return &sheet;
    }

    void RemoveSheet(std::uint32_t nSheetID) override
    {
        for (auto it = m_sheets.begin(); it != m_sheets.end(); ++it) {
            if (it->GetID() != nSheetID)
                continue;
            // The cached current sheet must not outlive the sheet.
            CProjectContainer& projects = CProjectContainer::Instance();
            if (projects.GetActiveSheet() == &*it)
                projects.SetActiveSheet(nullptr);
            m_sheets.erase(it);
            return;
        }
    }

    void RemoveAllSheets() override
    {
        while (!m_sheets.empty())
            RemoveSheet(m_sheets.front().GetID());
    }

    void Save(omemstream& out) const override
    {
        CDocumentBase::Save(out);
        WriteValue(out, std::uint32_t(m_sheets.size()));
        for (const T& sheet : m_sheets)
            sheet.Save(out);
    }

    // Reads the document and its sheets; throws CVXError on a damaged stream. The whole load is
    // then refused: after a damaged sheet list the stream is out of step, so nothing that
    // follows it could be trusted.
    void Load(CProjectLoadStruct& ls) override
    {
        CDocumentBase::Load(ls);
        std::uint32_t nCount = 0;
        ReadValue(ls.m_stream, nCount);
        // A sheet record takes at least its id and four empty texts.
        if (ls.m_stream.fail() || nCount > ls.m_stream.remaining() / kMinSheetRecord)
            ThrowDamagedSheets(*this);
        for (std::uint32_t i = 0; i < nCount; ++i)
            if (!LoadSheet(ls) || ls.m_stream.fail())
                ThrowDamagedSheets(*this);
        if (ls.m_nVersion <= kLastSettingsAfterSheets)
            LoadSettings(ls);
    }

    // Appends a sheet that reads itself from the stream; what the sheet's load gives.
    virtual bool LoadSheet(CProjectLoadStruct& ls)
    {
        T& sheet = m_sheets.emplace_back(OwnDocument(), 0, QString(), false);
        const bool bRead = sheet.Load(ls);
        GiveOwnFileStem(sheet);
        return bRead;
    }

    const SheetList& Sheets() const { return m_sheets; }

private:
    static constexpr std::size_t kMinSheetRecord = 8;

    typename T::Document* OwnDocument() { return static_cast<typename T::Document*>(this); }

    SheetList m_sheets;
};

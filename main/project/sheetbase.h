#pragma once

// Base of the sheets of a project's documents: the sheet's identity within its project.

#include <cstdint>

class CProject;

class CSheetBase
{
public:
    CSheetBase(CProject* pProject, std::uint32_t nID) : m_pProject(pProject), m_nID(nID) {}
    CSheetBase(const CSheetBase&) = delete;
    CSheetBase& operator=(const CSheetBase&) = delete;
    virtual ~CSheetBase() = default;

    CProject* GetProject() const { return m_pProject; }
    // Whether the sheet holds its host document, and that document's state: the current-sheet
    // search takes a sheet only while its host document answers true.
    virtual bool HasHostDocument() const { return false; }
    virtual bool IsDocumentActive() const { return false; }
    std::uint32_t GetID() const { return m_nID; }
    void SetID(std::uint32_t nID) { m_nID = nID; }

private:
    CProject* m_pProject;
    std::uint32_t m_nID;
};

#pragma once

// New documents and sheets of a project: the kinds the new-document dialog offers, the name of
// a document's next sheet, and their creation through the document container.

#include "main/projmanager/filtertreectrl.h"

#include <QString>

#include <memory>
#include <vector>

class CDocumentBase;
class CProject;
class CSheetBase;
namespace VX_Report {
class CReportForm;
}

namespace PMNewDocument {

struct SKind
{
    QString sName;
    int nType = 0;
};
// The system kinds in the dialog's order; the PLC kinds only with bPlc.
std::vector<SKind> SystemKinds(bool bPlc);
// The filter keys of the objects a system kind is made for; none for most kinds.
std::vector<int> FilterKeys(int nType);
// The choices of a user report form: one parameter per data section with filters (named after
// the section, numbered by its place), each filter on an enclosure, surface or document view
// adding its key tagged with the view's index.
std::vector<std::unique_ptr<CFilterTreeCtrl::CFilterParam>>
FormFilterParams(const VX_Report::CReportForm& form);
// The list text of a kind: its name, and its code in brackets where it has one.
QString ListText(int nType);

// "<abbreviation>.<n>" with the smallest n from 1 that no sheet of the document bears.
QString NextSheetName(const CDocumentBase& document);
// The document of the kind, or null after "Создание документов выбранного типа не
// поддерживается." for a kind whose document class is not part of the library yet.
CDocumentBase* CreateDocument(CProject& project, int nType);
// Adds a sheet and its host document to the document; null (nothing added) on failure.
CSheetBase* AddSheet(CDocumentBase& document);
// Kinds whose first sheet is added with the document.
bool AddsFirstSheet(int nType);

} // namespace PMNewDocument

#include "main/projmanager/newdocument.h"

#include "libs/report/reportform.h"
#include "main/project/documentbase.h"
#include "main/project/documenttypes.h"
#include "main/project/project.h"
#include "main/project/sheetbase.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <QDateTime>

namespace PMNewDocument {

namespace {

struct SListKind
{
    int nType;
    const char* szCode; // null: none shown
    bool bPlc;
};

constexpr SListKind kKinds[] = {
    {0, "Э3", false},     {1, "Э4", false},     {2, "Э5", false},    {3, "Э6", false},
    {4, "Э7", false},     {5, nullptr, false},  {26, nullptr, true}, {20, "Э3", true},
    {14, nullptr, false}, {12, nullptr, false}, {13, "СП", false},   {10, "ВП", false},
    {18, nullptr, true},  {6, "ПЭ", false},     {7, "ТЭ4", false},   {8, "ТЭ5", false},
    {9, "ТЭ6", false},    {16, nullptr, false}, {22, nullptr, true}, {28, nullptr, true},
    {29, nullptr, true},
};

} // namespace

std::vector<SKind> SystemKinds(bool bPlc)
{
    std::vector<SKind> kinds;
    for (const SListKind& kind : kKinds)
        if (bPlc || !kind.bPlc)
            kinds.push_back({ListText(kind.nType), kind.nType});
    return kinds;
}

std::vector<int> FilterKeys(int nType)
{
    switch (nType) {
    case 6:
        return {0, 8}; // the whole project, or one diagram or cyclogram
    case 7:
    case 8:
    case 16:
        return {0, 6}; // the whole project, or a set of surfaces
    case 9:
        return {0, 9}; // the whole project, or surface pairs joined by wires
    case 13:
        return {7}; // one layout diagram with further documents
    default:
        return {};
    }
}

std::vector<std::unique_ptr<CFilterTreeCtrl::CFilterParam>>
FormFilterParams(const VX_Report::CReportForm& form)
{
    // The data-type codes of the views a filter may choose objects for, and their keys.
    static const std::pair<VX_Report::DataType, int> kKeys[] = {
        {110, 4},  {111, 12}, {112, 13}, {120, 6},  {121, 10},
        {122, 11}, {500, 2},  {524, 14}, {525, 15},
    };
    std::vector<std::unique_ptr<CFilterTreeCtrl::CFilterParam>> params;
    const VX_Report::CDataSections& sections = form.m_DataSections;
    for (std::size_t nSection = 0; nSection < sections.GetCount(); ++nSection) {
        const VX_Report::CDataSection* pSection = sections.GetAt(nSection);
        if (!pSection || pSection->m_DataFilters.GetCount() == 0)
            continue;
        auto pParam = std::make_unique<CFilterTreeCtrl::CFilterParam>();
        pParam->m_sName = pSection->m_strName;
        pParam->m_nSection = nSection;
        pParam->SetKey(0, true, 0);
        for (std::size_t i = 0; i < pSection->m_DataFilters.GetCount(); ++i) {
            const VX_Report::CDataFilter* pFilter = pSection->m_DataFilters.GetAt(i);
            const VX_Report::CDataView* pView =
                pFilter ? pSection->m_DataViews.GetAt(pFilter->m_nDataView) : nullptr;
            if (!pView)
                continue;
            for (const auto& [nCode, nKey] : kKeys)
                if (pView->m_nDataType == nCode)
                    pParam->SetKey(nKey, true, pFilter->m_nDataView);
        }
        params.push_back(std::move(pParam));
    }
    return params;
}

QString ListText(int nType)
{
    for (const SListKind& kind : kKinds)
        if (kind.nType == nType)
            return kind.szCode ? VXDocType::DefaultName(nType) + QStringLiteral(" (") +
                                     QString::fromUtf8(kind.szCode) + QLatin1Char(')')
                               : VXDocType::DefaultName(nType);
    return VXDocType::DefaultName(nType);
}

QString NextSheetName(const CDocumentBase& document)
{
    const QString sCode = VXDocType::ShortCode(document.GetType());
    for (int n = 1;; ++n) {
        const QString sName = QStringLiteral("%1.%2").arg(sCode).arg(n);
        if (!document.FindSheetByName(sName))
            return sName;
    }
}

CDocumentBase* CreateDocument(CProject& project, int nType)
{
    CDocumentBase* pDoc = nullptr;
    try {
        pDoc = project.GetDocuments().CreateDocument(nType);
    } catch (const CVXError& error) {
        VXWin::CMessageBoxService::Show(error.Message(), QStringLiteral("Ошибка"),
                                        VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        return nullptr;
    }
    if (!pDoc) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Создание документов выбранного типа не поддерживается."),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Information);
        return nullptr;
    }
    pDoc->SetDate(QDateTime::currentDateTime());
    return pDoc;
}

CSheetBase* AddSheet(CDocumentBase& document)
{
    const QString sName = NextSheetName(document);
    CSheetBase* pSheet = document.AddSheet(sName);
    if (!pSheet)
        return nullptr;
    if (!pSheet->CreateSheet()) {
        document.RemoveSheet(pSheet->GetID());
        return nullptr;
    }
    pSheet->SetNumberText(sName.mid(sName.lastIndexOf(QLatin1Char('.')) + 1));
    return pSheet;
}

bool AddsFirstSheet(int nType)
{
    return (nType >= 0 && nType <= 4) || nType == 14;
}

} // namespace PMNewDocument

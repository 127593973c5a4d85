#include "main/projmanager/infotexts.h"

#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/sheetbase.h"
#include "main/projmanager/projecttree.h"

#include <QStandardItem>

#include <algorithm>
#include <vector>

namespace PMInfo {

namespace {

const QString kBlock = QStringLiteral("\r\n\r\n");
const QString kLabelEnd = QStringLiteral("\r\n\t");

// Texts may hold backslashes as line markers.
QString Flat(QString s)
{
    return s.replace(QLatin1Char('\\'), QLatin1Char(' '));
}

QString Date(const QDateTime& date)
{
    return date.toString(QStringLiteral("dd.MM.yy"));
}

QString Labelled(const char* szLabel, const QString& sValue)
{
    return QString::fromUtf8(szLabel) + kLabelEnd + sValue + kBlock;
}

QString ProjectText(const CProject& project)
{
    return Labelled("Обозначение:", project.GetDesignation()) +
           Labelled("Наименование изделия:", project.GetProductName()) +
           Labelled("Ведущий разработчик:", project.GetLeadDeveloper()) +
           QStringLiteral("Дата разработки:") + kLabelEnd + Date(project.GetDevelopmentDate());
}

QString DocumentsText(const CProject& project)
{
    QString s;
    for (const auto& pDoc : project.GetDocuments().GetDocuments())
        s += Flat(pDoc->GetText(CDocumentBase::kTypeTitle)) + kLabelEnd +
             Flat(pDoc->GetText(CDocumentBase::kDesignation)) + kLabelEnd +
             Flat(pDoc->GetText(CDocumentBase::kProductName)) + kBlock;
    return s;
}

QString DocumentText(const CDocumentBase& doc)
{
    return Labelled("Обозначение:", Flat(doc.GetText(CDocumentBase::kDesignation))) +
           Labelled("Наименование изделия:", Flat(doc.GetText(CDocumentBase::kProductName))) +
           Labelled("Тип документа:", Flat(doc.GetText(CDocumentBase::kTypeTitle))) +
           Labelled("Литера:", Flat(doc.GetText(CDocumentBase::kLetter))) +
           Labelled("Наименование предприятия:", Flat(doc.GetText(CDocumentBase::kEnterprise))) +
           Labelled("Количество листов:", Flat(doc.GetText(CDocumentBase::kSheetCountText))) +
           Labelled("Разработал:", Flat(doc.GetText(CDocumentBase::kDeveloper))) +
           QStringLiteral("Дата разработки:") + kLabelEnd + Date(doc.GetDate());
}

QString SheetText(CSheetBase& sheet)
{
    // An open sheet's format is read from its drawing now.
    const QString sFormat = sheet.IsOpen() ? sheet.UpdateFormatName() : sheet.GetFormatName();
    return Labelled("Номер:", sheet.GetNumberText()) + QStringLiteral("Формат:") + kLabelEnd +
           sFormat;
}

QString ComponentsText(CProject& project)
{
    std::vector<QString> lines;
    for (const CApparatus& apparatus : project.GetAppContainer())
        lines.push_back(apparatus.GetDisplayBCOText() + QStringLiteral(" - ") + kBlock);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QString s;
    for (const QString& sLine : lines)
        s += sLine;
    return s;
}

} // namespace

QString Path(const QStandardItem* pItem)
{
    QString sPath;
    for (; pItem; pItem = pItem->parent())
        sPath.prepend(pItem->text() + QLatin1Char('\\'));
    return sPath;
}

QString Title(int nKind)
{
    const char* szWhat = nullptr;
    switch (nKind) {
    case 1:
        szWhat = "о проекте:";
        break;
    case 2:
        szWhat = "о документах проекта:";
        break;
    case 3:
        szWhat = "о документе:";
        break;
    case 5:
        szWhat = "о листе:";
        break;
    case 6:
        szWhat = "о компонентах проекта:";
        break;
    case 7:
        szWhat = "об оболочке:";
        break;
    case 8:
        szWhat = "о поверхности:";
        break;
    case 9:
    case 10:
        szWhat = "об аппарате:";
        break;
    case 11:
        szWhat = "о клеммнике:";
        break;
    default:
        return QString();
    }
    return QStringLiteral("Сведения ") + QString::fromUtf8(szWhat);
}

QString Text(const CProjectTree& tree, const QStandardItem* pItem)
{
    CProject* pProject = tree.ProjectOf(pItem);
    if (!pProject)
        return QString();
    void* pObject = CProjectTree::Object(pItem);
    switch (CProjectTree::Kind(pItem)) {
    case 1:
        return ProjectText(*pProject);
    case 2:
        return DocumentsText(*pProject);
    case 3:
        return pObject ? DocumentText(*static_cast<CDocumentBase*>(pObject)) : QString();
    case 5:
        return pObject ? SheetText(*static_cast<CSheetBase*>(pObject)) : QString();
    case 6:
        return ComponentsText(*pProject);
    case 9:
    case 10:
        return pObject
                   ? static_cast<CApparatus*>(pObject)->GetDisplayBCOText() + QStringLiteral(" - ")
                   : pItem->text();
    default:
        return QString();
    }
}

} // namespace PMInfo

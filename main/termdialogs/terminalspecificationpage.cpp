#include "main/termdialogs/terminalspecificationpage.h"

#include "libs/shared/ui/controlid.h"
#include "main/compdb/dbconnectionsettings.h"
#include "main/compdb/ugodbsave.h"
#include "main/compdb/ui/selmtrappar.h"
#include "main/items/adcontainer.h"
#include "main/items/appdescription.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/terminal.h"
#include "platform/win/messagebox.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kNoType = QStringLiteral("<Тип не назначен>");

bool HasComponent(const CTerminal& strip)
{
    return strip.GetDescription() && strip.GetDescription()->m_nKind != -1;
}

class CWaitCursor
{
public:
    CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

} // namespace

CTerminalSpecificationPage::CTerminalSpecificationPage(CTerminal* pTerminal,
                                                       CTerminalPropertyDlg* pSheet)
    : CTerminalPage(pTerminal, pSheet), m_pProject(pTerminal ? pTerminal->GetProject() : nullptr),
      m_pType(new QPlainTextEdit(this)),
      m_pChange(new QPushButton(QStringLiteral("Изменить..."), this)),
      m_pDelete(new QPushButton(QStringLiteral("Удалить"), this))
{
    setObjectName(QStringLiteral("CTerminalSpecificationPage"));
    VX_Shared::Named(m_pType, "type", 8012);
    VX_Shared::Named(m_pChange, "change", 8067);
    VX_Shared::Named(m_pDelete, "delete", 8261);
    m_pType->setReadOnly(true);
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(m_pType, 0, 0, 3, 1);
    pLayout->addWidget(m_pChange, 0, 1);
    pLayout->addWidget(m_pDelete, 1, 1);
    pLayout->setRowStretch(2, 1);
    connect(m_pChange, &QPushButton::clicked, this, [this] { OnChange(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    if (m_pTerminal) {
        m_pOpeningType = m_pTerminal->GetDescription();
        Hold(m_pOpeningType);
        for (CClamp* pClamp : m_pTerminal->GetClampsSorted(false)) {
            m_openingClampTypes.emplace_back(pClamp, pClamp->GetDescription());
            Hold(pClamp->GetDescription());
        }
    }
    ShowType();
}

CTerminalSpecificationPage::~CTerminalSpecificationPage()
{
    if (m_pProject)
        for (CAppDescription* pDescription : m_held)
            m_pProject->GetADContainer().Release(pDescription->GetGUID());
}

void CTerminalSpecificationPage::Hold(CAppDescription* pDescription)
{
    if (pDescription && std::find(m_held.begin(), m_held.end(), pDescription) == m_held.end()) {
        pDescription->AddRef();
        m_held.push_back(pDescription);
    }
}

QString CTerminalSpecificationPage::GetHelpTopic() const
{
    return m_pTerminal && m_pTerminal->GetConnector() == 1
               ? QStringLiteral("::/Projects/InlaySpecificTerminalSocket.html")
               : QStringLiteral("::/Projects/InlaySpecificApparat.html");
}

void CTerminalSpecificationPage::OnPageShown()
{
    CTerminalPage::OnPageShown();
    ShowType();
    m_pChange->setFocus();
}

QString CTerminalSpecificationPage::ComponentText(const CCommonItemDescription& description)
{
    return QStringLiteral("Наименование:\r\n\t%1\r\n\t%2\r\n\t%3\r\n\r\nПоставщик:\r\n\t%4\r\n\r\n"
                          "Вид изделия:\r\n\t%5")
        .arg(description.m_strGroup, description.m_strName, description.m_strGost,
             description.m_strSupplier, description.GetKindText());
}

void CTerminalSpecificationPage::ShowType()
{
    if (!m_pTerminal)
        return;
    const bool bTyped = HasComponent(*m_pTerminal);
    m_strType = bTyped ? ComponentText(*m_pTerminal->GetDescription()) : kNoType;
    m_pDelete->setEnabled(bTyped);
    m_pType->setPlainText(m_strType);
}

bool CTerminalSpecificationPage::IsTypeLocked() const
{
    return m_pTerminal &&
           m_pTerminal->WarnPlacements(
               QStringLiteral("Тип клеммника изменить нельзя!\nЧтобы изменить тип клеммника, "
                              "удалите его изображение из документов:\n"),
               4, {});
}

void CTerminalSpecificationPage::OnChange()
{
    if (!m_pProject || !m_pTerminal)
        return;
    const CWaitCursor wait;
    CSelMTRAppar selection(&CUGODBSave::Instance().Database(), nullptr, 1, false, this);
    CProject::SCatalogueChoice& last = m_pProject->LastCatalogueChoice();
    selection.m_values.catalogPath = last.sPath;
    selection.m_values.recordId = last.record;
    selection.m_values.minClampCount = int(m_pTerminal->GetClampsSorted(false).size());
    if (IsTypeLocked() || selection.DoModal() != 1) {
        ShowType();
        return;
    }
    const QUuid chosen = selection.m_values.chosenRecordId;
    last = {selection.GetName(), chosen};
    if (!chosen.isNull()) {
        CADContainer& descriptions = m_pProject->GetADContainer();
        if (descriptions.AddFromDB(chosen) != 0) {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("У аппарата не описаны монтажные зажимы"),
                QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok,
                VXWin::EMsgIcon::Warning);
        } else {
            m_pTerminal->SetDescription(descriptions.Find(chosen));
            m_pDelete->setEnabled(true);
        }
    }
    ShowType();
}

void CTerminalSpecificationPage::OnDelete()
{
    if (!m_pSheet || !m_pTerminal || IsTypeLocked())
        return;
    RemoveType();
}

void CTerminalSpecificationPage::RemoveType()
{
    m_pTerminal->SetDescription(nullptr);
    // Clamps on a net take the type their circuit's settings give them.
    for (CClamp* pClamp : m_pTerminal->GetClampsSorted(false))
        if (CPU* pNode = pClamp->GetPU())
            pClamp->ApplyNodeSettings(pNode);
    ShowType();
}

void CTerminalSpecificationPage::RestoreOpeningTypes()
{
    if (!m_pTerminal)
        return;
    if (m_pTerminal->GetDescription() != m_pOpeningType)
        m_pTerminal->SetDescription(m_pOpeningType);
    for (const auto& [pClamp, pType] : m_openingClampTypes)
        if (pClamp->GetDescription() != pType)
            pClamp->SetDescription(pType);
}

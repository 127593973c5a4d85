#pragma once

// The page "Спецификация" of the terminal-strip sheet: which catalogue component the strip is
// made of, the choice of another one and its removal. The choice goes straight into the strip;
// the page remembers the types the strip and its clamps had, so that the sheet's Cancel can give
// them back.

#include "main/termdialogs/terminalpage.h"

#include <utility>
#include <vector>

class CAppDescription;
class CClamp;
class CCommonItemDescription;
class CProject;
class QPlainTextEdit;
class QPushButton;

class CTerminalSpecificationPage : public CTerminalPage
{
public:
    CTerminalSpecificationPage(CTerminal* pTerminal, CTerminalPropertyDlg* pSheet);
    ~CTerminalSpecificationPage() override;

    std::uint32_t GetTemplateID() const override { return 8285; }
    QString GetHelpTopic() const override;
    void OnPageShown() override;

    // The component's names, supplier and kind, as the page shows them.
    static QString ComponentText(const CCommonItemDescription& description);

    void ShowType();
    // True, after telling the user, while views of the strip stand on layout sheets.
    bool IsTypeLocked() const;
    void OnChange();
    void OnDelete();
    void RemoveType();
    // The strip and its clamps get back the types they had when the page was made.
    void RestoreOpeningTypes();

    QString m_strType;

private:
    void Hold(CAppDescription* pDescription);

    // The strip's project: the caller may delete the strip before the sheet goes.
    CProject* m_pProject;
    QPlainTextEdit* m_pType;
    QPushButton* m_pChange;
    QPushButton* m_pDelete;
    CAppDescription* m_pOpeningType = nullptr;
    std::vector<std::pair<CClamp*, CAppDescription*>> m_openingClampTypes;
    // One use of each remembered type, so that none goes while the sheet is open.
    std::vector<CAppDescription*> m_held;
};

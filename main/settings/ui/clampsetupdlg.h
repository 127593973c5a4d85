#pragma once

// The properties of a clamp symbol ("Свойства клеммы"; "Свойства разъёма" for a connector
// symbol): which designations and clamp markings its label shows, and its terminal kind. It
// edits a copy that its caller made; after OK the caller reads IsModified and applies the copy.

#include "libs/shared/ui/resizedialog.h"

#include <QString>

#include <cstdint>
#include <vector>

class CUGOClamp;
class QButtonGroup;
class QGroupBox;
class QTableWidget;

class CClampSetupDlg : public VX_Shared::CResizeDialog
{
public:
    struct SRow
    {
        std::uint32_t nClampID = 0;
        QString sDesignation;
        bool bDesignation = false;
        QString sMark;
        bool bMark = false;
        // The detail record the row was made from, counted over all items; -1: none.
        int nRecord = -1;
    };

    // Help topics of the two titles.
    static const QString kClampHelp;
    static const QString kConnectorHelp;

    explicit CClampSetupDlg(QWidget* pParent = nullptr);

    // The copy to edit (not owned); set before DoModal.
    void SetUGOClamp(CUGOClamp* pUGOClamp) { m_pUGOClamp = pUGOClamp; }
    bool IsModified() const { return m_bModified; }
    std::int32_t GetKind() const { return m_nKind; }

    bool OnInitDialog() override;
    // The rows in the grid's order, with the grid's current texts and check states.
    std::vector<SRow> GetRows() const;
    QString GetHelpTopic() const;

    // Handlers.
    void OnKind(int nButton);
    void OnReverse();
    void OnCheckAll();
    void OnOK();
    void OnHelp();

private:
    void BuildControls();
    void FillGrid(const std::vector<SRow>& rows);
    bool IsConnector() const;
    bool IsLineEditable(const SRow& row) const;
    int FindLine(const std::vector<SRow>& rows, const SRow& record) const;

    CUGOClamp* m_pUGOClamp = nullptr;
    bool m_bModified = false;
    std::int32_t m_nKind = 0;
    QTableWidget* m_pGrid = nullptr;
    QGroupBox* m_pKindGroup = nullptr;
    QButtonGroup* m_pKinds = nullptr;
    bool m_bFilling = false;
};

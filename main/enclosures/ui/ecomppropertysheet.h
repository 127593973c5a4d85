#pragma once

// The property sheet of an enclosure (mode 7) or a mounting surface (mode 8): the texts of the
// object, its catalogue choice and, for a surface, whether strips may stand on it and whether it
// is linked with a surface of another enclosure. The sheet only edits its values; the caller
// applies them to the model. A surface's sheet also has its page of projection views, whose
// picks on the drawing close the sheet, run and open it again on the same page; those picks
// change the model at once.

#include "libs/shared/ui/resizedialog.h"

#include <QString>
#include <QUuid>

#include <cstdint>

class CEBox;
class CECompPage31Dlg;
class CESurface;
class CProject;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

struct CECompPropertyValues
{
    QString sName;
    QString sPLMDesignation;
    QString sDesignation;
    QString sSpecName;
    QString sFormat;
    QString sNotes;
    QUuid catalogueRecord;
    QString sCatalogueText;
    std::uint32_t nProductItemID = 0; // the chosen record; 0 none
    std::int32_t nProductKind = -1;
    bool bTerminals = false;    // surface: strips may stand on it
    bool bExternalLink = false; // surface: linked with another enclosure's surface
    bool bFirstSurface = false; // surface: the enclosure's first one
};

class CECompPropertySheet : public VX_Shared::CResizeDialog
{
public:
    static constexpr int kEnclosureMode = 7;
    static constexpr int kSurfaceMode = 8;

    CECompPropertySheet(CProject* pProject, const QString& sTitle, QWidget* pParent, int nMode);

    // The edited object (none when a new one is made); its values fill the sheet.
    void SetBox(CEBox* pBox);
    void SetSurface(CESurface* pSurface);

    bool OnInitDialog() override;
    void accept() override;
    // Runs the sheet until it closes other than for a pick; 1 for OK, 2 for Cancel.
    int DoModal();

    // The pages write their widgets into the values.
    void ApplyPages();
    CECompPropertyValues& Values() noexcept { return m_values; }
    int GetMode() const noexcept { return m_nMode; }
    // Whether OK changed texts beyond the name, known after OK.
    bool IsOtherDataChanged() const noexcept { return m_bOtherChanged; }
    // Whether a pick or a page command changed the drawing during the last run.
    bool IsChanged() const noexcept { return m_bChanged; }
    void SetChanged() noexcept { m_bChanged = true; }
    // Cancel can no longer undo what was done: it becomes "Закрыть".
    void SetNotCancellable();
    // Closes the sheet for the pick of that code, for the row of the projection-view page.
    void EndForPick(int nCode, int nRow);
    CECompPage31Dlg* GetViewsPage() const noexcept { return m_pViewsPage; }

    // The pick of an installation zone for the slot: closed polylines picked on the active
    // layout sheet become the surface's view there.
    void PickInstallationZone(int nSlot);

private:
    CProject* m_pProject;
    int m_nMode;
    CECompPropertyValues m_values;
    CECompPropertyValues m_initial;
    bool m_bOtherChanged = false;
    QLineEdit* m_pName;
    QLineEdit* m_pPLMDesignation;
    QLineEdit* m_pDesignation;
    QLineEdit* m_pSpecName;
    QLineEdit* m_pFormat;
    QLineEdit* m_pNotes;
    QCheckBox* m_pTerminals = nullptr;
    QCheckBox* m_pLink = nullptr;
    CESurface* m_pSurface = nullptr;
    QTabWidget* m_pPages;
    CECompPage31Dlg* m_pViewsPage = nullptr;
    QPushButton* m_pCancel = nullptr;
    int m_nPage = 0;
    int m_nPickRow = -1;
    bool m_bChanged = false;
};

#pragma once

// Asking for a file name: a file dialog of the toolkit's own (not the desktop's) run through the
// dialog service, so a batch run answers it like any dialog, by its caption:
// `dialog "Caption" fileNameEdit=NAME ok`.

#include "vx_win_ui_export.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace VXWin {

enum class EFileDialog
{
    Open, // an existing file
    Save, // a file to write
};

struct SFileDialog
{
    EFileDialog eKind = EFileDialog::Open;
    QString sCaption;
    QString sObjectName;
    QStringList nameFilters; // "Документы (*.dxd)", "Все файлы (*)"
    QString sDefaultSuffix;  // added to a name typed without one
    QString sFolder;         // where it opens: a folder or a file in it; empty: the current one
    QString sFileName;       // the name proposed when saving
    // Saving over an existing file asks first (through the message-box service).
    bool bConfirmOverwrite = false;
    QWidget* pParent = nullptr;
};

// The absolute path chosen; empty when the user cancelled.
VX_WIN_UI_EXPORT QString AskFileName(const SFileDialog& request);

} // namespace VXWin

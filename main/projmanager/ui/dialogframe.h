#pragma once

// What the project manager's dialogs share around their own controls: the help of the library's
// help file, and the placement each keeps in the profile.

#include <QString>

class QDialog;
class QDialogButtonBox;

// The library's help file; the topics are addresses inside it.
QString LibraryHelpFile();
// Opens a topic of the library's help file.
void ShowHelpTopic(const QString& sTopic);
// A "Справка" button in the box and F1 on the dialog, both opening the topic.
void AddHelp(QDialog& dialog, QDialogButtonBox& buttons, const QString& sTopic);
// Restores the dialog's placement from the profile section "SaveSettingFor" + sName now, and
// saves it there when the dialog closes.
void KeepPlacement(QDialog& dialog, const QString& sName);

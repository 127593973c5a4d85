#pragma once

// The host's text editor: the text of a text object in one line, under the caption
// "Редактирование текста". It runs through the dialog service, so a script answers it like any
// other dialog: dialog "Редактирование текста" text="..." ok.

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace Draxon {

class CTextEditDialog : public QDialog
{
public:
    explicit CTextEditDialog(const QString& sText, QWidget* pParent = nullptr);
    QString Text() const;

    // The edited text, std::nullopt when the user cancelled.
    static std::optional<QString> Edit(const QString& sText);

private:
    QLineEdit* m_pText;
};

} // namespace Draxon

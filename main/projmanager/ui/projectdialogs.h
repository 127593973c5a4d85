#pragma once

// The small dialogs of the project commands: the new project's name, the project properties,
// the file-replacement question and the list of apparatus without a type.

#include <QDateTime>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace PMNames {
// Removes the characters a file name cannot hold; nBeforeCursor says how many stood before the
// cursor position given in nCursor.
QString RemoveForbidden(const QString& sText, int nCursor, int& nBeforeCursor);
// Keeps the edit free of them while the user types, the cursor staying in place.
void Filter(QLineEdit* pEdit);
} // namespace PMNames

// "Запрос": the name of a new project.
class CProjectSettingsDlg : public QDialog
{
public:
    explicit CProjectSettingsDlg(int nRequest, const QString& sName, QWidget* pParent = nullptr);
    QString Name() const;
    void accept() override;

private:
    QLineEdit* m_pName;
    QLabel* m_pLabel;
};

// "Свойства проекта".
class CPM_ProjectProperty : public QDialog
{
public:
    struct SValues
    {
        QString sLocation, sName, sDesignation, sProductName, sLeadDeveloper;
        QDateTime date;
    };
    explicit CPM_ProjectProperty(const SValues& values, QWidget* pParent = nullptr);
    SValues Values() const;

private:
    QLineEdit* m_pLocation;
    QLineEdit* m_pName;
    QLineEdit* m_pDesignation;
    QLineEdit* m_pProductName;
    QLineEdit* m_pLeadDeveloper;
    QDateEdit* m_pDate;
};

// "Подтверждение замены файла": Да replaces, Нет keeps.
class CCopyFileDlg : public QDialog
{
public:
    struct SFiles
    {
        QString sName, sOldSize, sOldDate, sNewSize, sNewDate;
    };
    explicit CCopyFileDlg(const SFiles& files, QWidget* pParent = nullptr);
};

// "Аппараты без типов" and its kin: a list of names under two lines of explanation.
class CApparsWithoutTypeDlg : public QDialog
{
public:
    struct STexts
    {
        QString sTitle, sFirstLine, sSecondLine, sOwnerName, sList;
    };
    explicit CApparsWithoutTypeDlg(const STexts& texts, QWidget* pParent = nullptr);
};

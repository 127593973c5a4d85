#pragma once

// A log list whose entries wrap at the list's width, each as tall as its text needs plus 3 px.

#include <QListWidget>

#include <cstdint>

class CMultiLineListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit CMultiLineListBox(QWidget* pParent = nullptr);

    // Appends an entry with its item data; returns its index.
    int AddEntry(const QString& sText, std::intptr_t nData = 0);
    std::intptr_t GetEntryData(int nIndex) const;
    // The height of an entry laid out with word breaks in the list's width.
    int EntryHeight(int nIndex) const;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
};

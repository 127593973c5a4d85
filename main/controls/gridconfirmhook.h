#pragma once

// What Enter or F2 in a tree grid confirms. A dialog that wants it (the potential-node choice)
// installs a hook on itself; a grid asks only the dialog that contains it, so no other window
// of the same caption or type is ever confirmed by accident.

#include <QObject>

#include <functional>

class QWidget;

class CGridConfirmHook : public QObject
{
    Q_OBJECT
public:
    // Installs fnConfirm on pDialog (replacing an earlier hook); the dialog owns it.
    static void Install(QWidget* pDialog, std::function<void()> fnConfirm);
    // Runs the hook of the dialog that contains pGrid; false when it has none.
    static bool Confirm(const QWidget* pGrid);

private:
    CGridConfirmHook(QWidget* pDialog, std::function<void()> fnConfirm);

    std::function<void()> m_fnConfirm;
};

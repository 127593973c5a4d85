#pragma once

// What the component selection dialog exchanges with its caller and with its filter controls.

#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>

// The five text filters, in the order their conditions are written.
enum EFilterField : int
{
    kFilterGroup = 0,
    kFilterName,
    kFilterGost,
    kFilterSupplier,
    kFilterOkp,
    kFilterFieldCount
};

struct SSelMTRApparValues
{
    // Set by the caller.
    int mode = 0; // low byte: which tables may be shown
    bool checkAllowed = false;
    int minClampCount = 0;
    QString wireCompare;
    int wireCount = 0;
    QString wireCompare2;
    int wireCount2 = 0;
    int tableId = 0;
    int companionMode = 0;
    int quantityEnabled = 0;
    int quantity = 1;
    int contactCount = 1;
    QString catalogPath; // in and out
    QUuid recordId;      // in and out

    // Results of OK.
    QUuid chosenRecordId;
    QString chosenName;
    QString chosenDesignation;
    int chosenClass = 0;

    // The filter group.
    int bySymbols = 0;
    int hideEmpty = 0;
    int hideEmptyPreference = 0;
    int contactFilterOn = 0;
    int compareIndex = 0;
    QString contactCompare = QStringLiteral("<=");
    int contactCountEdit = 1;
    std::array<QString, kFilterFieldCount> filters;

    int ModeByte() const { return mode & 0xFF; }
};

// What the filter group's controls may do, as UpdateControlStates decides it.
struct SFilterControlStates
{
    bool bContactCheckEnabled = true;
    bool bCompareEnabled = false;
    bool bBySymbolsEnabled = false;
    bool bHideEmptyEnabled = false;
};

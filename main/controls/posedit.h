#pragma once

// The edit control of a designation field.

#include <QLineEdit>

class CPosEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
};

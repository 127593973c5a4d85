#pragma once

// A dialog's child by object name, as the tests of dialogs find their controls.

#include <gtest/gtest.h>

#include <QLatin1String>
#include <QWidget>

namespace VXTest {

// Null, and a failed expectation naming the child, when the dialog has none of that name.
template <class T>
T* Find(QWidget& dialog, const char* szName)
{
    T* pWidget = dialog.findChild<T*>(QLatin1String(szName));
    EXPECT_NE(pWidget, nullptr) << szName;
    return pWidget;
}

} // namespace VXTest

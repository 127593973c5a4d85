#include "libs/base/vg2error.h"

#include <gtest/gtest.h>

TEST(Vg2Error, MessageOfEveryCode)
{
    struct Case
    {
        unsigned int nCode;
        QString sMessage;
    };
    const Case cases[] = {
        {1, QStringLiteral("Произошла ошибка при открытии файла a.vg2")},
        {2, QStringLiteral("Произошла ошибка при работе с файлом a.vg2")},
        {3, QStringLiteral("Произошла ошибка при работе с проектом a.vg2")},
        {4, QStringLiteral("Операция была прервана пользователем")},
        {0, QString()},
        {5, QString()},
    };
    for (const Case& c : cases) {
        vg2Error::SetError(c.nCode, QStringLiteral("a.vg2"));
        EXPECT_EQ(vg2Error::GetErrorCode(), c.nCode);
        EXPECT_EQ(vg2Error::GetErrorMsg(), c.sMessage) << c.nCode;
    }
}

TEST(Vg2Error, NameIsKeptWhenNotGiven)
{
    vg2Error::SetError(1, QStringLiteral("first.vg2"));
    vg2Error::SetError(3, QString());
    EXPECT_EQ(vg2Error::GetErrorMsg(),
              QStringLiteral("Произошла ошибка при работе с проектом first.vg2"));
    // Codes without a name ignore one that is passed.
    vg2Error::SetError(4, QStringLiteral("second.vg2"));
    vg2Error::SetError(2);
    EXPECT_EQ(vg2Error::GetErrorMsg(),
              QStringLiteral("Произошла ошибка при работе с файлом first.vg2"));
}

TEST(Vg2Error, NameWithPlaceholderIsTakenLiterally)
{
    vg2Error::SetError(2, QStringLiteral("%1 %2.vg2"));
    EXPECT_EQ(vg2Error::GetErrorMsg(),
              QStringLiteral("Произошла ошибка при работе с файлом %1 %2.vg2"));
}

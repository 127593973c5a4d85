#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

TEST(VXError, CarriesCodeMessageAndPlace)
{
    try {
        throw CVXError(3, QStringLiteral("Ошибка"));
    } catch (const CVXError& e) {
        EXPECT_EQ(e.Code(), 3);
        EXPECT_EQ(e.Message(), QStringLiteral("Ошибка"));
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Ошибка"));
        EXPECT_TRUE(e.Where().contains(QStringLiteral("vxerror_test.cpp:")));
    }
}

#include "main/compdb/errordescription.h"

#include <gtest/gtest.h>

namespace {

TEST(CErrorDescriptionTest, TemplatesTakeTheTextsInOrder)
{
    struct Case
    {
        int nNumber;
        QStringList texts;
        QString sExpected;
    };
    const Case cases[] = {
        {1,
         {"N1", "K1:A2"},
         QString::fromUtf8("При создании трассы прохождения потенциального узла N1 было "
                           "превышено допустимое количество подключений на зажим аппарата K1:A2")},
        {1,
         {"N1"},
         QString::fromUtf8("При создании трассы прохождения потенциального узла N1 было "
                           "превышено допустимое количество подключений на зажим аппарата %")},
        {6,
         {"N7", "extra", "more"},
         QString::fromUtf8("Нарушение математической модели проекта. Выявлена зацикленность "
                           "трассы прохождения потенциального узла N7")},
        {7,
         {"N1", "T2", "W3"},
         QString::fromUtf8("Из-за возникновения зацикленности в потенциальном узле N1 ( трасса "
                           "T2 ) соединение W3 было отменено")},
        // A "%" inside a given text is the next text's place.
        {10,
         {"50%", "X"},
         QString::fromUtf8("Объединяются два потенциальных узла с разной маркировкой: \n'50X'  "
                           "и  '%' \nПродолжить объединение?")},
        {0, {"ignored"}, QString()},
        {11, {"ignored"}, QString()},
        {-3, {}, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CErrorDescription::FormatError(c.nNumber, c.texts), c.sExpected) << c.nNumber;
        CErrorDescription errors;
        errors.AddError(c.nNumber, c.texts);
        std::int32_t nCode = 0;
        QString sText = "before";
        ASSERT_TRUE(errors.GetAt(0, nCode, sText));
        EXPECT_EQ(nCode, c.nNumber);
        EXPECT_EQ(sText, c.sExpected);
    }
    EXPECT_TRUE(
        CErrorDescription::FormatError(9, {"A1, A2"})
            .endsWith(QString::fromUtf8("зажимах: \nA1, A2 \nПродолжить формирование документа?")));
}

TEST(CErrorDescriptionTest, JoinedTextWithAndWithoutCodes)
{
    CErrorDescription errors;
    EXPECT_TRUE(errors.GetText(true).isEmpty());
    errors.AddText(7, "first");
    EXPECT_EQ(errors.GetText(true), "first (#0007)");
    errors.AddText(1, "second");
    EXPECT_EQ(errors.GetText(true), "first (#0007)\n\nsecond (#0001)");
    EXPECT_EQ(errors.GetText(false), "first\n\nsecond");
    errors.AddText(12345, "");
    EXPECT_EQ(errors.GetText(true), "first (#0007)\n\nsecond (#0001)\n\n (#12345)");
    errors.Clear();
    EXPECT_TRUE(errors.IsEmpty());
    EXPECT_TRUE(errors.GetText(false).isEmpty());
}

TEST(CErrorDescriptionTest, DuplicatesAreKeptAndFound)
{
    CErrorDescription errors;
    errors.AddError(2, {"N", "K"});
    errors.AddError(2, {"N", "K"});
    EXPECT_EQ(errors.GetCount(), 2);
    EXPECT_TRUE(errors.Contains(2, CErrorDescription::FormatError(2, {"N", "K"})));
    EXPECT_FALSE(errors.Contains(1, CErrorDescription::FormatError(2, {"N", "K"})));
    EXPECT_FALSE(errors.Contains(2, CErrorDescription::FormatError(2, {"n", "K"})));

    std::int32_t nCode = 99;
    QString sText = "untouched";
    EXPECT_FALSE(errors.GetAt(2, nCode, sText));
    EXPECT_FALSE(errors.GetAt(-1, nCode, sText));
    EXPECT_EQ(nCode, 99);
    EXPECT_EQ(sText, "untouched");
}

} // namespace

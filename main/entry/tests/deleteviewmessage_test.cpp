#include "main/entry/deleteviewmessage.h"

#include "main/entry/pendingwork.h"
#include "main/placement/editors/ugoe7editor.h"
#include "main/symbols/tests/ugoe7fixture.h"

namespace {

using DeleteViewMessageTest = UGOE7Fixture;

TEST_F(DeleteViewMessageTest, TheCopyNamedByTheWorkGoesAndOneGoneMeanwhileIsSkipped)
{
    CUGOE7& copy = Place({40, 10});
    copy.SetDuplicate(true);
    const std::uint32_t nCopy = copy.GetID();
    copy.Draw(m_pDoc, true);
    const std::size_t nObjects = m_pDoc->ObjectCount();
    const std::uint64_t nKey = CPendingWork::Instance().Put(CDeleteViewWork{nCopy});
    EXPECT_EQ(HandleDeleteViewMessage(nKey), 1);
    EXPECT_EQ(Images().Find(nCopy), nullptr);
    // The drawing went with the view.
    EXPECT_LT(m_pDoc->ObjectCount(), nObjects);
    // The entry is taken: the same key, and work for a view no longer there, change nothing.
    EXPECT_EQ(HandleDeleteViewMessage(nKey), 1);
    const std::size_t nLeft = Images().GetCount();
    EXPECT_EQ(HandleDeleteViewMessage(CPendingWork::Instance().Put(CDeleteViewWork{nCopy})), 1);
    EXPECT_EQ(Images().GetCount(), nLeft);
}

} // namespace

#include "files/outcome.h"

#include <gtest/gtest.h>

// A failure that comes without a reason still says something: a message never ends in ": ".
TEST(Outcome, FailureAlwaysSaysWhy)
{
    EXPECT_DEBUG_DEATH(
        {
            const Outcome failed = Outcome::failed(QString());
            EXPECT_FALSE(failed);
            EXPECT_EQ(failed.reason(), Outcome::unknownReason());
        },
        "a failure needs a reason");
}

// The guard that gives changed fields back: at the end of its scope on every
// path, earlier on request, and not at all once released.
#include "common/scoped_restore.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

namespace hilalix {
namespace {

TEST(ScopedRestore, GivesTheFieldsBackOnEveryPath) {
    int a = 1;
    char b = 'A';
    {
        ScopedRestore saved(a, b);
        a = 2;
        b = 'T';
    }
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 'A');
    try {
        ScopedRestore saved(a);
        a = 5;
        throw std::runtime_error("an early way out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(a, 1);
}

TEST(ScopedRestore, RestoreNowAndAgainAtTheEnd) {
    int a = 1;
    {
        ScopedRestore saved(a);
        a = 2;
        saved.Restore();
        EXPECT_EQ(a, 1);
        a = 3;  // changed again after the early restore: still given back
    }
    EXPECT_EQ(a, 1);
}

TEST(ScopedRestore, ReleasedFieldsKeepWhatIsSetAfterwards) {
    int a = 1, b = 10;
    {
        ScopedRestore saved(a, b);
        a = 2;
        saved.RestoreAndRelease();
        EXPECT_EQ(a, 1);
        b = 20;  // what the operation sets after the release stays
    }
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 20);
}

}  // namespace
}  // namespace hilalix

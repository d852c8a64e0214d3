#include "nimbus/base/Value.h"

#include <gtest/gtest.h>

namespace nimbus {
namespace {

TEST(ValueTest, TextFormReadsBackToTheSameNumber) {
    for (float f : {7.9f, -3.0f, 0.1f, 123456.78f, 1e-7f}) {
        EXPECT_EQ(Value(Value(f).asString()).asFloat(), f) << f;
    }
    EXPECT_EQ(Value(-3).asString(), "-3");
    EXPECT_EQ(Value(4294967295u).asString(), "4294967295");
    EXPECT_EQ(Value(true).asString(), "true");
}

TEST(ValueTest, TextParsesLikeLeadingNumbers) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    for (const Case& c : {Case{"7.9", 7, 7.9f}, Case{"-3", -3, -3.0f}, Case{"12.5px", 12, 12.5f},
                          Case{"", 0, 0.0f}, Case{"abc", 0, 0.0f}}) {
        EXPECT_EQ(Value(c.text).asInt(), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(Value(c.text).asFloat(), c.asFloat) << c.text;
    }
    EXPECT_EQ(Value("2147483653").asUnsignedInt(), 2147483653u);
    // Out-of-range numbers saturate instead of wrapping into nonsense.
    EXPECT_EQ(Value(1e20).asInt(), 2147483647);
    EXPECT_EQ(Value(-1e20f).asInt(), -2147483647 - 1);
    EXPECT_EQ(Value("99999999999").asInt(), 2147483647);
    EXPECT_EQ(Value("-99999999999x").asInt(), -2147483647 - 1);
}

TEST(ValueTest, ContainersCopyDeeply) {
    ValueMap inner{{"a", Value(1)}};
    Value original(ValueVector{Value(inner), Value("x")});
    Value copy = original;
    copy.asValueVector()[0].asValueMap()["a"] = Value(2);
    EXPECT_EQ(original.asValueVector()[0].asValueMap().at("a").asInt(), 1);
    EXPECT_EQ(copy.asValueVector()[0].asValueMap().at("a").asInt(), 2);
    EXPECT_TRUE(Value(3).asValueMap().empty());
    Value moved = std::move(copy);
    EXPECT_EQ(moved.asValueVector().size(), 2u);
}

} // namespace
} // namespace nimbus

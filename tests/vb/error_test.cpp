#include "vb/error.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorTest, NumbersDescriptionsAndSource) {
    struct Case {
        int32_t number;
        const char* text;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {13, "Type mismatch"},
        {53, "File not found"},
        {62, "Input past end of file"},
        {94, "Invalid use of Null"},
        {1234, "Application-defined or object-defined error"},
        {vb::err::AdoGeneric, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::ErrorText(c.number), c.text) << c.number;
        try {
            vb::Raise(c.number);
            ADD_FAILURE() << "Raise returned";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), c.text);
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    vb::Error own(vb::err::AdoLoginFailed, "Login failed for user 'caja'.", "Microsoft OLE DB Provider for SQL Server");
    EXPECT_EQ(own.Number(), static_cast<int32_t>(0x80040E4Du));
    EXPECT_LT(own.Number(), 0);  // stored as the negative 32-bit value, as the original read it
    EXPECT_EQ(own.Description(), "Login failed for user 'caja'.");
    EXPECT_EQ(own.Source(), "Microsoft OLE DB Provider for SQL Server");
}

}  // namespace

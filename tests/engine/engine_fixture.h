#pragma once
// A fresh server folder per test: one server, a main and a report database, one login.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace enginetest {

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<engine::Session> Open(const std::string& database = "Dorvan", const std::string& user = "sa",
                                          const std::string& password = "Secreta#1");
    engine::BatchResult Run(const std::string& sql, const std::vector<engine::Parameter>& params = {});
    // The first column of the first row of the last rowset.
    vb::Variant Scalar(const std::string& sql);
    // The first column of the first row as text; "Null" for a Null.
    std::string ValueText(const std::string& sql);
    struct ValueCase {
        const char* sql;
        const char* expected;  // the value as text; "Null" for a Null
    };
    void Check(std::initializer_list<ValueCase> cases);
    // The error a batch raises; fails the test when it raises none.
    engine::DbError ErrorOf(const std::string& sql, engine::Session* session = nullptr);

    std::string root_;
    std::unique_ptr<engine::Session> db_;
};

}  // namespace enginetest

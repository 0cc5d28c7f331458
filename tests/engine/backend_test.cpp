// Which backend answers a server: the embedded engine unless the data
// root's "origenes.conf" or DORVAN_MOTOR says otherwise; a setting that names
// no backend fails the connection instead of silently falling back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine_fixture.h"

namespace enginetest {
namespace {

class BackendChoice : public ServerTest {
protected:
    void SetUp() override {
        if (const char* m = std::getenv("DORVAN_MOTOR")) saved_ = m;
        unsetenv("DORVAN_MOTOR");
        ServerTest::SetUp();
    }
    void TearDown() override {
        ServerTest::TearDown();
        if (saved_) setenv("DORVAN_MOTOR", saved_->c_str(), 1);
        else unsetenv("DORVAN_MOTOR");
    }
    void Settings(const std::string& text) { std::ofstream(root_ + "/origenes.conf") << text; }
    std::optional<std::string> saved_;
};

TEST_F(BackendChoice, SettingsChooseTheBackendAndABadOneFailsTheConnection) {
    const struct {
        const char* file;    // origenes.conf, or null for none
        const char* motor;   // DORVAN_MOTOR, or null
        bool opens;          // on the embedded engine of the fixture
    } cases[] = {
        {nullptr, nullptr, true},
        {"# nada\n\n", nullptr, true},
        {"SRV = embebido\n", nullptr, true},
        {"srv = sqlite\n* = postgres host=/nonexistent\n", nullptr, true},  // the server's own line wins
        {nullptr, "embebido", true},
        {"SRV = postgres host=/nonexistent\n", "embebido", true},  // the environment wins
        {"SRV = oracle\n", nullptr, false},
        {"SRV postgres\n", nullptr, false},
        {nullptr, "mysql", false},
        {"* = postgres host=/nonexistent connect_timeout=1\n", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file ? c.file : "-") + " / " + (c.motor ? c.motor : "-"));
        std::remove((root_ + "/origenes.conf").c_str());
        if (c.file) Settings(c.file);
        if (c.motor) setenv("DORVAN_MOTOR", c.motor, 1);
        else unsetenv("DORVAN_MOTOR");
        try {
            auto s = Open();
            EXPECT_TRUE(c.opens);
            EXPECT_EQ(s->Execute("SELECT 1").rowsets.at(0).rows.at(0).at(0).ToLong(), 1);
        } catch (const engine::DbError& e) {
            EXPECT_FALSE(c.opens) << e.Description();
            ASSERT_FALSE(e.Errors().empty());
            EXPECT_EQ(e.Errors()[0].native, 17);
        }
    }
}

}  // namespace
}  // namespace enginetest

#include "engine_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace enginetest {

void ServerTest::SetUp() {
    char tmpl[] = "/tmp/dorvan-engine-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    engine::SetDataRoot(root_);
    engine::admin::CreateServer("SRV");
    engine::admin::CreateDatabase("SRV", "Dorvan");
    engine::admin::CreateDatabase("SRV", "DorvRep");
    engine::admin::CreateLogin("SRV", "sa", "Secreta#1", true);
    db_ = Open();
}

void ServerTest::TearDown() {
    db_.reset();
    engine::SetDataRoot("");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::unique_ptr<engine::Session> ServerTest::Open(const std::string& database, const std::string& user,
                                                  const std::string& password) {
    engine::ConnectOptions o;
    o.server = "SRV";
    o.database = database;
    o.user = user;
    o.password = password;
    return engine::Session::Open(o);
}

engine::BatchResult ServerTest::Run(const std::string& sql, const std::vector<engine::Parameter>& params) {
    return db_->Execute(sql, params);
}

vb::Variant ServerTest::Scalar(const std::string& sql) {
    auto r = db_->Execute(sql);
    if (r.rowsets.empty() || r.rowsets.back().rows.empty()) {
        ADD_FAILURE() << "no row from: " << sql;
        return vb::Variant();
    }
    return r.rowsets.back().rows[0][0];
}

std::string ServerTest::ValueText(const std::string& sql) {
    vb::Variant v = Scalar(sql);
    return v.IsNull() ? std::string("Null") : v.ToString();
}

void ServerTest::Check(std::initializer_list<ValueCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(ValueText(c.sql), c.expected) << c.sql;
}

engine::DbError ServerTest::ErrorOf(const std::string& sql, engine::Session* session) {
    try {
        (session ? session : db_.get())->Execute(sql);
    } catch (const engine::DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no error from: " << sql;
    return engine::DbError(0, {});
}

}  // namespace enginetest

// Client-side recordsets: navigation, Filter, Sort, Find, clones and fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ado/ado.h"
#include "vb/error.h"
#include "support/fixture.h"

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    fixture::TestServer srv{fixture::kNoSchema};
    ado::Connection con;
    void SetUp() override {
        srv.Exec(
            "CREATE TABLE RCLI (CODI INT PRIMARY KEY, NOMB VARCHAR(30), MONT MONEY, FECH DATETIME, ZONA CHAR(2) NULL)\n"
            "GO\n"
            "INSERT INTO RCLI VALUES (1, 'Pedro', 100, '01/15/2026', 'NO')\n"
            "INSERT INTO RCLI VALUES (2, 'ana', 250.5, '02/01/2026', 'SU')\n"
            "INSERT INTO RCLI VALUES (3, 'Ángel', 75, '02/20/2026', NULL)\n"
            "INSERT INTO RCLI VALUES (4, 'Beatriz', 250.5, '03/05/2026', 'NO')\n"
            "INSERT INTO RCLI VALUES (5, 'pedro luis', 10, '03/31/2026', 'ES')\n");
        con = srv.Connect();
    }
    ado::Recordset Open(const char* sql = "SELECT * FROM RCLI ORDER BY CODI",
                        int32_t lock = ado::adLockOptimistic) {
        ado::Recordset rs = ado::Recordset::New();
        rs.Open(sql, con, ado::adOpenDynamic, lock);
        return rs;
    }
    static std::vector<int> Codes(ado::Recordset& rs) {
        std::vector<int> out;
        if (rs.RecordCount() == 0) return out;
        rs.MoveFirst();
        while (!rs.Eof()) {
            out.push_back(rs("CODI").Value().ToLong());
            rs.MoveNext();
        }
        return out;
    }
};

TEST_F(RecordsetTest, MovesThroughTheRowsAndStopsAtBothEnds) {
    auto rs = Open();
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.CursorType(), ado::adOpenStatic);  // client cursors are static copies
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    rs.MoveLast();
    EXPECT_EQ(rs("CODI").Value().ToLong(), 5);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.AbsolutePosition(), ado::adPosEOF);
    EXPECT_THROW(rs("CODI").Value(), vb::Error);
    try {
        rs.MoveNext();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ado::adErrNoCurrentRecord);
    }
    rs.Move(-2);
    EXPECT_EQ(rs("CODI").Value().ToLong(), 4);
    vb::Variant mark = rs.Bookmark();
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    rs.Bookmark(mark);
    EXPECT_EQ(rs("CODI").Value().ToLong(), 4);
    rs.AbsolutePosition(2);
    EXPECT_EQ(rs("NOMB").Value().ToString(), "ana");
    rs.Move(10);
    EXPECT_TRUE(rs.Eof());
}

TEST_F(RecordsetTest, ATableNameAloneOpensTheTable) {
    for (const char* source : {"RCLI", "[dbo].[RCLI]"}) {
        SCOPED_TRACE(source);
        ado::Recordset rs;
        rs.Open(source, con, ado::adOpenDynamic, ado::adLockOptimistic);
        EXPECT_EQ(rs.RecordCount(), 5);
    }
    ado::Recordset rs;  // said to be text, it is sent as written, and a name alone is no statement
    EXPECT_THROW(rs.Open("RCLI", con, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText), vb::Error);
    EXPECT_EQ(rs.State(), ado::adStateClosed);
}

TEST_F(RecordsetTest, EmptyResultIsAtBothEnds) {
    auto rs = Open("SELECT TOP 0 * FROM RCLI");
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.Fields().Count(), 5);
    try {
        rs.MoveFirst();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ado::adErrNoCurrentRecord);
    }
}

TEST_F(RecordsetTest, FieldsByNameInAnyCaseAndByIndexWithTheirDescription) {
    auto rs = Open();
    EXPECT_EQ(rs.Fields()("nomb").Value().ToString(), "Pedro");
    EXPECT_EQ(rs(1).Name(), "NOMB");
    EXPECT_EQ(rs("CODI").Type(), ado::adInteger);
    EXPECT_EQ(rs("NOMB").DefinedSize(), 30);
    EXPECT_EQ(rs("NOMB").ActualSize(), 5);
    EXPECT_TRUE(rs("CODI").Attributes() & ado::adFldKeyColumn);
    EXPECT_TRUE(rs("ZONA").Attributes() & ado::adFldIsNullable);
    EXPECT_EQ(rs("FECH").Value().Type(), vb::VarType::Date);
    EXPECT_DOUBLE_EQ(rs("MONT").Value().ToDouble(), 100.0);
    EXPECT_TRUE(rs.Fields().Exists("Zona"));
    try {
        rs("NOEXISTE").Value();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ado::adErrItemNotFound);
    }
    vb::Variant v = rs("CODI");  // the default property is the value
    EXPECT_EQ(v.ToLong(), 1);
}

TEST_F(RecordsetTest, FilterSelectsRowsByCriteria) {
    struct Case {
        const char* criteria;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"CODI > 3", {4, 5}},
        {"NOMB = 'PEDRO'", {1}},                      // letter case ignored
        {"NOMB = 'ÁNGEL'", {3}},                      // Spanish capitals too
        {"NOMB = 'angel'", {}},                       // accents count, as on the server
        {"NOMB LIKE 'pe*'", {1, 5}},
        {"NOMB LIKE '%dr%'", {1, 5}},
        {"MONT = 250.5 AND ZONA = 'NO'", {4}},
        {"(CODI = 1 OR CODI = 3) AND MONT < 100", {3}},
        {"ZONA = NULL", {3}},
        {"ZONA <> NULL", {1, 2, 4, 5}},
        {"FECH >= #02/01/2026# AND FECH < #03/01/2026#", {2, 3}},
        {"[CODI] <= 2", {1, 2}},
        {"NOMB = 'O''Brien'", {}},
    };
    auto rs = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criteria);
        rs.Filter(vb::Variant(c.criteria));
        EXPECT_EQ(Codes(rs), c.codes);
        EXPECT_EQ(rs.RecordCount(), static_cast<int>(c.codes.size()));
    }
    rs.Filter(vb::Variant(""));
    EXPECT_EQ(rs.RecordCount(), 5);
}

TEST_F(RecordsetTest, BadFilterFailsAndKeepsTheRowsShown) {
    auto rs = Open();
    rs.Filter(vb::Variant("CODI < 3"));
    for (const char* bad : {"CODI >", "CODI = 'sin cierre", "NOEXISTE = 1", "CODI ~ 3"}) {
        SCOPED_TRACE(bad);
        try {
            rs.Filter(vb::Variant(bad));
            FAIL();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), ado::adErrInvalidArgument);
        }
        EXPECT_EQ(rs.RecordCount(), 2);
    }
}

TEST_F(RecordsetTest, SortOrdersByFieldsAndKeepsBookmarks) {
    struct Case {
        const char* sort;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"NOMB", {2, 3, 4, 1, 5}},
        {"MONT DESC, CODI", {2, 4, 1, 3, 5}},
        {"ZONA ASC, CODI DESC", {3, 5, 4, 1, 2}},  // Null first
        {"", {1, 2, 3, 4, 5}},
    };
    auto rs = Open();
    rs.MoveLast();
    vb::Variant mark = rs.Bookmark();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sort);
        rs.Sort(c.sort);
        EXPECT_EQ(Codes(rs), c.codes);
        rs.Bookmark(mark);
        EXPECT_EQ(rs("CODI").Value().ToLong(), 5);
    }
    EXPECT_THROW(rs.Sort("NOEXISTE"), vb::Error);
}

TEST_F(RecordsetTest, FindMovesToTheMatchOrToTheEnd) {
    auto rs = Open();
    rs.MoveFirst();
    rs.Find("NOMB LIKE 'pedro*'");
    EXPECT_EQ(rs("CODI").Value().ToLong(), 1);
    rs.Find("NOMB LIKE 'pedro*'", 1);  // skip the current row
    EXPECT_EQ(rs("CODI").Value().ToLong(), 5);
    rs.Find("MONT = 250.5", 0, ado::adSearchBackward);
    EXPECT_EQ(rs("CODI").Value().ToLong(), 4);
    rs.Find("CODI = 99", 0, ado::adSearchBackward);
    EXPECT_TRUE(rs.Bof());
    rs.MoveFirst();
    rs.Find("CODI = 99");
    EXPECT_TRUE(rs.Eof());
    rs.MoveFirst();
    EXPECT_THROW(rs.Find("CODI = 1 AND NOMB = 'x'"), vb::Error);  // one criterion only
}

TEST_F(RecordsetTest, CloneSharesRowsButNotPosition) {
    auto rs = Open();
    auto copy = rs.Clone();
    copy.MoveLast();
    EXPECT_EQ(rs("CODI").Value().ToLong(), 1);
    copy("NOMB") = vb::Variant("Pedro Luis");
    copy.Update();
    rs.MoveLast();
    EXPECT_EQ(rs("NOMB").Value().ToString(), "Pedro Luis");
    rs.Bookmark(copy.Bookmark());
    EXPECT_EQ(rs("CODI").Value().ToLong(), 5);
    EXPECT_EQ(srv.Value("SELECT NOMB FROM RCLI WHERE CODI = 5").ToString(), "Pedro Luis");
}

TEST_F(RecordsetTest, RequeryReadsTheServerAgainAndCloseEndsUse) {
    auto rs = Open();
    srv.Exec("INSERT INTO RCLI (CODI, NOMB) VALUES (6, 'Nuevo')");
    EXPECT_EQ(rs.RecordCount(), 5);
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 6);
    rs.Close();
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    try {
        rs.RecordCount();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), ado::adErrObjectClosed);
    }
}

TEST_F(RecordsetTest, ListenersHearMovesAndChanges) {
    auto rs = Open();
    std::vector<ado::Recordset::Notice> heard;
    int id = rs.AddListener([&](ado::Recordset::Notice n) { heard.push_back(n); });
    rs.MoveNext();
    rs.Filter(vb::Variant("CODI > 1"));
    rs("NOMB") = vb::Variant("Ana María");
    rs.Update();
    rs.RemoveListener(id);
    rs.MoveNext();
    using N = ado::Recordset::Notice;
    EXPECT_EQ(heard, (std::vector<N>{N::Moved, N::RecordsetChanged, N::RecordChanged}));
}

TEST_F(RecordsetTest, ProgramBuiltRecordsetHoldsRowsWithoutAServer) {
    ado::Recordset rs = ado::Recordset::New();
    rs.Fields().Append("CODIGO", ado::adInteger);
    rs.Fields().Append("NOMBRE", ado::adVarChar, 10);
    rs.Open();
    rs.AddNew();
    rs("CODIGO") = vb::Variant(int32_t{7});
    rs("NOMBRE") = vb::Variant("Siete");
    rs.Update();
    rs.AddNew(std::vector<std::string>{"CODIGO", "NOMBRE"}, std::vector<vb::Variant>{vb::Variant(int32_t{3}), vb::Variant("Tres")});
    rs.Sort("CODIGO");
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveFirst();
    EXPECT_EQ(rs("NOMBRE").Value().ToString(), "Tres");
    EXPECT_THROW(rs("NOMBRE") = vb::Variant("demasiado largo"), vb::Error);
}

// Wide rows are read by name through one index per set of names, shared by
// every recordset of those names: each must still find its own columns,
// whatever order they stand in, the first of equal names, and a field
// appended after the first lookup.
TEST_F(RecordsetTest, WideRowsFindEachFieldByNameWhateverSetTheyShareAnIndexWith) {
    auto wide = [](const std::vector<int>& order) {
        ado::Recordset rs = ado::Recordset::New();
        for (int i : order) rs.Fields().Append("C" + std::to_string(i), ado::adInteger);
        rs.Open();
        rs.AddNew();
        for (int i : order) rs("c" + std::to_string(i)) = vb::Variant(int32_t{i});
        rs.Update();
        return rs;
    };
    std::vector<int> up, down;
    for (int i = 0; i < 20; ++i) up.push_back(i);
    down.assign(up.rbegin(), up.rend());
    struct Case {
        const char* what;
        std::vector<int> order;
    } cases[] = {{"in order", up}, {"the same names reversed", down}, {"the first set again", up}};
    std::vector<ado::Recordset> open;
    for (const auto& c : cases) {
        open.push_back(wide(c.order));
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(open.back()("C" + std::to_string(i)).Value().ToLong(), i) << c.what;
        EXPECT_FALSE(open.back().Fields().Exists("C20")) << c.what;
    }
    // The earlier recordsets still read through their own columns.
    EXPECT_EQ(open[0]("c5").Value().ToLong(), 5);
    EXPECT_EQ(open[1].Fields()("C5").Name(), "C5");
    EXPECT_EQ(open[1].Fields().Item(std::string_view("C5")).Value().ToLong(), 5);

    // Appended after the index was made: found, and the old fields still right.
    ado::Recordset more = ado::Recordset::New();
    for (int i : up) more.Fields().Append("C" + std::to_string(i), ado::adInteger);
    EXPECT_FALSE(more.Fields().Exists("EXTRA"));
    more.Fields().Append("EXTRA", ado::adInteger);
    EXPECT_TRUE(more.Fields().Exists("extra"));
    EXPECT_TRUE(more.Fields().Exists("C19"));

    // Equal names from a query: the first one wins.
    std::string sql = "SELECT 1 AS D00";
    for (int i = 1; i < 18; ++i) sql += ", " + std::to_string(i + 1) + " AS D" + (i < 10 ? "0" : "") + std::to_string(i);
    sql += ", 99 AS D03";
    auto dup = Open(sql.c_str(), ado::adLockReadOnly);
    EXPECT_EQ(dup.Fields().Count(), 19);
    EXPECT_EQ(dup("d03").Value().ToLong(), 4);
    EXPECT_EQ(dup("D17").Value().ToLong(), 18);
}

}  // namespace

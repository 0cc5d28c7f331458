// Rows written back through a recordset: new rows read back as stored,
// edits checked against what was read, deletes, batches and read-only sets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ado/ado.h"
#include "vb/date.h"
#include "vb/error.h"
#include "support/fixture.h"

namespace {

class UpdateTest : public ::testing::Test {
protected:
    fixture::TestServer srv{fixture::kNoSchema};
    ado::Connection con;
    void SetUp() override {
        srv.Exec(
            "CREATE TABLE UMOV (IDEN INT IDENTITY(1,1) PRIMARY KEY, NOMB VARCHAR(20) NOT NULL,"
            " ESTA CHAR(1) NOT NULL DEFAULT 'A', MONT MONEY NULL, FOTO IMAGE NULL,"
            " FECH DATETIME NULL DEFAULT GETDATE())\n"
            "GO\n"
            "CREATE TABLE UWRK (NUMEMAQU INT, TEXT VARCHAR(10))\n");
        con = srv.Connect();
    }
    ado::Recordset Open(const std::string& sql, int32_t lock = ado::adLockOptimistic) {
        ado::Recordset rs = ado::Recordset::New();
        rs.Open(sql, con, ado::adOpenDynamic, lock);
        return rs;
    }
};

TEST_F(UpdateTest, NewRowHoldsIdentityAndDefaultsAfterUpdate) {
    auto rs = Open("SELECT TOP 0 * FROM UMOV");
    for (int i = 1; i <= 2; ++i) {
        rs.AddNew();
        EXPECT_EQ(rs.EditMode(), ado::adEditAdd);
        rs("NOMB") = vb::Variant("Fila " + std::to_string(i));
        rs("MONT") = vb::Variant(12.5 * i);
        rs.Update();
        EXPECT_EQ(rs.EditMode(), ado::adEditNone);
        EXPECT_EQ(rs("IDEN").Value().ToLong(), i);
        EXPECT_EQ(rs("ESTA").Value().ToString(), "A");
        EXPECT_EQ(rs("FECH").Value().Type(), vb::VarType::Date);
    }
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(srv.Value("SELECT NOMB FROM UMOV WHERE IDEN = 2").ToString(), "Fila 2");
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONT FROM UMOV WHERE IDEN = 1").ToDouble(), 12.5);
}

TEST_F(UpdateTest, NewRowWithoutIdentityIsReadBackByItsKey) {
    srv.Exec("CREATE TABLE UDET (EMPR INT NOT NULL, LINE INT NOT NULL, TIPO CHAR(2) NOT NULL DEFAULT 'EF',"
             " PRIMARY KEY (EMPR, LINE))");
    auto rs = Open("SELECT TOP 0 * FROM UDET WHERE EMPR = 1");
    rs.AddNew();
    rs("EMPR") = vb::Variant(int32_t{1});
    rs("LINE") = vb::Variant(int32_t{2});
    rs.Update();
    EXPECT_EQ(rs("TIPO").Value().ToString(), "EF");
    rs.AddNew();
    rs("EMPR") = vb::Variant(int32_t{1});
    rs("LINE") = vb::Variant(int32_t{2});
    EXPECT_THROW(rs.Update(), vb::Error);  // duplicate key: the row stays pending
    EXPECT_EQ(rs.EditMode(), ado::adEditAdd);
    rs("LINE") = vb::Variant(int32_t{3});
    rs.Update();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM UDET").ToLong(), 2);
}

TEST_F(UpdateTest, RowsOfAnotherDatabaseAreWrittenThere) {
    srv.Exec("CREATE TABLE TPRUE (NUMEMAQU INT NOT NULL, LINE INT NOT NULL, TEXT VARCHAR(10) NULL,"
             " PRIMARY KEY (NUMEMAQU, LINE))",
             srv.Names().report);
    auto rs = Open("SELECT TOP 0 * FROM " + srv.Names().report + ".dbo.TPRUE");
    rs.AddNew();
    rs("NUMEMAQU") = vb::Variant(int32_t{9});
    rs("LINE") = vb::Variant(int32_t{1});
    rs("TEXT") = vb::Variant("uno");
    rs.Update();
    rs("TEXT") = vb::Variant("otro");
    rs.Update();
    EXPECT_EQ(srv.Value("SELECT TEXT FROM TPRUE WHERE NUMEMAQU = 9", srv.Names().report).ToString(), "otro");
}

TEST_F(UpdateTest, CancelUpdateForgetsTheNewRowAndTheEdit) {
    srv.Exec("INSERT INTO UMOV (NOMB) VALUES ('Uno')");
    auto rs = Open("SELECT * FROM UMOV");
    rs.AddNew();
    rs("NOMB") = vb::Variant("Nunca");
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs("NOMB").Value().ToString(), "Uno");
    rs("NOMB") = vb::Variant("Cambio");
    EXPECT_EQ(rs.EditMode(), ado::adEditInProgress);
    EXPECT_EQ(rs("NOMB").OriginalValue().ToString(), "Uno");
    rs.CancelUpdate();
    EXPECT_EQ(rs("NOMB").Value().ToString(), "Uno");
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM UMOV").ToLong(), 1);
}

TEST_F(UpdateTest, EditIsWrittenByKeyAndMovingSavesIt) {
    srv.Exec("INSERT INTO UMOV (NOMB) VALUES ('Uno')\nINSERT INTO UMOV (NOMB) VALUES ('Dos')");
    auto rs = Open("SELECT IDEN, NOMB AS NOMBRE, MONT FROM UMOV ORDER BY IDEN");
    rs("NOMBRE") = vb::Variant("Uno bis");
    rs.MoveNext();  // a pending edit is saved before the move, as the original does
    rs("MONT") = vb::Variant(3.25);
    rs.Update();
    EXPECT_EQ(srv.Value("SELECT NOMB FROM UMOV WHERE IDEN = 1").ToString(), "Uno bis");
    EXPECT_DOUBLE_EQ(srv.Value("SELECT MONT FROM UMOV WHERE IDEN = 2").ToDouble(), 3.25);
    EXPECT_EQ(srv.Value("SELECT NOMB FROM UMOV WHERE IDEN = 2").ToString(), "Dos");
    // Dates and money read back compare equal to what the server holds.
    auto dated = Open("SELECT IDEN, FECH, MONT FROM UMOV WHERE IDEN = 2");
    dated("FECH") = vb::Variant(vb::DateSerial(2026, 5, 6));
    dated.Update();
    dated("FECH") = vb::Variant(vb::DateSerial(2026, 7, 8));
    dated("MONT") = vb::Variant(4.75);
    dated.Update();
    EXPECT_EQ(srv.Value("SELECT FECH FROM UMOV WHERE IDEN = 2").ToDate(), vb::DateSerial(2026, 7, 8));
}

TEST_F(UpdateTest, RowChangedByAnotherUserIsNotOverwritten) {
    srv.Exec("INSERT INTO UMOV (NOMB) VALUES ('Uno')");
    auto rs = Open("SELECT * FROM UMOV");
    srv.Exec("UPDATE UMOV SET NOMB = 'Otro usuario' WHERE IDEN = 1");
    rs("NOMB") = vb::Variant("Mío");
    try {
        rs.Update();
        FAIL() << "the stale edit must not win";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), static_cast<int32_t>(0x80040E38u));
    }
    EXPECT_EQ(srv.Value("SELECT NOMB FROM UMOV WHERE IDEN = 1").ToString(), "Otro usuario");
    rs.CancelUpdate();
    // A change of another column does not stand in the way.
    srv.Exec("UPDATE UMOV SET MONT = 9 WHERE IDEN = 1");
    rs.Requery();
    srv.Exec("UPDATE UMOV SET ESTA = 'B' WHERE IDEN = 1");
    rs("NOMB") = vb::Variant("Mío");
    rs.Update();
    EXPECT_EQ(srv.Value("SELECT NOMB + ESTA FROM UMOV WHERE IDEN = 1").ToString(), "MíoB");
}

TEST_F(UpdateTest, DeleteRemovesTheRowAndMoveNextReachesTheNextOne) {
    srv.Exec("INSERT INTO UMOV (NOMB) VALUES ('Uno')\nINSERT INTO UMOV (NOMB) VALUES ('Dos')\n"
             "INSERT INTO UMOV (NOMB) VALUES ('Tres')");
    auto rs = Open("SELECT * FROM UMOV ORDER BY IDEN");
    rs.MoveNext();
    rs.Delete();
    EXPECT_THROW(rs("NOMB").Value(), vb::Error);
    rs.MoveNext();
    EXPECT_EQ(rs("NOMB").Value().ToString(), "Tres");
    rs.Delete();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM UMOV").ToLong(), 1);
    // Deleting a row someone else removed already is an error, not a silent success.
    auto again = Open("SELECT * FROM UMOV");
    srv.Exec("DELETE FROM UMOV");
    try {
        again.Delete();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), static_cast<int32_t>(0x80040E38u));
    }
}

TEST_F(UpdateTest, WorkTableWithoutKeyIsWrittenByItsValues) {
    srv.Exec("INSERT INTO UWRK VALUES (7, 'a')\nINSERT INTO UWRK VALUES (7, 'b')\nINSERT INTO UWRK VALUES (7, 'b')");
    auto rs = Open("SELECT * FROM UWRK ORDER BY TEXT");
    rs("TEXT") = vb::Variant("z");
    rs.Update();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM UWRK WHERE TEXT = 'z'").ToLong(), 1);
    // Two identical rows cannot be told apart: refusing is better than changing both.
    rs.MoveNext();
    rs("TEXT") = vb::Variant("y");
    EXPECT_THROW(rs.Update(), vb::Error);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM UWRK WHERE TEXT = 'b'").ToLong(), 2);
}

// What the server holds of a row is what a write looks the row up by: the
// row as read until its first change, then as each write left it; a
// cancelled batch goes back to it.
TEST_F(UpdateTest, OriginalValuesFollowTheReadAndEachWrite) {
    srv.Exec("INSERT INTO UWRK VALUES (7, 'a')\nINSERT INTO UWRK VALUES (8, 'b')");
    auto rs = Open("SELECT * FROM UWRK ORDER BY TEXT");
    EXPECT_EQ(rs("TEXT").OriginalValue().ToString(), "a");
    rs("TEXT") = vb::Variant("c");
    EXPECT_EQ(rs("TEXT").OriginalValue().ToString(), "a");
    rs.Update();
    EXPECT_EQ(rs("TEXT").OriginalValue().ToString(), "c");
    // Found by what the first write left, not by what was read.
    rs("TEXT") = vb::Variant("d");
    rs.Update();
    rs("TEXT") = vb::Variant("e");
    rs.CancelUpdate();
    EXPECT_EQ(rs("TEXT").OriginalValue().ToString(), "d");
    rs("TEXT") = vb::Variant("f");
    rs.Update();
    auto rows = srv.Rows("SELECT TEXT FROM UWRK ORDER BY TEXT");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].ToString(), "b");
    EXPECT_EQ(rows[1][0].ToString(), "f");

    auto batch = Open("SELECT * FROM UWRK ORDER BY TEXT", ado::adLockBatchOptimistic);
    batch("TEXT") = vb::Variant("x");
    batch.Update();
    batch.MoveNext();
    EXPECT_EQ(batch("TEXT").OriginalValue().ToString(), "f");
    batch.CancelBatch();
    batch.MoveFirst();
    EXPECT_EQ(batch("TEXT").Value().ToString(), "b");
    EXPECT_EQ(batch("TEXT").OriginalValue().ToString(), "b");
    batch("TEXT") = vb::Variant("g");
    batch.Update();
    batch.UpdateBatch();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM UWRK WHERE TEXT = 'g'").ToLong(), 1);
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM UWRK WHERE TEXT = 'b'").ToLong(), 0);
}

TEST_F(UpdateTest, ReadOnlyAndBadValuesAreRefused) {
    srv.Exec("INSERT INTO UMOV (NOMB) VALUES ('Uno')");
    struct Case {
        const char* what;
        int32_t number;
        std::function<void(ado::Recordset&)> act;
    };
    const Case cases[] = {
        {"add on read-only", ado::adErrFeatureNotAvailable, [](ado::Recordset& r) { r.AddNew(); }},
        {"edit on read-only", ado::adErrFeatureNotAvailable, [](ado::Recordset& r) { r("NOMB") = vb::Variant("x"); }},
        {"delete on read-only", ado::adErrFeatureNotAvailable, [](ado::Recordset& r) { r.Delete(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = Open("SELECT * FROM UMOV", ado::adLockReadOnly);
        try {
            c.act(rs);
            FAIL();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number);
        }
    }
    auto rs = Open("SELECT * FROM UMOV");
    const int32_t multi = static_cast<int32_t>(0x80040E21u);
    for (auto bad : {std::pair<const char*, vb::Variant>{"NOMB", vb::Variant(std::string(21, 'x'))},
                     {"MONT", vb::Variant("no es número")},
                     {"IDEN", vb::Variant(int32_t{5})}}) {
        SCOPED_TRACE(bad.first);
        try {
            rs(bad.first) = bad.second;
            FAIL();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), multi);
        }
    }
    EXPECT_EQ(srv.Value("SELECT NOMB FROM UMOV").ToString(), "Uno");
}

TEST_F(UpdateTest, DisconnectedChangesWaitForUpdateBatch) {
    srv.Exec("INSERT INTO UMOV (NOMB) VALUES ('Uno')\nINSERT INTO UMOV (NOMB) VALUES ('Dos')");
    auto rs = Open("SELECT * FROM UMOV ORDER BY IDEN", ado::adLockBatchOptimistic);
    rs.ActiveConnection(ado::Connection());
    EXPECT_TRUE(rs.ActiveConnection().IsNothing());
    rs("NOMB") = vb::Variant("Uno cambiado");
    rs.Update();
    rs.MoveLast();
    rs.Delete();
    rs.AddNew();
    rs("NOMB") = vb::Variant("Tres");
    rs.Update();
    EXPECT_EQ(srv.Value("SELECT COUNT(*) FROM UMOV WHERE NOMB = 'Uno'").ToLong(), 1);
    rs.Filter(vb::Variant(int32_t{ado::adFilterPendingRecords}));
    EXPECT_EQ(rs.RecordCount(), 2);  // the edit and the new row; the deleted row is not shown
    rs.Filter(vb::Variant(""));
    EXPECT_THROW(rs.Requery(), vb::Error);
    rs.ActiveConnection(con);
    rs.UpdateBatch();
    auto rows = srv.Rows("SELECT NOMB FROM UMOV ORDER BY IDEN");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].ToString(), "Uno cambiado");
    EXPECT_EQ(rows[1][0].ToString(), "Tres");
}

TEST_F(UpdateTest, FailedBatchWritesNothing) {
    srv.Exec("INSERT INTO UMOV (NOMB) VALUES ('Uno')\nINSERT INTO UMOV (NOMB) VALUES ('Dos')");
    auto rs = Open("SELECT * FROM UMOV ORDER BY IDEN", ado::adLockBatchOptimistic);
    rs("NOMB") = vb::Variant("Uno cambiado");
    rs.MoveNext();
    rs("NOMB") = vb::Variant("Dos cambiado");
    rs.Update();
    srv.Exec("DELETE FROM UMOV WHERE IDEN = 2");
    EXPECT_THROW(rs.UpdateBatch(), vb::Error);
    EXPECT_EQ(srv.Value("SELECT NOMB FROM UMOV WHERE IDEN = 1").ToString(), "Uno");
    EXPECT_EQ(con.Errors().Count(), 0);
}

TEST_F(UpdateTest, ImagesGoInAndOutInChunks) {
    std::string image;
    for (int i = 0; i < 3000; ++i) image += static_cast<char>(i % 256);
    auto rs = Open("SELECT TOP 0 * FROM UMOV");
    rs.AddNew();
    rs("NOMB") = vb::Variant("Con foto");
    for (size_t at = 0; at < image.size(); at += 1024)
        rs("FOTO").AppendChunk(vb::Variant::Bytes(image.substr(at, 1024)));
    rs.Update();
    auto back = Open("SELECT * FROM UMOV", ado::adLockReadOnly);
    EXPECT_EQ(back("FOTO").ActualSize(), 3000);
    std::string read;
    for (;;) {
        vb::Variant part = back("FOTO").GetChunk(700);
        if (part.IsNull()) break;
        read += part.StringRef();
    }
    EXPECT_EQ(read, image);
}

}  // namespace

// The data control opening its rows from the database and the grid bound to it.
#include <gtest/gtest.h>

#ifdef FORMS_TEST_WITH_SERVER
#include <string>
#include <vector>

#include "forms/data.h"
#include "forms/form.h"
#include "forms/user.h"
#include "support/fixture.h"
#include "vb/error.h"

using namespace forms;

namespace {

class Fsucursales : public Form {
public:
    DataControl Dsucu{this, "Dsucu"};
    DataGrid Dbusca{this, "Dbusca"};
    std::vector<int32_t> rows;
    Fsucursales() : Form("Fsucursales") {
        Dbusca.DataSource(&Dsucu);
        Dbusca.RowColChange = [this] { rows.push_back(Dbusca.Row()); };
    }
};

TEST(DataControl, RefreshOpensTheRecordSourceAndTheGridFollowsTheRows) {
    fixture::TestServer srv{fixture::kNoSchema};
    srv.Exec("CREATE TABLE GE_SUCU (CODISUCU INT PRIMARY KEY, IDENSUCU VARCHAR(5), DESCSUCU VARCHAR(40))\n"
             "GO\n"
             "INSERT INTO GE_SUCU VALUES (1, '01', 'Principal')\n"
             "INSERT INTO GE_SUCU VALUES (2, '02', 'Oeste')\n"
             "INSERT INTO GE_SUCU (CODISUCU, IDENSUCU) VALUES (3, '03')");
    Reset();
    auto user = std::make_shared<ScriptedUser>();
    SetUser(user);
    auto f = New<Fsucursales>();
    f->Show();
    f->Dsucu.ConnectionString = srv.MainConnectionString();
    f->Dsucu.RecordSource = "SELECT IDENSUCU, DESCSUCU FROM GE_SUCU ORDER BY CODISUCU";
    f->Dsucu.Refresh();
    ASSERT_EQ(f->Dbusca.RowCount(), 3);
    ASSERT_EQ(f->Dbusca.ColumnCount(), 2);
    EXPECT_EQ(f->Dbusca.Columns(1).Caption, "DESCSUCU");
    EXPECT_EQ(f->Dbusca.CellText(1, 1), "Oeste");
    EXPECT_EQ(f->Dbusca.CellText(2, 1), "");  // Null shows empty
    EXPECT_EQ(f->Dbusca.Row(), 0);

    // The recordset moved by code and by a person: the grid follows, RowColChange each time.
    f->Dsucu.Recordset().MoveLast();
    user->dblclick(f->Dbusca, 1);
    EXPECT_EQ(f->Dsucu.Recordset()("IDENSUCU").Value().ToString(), "02");
    EXPECT_EQ(user->shows(f->Dbusca), "02");
    EXPECT_EQ(f->rows, (std::vector<int32_t>{0, 2, 1}));

    f->Dsucu.RecordSource = "SELECT NADA FROM NO_EXISTE";
    EXPECT_THROW(f->Dsucu.Refresh(), vb::Error);
    Reset();
}

}  // namespace
#endif

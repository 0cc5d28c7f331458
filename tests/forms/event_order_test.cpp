// The order in which windows fire their events, as the business code relies on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/user.h"
#include "vb/error.h"

using namespace forms;

namespace {

std::vector<std::string> g_log;
void Log(std::string s) { g_log.push_back(std::move(s)); }

// A data-entry window that logs every event it receives.
class Fentrada : public Form {
public:
    TextBox Iden{this, "Iden"};
    TextBox Descri{this, "Descri"};
    CommandButton Bok{this, "Bok"};
    CommandButton Bsal{this, "Bsal"};
    bool cancelQuery = false;
    bool digitsOnly = true;
    bool enterMoves = true;
    bool requireDescri = false;

    Fentrada() : Form("Fentrada") {
        for (auto* t : {&Iden, &Descri}) {
            std::string n = t->Name();
            t->GotFocus = [n] { Log(n + ".GotFocus"); };
            t->LostFocus = [n] { Log(n + ".LostFocus"); };
            t->KeyDown = [n](int16_t& k, int16_t) { Log(n + ".KeyDown " + std::to_string(k)); };
            t->KeyUp = [n](int16_t& k, int16_t) { Log(n + ".KeyUp " + std::to_string(k)); };
            t->Change = [n, t] { Log(n + ".Change " + t->Text()); };
        }
        Iden.KeyPress = [this](int16_t& k) { Iden_KeyPress(k); };
        Descri.KeyPress = [](int16_t& k) { Log("Descri.KeyPress " + std::to_string(k)); };
        Descri.Validate = [this](bool& cancel) { Descri_Validate(cancel); };
        Bok.Click = [] { Log("Bok.Click"); };
        Bok.GotFocus = [] { Log("Bok.GotFocus"); };
        Bsal.Click = [this] { Unload(*this); };
        Bsal.CausesValidation(false);
    }

    void Iden_KeyPress(int16_t& KeyAscii) {
        Log("Iden.KeyPress " + std::to_string(KeyAscii));
        if (KeyAscii == vbKeyReturn) {
            KeyAscii = 0;
            if (enterMoves) SendKeys("{TAB}");
            return;
        }
        if (digitsOnly && KeyAscii != vbKeyBack && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    }
    void Descri_Validate(bool& Cancel) {
        Log("Descri.Validate");
        if (requireDescri && Descri.Text().empty()) Cancel = true;
    }

protected:
    void Form_Initialize() override { Log("Initialize"); }
    void Form_Load() override { Log("Load"); }
    void Form_Activate() override { Log("Activate"); }
    void Form_Deactivate() override { Log("Deactivate"); }
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override {
        Log("QueryUnload " + std::to_string(UnloadMode));
        if (cancelQuery) Cancel = 1;
    }
    void Form_Unload(int16_t&) override { Log("Unload"); }
    void Form_Terminate() override { Log("Terminate"); }
};

class EventOrder : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        g_log.clear();
        user = std::make_shared<ScriptedUser>();
        SetUser(user);
        w = New<Fentrada>();
    }
    void TearDown() override {
        w.reset();
        Reset();
    }
    void ShowFresh() {
        w->Show();
        g_log.clear();
    }
    std::shared_ptr<ScriptedUser> user;
    std::shared_ptr<Fentrada> w;
};

using Lines = std::vector<std::string>;

TEST_F(EventOrder, ShowRunsLoadActivateThenFocusOnFirstTabStop) {
    w->Show();
    EXPECT_EQ(g_log, (Lines{"Initialize", "Load", "Activate", "Iden.GotFocus"}));
    EXPECT_EQ(Screen.ActiveForm(), w.get());
    EXPECT_EQ(Screen.ActiveControl(), &w->Iden);
}

TEST_F(EventOrder, TypingThroughAKeyPressFilter) {
    ShowFresh();
    user->type(w->Iden, "1a2");
    EXPECT_EQ(g_log, (Lines{"Iden.KeyDown 49", "Iden.KeyPress 49", "Iden.Change 1", "Iden.KeyUp 49",
                            "Iden.KeyDown 65", "Iden.KeyPress 97", "Iden.KeyUp 65",
                            "Iden.KeyDown 50", "Iden.KeyPress 50", "Iden.Change 12", "Iden.KeyUp 50"}));
    EXPECT_EQ(user->shows(w->Iden), "12");
}

TEST_F(EventOrder, AHandlerMayChangeTheKey) {
    ShowFresh();
    w->digitsOnly = false;
    w->Descri.KeyPress = [](int16_t& k) {
        if (k >= 'a' && k <= 'z') k = static_cast<int16_t>(k - 32);
    };
    user->type(w->Descri, "año");
    EXPECT_EQ(w->Descri.Text(), "AñO");  // only ASCII letters are changed by this filter
}

TEST_F(EventOrder, TextFromCodeFiresChangeOnlyWhenItChanges) {
    ShowFresh();
    w->Iden.Text("7");
    w->Iden.Text("7");
    w->Iden.Text("");
    EXPECT_EQ(g_log, (Lines{"Iden.Change 7", "Iden.Change "}));
}

TEST_F(EventOrder, EnterMovesToTheNextFieldThroughAPostedTab) {
    ShowFresh();
    user->press(vbKeyReturn);
    EXPECT_EQ(g_log, (Lines{"Iden.KeyDown 13", "Iden.KeyPress 13", "Iden.KeyUp 13", "Iden.LostFocus",
                            "Descri.GotFocus"}));
    EXPECT_EQ(Screen.ActiveControl(), &w->Descri);
}

TEST_F(EventOrder, DoEventsInsideAHandlerRunsPostedKeysThere) {
    ShowFresh();
    w->Iden.KeyPress = [this](int16_t& k) {
        Log("KeyPress " + std::to_string(k));
        if (k != vbKeyReturn) return;
        k = 0;
        SendKeys("5");
        DoEvents();  // the posted key re-enters this handler before it ends
        Log("after DoEvents " + w->Iden.Text());
    };
    user->press(vbKeyReturn);
    EXPECT_EQ(g_log, (Lines{"Iden.KeyDown 13", "KeyPress 13", "Iden.KeyDown 53", "KeyPress 53", "Iden.Change 5",
                            "Iden.KeyUp 53", "after DoEvents 5", "Iden.KeyUp 13"}));
}

TEST_F(EventOrder, ValidateWithCancelKeepsTheFocus) {
    ShowFresh();
    w->requireDescri = true;
    w->Descri.SetFocus();
    g_log.clear();
    user->click(w->Bok);
    EXPECT_EQ(g_log, (Lines{"Descri.Validate"}));
    EXPECT_TRUE(w->Descri.HasFocus());
    // A button that does not cause validation is reached anyway.
    user->type(w->Descri, "x");
    g_log.clear();
    user->click(w->Bok);
    EXPECT_EQ(g_log, (Lines{"Descri.Validate", "Descri.LostFocus", "Bok.GotFocus", "Bok.Click"}));
}

TEST_F(EventOrder, SetFocusRaisesLostAndGotFocusBeforeItReturns) {
    ShowFresh();
    w->Descri.SetFocus();
    Log("returned");
    EXPECT_EQ(g_log, (Lines{"Iden.LostFocus", "Descri.GotFocus", "returned"}));
}

TEST_F(EventOrder, SetFocusOnAControlThatCannotTakeItIsError5) {
    struct Case {
        const char* what;
        std::function<void(Fentrada&)> arrange;
    };
    const Case cases[] = {
        {"hidden control", [](Fentrada& f) { f.Descri.Visible(false); }},
        {"disabled control", [](Fentrada& f) { f.Descri.Enabled(false); }},
        {"hidden window", [](Fentrada& f) { f.Hide(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->Show();
        c.arrange(*w);
        try {
            w->Descri.SetFocus();
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 5);
        }
        Unload(*w);
    }
}

TEST_F(EventOrder, QueryUnloadCancelsAnUnloadAndSaysHow) {
    ShowFresh();
    w->cancelQuery = true;
    EXPECT_FALSE(Unload(*w));
    user->close(*w);
    EXPECT_TRUE(w->IsLoaded());
    EXPECT_EQ(g_log, (Lines{"QueryUnload 1", "QueryUnload 0"}));
    w->cancelQuery = false;
    g_log.clear();
    user->click(w->Bsal);
    EXPECT_FALSE(w->IsLoaded());
    EXPECT_EQ(g_log, (Lines{"Iden.LostFocus", "QueryUnload 1", "Unload"}));
    EXPECT_TRUE(Forms().empty());
}

TEST_F(EventOrder, ShutdownClosesEvenAWindowThatRefuses) {
    ShowFresh();
    w->cancelQuery = true;
    UnloadAll();
    EXPECT_EQ(g_log, (Lines{"QueryUnload 2"}));
    EXPECT_FALSE(w->IsLoaded());
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(Screen.ActiveForm(), nullptr);
}

TEST_F(EventOrder, TerminateFiresWhenTheLastReferenceGoes) {
    w->Show();
    Unload(*w);
    g_log.clear();
    w.reset();
    EXPECT_EQ(g_log, (Lines{"Terminate"}));
}

TEST_F(EventOrder, AnotherWindowShownDeactivatesTheFirst) {
    ShowFresh();
    auto other = New<Fentrada>();
    other->Show();
    EXPECT_EQ(g_log, (Lines{"Initialize", "Load", "Deactivate", "Activate", "Iden.GotFocus"}));
    EXPECT_EQ(Screen.ActiveForm(), other.get());
}

TEST_F(EventOrder, DefaultAndCancelButtonsAnswerEnterAndEscape) {
    ShowFresh();
    w->enterMoves = false;
    w->Bok.Default(true);
    w->Bsal.Cancel(true);
    user->press(vbKeyReturn);
    EXPECT_EQ(g_log, (Lines{"Bok.Click"}));  // the box never sees the Enter
    EXPECT_TRUE(w->Iden.HasFocus());
    user->press(vbKeyEscape);
    EXPECT_FALSE(w->IsLoaded());
}

TEST_F(EventOrder, KeyPreviewLetsTheWindowSeeKeysFirst) {
    class Fpreview : public Form {
    public:
        TextBox Campo{this, "Campo"};
        Fpreview() : Form("Fpreview") {
            KeyPreview(true);
            Campo.KeyDown = [](int16_t& k, int16_t) { Log("Campo.KeyDown " + std::to_string(k)); };
            Campo.KeyPress = [](int16_t& k) { Log("Campo.KeyPress " + std::to_string(k)); };
        }

    protected:
        void Form_KeyDown(int16_t& k, int16_t) override {
            Log("Form.KeyDown " + std::to_string(k));
            if (k == vbKeyF2) k = 0;  // the window keeps F2 for itself
        }
        void Form_KeyPress(int16_t& k) override {
            Log("Form.KeyPress " + std::to_string(k));
            if (k == '-') k = 0;
        }
    };
    auto f = New<Fpreview>();
    f->Show();
    user->press(vbKeyF2);
    user->type(f->Campo, "-5");
    EXPECT_EQ(g_log, (Lines{"Form.KeyDown 113", "Form.KeyDown 45", "Campo.KeyDown 45", "Form.KeyPress 45",
                            "Form.KeyDown 53", "Campo.KeyDown 53", "Form.KeyPress 53", "Campo.KeyPress 53"}));
    EXPECT_EQ(f->Campo.Text(), "5");
}

TEST_F(EventOrder, TabFollowsTabIndexOverFocusableControlsOnly) {
    class Forden : public Form {
    public:
        TextBox A{this, "A"};
        Frame Marco{this, "Marco"};
        TextBox B{this, "B"};
        TextBox C{this, "C"};
        TextBox D{this, "D"};
        Forden() : Form("Forden") {
            B.Container(&Marco);
            D.TabIndex(0);  // D first, the others move up
        }
    };
    struct Case {
        const char* what;
        std::function<void(Forden&)> arrange;
        std::vector<std::string> order;  // focus after each Tab from D
    };
    const Case cases[] = {
        {"all reachable", [](Forden&) {}, {"A", "B", "C", "D"}},
        {"disabled skipped", [](Forden& f) { f.A.Enabled(false); }, {"B", "C", "D", "B"}},
        {"container hidden", [](Forden& f) { f.Marco.Visible(false); }, {"A", "C", "D", "A"}},
        {"container disabled", [](Forden& f) { f.Marco.Enabled(false); }, {"A", "C", "D", "A"}},
        {"tab stop off", [](Forden& f) { f.C.TabStop(false); }, {"A", "B", "D", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = New<Forden>();
        c.arrange(*f);
        f->Show();
        ASSERT_EQ(Screen.ActiveControl(), &f->D);
        std::vector<std::string> got;
        for (size_t i = 0; i < c.order.size(); ++i) {
            user->tab();
            got.push_back(Screen.ActiveControl()->Name());
        }
        EXPECT_EQ(got, c.order);
        Unload(*f);
    }
}

// ---------------------------------------------------------------- modal windows

class Fproceso : public Form {
public:
    int32_t Procesados = 0;
    bool closeItself = true;
    Fproceso() : Form("Fproceso") { Expose("Procesados", Procesados); }

protected:
    void Form_Load() override { Log("Fproceso.Load"); }
    void Form_Activate() override {
        Log("Fproceso.Activate");
        if (!closeItself) return;
        Hide();
        Procesados = 3;
        Unload(*this);
    }
    void Form_Unload(int16_t&) override { Log("Fproceso.Unload"); }
};

TEST_F(EventOrder, AHiddenModalWindowDrivenByItsOwnActivateRunsUnattended) {
    SetUser(nullptr);  // nobody
    auto p = New<Fproceso>();
    p->Show(vbModal);
    EXPECT_EQ(g_log, (Lines{"Fproceso.Load", "Fproceso.Activate", "Fproceso.Unload"}));
    EXPECT_FALSE(p->IsLoaded());
    EXPECT_EQ(p->Procesados, 3);  // public members outlive the unload
    EXPECT_EQ(p->Member("Procesados").ToLong(), 3);
}

TEST_F(EventOrder, AModalWindowNobodyClosesIsAnErrorNotAHang) {
    SetUser(nullptr);
    auto p = New<Fproceso>();
    p->closeItself = false;
    try {
        p->Show(vbModal);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), err::ModalLeftOpen);
        EXPECT_NE(e.Description().find("Fproceso"), std::string::npos);
    }
    EXPECT_FALSE(p->Visible());
    // With a script that never closes it the same holds.
    SetUser(user);
    user->whenShown("Fproceso", [](Form&) {});
    EXPECT_THROW(p->Show(vbModal), vb::Error);
}

TEST_F(EventOrder, ClosingAModalWindowReactivatesItsCaller) {
    ShowFresh();
    auto p = New<Fproceso>();
    w->Bok.Click = [&] {
        Log("before");
        p->Show(vbModal);
        Log("after");
    };
    user->click(w->Bok);
    EXPECT_EQ(g_log, (Lines{"Iden.LostFocus", "Bok.GotFocus", "before", "Fproceso.Load", "Deactivate",
                            "Fproceso.Activate", "Fproceso.Unload", "Activate", "after"}));
}

TEST_F(EventOrder, NestedModalWindowsEachGetTheirScript) {
    ShowFresh();
    auto outer = New<Fentrada>();
    auto inner = New<Fentrada>();
    outer->Bok.Click = [&] {
        inner->Show(vbModal);
        Log("inner closed");
    };
    w->Bok.Click = [&] {
        outer->Show(vbModal);
        Log("outer closed");
    };
    user->whenShown("Fentrada", [&](Form& f) {
        EXPECT_EQ(&f, outer.get());
        EXPECT_THROW(user->click(w->Bok), ScriptError);  // covered by the modal window
        user->click(outer->Bok);
        user->close(f);
    });
    user->whenShown("Fentrada", [&](Form& f) {
        EXPECT_EQ(&f, inner.get());
        user->close(f);
    });
    user->click(w->Bok);
    EXPECT_EQ(user->pendingScripts(), 0u);
    auto inner_at = std::find(g_log.begin(), g_log.end(), "inner closed");
    ASSERT_NE(inner_at, g_log.end());
    EXPECT_EQ(g_log.back(), "outer closed");
    EXPECT_EQ(Screen.ActiveForm(), w.get());
}

TEST_F(EventOrder, ATimerClosesAModalWindowForNobody) {
    class Fespera : public Form {
    public:
        Timer Reloj{this, "Reloj"};
        int ticks = 0;
        Fespera() : Form("Fespera") {
            Reloj.Interval(500);
            Reloj.Tick = [this] {
                if (++ticks == 3) Unload(*this);
            };
        }
    };
    SetUser(nullptr);
    auto f = New<Fespera>();
    int64_t start = ClockNow();
    f->Show(vbModal);
    EXPECT_EQ(f->ticks, 3);
    EXPECT_EQ(ClockNow() - start, 1500);
}

TEST_F(EventOrder, TheProgramLoopRunsTimersUntilTheLastWindowCloses) {
    class Fciclo : public Form {
    public:
        Timer Paso{this, "Paso"};
        int pasos = 0;
        Fciclo() : Form("Fciclo") {
            Paso.Interval(1000);
            Paso.Tick = [this] {
                if (++pasos == 5) Unload(*this);
            };
        }
    };
    SetUser(nullptr);
    auto f = New<Fciclo>();
    f->Show();
    EXPECT_EQ(RunUntilIdle(), 0);
    EXPECT_EQ(f->pasos, 5);
    // A window with nothing left to happen stays open and is reported.
    auto g = New<Fentrada>();
    g->Show();
    EXPECT_EQ(RunUntilIdle(), 1);
}

// ---------------------------------------------------------------- messages

TEST_F(EventOrder, AMessageBoxAnsweredByTheScript) {
    ShowFresh();
    w->Bok.Click = [] {
        int16_t r = MsgBox("Está seguro de borrar registro?", vbYesNo + vbQuestion, "Confirmación");
        Log(r == vbYes ? "borrado" : "conservado");
    };
    user->answer(vbNo);
    user->click(w->Bok);
    EXPECT_EQ(g_log.back(), "conservado");
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->messages()[0].Prompt, "Está seguro de borrar registro?");
    EXPECT_EQ(user->messages()[0].Title, "Confirmación");
    EXPECT_EQ(user->messages()[0].Window, "Fentrada");
    EXPECT_EQ(user->messages()[0].Answer, vbNo);
    // A question the script did not expect stops the test instead of guessing.
    EXPECT_THROW(user->click(w->Bok), ScriptError);
    // A plain message needs no scripted answer and leaves the queued one for the question.
    w->Bok.Click = [] {
        Log(std::to_string(MsgBox("Datos registrados")));
        Log(std::to_string(MsgBox("Desea salir?", vbYesNo)));
    };
    user->answer(vbYes);
    user->click(w->Bok);
    EXPECT_EQ(g_log, (Lines{"Iden.LostFocus", "Bok.GotFocus", "conservado", std::to_string(vbOK), std::to_string(vbYes)}));
    // An answer the message cannot give is the script's mistake.
    user->answer(vbRetry);
    EXPECT_THROW(user->click(w->Bok), ScriptError);
}

TEST_F(EventOrder, NobodyWritesMessagesToTheSinkAndAnswersTheFirstButton) {
    SetUser(nullptr);
    std::vector<std::string> sink;
    SetMessageSink([&](const Message& m) { sink.push_back(m.Prompt + " -> " + std::to_string(m.Answer)); });
    struct Case {
        int32_t buttons;
        int16_t expected;
    };
    const Case cases[] = {{vbOKOnly, vbOK},          {vbOKCancel, vbOK},    {vbYesNo + vbDefaultButton2, vbYes},
                          {vbYesNoCancel, vbYes},    {vbRetryCancel, vbRetry}, {vbAbortRetryIgnore, vbAbort}};
    for (const auto& c : cases) EXPECT_EQ(MsgBox("m", c.buttons), c.expected) << c.buttons;
    EXPECT_EQ(sink.size(), 6u);
    EXPECT_EQ(sink[2], "m -> 6");
    EXPECT_EQ(InputBox("Número", "", "42"), "42");
    SetMessageSink(nullptr);
}

}  // namespace

#include "vb/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "vb/error.h"

namespace {

namespace fs = std::filesystem;
using vb::OpenMode;
using vb::Variant;

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "vbfilesXXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        vb::Close();
        fs::remove_all(dir_);
    }
    std::string P(const std::string& name) const { return dir_ + "/" + name; }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        std::ofstream(P(name), std::ios::binary) << bytes;
    }
    std::string ReadRaw(const std::string& name) const {
        std::ifstream in(P(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir_;
};

TEST_F(FilesTest, Windows1252OnDiskUtf8InMemory) {
    int f = vb::FreeFile();
    vb::Open(P("nombres.txt"), OpenMode::Output, f);
    vb::Print(f, "Ñandú Peña");
    vb::Print(f, "año ", false);
    vb::Print(f, "€5");
    vb::Close(f);
    EXPECT_EQ(ReadRaw("nombres.txt"), "\xD1" "and\xFA Pe\xF1" "a\r\na\xF1o \x80" "5\r\n");

    vb::Open(P("nombres.txt"), OpenMode::Input, f);
    EXPECT_EQ(vb::LineInput(f), "Ñandú Peña");
    EXPECT_EQ(vb::LineInput(f), "año €5");
    EXPECT_TRUE(vb::Eof(f));
    vb::Close(f);
}

TEST_F(FilesTest, LineInputReadsEveryLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb", {"a", "b"}},
        {"mixed, last line without end", "a\r\nb\nc", {"a", "b", "c"}},
        {"empty lines", "\r\n\r\nx\n\n", {"", "", "x", ""}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        WriteRaw("l.txt", c.bytes);
        vb::Open(P("l.txt"), OpenMode::Input, 1);
        std::vector<std::string> got;
        while (!vb::Eof(1)) got.push_back(vb::LineInput(1));
        EXPECT_EQ(got, c.lines) << c.name;
        EXPECT_EQ(ErrorOf([] { vb::LineInput(1); }), 62) << c.name;
        vb::Close(1);
    }
}

TEST_F(FilesTest, OutputEmptiesAndAppendAdds) {
    WriteRaw("log.txt", "old\r\n");
    vb::Open(P("log.txt"), OpenMode::Append, 3);
    vb::Print(3, "new");
    EXPECT_EQ(vb::LOF(3), 10);
    vb::Close(3);
    EXPECT_EQ(ReadRaw("log.txt"), "old\r\nnew\r\n");
    vb::Open(P("log.txt"), OpenMode::Output, 3);
    vb::Close(3);
    EXPECT_EQ(ReadRaw("log.txt"), "");
    vb::Open(P("nuevo.txt"), OpenMode::Append, 3);  // Append creates the file
    vb::Print(3);
    vb::Close(3);
    EXPECT_EQ(ReadRaw("nuevo.txt"), "\r\n");
}

TEST_F(FilesTest, WriteQuotesTextsAndMarksOtherValues) {
    vb::Open(P("w.txt"), OpenMode::Output, 1);
    vb::Write(1, {Variant("Peña"), Variant(int32_t{5}), Variant(-2.5), Variant(true), Variant(false),
                  Variant(vb::DateSerial(2026, 12, 16)), Variant(vb::Null), Variant(), Variant("")});
    vb::Write(1, {Variant(vb::Date(vb::DateSerial(2026, 12, 16).serial + 0.5)), Variant(vb::TimeSerial(8, 0, 0))});
    vb::Write(1, {});
    vb::Close(1);
    EXPECT_EQ(ReadRaw("w.txt"),
              "\"Pe\xF1" "a\",5,-2.5,#TRUE#,#FALSE#,#2026-12-16#,#NULL#,,\"\"\r\n"
              "#2026-12-16 12:00:00#,#08:00:00#\r\n"
              "\r\n");
}

TEST_F(FilesTest, BinaryGetAndPut) {
    int f = vb::FreeFile();
    vb::Open(P("b.bin"), OpenMode::Binary, f);  // created when absent
    vb::Put(f, 0, std::string("\x00\x01\xFF", 3));
    vb::Put(f, 6, "Z");  // past the end: the gap fills with zeros
    EXPECT_EQ(vb::LOF(f), 6);
    EXPECT_EQ(vb::Get(f, 1, 6), std::string("\x00\x01\xFF\x00\x00Z", 6));
    EXPECT_FALSE(vb::Eof(f));
    EXPECT_EQ(vb::Get(f, 5, 4), std::string("\x00Z", 2));
    EXPECT_TRUE(vb::Eof(f));
    vb::Seek(f, 2);
    EXPECT_EQ(vb::Seek(f), 2);
    EXPECT_EQ(vb::Get(f, 0, 1), "\x01");
    vb::Put(f, 0, "Ñ");  // bytes untouched in Binary
    EXPECT_EQ(vb::Get(f, 3, 2), "Ñ");
    EXPECT_EQ(ErrorOf([&] { vb::Seek(f, 0); }), 63);
    vb::Close(f);
}

TEST_F(FilesTest, FileNumbers) {
    EXPECT_EQ(vb::FreeFile(), 1);
    vb::Open(P("a.txt"), OpenMode::Output, 1);
    vb::Open(P("b.txt"), OpenMode::Output, 3);
    EXPECT_EQ(vb::FreeFile(), 2);
    vb::Close(1);
    EXPECT_EQ(vb::FreeFile(), 1);
    vb::Close(1);  // closing a closed number does nothing
    vb::Close();
    EXPECT_EQ(vb::FreeFile(), 1);
    EXPECT_EQ(ErrorOf([] { vb::Print(3, "x"); }), 52);

    // Reading modes share a file under two numbers; a writing mode may not.
    WriteRaw("c.txt", "linea\r\n");
    vb::Open(P("c.txt"), OpenMode::Input, 1);
    vb::Open(P("c.txt"), OpenMode::Binary, 2);
    EXPECT_EQ(vb::Get(2, 1, 5), "linea");
    EXPECT_EQ(vb::LineInput(1), "linea");
    EXPECT_EQ(ErrorOf([&] { vb::Open(P("c.txt"), OpenMode::Output, 4); }), 55);
    EXPECT_EQ(ReadRaw("c.txt"), "linea\r\n");
}

TEST_F(FilesTest, ErrorsCarryTheOriginalNumbers) {
    WriteRaw("existe.txt", "x\r\n");
    WriteRaw("otro.txt", "y");
    fs::create_directory(P("lleno"));
    WriteRaw("lleno/f.txt", "z");
    std::string d = dir_;
    struct Case {
        const char* name;
        std::function<void()> f;
        int error;
    } cases[] = {
        {"open missing file", [&] { vb::Open(d + "/no.txt", OpenMode::Input, 1); }, 53},
        {"open in missing folder", [&] { vb::Open(d + "/nada/x.txt", OpenMode::Output, 1); }, 76},
        {"input in missing folder", [&] { vb::Open(d + "/nada/x.txt", OpenMode::Input, 1); }, 76},
        {"open a folder", [&] { vb::Open(d + "/lleno", OpenMode::Input, 1); }, 75},
        {"number out of range", [&] { vb::Open(d + "/existe.txt", OpenMode::Input, 0); }, 52},
        {"empty name", [&] { vb::Open("", OpenMode::Input, 1); }, 52},
        {"number in use", [&] {
             vb::Open(d + "/existe.txt", OpenMode::Input, 1);
             vb::Open(d + "/otro.txt", OpenMode::Input, 1);
         }, 55},
        {"same file written twice", [&] {
             vb::Open(d + "/existe.txt", OpenMode::Append, 1);
             vb::Open(d + "/existe.txt", OpenMode::Output, 2);
         }, 55},
        {"print to an input file", [&] {
             vb::Open(d + "/existe.txt", OpenMode::Input, 1);
             vb::Print(1, "x");
         }, 54},
        {"line input from output", [&] {
             vb::Open(d + "/nuevo.txt", OpenMode::Output, 1);
             vb::LineInput(1);
         }, 54},
        {"get from text", [&] {
             vb::Open(d + "/existe.txt", OpenMode::Input, 1);
             vb::Get(1, 1, 1);
         }, 54},
        {"unopened number", [] { vb::LOF(7); }, 52},
        {"kill missing", [&] { vb::Kill(d + "/no.txt"); }, 53},
        {"kill pattern matching nothing", [&] { vb::Kill(d + "/*.xyz"); }, 53},
        {"kill an open file", [&] {
             vb::Open(d + "/otro.txt", OpenMode::Input, 1);
             vb::Kill(d + "/otro.txt");
         }, 75},
        {"copy missing", [&] { vb::FileCopy(d + "/no.txt", d + "/c.txt"); }, 53},
        {"copy into missing folder", [&] { vb::FileCopy(d + "/existe.txt", d + "/nada/c.txt"); }, 76},
        {"copy a file open for writing", [&] {
             vb::Open(d + "/otro.txt", OpenMode::Append, 1);
             vb::FileCopy(d + "/otro.txt", d + "/c.txt");
         }, 70},
        {"rename onto an existing file", [&] { vb::Name(d + "/otro.txt", d + "/existe.txt"); }, 58},
        {"rename missing", [&] { vb::Name(d + "/no.txt", d + "/n.txt"); }, 53},
        {"mkdir existing", [&] { vb::MkDir(d + "/lleno"); }, 75},
        {"mkdir without parent", [&] { vb::MkDir(d + "/a/b"); }, 76},
        {"rmdir not empty", [&] { vb::RmDir(d + "/lleno"); }, 75},
        {"rmdir missing", [&] { vb::RmDir(d + "/nada"); }, 76},
        {"filelen missing", [&] { vb::FileLen(d + "/no.txt"); }, 53},
        {"filedatetime missing", [&] { vb::FileDateTime(d + "/no.txt"); }, 53},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.f), c.error) << c.name;
        vb::Close();
    }
    if (fs::exists("/dev/full")) {
        vb::Open("/dev/full", OpenMode::Output, 1);
        EXPECT_EQ(ErrorOf([] { vb::Print(1, "x"); }), 61);
        vb::Close();
    }
    // Nothing above may have touched the files it refused.
    EXPECT_EQ(ReadRaw("existe.txt"), "x\r\n");
    EXPECT_EQ(ReadRaw("otro.txt"), "y");
}

TEST_F(FilesTest, DirListsMatchesOneByOne) {
    for (const char* n : {"b.txt", "A.TXT", "c.log", "README", "d.txt.bak", ".oculto.txt"}) WriteRaw(n, "x");
    fs::create_directory(P("sub.txt"));
    auto all = [&](const std::string& pattern, int attributes) {
        std::vector<std::string> names;
        for (std::string n = vb::Dir(pattern, attributes); !n.empty(); n = vb::Dir()) names.push_back(n);
        return names;
    };
    using V = std::vector<std::string>;
    struct Case {
        std::string pattern;
        int attributes;
        V expected;
    } cases[] = {
        {P("*.txt"), vb::vbNormal, V{"A.TXT", "b.txt"}},
        {P("*.TXT"), vb::vbNormal, V{"A.TXT", "b.txt"}},
        {P("?.log"), vb::vbNormal, V{"c.log"}},
        {P("*.*"), vb::vbNormal, V{"A.TXT", "b.txt", "c.log", "d.txt.bak", "README"}},
        {P("*"), vb::vbNormal, V{"A.TXT", "b.txt", "c.log", "d.txt.bak", "README"}},
        {P("readme"), vb::vbNormal, V{"README"}},
        {P("*.txt"), vb::vbDirectory, V{"A.TXT", "b.txt", "sub.txt"}},
        {P("*.txt"), vb::vbHidden, V{".oculto.txt", "A.TXT", "b.txt"}},
        {P("sub.txt/"), vb::vbDirectory, V{".", ".."}},  // an empty folder still answers
        {P("sub.txt/"), vb::vbNormal, V{}},
        {P("*.xyz"), vb::vbNormal, V{}},
        {dir_ + "/nada/*.txt", vb::vbNormal, V{}},
    };
    for (const auto& c : cases) EXPECT_EQ(all(c.pattern, c.attributes), c.expected) << c.pattern;
    // Once exhausted, Dir() without a pattern is an invalid call.
    EXPECT_EQ(ErrorOf([] { vb::Dir(); }), 5);
}

TEST_F(FilesTest, CopyRenameKillAndFolders) {
    WriteRaw("a.txt", std::string("uno\r\n\x00\xD1", 7));
    vb::FileCopy(P("a.txt"), P("b.txt"));
    EXPECT_EQ(ReadRaw("b.txt"), ReadRaw("a.txt"));
    EXPECT_EQ(vb::FileLen(P("b.txt")), 7);
    double age = vb::Now().serial - vb::FileDateTime(P("b.txt")).serial;
    EXPECT_LT(std::abs(age), 60.0 / 86400);

    vb::MkDir(P("PROCESADOS"));
    EXPECT_TRUE(vb::FolderExists(P("PROCESADOS")));
    EXPECT_FALSE(vb::FileExists(P("PROCESADOS")));
    vb::Name(P("b.txt"), P("PROCESADOS/b.txt"));
    EXPECT_FALSE(vb::FileExists(P("b.txt")));
    EXPECT_TRUE(vb::FileExists(P("PROCESADOS/b.txt")));

    WriteRaw("x1.tmp", "1");
    WriteRaw("x2.tmp", "2");
    WriteRaw(".x3.tmp", "3");
    vb::Kill(P("*.tmp"));
    EXPECT_FALSE(vb::FileExists(P("x1.tmp")));
    EXPECT_FALSE(vb::FileExists(P("x2.tmp")));
    EXPECT_TRUE(vb::FileExists(P(".x3.tmp")));  // wildcards leave hidden files alone
    EXPECT_TRUE(vb::FileExists(P("a.txt")));
    vb::Kill(P(".x3.tmp"));
    EXPECT_FALSE(vb::FileExists(P(".x3.tmp")));

    vb::Kill(P("PROCESADOS/b.txt"));
    vb::RmDir(P("PROCESADOS"));
    EXPECT_FALSE(vb::FolderExists(P("PROCESADOS")));
    EXPECT_FALSE(vb::FileExists(""));
}

}  // namespace

namespace {

TEST_F(FilesTest, WholeFoldersCopiedAndDeleted) {
    fs::create_directories(P("origen/a/b"));
    WriteRaw("origen/uno.txt", "1");
    WriteRaw("origen/a/b/dos.txt", "2");
    WriteRaw("fuera.txt", "no");
    fs::create_symlink(P("fuera.txt"), P("origen/enlace.txt"));
    fs::create_directories(P("destino"));
    WriteRaw("destino/uno.txt", "viejo");

    vb::CopyFolder(P("origen"), P("destino"));
    EXPECT_EQ(ReadRaw("destino/uno.txt"), "1");  // same name replaced
    EXPECT_EQ(ReadRaw("destino/a/b/dos.txt"), "2");
    EXPECT_FALSE(fs::exists(fs::symlink_status(P("destino/enlace.txt"))));  // links are not followed
    EXPECT_EQ(ErrorOf([&] { vb::CopyFolder(P("origen"), P("destino"), false); }), 58);
    EXPECT_EQ(ErrorOf([&] { vb::CopyFolder(P("no-hay"), P("destino")); }), 76);

    // A link standing where the destination goes is never written through.
    fs::create_directories(P("otro"));
    fs::create_directory_symlink(P("otro"), P("puente"));
    EXPECT_EQ(ErrorOf([&] { vb::CopyFolder(P("origen"), P("puente")); }), 75);
    EXPECT_TRUE(fs::is_empty(P("otro")));

    // Deleting a tree removes a link in it, never what it points to.
    vb::DeleteFolder(P("origen"));
    EXPECT_FALSE(fs::exists(P("origen")));
    EXPECT_EQ(ReadRaw("fuera.txt"), "no");
    EXPECT_EQ(ErrorOf([&] { vb::DeleteFolder(P("origen")); }), 76);
    EXPECT_EQ(ErrorOf([&] { vb::DeleteFolder(P("fuera.txt")); }), 76);
}

}  // namespace

#include "vb/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "date_internal.h"
#include "text_internal.h"
#include "vb/error.h"
#include "vb/strings.h"

namespace vb {

namespace {

constexpr int kBadFileMode = 54;
constexpr int kTooManyFiles = 67;

struct OpenFile {
    std::FILE* f = nullptr;
    OpenMode mode = OpenMode::Input;
    std::string path;
    bool pastEnd = false;  // a Binary read ran past the end
};

std::mutex g_mutex;
std::map<int, OpenFile> g_files;

struct DirState {
    std::vector<std::string> names;
    size_t next = 0;
    bool active = false;
};
DirState g_dir;

std::string PathOf(std::string_view p) {
    if (p.empty() || p.find('\0') != std::string_view::npos) Raise(err::BadFileNameOrNumber);
    return std::string(p);
}

std::string Parent(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool IsDir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The number a failed system call stands for, given what was being done.
[[noreturn]] void RaiseErrno(int e, const std::string& path, bool mustExist) {
    switch (e) {
        case ENOENT:
            if (mustExist && IsDir(Parent(path))) Raise(err::FileNotFound);
            Raise(err::PathNotFound);
        case ENOTDIR: Raise(err::PathNotFound);
        case EISDIR: Raise(err::PathFileAccess);
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
        case EBUSY: Raise(err::PermissionDenied);
        case ENOSPC:
        case EDQUOT:
        case EFBIG: Raise(err::DiskFull);
        case ENAMETOOLONG:
        case EINVAL: Raise(err::BadFileNameOrNumber);
        case EMFILE:
        case ENFILE: Raise(kTooManyFiles);
        default: Raise(err::DeviceIO);
    }
}

OpenFile& Lookup(int n) {
    auto it = g_files.find(n);
    if (it == g_files.end()) Raise(err::BadFileNameOrNumber);
    return it->second;
}

bool IsText(OpenMode m) { return m != OpenMode::Binary; }

void WriteBytes(OpenFile& of, std::string_view bytes) {
    if (bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), of.f) != bytes.size()) RaiseErrno(errno, of.path, false);
}

// Writes are flushed at once, so a crash or an abandoned run loses nothing
// already printed and other readers (a log viewer) see it.
void Flush(OpenFile& of) {
    errno = 0;
    if (std::fflush(of.f) != 0) RaiseErrno(errno, of.path, false);
}

bool SamePath(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return a == b;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The open file holding path, or nullptr.
const OpenFile* OpenAs(const std::string& path) {
    for (auto& [n, of] : g_files)
        if (SamePath(of.path, path)) return &of;
    return nullptr;
}

bool Matches(std::u32string_view name, std::u32string_view pat) {
    // Iterative wildcard match with backtracking on the last '*'.
    size_t n = 0, p = 0, star = std::u32string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == U'?' || detail::LowerChar(pat[p]) == detail::LowerChar(name[n]))) {
            ++n;
            ++p;
        } else if (p < pat.size() && pat[p] == U'*') {
            star = p++;
            mark = n;
        } else if (star != std::u32string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == U'*') ++p;
    // A name without a dot matches "x.*" and "x." ("*.*" takes every name), as the original did.
    if (p < pat.size() && pat[p] == U'.') {
        size_t q = p + 1;
        while (q < pat.size() && pat[q] == U'*') ++q;
        if (q == pat.size() && name.find(U'.') == std::u32string::npos) return true;
    }
    return p == pat.size();
}

std::u32string Wide(std::string_view s) {
    std::u32string r;
    for (size_t i = 0; i < s.size();) r += detail::NextChar(s, i);
    return r;
}

// Names in the pattern's folder that match it, sorted as the original's
// file system listed them (case ignored).
std::vector<std::string> Matching(std::string_view pattern, int attributes) {
    std::string pat(pattern);
    std::string folder = ".", mask = pat;
    size_t slash = pat.find_last_of('/');
    if (slash != std::string::npos) {
        folder = slash == 0 ? "/" : pat.substr(0, slash);
        mask = pat.substr(slash + 1);
    }
    if (mask.empty()) mask = "*";
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return names;
    std::u32string wmask = Wide(mask);
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        // "." and ".." come with folders, as they did on the original's file
        // system: Dir(folder & "/", vbDirectory) answers "." for an empty folder.
        bool self = name == "." || name == "..";
        if (self && !(attributes & vbDirectory)) continue;
        if (!self && name[0] == '.' && !(attributes & vbHidden)) continue;
        std::string full = folder + "/" + name;
        bool dir = IsDir(full);
        if (dir && !(attributes & vbDirectory)) continue;
        if (Matches(Wide(name), wmask)) names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string fa = FoldCase(a), fb = FoldCase(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

std::string FolderOf(std::string_view pattern) {
    std::string pat(pattern);
    size_t slash = pat.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : pat.substr(0, slash);
}

}  // namespace

int FreeFile() {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (int n = 1; n <= 255; ++n)
        if (!g_files.count(n)) return n;
    Raise(kTooManyFiles);
}

void Open(std::string_view pathText, OpenMode mode, int fileNumber) {
    std::string path = PathOf(pathText);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (fileNumber < 1 || fileNumber > 511) Raise(err::BadFileNameOrNumber);
    if (g_files.count(fileNumber)) Raise(err::FileAlreadyOpen);
    // Input and Binary may share a file under two numbers; Output and Append may not.
    if (const OpenFile* other = OpenAs(path)) {
        auto sequentialWrite = [](OpenMode m) { return m == OpenMode::Output || m == OpenMode::Append; };
        if (sequentialWrite(mode) || sequentialWrite(other->mode)) Raise(err::FileAlreadyOpen);
    }
    if (IsDir(path)) Raise(err::PathFileAccess);
    const char* how = "rb";
    switch (mode) {
        case OpenMode::Input: how = "rb"; break;
        case OpenMode::Output: how = "wb"; break;
        case OpenMode::Append: how = "ab"; break;
        case OpenMode::Binary: how = IsFile(path) ? "r+b" : "w+b"; break;
    }
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), how);
    if (!f && mode == OpenMode::Binary && (errno == EACCES || errno == EROFS)) {
        errno = 0;
        f = std::fopen(path.c_str(), "rb");  // a read-only file can still be read in Binary
    }
    if (!f) RaiseErrno(errno, path, mode == OpenMode::Input);
    g_files[fileNumber] = OpenFile{f, mode, path, false};
}

void Close(int fileNumber) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_files.find(fileNumber);
    if (it == g_files.end()) return;
    std::FILE* f = it->second.f;
    std::string path = it->second.path;
    g_files.erase(it);
    errno = 0;
    if (std::fclose(f) != 0) RaiseErrno(errno, path, false);
}

void Close() {
    std::map<int, OpenFile> all;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        all.swap(g_files);
    }
    int failure = 0;
    for (auto& [n, of] : all) {
        errno = 0;
        if (std::fclose(of.f) != 0 && !failure) failure = errno ? errno : EIO;
    }
    if (failure) RaiseErrno(failure, {}, false);
}

bool Eof(int fileNumber) {
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    if (of.mode == OpenMode::Binary) return of.pastEnd;
    if (of.mode != OpenMode::Input) return true;
    int c = std::getc(of.f);
    if (c == EOF) return true;
    std::ungetc(c, of.f);
    return false;
}

int64_t LOF(int fileNumber) {
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    if (of.mode != OpenMode::Input) Flush(of);
    struct stat st;
    if (::fstat(::fileno(of.f), &st) != 0) RaiseErrno(errno, of.path, false);
    return static_cast<int64_t>(st.st_size);
}

int64_t Seek(int fileNumber) {
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    long pos = std::ftell(of.f);
    if (pos < 0) RaiseErrno(errno, of.path, false);
    return static_cast<int64_t>(pos) + 1;
}

void Seek(int fileNumber, int64_t position) {
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    if (position < 1) Raise(err::BadRecordNumber);
    if (std::fseek(of.f, static_cast<long>(position - 1), SEEK_SET) != 0) RaiseErrno(errno, of.path, false);
    of.pastEnd = false;
}

std::string LineInput(int fileNumber) {
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    if (of.mode != OpenMode::Input && of.mode != OpenMode::Binary) Raise(kBadFileMode);
    std::string bytes;
    int c = std::getc(of.f);
    if (c == EOF) {
        if (std::ferror(of.f)) Raise(err::DeviceIO);
        Raise(err::InputPastEnd);
    }
    while (c != EOF && c != '\n' && c != '\r') {
        bytes += static_cast<char>(c);
        c = std::getc(of.f);
    }
    if (c == '\r') {
        int next = std::getc(of.f);
        if (next != '\n' && next != EOF) std::ungetc(next, of.f);
    }
    if (std::ferror(of.f)) Raise(err::DeviceIO);
    return FromCp1252(bytes);
}

void Print(int fileNumber, std::string_view text, bool lineEnd) {
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    if (!IsText(of.mode) || of.mode == OpenMode::Input) Raise(kBadFileMode);
    std::string bytes = ToCp1252(text);
    if (lineEnd) bytes += "\r\n";
    WriteBytes(of, bytes);
    Flush(of);
}

void Write(int fileNumber, const std::vector<Variant>& values) {
    std::string line;
    for (size_t k = 0; k < values.size(); ++k) {
        if (k) line += ',';
        const Variant& v = values[k];
        switch (v.Type()) {
            case VarType::Empty: break;
            case VarType::Null: line += "#NULL#"; break;
            case VarType::Boolean: line += v.ToBool() ? "#TRUE#" : "#FALSE#"; break;
            case VarType::Date: {
                detail::Moment mo = detail::Split(v.ToDate());
                std::string iso = IsoText(v.ToDate());
                // A time alone is written without the date.
                line += "#" + (mo.day == 0 && mo.seconds != 0 ? iso.substr(11) : iso) + "#";
                break;
            }
            case VarType::String:
            case VarType::ByteArray: line += "\"" + v.StringRef() + "\""; break;
            default: line += v.ToString();
        }
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    if (!IsText(of.mode) || of.mode == OpenMode::Input) Raise(kBadFileMode);
    WriteBytes(of, ToCp1252(line) + "\r\n");
    Flush(of);
}

std::string Get(int fileNumber, int64_t position, int64_t count) {
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    if (of.mode != OpenMode::Binary) Raise(kBadFileMode);
    if (position < 0 || count < 0) Raise(err::BadRecordNumber);
    if (position > 0 && std::fseek(of.f, static_cast<long>(position - 1), SEEK_SET) != 0)
        RaiseErrno(errno, of.path, false);
    std::string bytes(static_cast<size_t>(count), '\0');
    size_t got = std::fread(bytes.data(), 1, bytes.size(), of.f);
    if (std::ferror(of.f)) Raise(err::DeviceIO);
    bytes.resize(got);
    // Reading up to the last byte exactly is not yet past the end.
    of.pastEnd = got < static_cast<size_t>(count);
    return bytes;
}

void Put(int fileNumber, int64_t position, std::string_view bytes) {
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenFile& of = Lookup(fileNumber);
    if (of.mode != OpenMode::Binary) Raise(kBadFileMode);
    if (position < 0) Raise(err::BadRecordNumber);
    if (position > 0 && std::fseek(of.f, static_cast<long>(position - 1), SEEK_SET) != 0)
        RaiseErrno(errno, of.path, false);
    else if (position == 0 && std::fseek(of.f, 0, SEEK_CUR) != 0)  // switching from reading to writing
        RaiseErrno(errno, of.path, false);
    WriteBytes(of, bytes);
    Flush(of);
}

std::string Dir(std::string_view pattern, int attributes) {
    std::vector<std::string> names = pattern.empty() ? std::vector<std::string>{} : Matching(pattern, attributes);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_dir.names = std::move(names);
    g_dir.next = 0;
    // Once Dir has answered "", a Dir() without a pattern is an invalid call.
    g_dir.active = !g_dir.names.empty();
    if (g_dir.names.empty()) return {};
    return g_dir.names[g_dir.next++];
}

std::string Dir() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_dir.active) Raise(err::InvalidCall);
    if (g_dir.next >= g_dir.names.size()) {
        g_dir.active = false;
        return {};
    }
    return g_dir.names[g_dir.next++];
}

void Kill(std::string_view pattern) {
    std::string pat = PathOf(pattern);
    // Wildcards leave hidden files alone; a hidden file named in full goes.
    bool wild = pat.find_first_of("*?", pat.find_last_of('/') == std::string::npos ? 0 : pat.find_last_of('/')) !=
                std::string::npos;
    std::vector<std::string> names = Matching(pat, wild ? vbNormal : vbNormal | vbHidden);
    if (names.empty()) Raise(IsDir(FolderOf(pat)) ? err::FileNotFound : err::PathNotFound);
    std::string folder = FolderOf(pat);
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const std::string& name : names)
        if (OpenAs(folder + "/" + name)) Raise(err::PathFileAccess);
    for (const std::string& name : names) {
        std::string full = folder + "/" + name;
        if (::unlink(full.c_str()) != 0) RaiseErrno(errno, full, true);
    }
}

void FileCopy(std::string_view sourceText, std::string_view destinationText) {
    std::string source = PathOf(sourceText), destination = PathOf(destinationText);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const OpenFile* src = OpenAs(source);
        if ((src && src->mode != OpenMode::Input) || OpenAs(destination)) Raise(err::PermissionDenied);
    }
    if (IsDir(source) || IsDir(destination)) Raise(err::PathFileAccess);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(source.c_str(), "rb"), &std::fclose);
    if (!in) RaiseErrno(errno, source, true);
    if (SamePath(source, destination)) Raise(err::PermissionDenied);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(destination.c_str(), "wb"), &std::fclose);
    if (!out) RaiseErrno(errno, destination, false);
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in.get())) > 0) {
        errno = 0;
        if (std::fwrite(buf, 1, n, out.get()) != n) RaiseErrno(errno, destination, false);
    }
    if (std::ferror(in.get())) Raise(err::DeviceIO);
    errno = 0;
    if (std::fclose(out.release()) != 0) RaiseErrno(errno, destination, false);
}

void Name(std::string_view oldText, std::string_view newText) {
    std::string from = PathOf(oldText), to = PathOf(newText);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (OpenAs(from)) Raise(err::PathFileAccess);
    }
    struct stat st;
    if (::stat(from.c_str(), &st) != 0) RaiseErrno(errno, from, true);
    if (::stat(to.c_str(), &st) == 0) Raise(err::FileAlreadyExists);
    if (!IsDir(Parent(to))) Raise(err::PathNotFound);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        if (errno == EXDEV) Raise(74, "Can't rename with different drive");
        RaiseErrno(errno, to, false);
    }
}

void MkDir(std::string_view pathText) {
    std::string path = PathOf(pathText);
    if (::mkdir(path.c_str(), 0777) == 0) return;
    if (errno == EEXIST) Raise(err::PathFileAccess);
    RaiseErrno(errno, path, false);
}

void RmDir(std::string_view pathText) {
    std::string path = PathOf(pathText);
    if (::rmdir(path.c_str()) == 0) return;
    if (errno == ENOTEMPTY || errno == EEXIST) Raise(err::PathFileAccess);
    if (errno == ENOENT || errno == ENOTDIR) Raise(err::PathNotFound);
    RaiseErrno(errno, path, false);
}

int64_t FileLen(std::string_view pathText) {
    std::string path = PathOf(pathText);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) RaiseErrno(errno, path, true);
    return static_cast<int64_t>(st.st_size);
}

Date FileDateTime(std::string_view pathText) {
    std::string path = PathOf(pathText);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) RaiseErrno(errno, path, true);
    std::time_t t = st.st_mtime;
    std::tm tm{};
    localtime_r(&t, &tm);
    return detail::Join(detail::SerialDay(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                        tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
}

bool FileExists(std::string_view path) {
    if (path.empty()) return false;
    return IsFile(std::string(path));
}

bool FolderExists(std::string_view path) {
    if (path.empty()) return false;
    return IsDir(std::string(path));
}

bool CreatePrivate(std::string_view path, unsigned mode) {
    std::string p(path);
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return errno == EEXIST;
    // The umask only takes bits away; fchmod sets the ones asked for.
    int rc = ::fchmod(fd, static_cast<mode_t>(mode));
    ::close(fd);
    return rc == 0;
}

void CopyFolder(std::string_view sourceText, std::string_view destinationText, bool overwrite) {
    namespace fs = std::filesystem;
    const fs::path from(PathOf(sourceText)), to(PathOf(destinationText));
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(from, ec))) Raise(err::PathNotFound);
    // Nothing is written through a link standing where a folder goes.
    if (fs::is_symlink(fs::symlink_status(to, ec))) Raise(err::PathFileAccess);
    if (fs::exists(fs::symlink_status(to, ec)) && !fs::is_directory(fs::symlink_status(to, ec)))
        Raise(err::FileAlreadyExists);
    fs::create_directories(to, ec);
    if (ec) RaiseErrno(ec.value(), to.string(), false);
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (ec) break;
        const fs::path target = to / fs::relative(it->path(), from);
        if (fs::is_directory(st)) {
            if (fs::is_symlink(fs::symlink_status(target, ec))) Raise(err::PathFileAccess);
            fs::create_directories(target, ec);
        } else if (fs::is_regular_file(st)) {
            if (fs::exists(fs::symlink_status(target, ec))) {
                if (!overwrite) Raise(err::FileAlreadyExists);
                if (!fs::is_regular_file(fs::symlink_status(target, ec))) Raise(err::PathFileAccess);
            }
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
        }
        if (ec) break;
    }
    if (ec) RaiseErrno(ec.value(), to.string(), false);
}

void DeleteFolder(std::string_view pathText) {
    namespace fs = std::filesystem;
    const fs::path path(PathOf(pathText));
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) Raise(err::PathNotFound);
    fs::remove_all(path, ec);
    if (ec) RaiseErrno(ec.value(), path.string(), false);
}

}  // namespace vb

#pragma once
// Run-time errors as the business code knows them: a number, a description
// and the source that raised it. Database errors use the ADO numbers
// (0x80004005 and friends), stored as the negative 32-bit values they are.
#include <cstdint>
#include <exception>
#include <string>

namespace vb {

class Error : public std::exception {
public:
    explicit Error(int32_t number, std::string description = {}, std::string source = {});

    int32_t Number() const noexcept { return number_; }
    const std::string& Description() const noexcept { return description_; }
    const std::string& Source() const noexcept { return source_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int32_t number_;
    std::string description_;
    std::string source_;
};

// Throws vb::Error; an empty description takes the standard text of the number.
[[noreturn]] void Raise(int32_t number, std::string description = {}, std::string source = {});

// The standard Spanish-independent run-time text of a number ("Type mismatch" for 13 …);
// "Application-defined or object-defined error" for numbers it does not know.
std::string ErrorText(int32_t number);

// Run-time numbers the runtime raises.
namespace err {
constexpr int32_t InvalidCall = 5;          // invalid procedure call or argument
constexpr int32_t Overflow = 6;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t DivisionByZero = 11;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t BadFileNameOrNumber = 52;
constexpr int32_t FileNotFound = 53;
constexpr int32_t FileAlreadyOpen = 55;
constexpr int32_t DeviceIO = 57;
constexpr int32_t FileAlreadyExists = 58;
constexpr int32_t DiskFull = 61;
constexpr int32_t InputPastEnd = 62;
constexpr int32_t BadRecordNumber = 63;
constexpr int32_t DeviceUnavailable = 68;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t DiskNotReady = 71;
constexpr int32_t PathFileAccess = 75;
constexpr int32_t PathNotFound = 76;
constexpr int32_t InvalidUseOfNull = 94;
constexpr int32_t CancelError = 32755;     // common dialog cancelled
// ADO / provider numbers (HRESULTs as signed 32-bit)
constexpr int32_t AdoGeneric = static_cast<int32_t>(0x80004005u);
constexpr int32_t AdoSyntax = static_cast<int32_t>(0x80040E14u);
constexpr int32_t AdoConstraint = static_cast<int32_t>(0x80040E2Fu);
constexpr int32_t AdoTimeout = static_cast<int32_t>(0x80040E31u);
constexpr int32_t AdoLoginFailed = static_cast<int32_t>(0x80040E4Du);
}  // namespace err

}  // namespace vb

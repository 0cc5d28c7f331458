#pragma once
// The one value type of the business code. Null propagates through arithmetic
// and comparison; Empty reads as 0 or "" as the original does.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "vb/date.h"

namespace vb {

// The original's VarType numbers.
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,   // 16-bit
    Long = 3,      // 32-bit
    Double = 5,
    Currency = 6,  // fixed point, four decimals
    Date = 7,
    String = 8,
    Boolean = 11,
    Byte = 17,
    ByteArray = 8209,  // vbArray | vbByte: images and binary columns
};

struct NullTag {};
inline constexpr NullTag Null{};

class Variant {
public:
    Variant() noexcept;  // Empty
    Variant(NullTag) noexcept;
    Variant(bool b) noexcept;
    Variant(int16_t i) noexcept;
    Variant(int32_t l) noexcept;
    Variant(int64_t l);       // Long when it fits, Double otherwise
    Variant(uint8_t b) noexcept;
    Variant(double d) noexcept;
    Variant(Date d) noexcept;
    Variant(const char* s);
    Variant(std::string s);
    Variant(std::string_view s);
    static Variant Currency(double value);          // rounded to four decimals
    static Variant CurrencyRaw(int64_t tenThousandths);
    static Variant Bytes(std::string bytes);        // a byte array (binary column, image)

    Variant(const Variant&);
    Variant(Variant&&) noexcept;
    Variant& operator=(const Variant&);
    Variant& operator=(Variant&&) noexcept;
    ~Variant();

    VarType Type() const noexcept { return type_; }
    bool IsNull() const noexcept { return type_ == VarType::Null; }
    bool IsEmpty() const noexcept { return type_ == VarType::Empty; }
    bool IsNumericType() const noexcept;  // Integer, Long, Double, Currency, Byte, Boolean

    // Strict conversions (the C* functions): Null raises 94, text that is not a
    // number raises 13, out of range raises 6.
    std::string ToString() const;  // CStr
    double ToDouble() const;       // CDbl
    int32_t ToLong() const;        // CLng, banker's rounding
    int16_t ToInteger() const;     // CInt, banker's rounding
    bool ToBool() const;           // CBool
    Date ToDate() const;           // CDate
    int64_t CurrencyValue() const; // CCur, in ten-thousandths

    // Raw access for the type held (undefined when the type differs): the text
    // of a String, the bytes of a ByteArray.
    const std::string& StringRef() const noexcept { return s_; }

    std::string TypeName() const;  // TypeName(): "Empty", "Null", "Long", "String" ...

private:
    VarType type_;
    union {
        bool b_;
        int16_t i_;
        int32_t l_;
        uint8_t by_;
        double d_;
        int64_t c_;
    };
    std::string s_;
};

// Arithmetic with the original's typing: Null in, Null out; Empty is 0;
// a numeric text with a number adds as a number; text + text joins.
Variant operator+(const Variant& a, const Variant& b);
Variant operator-(const Variant& a, const Variant& b);
Variant operator*(const Variant& a, const Variant& b);
Variant operator/(const Variant& a, const Variant& b);  // division by zero raises 11
Variant operator-(const Variant& a);
Variant IntDiv(const Variant& a, const Variant& b);     // the \ operator
Variant Mod(const Variant& a, const Variant& b);
Variant Concat(const Variant& a, const Variant& b);     // the & operator: Null joins as ""

// Comparison: Null on either side gives Null; numbers compare as numbers, texts
// as binary text, a number with a numeric text as numbers (with any other text
// the number sorts first), Empty as 0 or "".
// Compare returns -1, 0, 1, or 2 when either side is Null.
int Compare(const Variant& a, const Variant& b);
Variant Eq(const Variant& a, const Variant& b);  // Boolean, or Null
Variant Lt(const Variant& a, const Variant& b);
// As a C++ condition a Null comparison is false, as an If on Null is.
bool operator==(const Variant& a, const Variant& b);
bool operator<(const Variant& a, const Variant& b);
bool operator<=(const Variant& a, const Variant& b);
bool operator>(const Variant& a, const Variant& b);
bool operator>=(const Variant& a, const Variant& b);

}  // namespace vb

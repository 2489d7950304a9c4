#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

// Integer arithmetic and conversions that are defined for every input.
namespace Numeric {

// Drops the fraction and stops at the limits of To. NaN gives 0.
template <std::integral To>
constexpr To Truncate(double value) {
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<To>(value) : 0;
}

constexpr int64_t ToInt64(double value) {
    return Truncate<int64_t>(value);
}

constexpr int32_t ToInt32(double value) {
    return Truncate<int32_t>(value);
}

// An amount times a multiplier, truncated toward zero.
constexpr int64_t Scale(int64_t amount, double multiplier) {
    return ToInt64(static_cast<double>(amount) * multiplier);
}

// Converts between integer types, stopping at the limits of To.
template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
    if (std::in_range<To>(value))
        return static_cast<To>(value);
    return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

// The low 32 bits as a signed number, as seeds are made.
constexpr int32_t Low32(int64_t value) {
    return static_cast<int32_t>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    __builtin_add_overflow(a, b, &sum);
    return sum;
}

template <std::signed_integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    T product = 0;
    __builtin_mul_overflow(a, b, &product);
    return product;
}

// Stores the value and tells whether that changed anything.
template <std::integral T>
constexpr bool Assign(T& target, std::type_identity_t<T> value) {
    return std::exchange(target, value) != value;
}

} // namespace Numeric

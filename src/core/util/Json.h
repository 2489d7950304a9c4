#pragma once

#include "core/util/DataError.h"
#include "core/util/JsonStream.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Maps records to JSON and back. A record lists its members once, with BOOST_DESCRIBE_CLASS.
//
// Members are written in that order under their exact names. Reading skips unknown keys and leaves absent and null
// ones at their defaults; a value of the wrong kind throws a DataError that names the member. Besides records there
// are bools, numbers, enums (as numbers), strings, vectors, optionals (null) and maps with string keys.
namespace Json {

// A value whose damage costs only itself: text of the wrong kind, or text that is not JSON at all, leaves it at its
// default and is logged, where it would fail the whole read. It is written as the value it holds.
template <class T>
struct Droppable {
    using ValueType = T;
    T Value{};
};

namespace Detail {

template <class T>
concept DroppableValue = std::same_as<T, Droppable<typename T::ValueType>>;

// Logs the damage that a Droppable value has cost, with the member that held it when there is one.
void reportDropped(std::string_view member, const DataError& error);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Map = requires { typename T::mapped_type; };

// Visits the members until the visitor returns true.
template <class T>
constexpr void findMember(auto visit) {
    using namespace boost::describe;
    [&]<template <class...> class Members, class... Member>(Members<Member...>) {
        static_cast<void>((visit(Member{}) || ...));
    }(describe_members<T, mod_any_access | mod_inherited>{});
}

template <class T>
concept WholeNumber = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

// A record of whole numbers alone, such as a tile: a save holds tens of thousands, so they skip the general path.
template <class T>
constexpr bool isNumberRecord() {
    using namespace boost::describe;
    if constexpr (!has_describe_members<T>::value) {
        return false;
    } else {
        return []<template <class...> class Members, class... Member>(Members<Member...>) {
            return (WholeNumber<std::remove_cvref_t<decltype(std::declval<const T&>().*Member::pointer)>> && ...);
        }(describe_members<T, mod_any_access | mod_inherited>{});
    }
}

template <class T>
concept NumberRecord = isNumberRecord<T>();

template <class T>
concept NumberRecords = List<T> && NumberRecord<typename T::value_type>;

// "Name": as it stands in the text. Names are identifiers, so they need no escapes.
template <class Member>
constexpr auto quotedName() {
    std::array<char, std::char_traits<char>::length(Member::name) + 3> text{};
    text.front() = '"';
    std::copy_n(Member::name, text.size() - 3, text.begin() + 1);
    text[text.size() - 2] = '"';
    text.back() = ':';
    return text;
}

template <class Member>
inline constexpr auto QuotedName = quotedName<Member>();

template <class Member>
constexpr std::string_view quotedNameOf(Member) {
    return {QuotedName<Member>.data(), QuotedName<Member>.size()};
}

// With its separator.
template <class T>
constexpr size_t LongestNumberRecord = [] {
    size_t length = 3;
    findMember<T>([&](auto member) {
        length += quotedNameOf(member).size() + 1 + std::numeric_limits<int64_t>::digits10 + 2;
        return false;
    });
    return length;
}();

// With its separator and one digit a number.
template <class T>
constexpr size_t ShortestNumberRecord = [] {
    size_t length = 2;
    findMember<T>([&](auto member) {
        length += quotedNameOf(member).size() + 2;
        return false;
    });
    return length;
}();

template <class T>
void writeNumberRecord(Writer& out, const T& value) {
    std::array<char, LongestNumberRecord<T>> text;
    char* to = text.data();
    char separator = '{';
    findMember<T>([&](auto member) {
        *to++ = separator;
        separator = ',';
        to = std::ranges::copy(quotedNameOf(member), to).out;
        to = std::to_chars(to, text.data() + text.size(), static_cast<int64_t>(value.*member.pointer)).ptr;
        return false;
    });
    if (separator == '{')
        *to++ = '{';
    *to++ = '}';
    out.Raw({text.data(), to});
}

template <class T>
bool fitsInto(int64_t number, T& value) {
    using Stored = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    const bool fits = std::is_signed_v<Stored>
                          ? number >= static_cast<int64_t>(std::numeric_limits<Stored>::min()) &&
                                number <= static_cast<int64_t>(std::numeric_limits<Stored>::max())
                          : number >= 0 && static_cast<uint64_t>(number) <= std::numeric_limits<Stored>::max();
    if (!fits)
        return false;
    value = static_cast<T>(number);
    return true;
}

// Gives what the general path would, or false where it might not, such as for another layout or a number out of range.
template <class T>
bool scanNumberRecords(std::string_view text, std::vector<T>& records) {
    NumberScanner in(text);
    std::vector<T> scanned;
    scanned.reserve(text.size() / ShortestNumberRecord<T>);
    if (!in.Take('['))
        return false;
    if (!in.Take(']')) {
        do {
            T& record = scanned.emplace_back();
            char separator = '{';
            bool isRead = true;
            findMember<T>([&](auto member) {
                int64_t number = 0;
                isRead = in.Take(separator) && in.Take(QuotedName<decltype(member)>) && in.Integer(number) &&
                         fitsInto(number, record.*member.pointer);
                separator = ',';
                return !isRead;
            });
            if (!isRead || (separator == '{' && !in.Take('{')) || !in.Take('}'))
                return false;
        } while (in.Take(','));
        if (!in.Take(']'))
            return false;
    }
    if (!in.AtEnd())
        return false;
    records = std::move(scanned);
    return true;
}

[[noreturn]] void failInside(std::string_view member, const DataError& error);
[[noreturn]] void failInside(size_t element, const DataError& error);

} // namespace Detail

template <class T>
void WriteValue(Writer& out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        out.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        out.Real(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        out.String(value);
    } else if constexpr (Detail::Optional<T>) {
        value ? WriteValue(out, *value) : out.Null();
    } else if constexpr (Detail::DroppableValue<T>) {
        WriteValue(out, value.Value);
    } else if constexpr (Detail::List<T>) {
        if constexpr (Detail::NumberRecord<typename T::value_type>)
            if (!out.IsPretty())
                out.Reserve(value.size() * Detail::LongestNumberRecord<typename T::value_type>);
        out.BeginArray();
        for (const typename T::value_type& element : value)
            WriteValue(out, element);
        out.EndArray();
    } else if constexpr (Detail::Map<T>) {
        out.BeginObject();
        for (const auto& [key, entry] : value) {
            out.Key(key);
            WriteValue(out, entry);
        }
        out.EndObject();
    } else {
        if constexpr (Detail::NumberRecord<T>)
            if (!out.IsPretty())
                return Detail::writeNumberRecord(out, value);
        out.BeginObject();
        Detail::findMember<T>([&](auto member) {
            out.Key(member.name);
            WriteValue(out, value.*member.pointer);
            return false;
        });
        out.EndObject();
    }
}

template <class T>
void ReadValue(Value in, T& value);

namespace Detail {

template <class T>
void readDroppable(Value in, Droppable<T>& value, std::string_view member) {
    try {
        ReadValue(in, value.Value);
    } catch (const DataError& error) {
        value = {};
        reportDropped(member, error);
    }
}

// Reads a list's elements in order and hands each to visit as soon as it is read.
template <class Element>
void forEachElementOf(Value list, auto visit) {
    for (size_t i = 0, count = list.ElementCount(); i < count; ++i) {
        Element element{};
        try {
            ReadValue(list.Element(i), element);
        } catch (const DataError& error) {
            failInside(i, error);
        }
        visit(std::move(element));
    }
}

template <class T, class Field>
constexpr std::string_view nameOf(Field T::*pointer) {
    std::string_view name;
    findMember<T>([&](auto member) {
        if constexpr (std::same_as<std::remove_cv_t<decltype(member.pointer)>, Field T::*>)
            if (member.pointer == pointer)
                name = member.name;
        return !name.empty();
    });
    return name;
}

} // namespace Detail

// A member of a record in a parsed text, found by its pointer: the last of its name that is not null, which is the
// one that ReadValue keeps. Nothing when there is none; a value that is not a record throws DataError.
template <class T, class Field>
std::optional<Value> FindMember(Value record, Field T::*pointer) {
    const std::string_view name = Detail::nameOf(pointer);
    std::optional<Value> found;
    for (size_t i = 0, count = record.MemberCount(); i < count; ++i)
        if (record.MemberName(i) == name && !record.MemberValue(i).IsNull())
            found = record.MemberValue(i);
    return found;
}

// Reads a record's member, found by its pointer, into value, which stays as it is when there is none. A damaged one
// throws DataError naming the member.
template <class T, class Field>
void ReadMember(Value record, Field T::*pointer, Field& value) {
    const std::optional<Value> found = FindMember(record, pointer);
    if (!found)
        return;
    try {
        ReadValue(*found, value);
    } catch (const DataError& error) {
        Detail::failInside(Detail::nameOf(pointer), error);
    }
}

namespace Detail {

// The elements of a record's list member to visit, and what a damaged one costs to onDamage.
template <class Element, class T, class Field>
void forEachElementOfMember(Value record, Field T::*list, auto visit, auto onDamage) {
    const std::optional<Value> found = FindMember(record, list);
    if (!found)
        return;
    try {
        forEachElementOf<Element>(*found, visit);
    } catch (const DataError& error) {
        onDamage(error);
    }
}

} // namespace Detail

// Reads a record's list member one element at a time and hands each to visit, so that a list of any length is never
// held whole, and the caller can read the members in an order of its own. A damaged element throws DataError as
// ReadValue would, naming the member and the element.
template <class T, class Element>
void ForEachElement(Value record, std::vector<Element> T::*list, auto visit) {
    Detail::forEachElementOfMember<Element>(
        record, list, visit, [&](const DataError& error) { Detail::failInside(Detail::nameOf(list), error); });
}

// As above for a list whose damage costs only itself: it is logged, and forget undoes what visit has taken of it.
template <class T, class Element>
void ForEachElement(Value record, Droppable<std::vector<Element>> T::*list, auto visit, auto forget) {
    Detail::forEachElementOfMember<Element>(record, list, visit, [&](const DataError& error) {
        forget();
        Detail::reportDropped(Detail::nameOf(list), error);
    });
}

template <class T>
void ReadValue(Value in, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = in.Bool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadValue(in, number);
        value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
        constexpr auto Highest = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), Highest));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(
            std::clamp<double>(in.Real(), std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, std::string>) {
        value = in.IsNull() ? "" : in.String();
    } else if constexpr (Detail::Optional<T>) {
        in.IsNull() ? value.reset() : ReadValue(in, value.emplace());
    } else if constexpr (Detail::DroppableValue<T>) {
        Detail::readDroppable(in, value, {});
    } else if constexpr (Detail::List<T>) {
        value.clear();
        value.reserve(in.ElementCount());
        Detail::forEachElementOf<typename T::value_type>(
            in, [&](auto element) { value.push_back(std::move(element)); });
    } else {
        if constexpr (Detail::Map<T>)
            value.clear();
        for (size_t i = 0, count = in.MemberCount(); i < count; ++i) {
            const std::string_view name = in.MemberName(i);
            const Value found = in.MemberValue(i);
            try {
                if constexpr (Detail::Map<T>) {
                    if (value.count(std::string(name)) > 0)
                        throw DataError("the key occurs twice");
                    ReadValue(found, value[std::string(name)]);
                } else if (!found.IsNull()) {
                    Detail::findMember<T>([&](auto member) {
                        if (name != member.name)
                            return false;
                        auto& field = value.*member.pointer;
                        if constexpr (Detail::DroppableValue<std::remove_cvref_t<decltype(field)>>)
                            Detail::readDroppable(found, field, name);
                        else
                            ReadValue(found, field);
                        return true;
                    });
                }
            } catch (const DataError& error) {
                Detail::failInside(name, error);
            }
        }
    }
}

template <class T>
std::string Write(const T& value, Style style = Style::Compact) {
    Writer out(style);
    WriteValue(out, value);
    return out.Finish();
}

// Replaces only what the text holds.
template <class T>
void ReadInto(std::string_view text, T& value) {
    if constexpr (Detail::DroppableValue<T>) {
        try {
            ReadInto(text, value.Value);
        } catch (const DataError& error) {
            value = {};
            Detail::reportDropped({}, error);
        }
        return;
    } else if constexpr (Detail::NumberRecords<T>) {
        if (Detail::scanNumberRecords(text, value))
            return;
    } else if constexpr (Detail::Optional<T>) {
        if constexpr (Detail::NumberRecords<typename T::value_type>)
            if (typename T::value_type records; Detail::scanNumberRecords(text, records)) {
                value = std::move(records);
                return;
            }
    }
    ReadValue(Document(text).Root(), value);
}

template <class T>
T Read(std::string_view text) {
    T value{};
    ReadInto(text, value);
    return value;
}

// The empty text and "null" give nothing, as the parts of a save that were never written do.
template <class T>
std::optional<T> ReadIfAny(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    if constexpr (Detail::DroppableValue<T>) {
        T value;
        ReadInto(text, value);
        return value;
    } else {
        return Read<std::optional<T>>(text);
    }
}

} // namespace Json

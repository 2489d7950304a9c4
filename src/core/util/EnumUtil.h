#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Converts between an enum's members and their exact names. The enum is declared with BOOST_DEFINE_FIXED_ENUM_CLASS,
// or described with BOOST_DESCRIBE_ENUM.
template <class T>
class EnumUtil {
public:
    static std::optional<T> Find(std::string_view enumName) {
        for (const auto& [name, value] : members)
            if (name == enumName)
                return value;
        return std::nullopt;
    }

    static T Parse(std::string_view enumName, T defaultValue) { return Find(enumName).value_or(defaultValue); }

    // An unknown name gives the member with value 0.
    static T TryParse(std::string_view enumName) { return Parse(enumName, T{}); }

    // Empty for a value that no member has.
    static std::string_view Name(T member) {
        for (const auto& [name, value] : members)
            if (value == member)
                return name;
        return {};
    }

private:
    static constexpr auto members = []<template <class...> class List, class... Member>(List<Member...>) {
        return std::array{std::pair<std::string_view, T>{Member::name, Member::value}...};
    }(boost::describe::describe_enumerators<T>{});
};

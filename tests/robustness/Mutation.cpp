/*
 * Picks one spot in a JSON text, damages it and records the change in Description. The text is not
 * parsed but scanned for words, which is why values in nested texts and lists are found as well.
 * The changes all end in replace, which describes the old text before it overwrites it.
 */
#include "robustness/Mutation.h"

#include "robustness/Testbed.h"

#include <map>
#include <vector>

using Game::OneIn;
using Game::PickFrom;

namespace {

constexpr size_t ContextShown = 50;
constexpr const char* OddNumbers[] = {"0", "0", "1", "-1", "-1", "2", "7", "15", "127", "128", "-1000", "16384",
    "999999", "2147483647", "2147483647", "-2147483648", "4294967296", "3155378975999999999", "9223372036854775807",
    "9223372036854775807", "-9223372036854775808", "0.5", "1e300", "null"};
constexpr const char* OddWords[] = {"", "", "Nonsense", "0", "{0}", "{", "<b>", ",", ":", "../x", "\xC3\xA9\xFF"};

bool isInWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// Grouped by the key that they follow, so that a thousand tiles count no more than one clock.
std::vector<std::vector<std::string_view>> valuesByKey(std::string_view text) {
    // The views point into text, which must stay unchanged while they are in use.
    // {"Gold":5,"Ids":"a,b"} gives Gold the group 5, and Ids the group a and b.
    std::map<std::string_view, std::vector<std::string_view>> values;
    std::string_view key;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        for (end = start; end < text.size() && isInWord(text[end]);)
            ++end;
        const std::string_view word = text.substr(start, end - start);
        // In a nested text the closing quote of a key is escaped, as in \"Gold\":5, so backslashes
        // are skipped before looking for the quote and colon.
        const size_t next = std::min(text.find_first_not_of('\\', end), text.size());
        if (text.substr(next).starts_with("\":"))
            key = word;
        else if (!word.empty())
            values[key].push_back(word);
    }
    std::vector<std::vector<std::string_view>> groups;
    for (auto& [name, group] : values)
        groups.push_back(std::move(group));
    return groups;
}

} // namespace

Mutation::Mutation(std::string original, FastRandom& random) : Text(std::move(original)) {
    const auto place = static_cast<size_t>(random.Next(static_cast<int>(Text.size())));
    // Out of 20, one cuts the text off, one changes a single byte, two take a record and 16 a
    // value.
    switch (random.Next(20)) {
    case 0: replace(place, std::string::npos, ""); break;
    case 1: replace(place, 1, {static_cast<char>(random.NextByte())}); break;
    case 2:
    case 3: dropOrRepeatRecord(random); break;
    default: changeValue(random); break;
    }
}

void Mutation::replace(size_t start, size_t length, const std::string& replacement) {
    const size_t shown = std::min(start, ContextShown);
    Description = Text.substr(start - shown, shown) + " [" + Text.substr(start, std::min(length, 4 * ContextShown)) +
                  " -> " + replacement.substr(0, 4 * ContextShown) + "]";
    Text.replace(start, length, replacement);
}

void Mutation::changeValue(FastRandom& random) {
    const auto groups = valuesByKey(Text);
    if (groups.empty())
        return;
    const std::vector<std::string_view> group = PickFrom(groups, random);
    const std::string_view value = PickFrom(group, random);
    const bool isNumber = value.find_first_not_of("0123456789-.") == std::string_view::npos;

    // This is a copy, since group and value view the Text that replace is about to change. A pick
    // from the same group may be the old value again, and then the text stays as it was.
    std::string replacement(isNumber ? PickFrom(OddNumbers, random) : PickFrom(OddWords, random));
    if (value == "true" || value == "false")
        replacement = value == "true" ? "false" : "true";
    else if (OneIn(isNumber ? 5 : 2, random))
        replacement = PickFrom(group, random);
    replace(static_cast<size_t>(value.data() - Text.data()), value.size(), replacement);
}

void Mutation::dropOrRepeatRecord(FastRandom& random) {
    // In [{"a":1},{"b":2}] a place before the first comma finds the record {"a":1}, with its
    // comma, so the list stays well-formed whether it is dropped or doubled. With no such record
    // after the place, a value changes instead.
    const size_t end = Text.find("},", static_cast<size_t>(random.Next(static_cast<int>(Text.size()))));
    const size_t start = Text.rfind('{', end);
    if (end == std::string::npos || start == std::string::npos)
        return changeValue(random);
    const std::string record = Text.substr(start, end + 2 - start);
    replace(start, record.size(), random.NextBool() ? "" : record + record);
}

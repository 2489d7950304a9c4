/*
 * Parses the art sources line by line into colours, parts and pictures, and evaluates the small
 * expressions used in them. Steps are only split into words here; their meaning is settled when
 * they are painted. A heading with round brackets becomes a part, one with curly brackets a
 * picture for each level in the range. Read can be called for several files, which add to the same
 * tables.
 */
#include "content/art/RecipeBook.h"

#include "content/Workshop.h"
#include "core/util/DataError.h"
#include "core/util/Text.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Content {
namespace {

// "none" takes away the grain that a named colour brings with it.
const std::map<std::string, Grain> Grains{{"none", Grain::None}, {"planks", Grain::Planks}, {"boards", Grain::Boards},
    {"bricks", Grain::Bricks}, {"tiles", Grain::Tiles}, {"thatch", Grain::Thatch}, {"timber", Grain::Timber},
    {"stripes", Grain::Stripes}};

Tone readHex(const std::string& word) {
    uint32_t rgb = 0;
    const char* end = word.data() + word.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so the end has to be
    // checked too. "ff8000" gives 1, about 0.5 and 0.
    if (word.size() != 6 || std::from_chars(word.data(), end, rgb, 16).ptr != end)
        throw DataError("unknown colour '" + word + "'");
    return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Format readFormat(const std::vector<std::string>& words) {
    // The count includes the word "format" itself.
    if (words.size() != 7)
        throw DataError("a format takes a destination, width, height, pixels per unit, origin height and rim");
    return {words[1], static_cast<int>(ReadNumber(words[2])), static_cast<int>(ReadNumber(words[3])),
        ReadNumber(words[4]), ReadNumber(words[5]), ReadNumber(words[6])};
}

void appendSteps(std::vector<Step>& steps, std::string_view text, const std::string& source) {
    for (const std::string& piece : Text::Split(text, ';'))
        if (auto words = SplitWords(piece); !words.empty())
            steps.push_back({std::move(words), source});
}

} // namespace

void RecipeBook::Read(const std::string& fileName, std::string_view text) {
    const std::vector<std::string> lines = Text::Split(text, '\n');
    const auto sourceOf = [&](size_t index) { return fileName + ":" + std::to_string(index + 1); };
    // A format holds for all pictures below it until the next one, but not beyond the end of the
    // file.
    Format format;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        const std::string source = sourceOf(index);
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || line.starts_with('#'))
            continue;
        try {
            if (words[0] == "format") {
                format = readFormat(words);
            } else if (words[0] == "colour" && words.size() == 3) {
                // The value is worked out at once, so a colour based on another has to come after
                // it. A repeated name replaces the earlier value.
                colours[words[1]] = ReadMaterial(words[2]);
            } else if (const size_t equals = line.find(" ="); equals != std::string::npos) {
                std::vector<Step> steps;
                appendSteps(steps, line.substr(equals + 2), source);
                // Lines that start with a space continue the recipe. Moving index on keeps the
                // outer loop from reading them again, and each step keeps the number of its own
                // line.
                while (index + 1 < lines.size() && lines[index + 1].starts_with(' ')) {
                    ++index;
                    appendSteps(steps, lines[index], sourceOf(index));
                }
                define(line.substr(0, equals), std::move(steps), format);
            } else {
                throw DataError("expected a format, a colour or 'name = steps'");
            }
        } catch (const DataError& error) {
            throw DataError(source + ": " + error.what());
        }
    }
}

void RecipeBook::define(const std::string& heading, std::vector<Step> steps, const Format& format) {
    Recipe recipe{.Name = heading, .Parameters = {}, .Steps = std::move(steps), .Level = 1, .Format = format};
    // Parts take their frame from the picture that uses them, so they may stand before any format.
    if (const size_t open = heading.find('('); open != std::string::npos) {
        recipe.Name = heading.substr(0, open);
        recipe.Parameters = SplitWords(heading.substr(open + 1, heading.find(')') - open - 1));
        if (!parts.emplace(recipe.Name, recipe).second)
            throw DataError("the part '" + recipe.Name + "' is defined twice");
        return;
    }
    if (format.Destination.empty())
        throw DataError("the picture '" + heading + "' comes before any format");

    const size_t open = heading.find('{');
    if (open == std::string::npos)
        return addPicture(std::move(recipe));
    const size_t close = heading.find('}');
    const std::vector<std::string> range = Text::Split(heading.substr(open + 1, close - open - 1), '-');
    // "{3}" has the same front and back and gives one picture. "hut{1-3}" gives hut1, hut2 and
    // hut3, which share their steps and differ in the level that guards and choices see.
    for (recipe.Level = static_cast<int>(ReadNumber(range.front())); recipe.Level <= ReadNumber(range.back());
         ++recipe.Level) {
        recipe.Name = heading.substr(0, open) + std::to_string(recipe.Level) + heading.substr(close + 1);
        addPicture(recipe);
    }
}

void RecipeBook::addPicture(Recipe recipe) {
    // The index is the place the picture is about to take. Positions stay valid when the vector
    // grows, where pointers would not.
    if (!pictureIndex.emplace(recipe.Name, pictures.size()).second)
        throw DataError("the picture '" + recipe.Name + "' is defined twice");
    pictures.push_back(std::move(recipe));
}

const Recipe& RecipeBook::Picture(const std::string& name) const {
    const auto found = pictureIndex.find(name);
    if (found == pictureIndex.end())
        throw DataError("unknown picture '" + name + "'");
    return pictures[found->second];
}

const Recipe* RecipeBook::FindPart(const std::string& name) const {
    const auto found = parts.find(name);
    // Null is an ordinary answer here: the Painter then goes on to the built-in shapes.
    return found == parts.end() ? nullptr : &found->second;
}

Material RecipeBook::ReadMaterial(const std::string& word) const {
    // Works from the last mark backwards: "oak:planks/0.5" first sets aside the opacity, then the
    // grain, then looks up "oak". Names go before hexadecimal digits.
    const size_t mark = word.find_last_of(":/");
    if (mark == std::string::npos) {
        const auto found = colours.find(word);
        return found != colours.end() ? found->second : Material{readHex(word)};
    }
    Material material = ReadMaterial(word.substr(0, mark));
    const std::string detail = word.substr(mark + 1);
    if (word[mark] == '/')
        material.Tone.A = ReadNumber(detail);
    else if (const auto grain = Grains.find(detail); grain != Grains.end())
        material.Grain = grain->second;
    else
        throw DataError("unknown grain '" + detail + "'");
    return material;
}

double ReadNumber(std::string_view word) {
    const char* at = word.data();
    const char* const end = at + word.size();
    const auto operand = [&] {
        double sign = 1;
        // Signs may pile up when a parameter is filled in: "-$x" with "-4" becomes "--4", which is
        // 4.
        for (; at != end && *at == '-'; ++at)
            sign = -sign;
        double value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // A number must be followed by an operator or the end, so "3px" fails, as do an empty word
        // and a trailing "+".
        if (error != std::errc{} || (next != end && std::string_view("+-*/").find(*next) == std::string_view::npos))
            throw DataError("'" + std::string(word) + "' is not a number");
        at = next;
        return sign * value;
    };

    // term holds the product in progress and sum the finished ones, so * and / bind tighter. For
    // "2-3*4", sum becomes 2 and term goes from -3 to -12, which gives -10.
    double sum = 0;
    double term = operand();
    while (at != end) {
        const char operation = *at++;
        const double value = operand();
        if (operation == '*') {
            term *= value;
        } else if (operation == '/') {
            term /= value;
        } else {
            sum += term;
            term = operation == '+' ? value : -value;
        }
    }
    return sum + term;
}

} // namespace Content

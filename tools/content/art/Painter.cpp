/*
 * Carries out a picture's steps and returns the finished layer. Each step passes its level guard,
 * has its words resolved against the scope, and is sorted into modifiers, which turn one placement
 * into a list of copies, and a call, which is drawn once for each copy. A call to a part comes
 * back through the same loop with a fresh scope, while a shown picture gets a second Painter and
 * is pasted in as an image. All steps of one picture share an easel and a dice, so moving a
 * scatter changes the random numbers of those after it.
 */
#include "content/art/Painter.h"

#include "content/Dice.h"
#include "content/art/Stroke.h"
#include "core/util/DataError.h"
#include "core/util/Text.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <span>

namespace Content {
namespace {

// Parts and shown pictures both add one to the same counter, so a loop that passes through either
// of them ends here instead of exhausting the stack.
constexpr int MaxNesting = 24;

using Words = std::vector<std::string>;

// What a recipe's steps can refer to: the level being drawn and the arguments of the part.
struct Scope {
    // The level is handed on unchanged to the parts a recipe calls; the arguments are not, so a
    // part sees only its own.
    int Level = 1;
    std::map<std::string, std::string> Arguments;
    int Nesting = 0;
};

// Only letters count, so "$a2" is the parameter "a" followed by a 2. The cast is needed because
// isalpha is undefined for negative values, which the bytes of an emoji can be.
bool isWordCharacter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// "2:" is for level 2 alone, "2+:" from level 2 upward and "2-:" up to level 2.
bool appliesTo(const std::string& guard, int level) {
    // The level is a single digit. The colon is still in the guard, so for "2:" guard[1] is that
    // colon and the test is for equality.
    const int bound = guard[0] - '0';
    return guard[1] == '+' ? level >= bound : guard[1] == '-' ? level <= bound : level == bound;
}

// Picks the level's choice out of each "a|b|c" in a word; the last choice serves every higher level.
std::string choose(std::string_view word, int level) {
    // Each stretch between separators chooses on its own: at level 2 "1|2,5|6" becomes "2,6", and
    // at level 7 too. Signs such as + and / do not separate, so "4+1|9" offers "4+1" or "9".
    const size_t end = word.find_first_of(",=@*~^");
    const Words choices = Text::Split(word.substr(0, end), '|');
    const std::string& choice = choices[std::min(static_cast<size_t>(std::max(level, 1)), choices.size()) - 1];
    return end == std::string_view::npos ? choice : choice + word[end] + choose(word.substr(end + 1), level);
}

// Makes the level's choices and fills in the $parameters.
std::string resolve(const std::string& word, const Scope& scope) {
    // Choices come before parameters, so a "|" inside an argument is not taken for a choice here.
    // Arguments were resolved by the caller and hold no "$", which is why the loop ends.
    std::string result = choose(word, scope.Level);
    for (size_t at = result.find('$'); at != std::string::npos; at = result.find('$', at)) {
        size_t end = at + 1;
        while (end < result.size() && isWordCharacter(result[end]))
            ++end;
        const auto argument = scope.Arguments.find(result.substr(at + 1, end - at - 1));
        if (argument == scope.Arguments.end())
            throw DataError("unknown parameter in '" + word + "'");
        result.replace(at, end - at, argument->second);
    }
    return result;
}

// Both bounds are inclusive, and each piece may be a sum of its own, as in "3+1,5".
std::vector<double> readNumbers(std::string_view list, size_t least, size_t most) {
    std::vector<double> numbers;
    for (const std::string& piece : Text::Split(list, ','))
        numbers.push_back(ReadNumber(piece));
    if (numbers.size() < least || numbers.size() > most)
        throw DataError("wrong count of numbers in '" + std::string(list) + "'");
    return numbers;
}

// Two numbers move within the plane of flat shapes, three through space.
Placement moved(Placement placement, std::span<const double> by, double times = 1) {
    const glm::dvec3 offset =
        by.size() == 2 ? placement.Right * by[0] + placement.Up * by[1] : glm::dvec3(by[0], by[1], by[2]);
    // glm applies the shift inside the space built so far, so modifiers depend on their order:
    // after "*2" an offset of 3 covers 6 units, before it only 3.
    placement.Space = glm::translate(placement.Space, offset * times);
    return placement;
}

Placement scaled(Placement placement, double factor) {
    placement.Space = glm::scale(placement.Space, glm::dvec3(factor));
    return placement;
}

// Turns only the two axes of flat shapes and leaves Space alone; 90 degrees moves Right onto the
// old Up. Later two-number moves follow the turned axes.
Placement tilted(Placement placement, double degrees) {
    const double cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    const glm::dvec3 right = placement.Right, up = placement.Up;
    placement.Right = right * cos + up * sin;
    placement.Up = up * cos - right * sin;
    return placement;
}

// Both axes are replaced, so "left" written after "flip" or "^" discards that change, while moves
// and scaling in Space stay.
Placement inPlane(Placement placement, glm::dvec3 right, glm::dvec3 up) {
    placement.Right = right;
    placement.Up = up;
    return placement;
}

// The modifiers that are a single word.
const std::map<std::string, void (*)(Placement&)> Switches{
    {"left",
        [](Placement& p) {
            p = inPlane(p, {1, 0, 0}, {0, 0, 1});
        }},
    {"right",
        [](Placement& p) {
            p = inPlane(p, {0, -1, 0}, {0, 0, 1});
        }},
    {"floor",
        [](Placement& p) {
            p = inPlane(p, {1, 0, 0}, {0, -1, 0});
        }},
    {"flip", [](Placement& p) { p.Right = -p.Right; }},
    {"plain", [](Placement& p) { p.Plain = true; }},
    {"afloat", [](Placement& p) { p.CastsShadow = false; }},
    {"ground", [](Placement& p) { p.Depth = Depth::Ground; }},
    {"air", [](Placement& p) { p.Depth = Depth::Air; }},
};

// Tested on the resolved word, so a parameter can supply a modifier. Any word with "=" counts, and
// modify rejects the names it does not know.
bool isModifier(const std::string& word) {
    return word.find_first_of("@*~^") == 0 || word.find('=') != std::string::npos || word == "mirror" ||
           Switches.contains(word);
}

class Painter {
public:
    Painter(const RecipeBook& book, const Format& format) : book(book), easel(format) {}

    // Finishing uses up the easel, so this can only be called on a Painter that is given away. The
    // scope has no arguments: a "$" in a picture's own step is an error.
    Layer Paint(const Recipe& picture, int nesting) && {
        follow(picture, {picture.Level, {}, nesting}, {});
        return std::move(easel).Finish();
    }

private:
    void follow(const Recipe& recipe, const Scope& scope, const Placement& placement) {
        if (scope.Nesting > MaxNesting)
            throw DataError("'" + recipe.Name + "' contains itself");
        for (const Step& step : recipe.Steps) {
            try {
                perform(step, scope, placement);
            } catch (const DataError& error) {
                // Every part on the way adds its own place in front, so the message leads from the
                // picture's step down to the faulty one.
                throw DataError(step.Source + ": " + error.what());
            }
        }
    }

    void perform(const Step& step, const Scope& scope, const Placement& placement) {
        std::span words(step.Words);
        if (words[0].ends_with(':')) {
            // The guard is checked before anything is resolved, so a skipped step cannot fail on
            // its words.
            if (!appliesTo(words[0], scope.Level))
                return;
            words = words.subspan(1);
        }
        Words call;
        // Modifiers work from left to right on all copies made so far: "row=3,5,0 mirror" makes
        // three copies, then six. A row of zero leaves none, and the step draws nothing.
        std::vector<Placement> copies{placement};
        for (const std::string& written : words) {
            const std::string word = resolve(written, scope);
            if (!isModifier(word)) {
                call.push_back(word);
                continue;
            }
            std::vector<Placement> modified;
            for (const Placement& copy : copies)
                modify(word, copy, modified);
            copies = std::move(modified);
        }
        if (call.empty())
            throw DataError("a step names no shape");
        // An emoji may stand for itself.
        if (static_cast<unsigned char>(call[0].c_str()[0]) > 0x7F)
            call.insert(call.begin(), "emoji");
        const Words arguments(call.begin() + 1, call.end());
        for (const Placement& copy : copies)
            draw(call[0], arguments, scope, copy);
    }

    // Appends what becomes of one placement under a modifier; the repeating modifiers make several of it.
    void modify(const std::string& word, Placement placement, std::vector<Placement>& result) {
        // "fan=6" splits into "fan" and "6", "@3,4" into "@" and "3,4". The single-word modifiers
        // are looked up by the whole word instead.
        const size_t equals = word.find('=');
        const std::string name = equals == std::string::npos ? word.substr(0, 1) : word.substr(0, equals);
        const std::string value = word.substr(equals == std::string::npos ? 1 : equals + 1);
        if (const auto found = Switches.find(word); found != Switches.end()) {
            found->second(placement);
            result.push_back(placement);
        } else if (word == "mirror") {
            result.insert(result.end(), {placement, inPlane(placement, -placement.Right, placement.Up)});
        } else if (name == "@") {
            result.push_back(moved(placement, readNumbers(value, 2, 3)));
        } else if (name == "*") {
            result.push_back(scaled(placement, ReadNumber(value)));
        } else if (name == "^") {
            result.push_back(tilted(placement, ReadNumber(value)));
        } else if (name == "~") {
            // Unlike "^", this turns the space itself about the vertical axis, so later
            // three-number moves turn with it.
            placement.Space = glm::rotate(placement.Space, glm::radians(ReadNumber(value)), {0, 0, 1});
            result.push_back(placement);
        } else if (name == "row") {
            const std::vector<double> numbers = readNumbers(value, 3, 4);
            // The first copy stays in place: "row=3,5,0" sets copies at 0, 5 and 10 along Right.
            for (int copy = 0; copy < numbers[0]; ++copy)
                result.push_back(moved(placement, std::span(numbers).subspan(1), copy));
        } else if (name == "fan") {
            const double count = ReadNumber(value);
            // The steps divide a full circle, so "fan=6" ends at 300 degrees and does not repeat
            // the first copy at 360.
            for (int copy = 0; copy < count; ++copy)
                result.push_back(tilted(placement, 360 * copy / count));
        } else if (name == "scatter") {
            scatter(placement, static_cast<int>(ReadNumber(value)), result);
        } else {
            throw DataError("unknown modifier '" + word + "'");
        }
    }

    // Strews copies over the frame. Those near an edge come back in on the other side, so the picture tiles.
    void scatter(const Placement& placement, int count, std::vector<Placement>& result) {
        const Format& frame = easel.Frame();
        // The frame in units rather than pixels: 256 pixels at 4 per unit are 64 units.
        const glm::dvec2 size = glm::dvec2(frame.Width, frame.Height) / frame.PixelsPerUnit;
        for (int copy = 0; copy < count; ++copy) {
            // Braces fix the order of evaluation, so x always takes its random number before y.
            const glm::dvec2 at = glm::dvec2{dice.Between(-0.5, 0.5), dice.Between(-0.5, 0.5)} * size;
            const double factor = dice.Between(0.65, 1.2);
            // Each copy is placed four times, with x and y each also one frame further on the
            // opposite side. In a frame 64 wide, 30 is joined by -34. All four share one factor,
            // or the halves at the edges would not match.
            for (const double x : {at.x, at.x - std::copysign(size.x, at.x)})
                for (const double y : {at.y, at.y - std::copysign(size.y, at.y)})
                    result.push_back(scaled(moved(placement, std::vector{x, y}), factor));
        }
    }

    void draw(const std::string& name, const Words& arguments, const Scope& scope, const Placement& placement) {
        // Parts are looked up first, so a part hides a shape of the same name, even from its own
        // steps.
        if (const Recipe* part = book.FindPart(name))
            return drawPart(*part, arguments, scope, placement);
        if (name == "show" && arguments.size() == 1)
            return show(book.Picture(arguments[0]), scope, placement);
        for (const ShapeTable* shapes : {&SolidShapes(), &FlatShapes()}) {
            if (const auto shape = shapes->find(name); shape != shapes->end()) {
                Stroke stroke(book, easel, placement, arguments);
                shape->second(stroke);
                // A shape takes its arguments from the stroke as it draws; what is left over shows
                // a mistake in the recipe.
                if (stroke.HasMore())
                    throw DataError("too many arguments for '" + name + "'");
                return;
            }
        }
        throw DataError("unknown shape or part '" + name + "'");
    }

    void drawPart(const Recipe& part, const Words& arguments, const Scope& outer, const Placement& placement) {
        if (arguments.size() != part.Parameters.size())
            throw DataError("'" + part.Name + "' takes " + std::to_string(part.Parameters.size()) + " arguments");
        Scope scope{outer.Level, {}, outer.Nesting + 1};
        for (size_t i = 0; i < arguments.size(); ++i) {
            // Sums are worked out here, so that "$width/2" halves the whole of "10+4".
            const bool isSum = arguments[i].find_first_not_of("0123456789.+-*/") == std::string::npos &&
                               arguments[i].find_first_of("+-", 1) != std::string::npos;
            // Without this, "$width/2" with "10+4" would read as 10+4/2, which is 12, and not 7.
            // The search for a sign starts at the second character, so a plain "-4" is passed on
            // as written.
            scope.Arguments[part.Parameters[i]] = isSum ? std::to_string(ReadNumber(arguments[i])) : arguments[i];
        }
        follow(part, scope, placement);
    }

    // Paints another picture, finished with its own rim and shadow, at the resolution it is needed in.
    void show(const Recipe& picture, const Scope& scope, const Placement& placement) {
        Format format = picture.Format;
        // With 20 pixels per unit here, a scale of 0.5 and a picture made for 5, the zoom is 2: a
        // frame of 40 by 30 is painted as 80 by 60.
        const double zoom = easel.Frame().PixelsPerUnit * placement.Scale() / format.PixelsPerUnit;
        format.Width = static_cast<int>(std::ceil(format.Width * zoom));
        format.Height = static_cast<int>(std::ceil(format.Height * zoom));
        format.PixelsPerUnit *= zoom;
        // Where this picture adds a rim of its own, a second one would double it.
        if (placement.Depth == Depth::Body && easel.Frame().Rim > 0)
            format.Rim = 0;
        const Layer layer = Painter(book, format).Paint(picture, scope.Nesting + 1);

        const glm::dvec2 at = easel.ToPixels(placement.ToWorld({}));
        cairo_t* pen = easel.Pen(placement.Depth);
        // Only the placement's position and scale count; a turn does not rotate the image. Whole
        // pixels keep it from being blurred by resampling. The origin is measured from the bottom,
        // hence the subtraction from 1.
        cairo_set_source_surface(pen, layer.Surface(), std::round(at.x - format.Width / 2.0),
            std::round(at.y - format.Height * (1 - format.OriginHeight)));
        cairo_paint(pen);
    }

    const RecipeBook& book;
    Easel easel;
    // Every Painter starts from the same value, so a scatter does not depend on which pictures
    // were painted before.
    Dice dice{1};
};

} // namespace

// The book is only read and all changing state lives in a temporary Painter, which lets
// BuildPictures call this for several pictures at once.
Layer PaintPicture(const RecipeBook& book, const Recipe& picture) {
    return Painter(book, picture.Format).Paint(picture, 0);
}

} // namespace Content

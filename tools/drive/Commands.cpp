/*
 * Reads a line as a command with arguments, runs it on the driver and answers in JSON. Execute
 * opens the answer's object and hands it down, so that a command can add members before it is
 * closed; an exception drops that answer, and a refusal is written in its place. One table serves
 * the lookup, the check for arguments and the help text.
 */
#include "drive/Commands.h"

#include "core/util/Json.h"
#include "core/util/Text.h"
#include "drive/Driver.h"
#include "engine/canvas/Inspector.h"

#include <fmt/core.h>

#include <cmath>

namespace Drive {

namespace {

// The arguments do not fit the command.
struct Misused : std::exception {};

void require(bool argumentsFit) {
    if (!argumentsFit)
        throw Misused();
}

// What follows the command's word.
class Arguments {
public:
    explicit Arguments(std::string_view text) : text(Text::Trim(text)) {}

    std::string Rest() const { return std::string(text); }

    template <class T, size_t Count>
    std::array<T, Count> Numbers() const {
        // Too few or too many words count as misuse, as does a word that is no number of type T or
        // is infinite or NaN.
        const auto words = this->words();
        require(words.size() == Count);
        std::array<T, Count> numbers{};
        for (size_t i = 0; i < Count; ++i) {
            const std::optional<T> number = Text::TryParse<T>(words[i]);
            require(number && std::isfinite(*number));
            numbers[i] = *number;
        }
        return numbers;
    }

    bool IsEmpty() const { return text.empty(); }
    size_t WordCount() const { return words().size(); }

private:
    std::vector<std::string> words() const {
        auto words = Text::Split(text, ' ');
        // Several spaces in a row would otherwise count as empty words and upset the number of
        // arguments.
        std::erase(words, "");
        return words;
    }

    // Only a view, so the line given to Execute must outlive this object.
    std::string_view text;
};

struct ObjectReport {
    std::string path;
    std::string text;
    std::vector<long> rect;
    bool button = false;
    bool enabled = false;
    BOOST_DESCRIBE_CLASS(ObjectReport, (), (path, text, rect, button, enabled), (), ())
};

struct Request {
    Drive::Driver& Driver;
    Drive::Arguments Arguments;
    // The answer's object, open for further members.
    Json::Writer& Answer;
};

void reportObjects(Request& request) {
    std::vector<ObjectReport> objects;
    for (const Engine::InspectedObject& object : Engine::Inspector::VisibleObjects()) {
        const auto [x, y, width, height] = object.Rect;
        // Position and size are rounded separately, so the right edge can be off by one: x 10.5
        // and width 20.5 are reported as 11 and 21, though the edge lies at 31.
        objects.push_back(
            {object.Path, object.Text, {std::lround(x), std::lround(y), std::lround(width), std::lround(height)},
                object.IsButton, object.IsEnabled});
    }
    request.Answer.Key("objects");
    Json::WriteValue(request.Answer, objects);
}

void runFrames(Request& request) {
    const auto [count] = request.Arguments.Numbers<int32_t, 1>();
    // Refused here so that a negative count shows the usage; the driver's loop would just run no
    // frames.
    require(count >= 0);
    request.Driver.Frames(count);
}

void tapTile(Request& request) {
    const auto [x, y] = request.Arguments.Numbers<int32_t, 2>();
    request.Driver.TapTile(x, y);
}

void drag(Request& request) {
    if (request.Arguments.WordCount() == 4) {
        const auto [x1, y1, x2, y2] = request.Arguments.Numbers<float, 4>();
        request.Driver.Drag({x1, y1}, {x2, y2});
    } else {
        // Five words also come here and are refused, since a duration needs a rest beside it.
        const auto [x1, y1, x2, y2, seconds, rest] = request.Arguments.Numbers<float, 6>();
        request.Driver.Drag({x1, y1}, {x2, y2}, seconds, rest);
    }
}

void pace(Request& request) {
    const auto [seconds] = request.Arguments.Numbers<double, 1>();
    // Zero removes the pace. A negative number is passed on, and the driver refuses it with a
    // message of its own.
    request.Driver.Pace(seconds == 0 ? std::nullopt : std::optional(seconds));
}

struct Command {
    std::string_view Name;
    std::string_view Parameters;
    std::string_view Help;
    void (*Run)(Request&);
};

// Empty Parameters mean that the command takes no arguments, and run enforces it. The functions
// capture nothing, so they convert to the plain pointer in Run.
constexpr Command Commands[] = {
    {"wait", "NAME", "run frames until the object is visible", [](Request& r) { r.Driver.Wait(r.Arguments.Rest()); }},
    {"frames", "N", "run N frames", runFrames},
    {"tap", "NAME", "scroll to the object and touch it", [](Request& r) { r.Driver.Tap(r.Arguments.Rest()); }},
    {"tap-tile", "X Y", "centre on the tile and touch it", tapTile},
    {"drag", "X1 Y1 X2 Y2 [SECONDS REST]", "drag a finger, in screen pixels, and rest it before it lifts", drag},
    {"pinch", "FACTOR", "spread (above 1) or close two fingers",
        [](Request& r) { r.Driver.Pinch(r.Arguments.Numbers<float, 1>()[0]); }},
    {"back", "", "press the back key", [](Request& r) { r.Driver.Back(); }},
    {"pace", "SECONDS", "begin each gesture this long after the last began, without looking or settling; 0 looks again",
        pace},
    {"advance", "SECONDS", "move the clocks forward and run a frame",
        [](Request& r) { r.Driver.Advance(r.Arguments.Numbers<double, 1>()[0]); }},
    {"background", "", "leave the app", [](Request& r) { r.Driver.Background(); }},
    {"foreground", "", "return to the app", [](Request& r) { r.Driver.Foreground(); }},
    {"ui", "", "list every visible object", reportObjects},
    {"shot", "FILE", "write the screen as a PNG", [](Request& r) { r.Driver.Shot(r.Arguments.Rest()); }},
    {"quit", "", "quit, as the end of input does", [](Request& r) { r.Driver.Quit(); }},
};

std::string usageOf(const Command& command) {
    return std::string(Text::Trim(fmt::format("{} {}", command.Name, command.Parameters)));
}

void run(Driver& driver, std::string_view line, Json::Writer& answer) {
    // Without a space, find returns npos and the whole line is the name. An empty line gives an
    // empty name, which is refused as unknown.
    const std::string_view name = line.substr(0, line.find(' '));
    const Command* command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands))
        throw std::runtime_error(fmt::format("unknown command \"{}\"", name));

    Request request{driver, Arguments(line.substr(name.size())), answer};
    try {
        // Catches a bare "tap" and a "back now" alike. How many arguments there are, and of what
        // type, is left to the command's function.
        require(command->Parameters.empty() == request.Arguments.IsEmpty());
        command->Run(request);
    } catch (const Misused&) {
        // Only misuse becomes a usage message; what the driver throws passes through to Execute
        // with its own words.
        throw std::runtime_error("usage: " + usageOf(*command));
    }
}

// The members are spelt in lower case because their names become the keys of the answer.
struct Refusal {
    bool ok = false;
    std::string error;
    BOOST_DESCRIBE_CLASS(Refusal, (), (ok, error), (), ())
};

} // namespace

std::string Execute(Driver& driver, std::string_view line) {
    try {
        Json::Writer answer(Json::Style::Compact);
        answer.BeginObject();
        answer.Key("ok");
        // Written before the command has run. If it fails, this writer is abandoned with all it
        // holds, so a refusal never follows a half-written answer.
        answer.Bool(true);
        run(driver, Text::Trim(line), answer);
        answer.EndObject();
        return answer.Finish();
    } catch (const std::exception& failure) {
        // The message may quote the line, which need not be valid text.
        return Json::Write(Refusal{.error = Text::DecodeAscii(failure.what())});
    }
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : Commands)
        text += fmt::format("  {:<32}{}\n", usageOf(command), command.Help);
    return text;
}

} // namespace Drive

#include "core/util/JsonStream.h"

#include "core/util/DataError.h"

#include <fmt/core.h>
#include <rapidjson/internal/dtoa.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Saves are megabytes of JSON with the managers' JSON texts nested in them as strings, so both ends work on whole runs
// of bytes: a string is escaped and unescaped run by run, and the parser keeps its values in one block of exactly
// their number.
namespace Json {
namespace {

// What each byte becomes inside a JSON string: 0 for itself, 'u' for \u00XX, or the letter after the backslash.
constexpr std::array<char, 256> Escapes = [] {
    std::array<char, 256> escapes{};
    for (int c = 0; c < 0x20; ++c)
        escapes[c] = 'u';
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    return escapes;
}();

constexpr const char* HexDigits = "0123456789ABCDEF";

// Sixteen bytes are looked at together; a bit is set for each that a JSON string cannot hold as it is.
constexpr size_t BlockSize = 16;

struct Block {
    uint32_t Special; // quotes, backslashes and control characters
    uint32_t Control;
};

Block scan(const char* bytes) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    // Bytes compare as signed, so control characters are those below 0x20 once shifted by 0x80.
    const __m128i control = _mm_cmplt_epi8(_mm_xor_si128(block, _mm_set1_epi8(-128)), _mm_set1_epi8(0x20 - 128));
    const __m128i quote =
        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')));
    const auto controlBits = static_cast<uint32_t>(_mm_movemask_epi8(control));
    return {controlBits | static_cast<uint32_t>(_mm_movemask_epi8(quote)), controlBits};
#else
    Block found{};
    for (size_t i = 0; i < BlockSize; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        found.Special |= static_cast<uint32_t>(Escapes[c] != 0) << i;
        found.Control |= static_cast<uint32_t>(c < 0x20) << i;
    }
    return found;
#endif
}

// Only what tells where a text ends: its quotes, its backslashes and the zero bytes after the whole document.
struct StringBlock {
    uint32_t Quotes;
    uint32_t Backslashes;
    uint32_t Zeros;
};

StringBlock scanString(const char* bytes) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const auto bitsOf = [&](char c) {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
    };
    return {bitsOf('"'), bitsOf('\\'), bitsOf('\0')};
#else
    StringBlock found{};
    for (size_t i = 0; i < BlockSize; ++i) {
        found.Quotes |= static_cast<uint32_t>(bytes[i] == '"') << i;
        found.Backslashes |= static_cast<uint32_t>(bytes[i] == '\\') << i;
        found.Zeros |= static_cast<uint32_t>(bytes[i] == '\0') << i;
    }
    return found;
#endif
}

// Without assuming an instruction for it, which older processors lack.
size_t countBits(uint32_t bits) {
    static constexpr auto Counts = [] {
        std::array<uint8_t, 256> counts{};
        for (size_t i = 0; i < counts.size(); ++i)
            counts[i] = static_cast<uint8_t>(std::popcount(i));
        return counts;
    }();
    return Counts[bits & 255] + Counts[bits >> 8 & 255];
}

void appendEscape(char*& to, unsigned char c) {
    *to++ = '\\';
    *to++ = Escapes[c];
    if (Escapes[c] == 'u') {
        *to++ = '0';
        *to++ = '0';
        *to++ = HexDigits[c >> 4];
        *to++ = HexDigits[c & 15];
    }
}

// Managers' JSON texts nested in a save have a quote every few bytes, so the bytes between go sixteen at a time.
void appendEscaped(std::string& out, std::string_view text) {
    // At most: a control character takes six bytes, and a quote or a backslash two.
    const char* from = text.data();
    const char* const end = from + text.size();
    size_t longest = text.size() + 2;
    for (; end - from >= static_cast<ptrdiff_t>(BlockSize); from += BlockSize) {
        const Block block = scan(from);
        longest += countBits(block.Special) + 4 * countBits(block.Control);
    }
    for (; from != end; ++from)
        longest += (Escapes[static_cast<unsigned char>(*from)] != 0) + 4 * (static_cast<unsigned char>(*from) < 0x20);

    // Room for a whole block past the end, cut off again below.
    const size_t start = out.size();
    out.resize(start + longest + BlockSize);
    char* to = out.data() + start;
    *to++ = '"';
    from = text.data();
    while (end - from >= static_cast<ptrdiff_t>(BlockSize)) {
        const Block block = scan(from);
        std::memcpy(to, from, BlockSize);
        if (!block.Special) {
            from += BlockSize;
            to += BlockSize;
            continue;
        }
        const int clean = std::countr_zero(block.Special);
        from += clean;
        to += clean;
        if (const char c = *from++; c == '"' || c == '\\') [[likely]] {
            to[0] = '\\';
            to[1] = c;
            to += 2;
        } else {
            appendEscape(to, static_cast<unsigned char>(c));
        }
    }
    for (; from != end; ++from) {
        if (Escapes[static_cast<unsigned char>(*from)])
            appendEscape(to, static_cast<unsigned char>(*from));
        else
            *to++ = *from;
    }
    *to++ = '"';
    out.resize(static_cast<size_t>(to - out.data()));
}

} // namespace

struct Writer::Output {
    struct Level {
        bool IsArray;
        size_t Count = 0;
    };

    bool IsPretty = false;
    std::string Text;
    std::vector<Level> Levels;

    void Indent() { Text.append(4 * Levels.size(), ' '); }

    // What comes between the previous value and this one: a comma or a colon, and when pretty a new line and indent.
    void Separate() {
        if (Levels.empty())
            return;
        Level& level = Levels.back();
        const bool isKey = !level.IsArray && level.Count % 2 == 0;
        if (level.Count > 0)
            Text += level.IsArray || isKey ? ',' : ':';
        if (IsPretty) {
            if (level.IsArray || isKey) {
                Text += '\n';
                Indent();
            } else {
                Text += ' ';
            }
        }
        ++level.Count;
    }

    void Raw(std::string_view value) {
        Separate();
        Text += value;
    }

    void Open(bool isArray) {
        Separate();
        Text += isArray ? '[' : '{';
        Levels.push_back({isArray});
    }

    void Close(char bracket) {
        const bool isEmpty = Levels.back().Count == 0;
        Levels.pop_back();
        if (IsPretty && !isEmpty) {
            Text += '\n';
            Indent();
        }
        Text += bracket;
    }
};

Writer::Writer(Style style) : output(std::make_unique<Output>()) {
    output->IsPretty = style == Style::Pretty;
}

Writer::~Writer() = default;

void Writer::Null() {
    output->Raw("null");
}

void Writer::Bool(bool value) {
    output->Raw(value ? "true" : "false");
}

void Writer::Integer(int64_t value) {
    char digits[24];
    output->Raw({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
}

void Writer::Real(double value) {
    // JSON has no infinity or NaN, and a document that cannot be read back is worse than a zero.
    char digits[32];
    output->Raw({digits, rapidjson::internal::dtoa(std::isfinite(value) ? value : 0, digits)});
}

void Writer::Real(float value) {
    if (!std::isfinite(value) || value == std::trunc(value))
        return Real(static_cast<double>(value));
    output->Raw(fmt::format("{}", value));
}

void Writer::String(std::string_view value) {
    output->Separate();
    appendEscaped(output->Text, value);
}

void Writer::Key(std::string_view name) {
    String(name);
}

void Writer::Raw(std::string_view json) {
    output->Raw(json);
}

void Writer::BeginArray() {
    output->Open(true);
}

void Writer::EndArray() {
    output->Close(']');
}

void Writer::BeginObject() {
    output->Open(false);
}

void Writer::EndObject() {
    output->Close('}');
}

void Writer::Reserve(size_t bytes) {
    output->Text.reserve(output->Text.size() + bytes);
}

bool Writer::IsPretty() const {
    return output->IsPretty;
}

std::string Writer::Finish() {
    return std::move(output->Text);
}

namespace {

// One parsed value, in twelve bytes: a document holds one for every value that it reads, and is held in memory whole.
// An object's children are its members' names and values, alternately.
#pragma pack(push, 4)
struct Node {
    enum class Kind : uint8_t { Null, False, True, Integer, Real, String, Array, Object };

    uint32_t Size : 29; // of a string, an array or an object
    Kind Is : 3;
    union {
        int64_t Integer;
        double Real;
        const char* Text;
        const Node* Children;
    };
};
#pragma pack(pop)

// Nothing written by the game comes close; the deepest nesting of any real document is four.
constexpr size_t MaxDepth = 64;
// So that any size fits in a node.
constexpr size_t MaxTextLength = (size_t{1} << 29) - 1;

const Node& parsed(const void* node) {
    return *static_cast<const Node*>(node);
}

void require(bool isKind, const char* kind) {
    if (!isKind)
        throw DataError(fmt::format("expected {}", kind));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The power of ten of a number's leading digit, which tells a number too large for a double from one too small.
int64_t magnitude(std::string_view number) {
    const size_t point = number.find_first_of(".eE");
    const std::string_view whole = number.substr(0, point);
    int64_t power = 0;
    if (const size_t first = whole.find_first_not_of("-0"); first != whole.npos) {
        power = static_cast<int64_t>(whole.size() - first) - 1;
    } else if (point != number.npos && number[point] == '.') {
        const size_t first = number.find_first_not_of('0', point + 1);
        power = -static_cast<int64_t>(first - point);
    }
    if (const size_t e = number.find_first_of("eE"); e != number.npos) {
        int64_t exponent = 0;
        const char* digits = number.data() + e + 1 + (number[e + 1] == '+');
        if (std::from_chars(digits, number.data() + number.size(), exponent).ec != std::errc{})
            exponent = digits[0] == '-' ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
        power += exponent;
    }
    return power;
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Whatever may follow a number or a word.
constexpr std::array<bool, 256> EndsScalar = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : std::string_view(",]}:\"[{ \n\r\t\0", 12))
        ends[c] = true;
    return ends;
}();

// Reads a text in two passes, so that what it holds is known to the byte before any of it is kept: the first counts
// each container's children, the second parses and checks every value and puts it straight into its place. A
// document then holds its text and one node a value, and no more while it is read.
class Parser {
public:
    // The text must end in a block of zero bytes and hold no other.
    explicit Parser(char* text) : start(text), at(text) {}

    // Containers nest without recursion, and no deeper than MaxDepth.
    Node Parse() {
        countChildren();
        Nodes = std::make_unique_for_overwrite<Node[]>(nodeCount);
        free = Nodes.get();
        open.reserve(MaxDepth);
        at = start;

        skipSpace();
        if (*at == '\0')
            fail("the text is empty");
        Node root;
        Node* slot = &root;
        while (true) {
            if (*at == '[' || *at == '{') {
                const bool isObject = *at++ == '{';
                openContainer(*slot, isObject);
                skipSpace();
                if (*at != (isObject ? '}' : ']')) {
                    if (isObject)
                        parseName();
                    slot = nextSlot();
                    continue;
                }
                ++at;
                closeContainer();
            } else {
                *slot = parseScalar();
            }

            while (true) {
                skipSpace();
                if (open.empty()) {
                    if (*at != '\0')
                        fail("more follows the end of the value");
                    return root;
                }
                const bool isObject = open.back().IsObject;
                if (*at == ',') {
                    ++at;
                    skipSpace();
                    if (isObject)
                        parseName();
                    slot = nextSlot();
                    break;
                }
                if (*at != (isObject ? '}' : ']'))
                    fail(isObject ? "expected ',' or '}'" : "expected ',' or ']'");
                ++at;
                closeContainer();
            }
        }
    }

    std::unique_ptr<Node[]> Nodes;

private:
    struct Container {
        Node* Children;
        uint32_t Count;
        uint32_t Filled = 0;
        bool IsObject;
    };

    char* const start;
    char* at;
    // For each container in the order in which they open, how many names and values it holds. It grows by pieces, so
    // that no copy of it is ever made and dropped.
    std::deque<uint32_t> childCounts;
    size_t nodeCount = 0;
    size_t nextContainer = 0;
    std::vector<Container> open;
    Node* free = nullptr;

    [[noreturn]] void fail(const char* what) const {
        throw DataError(fmt::format("malformed JSON at byte {}: {}", at - start, what));
    }

    void skipSpace() {
        while (isSpace(*at))
            ++at;
    }

    // Only the shape: whatever else is wrong the second pass finds, and a text that the two passes see differently is
    // malformed too.
    void countChildren() {
        std::vector<size_t> nesting;
        nesting.reserve(MaxDepth);
        const auto countOne = [&] {
            if (!nesting.empty())
                ++childCounts[nesting.back()];
        };
        while (*at != '\0') {
            switch (*at) {
            case '[':
            case '{':
                countOne();
                if (nesting.size() == MaxDepth)
                    fail("the values nest too deeply");
                nesting.push_back(childCounts.size());
                childCounts.push_back(0);
                ++at;
                break;
            case ']':
            case '}':
                if (!nesting.empty()) {
                    nodeCount += childCounts[nesting.back()];
                    nesting.pop_back();
                }
                ++at;
                break;
            case '"':
                countOne();
                skipString();
                break;
            case ',':
            case ':':
            case ' ':
            case '\n':
            case '\r':
            case '\t': ++at; break;
            default:
                countOne();
                do
                    ++at;
                while (!EndsScalar[static_cast<unsigned char>(*at)]);
            }
        }
        for (const size_t unclosed : nesting)
            nodeCount += childCounts[unclosed];
    }

    // Looks at each block once. Where no two backslashes meet, as in the managers' texts nested in a save, the byte
    // after each one is escaped and no more needs to be known.
    void skipString() {
        char* block = at + 1;
        uint32_t escapedFirst = 0;
        while (true) {
            const StringBlock found = scanString(block);
            const uint32_t backslashes = found.Backslashes & ~escapedFirst;
            if ((backslashes & backslashes >> 1) == 0) {
                if (const uint32_t ends = (found.Quotes & ~(backslashes << 1 | escapedFirst)) | found.Zeros) {
                    at = block + std::countr_zero(ends);
                    at += *at == '"';
                    return;
                }
                escapedFirst = backslashes >> (BlockSize - 1);
            } else {
                uint32_t special = ((backslashes | found.Quotes) & ~escapedFirst) | found.Zeros;
                escapedFirst = 0;
                while (special) {
                    const int first = std::countr_zero(special);
                    special &= special - 1;
                    if (block[first] != '\\') {
                        at = block + first + (block[first] == '"');
                        return;
                    }
                    if (first + 1 < static_cast<int>(BlockSize))
                        special &= ~(1u << (first + 1));
                    else
                        escapedFirst = 1;
                }
            }
            block += BlockSize;
        }
    }

    void openContainer(Node& node, bool isObject) {
        if (nextContainer == childCounts.size() || open.size() == MaxDepth)
            fail("the values nest differently than they did");
        const uint32_t count = childCounts[nextContainer++];
        node.Is = isObject ? Node::Kind::Object : Node::Kind::Array;
        node.Size = isObject ? count / 2 : count;
        node.Children = free;
        open.push_back({.Children = free, .Count = count, .IsObject = isObject});
        free += count;
    }

    void closeContainer() {
        if (open.back().Filled != open.back().Count)
            fail("the values nest differently than they did");
        open.pop_back();
    }

    Node* nextSlot() {
        Container& container = open.back();
        if (container.Filled == container.Count)
            fail("the values nest differently than they did");
        return &container.Children[container.Filled++];
    }

    void parseName() {
        if (*at != '"')
            fail("expected a member's name");
        *nextSlot() = parseString();
        skipSpace();
        if (*at++ != ':') {
            --at;
            fail("expected ':'");
        }
        skipSpace();
    }

    Node parseScalar() {
        switch (*at) {
        case '"': return parseString();
        case 't': return parseWord("true", Node::Kind::True);
        case 'f': return parseWord("false", Node::Kind::False);
        case 'n': return parseWord("null", Node::Kind::Null);
        default: return parseNumber();
        }
    }

    Node parseWord(std::string_view word, Node::Kind kind) {
        for (const char c : word) {
            if (*at != c)
                fail("expected a value");
            ++at;
        }
        Node node;
        node.Is = kind;
        return node;
    }

    Node parseNumber() {
        const char* const first = at;
        at += *at == '-';
        if (*at == '0')
            ++at;
        else if (isDigit(*at))
            while (isDigit(*at))
                ++at;
        else
            fail("expected a value");
        bool isWhole = true;
        if (*at == '.') {
            isWhole = false;
            if (!isDigit(*++at))
                fail("expected a digit after the point");
            while (isDigit(*at))
                ++at;
        }
        if (*at == 'e' || *at == 'E') {
            isWhole = false;
            at += *++at == '+' || *at == '-';
            if (!isDigit(*at))
                fail("expected the exponent's digits");
            while (isDigit(*at))
                ++at;
        }

        // A node is packed, so a number is read into a variable of its own first.
        Node node;
        node.Is = Node::Kind::Integer;
        if (int64_t integer = 0; isWhole && std::from_chars(first, at, integer).ec == std::errc{}) {
            node.Integer = integer;
            return node;
        }
        node.Is = Node::Kind::Real;
        double real = 0;
        if (std::from_chars(first, at, real).ec == std::errc::result_out_of_range) {
            if (magnitude({first, at}) > 0)
                fail("the number is too large");
            real = *first == '-' ? -0.0 : 0.0;
        }
        node.Real = real;
        return node;
    }

    // Unescapes in place: the text never grows, so what is written stays behind what is still to be read.
    Node parseString() {
        char* const text = ++at;
        char* to = text;
        while (true) {
            // The text is padded with zero bytes, so a whole block can be looked at before any end.
            const Block block = scan(at);
            const ptrdiff_t behind = at - to;
            if (behind >= static_cast<ptrdiff_t>(BlockSize)) {
                if (!takeBlock(block, to))
                    continue;
            } else {
                const int clean = block.Special ? std::countr_zero(block.Special) : static_cast<int>(BlockSize);
                if (behind > 0)
                    std::memmove(to, at, static_cast<size_t>(clean));
                at += clean;
                to += clean;
                if (!block.Special)
                    continue;
            }
            const char c = *at;
            if (c == '"')
                break;
            if (c != '\\')
                fail(c == '\0' ? "the text has no closing quote" : "a control character in a text");
            to = appendEscape(to);
        }
        ++at;
        Node node;
        node.Is = Node::Kind::String;
        node.Size = static_cast<uint32_t>(to - text);
        node.Text = text;
        return node;
    }

    // Far enough behind that whole blocks can be written, takes the block's plain escapes one after another without
    // looking at it again. Answers whether it stopped at something else: a quote, another escape or a control byte.
    bool takeBlock(const Block& block, char*& to) {
        const char* const first = at;
        uint32_t special = block.Special;
        while (at < first + BlockSize) {
            const char* const next = special ? first + std::countr_zero(special) : first + BlockSize;
            std::memcpy(to, at, BlockSize);
            to += next - at;
            at += next - at;
            if (!special)
                return false;
            if (at[0] != '\\' || (at[1] != '"' && at[1] != '\\' && at[1] != '/'))
                return true;
            *to++ = at[1];
            at += 2;
            // The backslash and the byte that it escapes.
            special &= ~(3u << std::countr_zero(special));
        }
        return false;
    }

    // At a backslash.
    char* appendEscape(char* to) {
        switch (*++at) {
        case '"':
        case '\\':
        case '/': *to++ = *at; break;
        case 'b': *to++ = '\b'; break;
        case 'f': *to++ = '\f'; break;
        case 'n': *to++ = '\n'; break;
        case 'r': *to++ = '\r'; break;
        case 't': *to++ = '\t'; break;
        case 'u': return appendCodePoint(to, parseCodePoint());
        default: fail("an unknown escape in a text");
        }
        ++at;
        return to;
    }

    // After the backslash: u and four digits, or a surrogate pair of two such escapes.
    uint32_t parseCodePoint() {
        uint32_t codePoint = parseHex();
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (at[0] != '\\' || at[1] != 'u')
                fail("a text holds half of a surrogate pair");
            at += 1;
            const uint32_t low = parseHex();
            if (low < 0xDC00 || low > 0xDFFF)
                fail("a text holds half of a surrogate pair");
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        return codePoint;
    }

    uint32_t parseHex() {
        uint32_t value = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char c = *++at;
            value <<= 4;
            if (isDigit(c))
                value += static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value += static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value += static_cast<uint32_t>(c - 'A' + 10);
            else
                fail("expected four hexadecimal digits after \\u");
        }
        ++at;
        return value;
    }

    static char* appendCodePoint(char* to, uint32_t codePoint) {
        if (codePoint < 0x80) {
            *to++ = static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            *to++ = static_cast<char>(0xC0 | codePoint >> 6);
            *to++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            *to++ = static_cast<char>(0xE0 | codePoint >> 12);
            *to++ = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
            *to++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            *to++ = static_cast<char>(0xF0 | codePoint >> 18);
            *to++ = static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
            *to++ = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
            *to++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        return to;
    }
};

} // namespace

bool Value::IsNull() const {
    return parsed(node).Is == Node::Kind::Null;
}

bool Value::IsString() const {
    return parsed(node).Is == Node::Kind::String;
}

bool Value::IsArray() const {
    return parsed(node).Is == Node::Kind::Array;
}

bool Value::IsObject() const {
    return parsed(node).Is == Node::Kind::Object;
}

bool Value::Bool() const {
    require(parsed(node).Is == Node::Kind::True || parsed(node).Is == Node::Kind::False, "true or false");
    return parsed(node).Is == Node::Kind::True;
}

int64_t Value::Integer(int64_t lowest, int64_t highest) const {
    require(parsed(node).Is == Node::Kind::Integer, "a whole number");
    const int64_t value = parsed(node).Integer;
    if (value < lowest || value > highest)
        throw DataError(fmt::format("{} is out of range", value));
    return value;
}

double Value::Real() const {
    const Node& number = parsed(node);
    require(number.Is == Node::Kind::Integer || number.Is == Node::Kind::Real, "a number");
    return number.Is == Node::Kind::Integer ? static_cast<double>(number.Integer) : number.Real;
}

std::string_view Value::String() const {
    require(IsString(), "a text");
    return {parsed(node).Text, parsed(node).Size};
}

size_t Value::ElementCount() const {
    require(IsArray(), "an array");
    return parsed(node).Size;
}

Value Value::Element(size_t index) const {
    return Value(&parsed(node).Children[index]);
}

size_t Value::MemberCount() const {
    require(IsObject(), "an object");
    return parsed(node).Size;
}

std::string_view Value::MemberName(size_t index) const {
    return Value(&parsed(node).Children[2 * index]).String();
}

Value Value::MemberValue(size_t index) const {
    return Value(&parsed(node).Children[2 * index + 1]);
}

struct Document::Tree {
    std::string Text; // parsed in place, so the values' texts point into it
    std::unique_ptr<Node[]> Nodes;
    Node Root;
};

Document::Document(std::string_view text) : tree(std::make_unique<Tree>()) {
    if (const size_t zero = text.find('\0'); zero != text.npos)
        throw DataError(fmt::format("malformed JSON at byte {}: a zero byte", zero));
    if (text.size() > MaxTextLength)
        throw DataError("malformed JSON: the text is too long");
    tree->Text.reserve(text.size() + BlockSize);
    tree->Text = text;
    tree->Text.append(BlockSize - 1, '\0');
    Parser parser(tree->Text.data());
    tree->Root = parser.Parse();
    tree->Nodes = std::move(parser.Nodes);
}

Document::~Document() = default;

Value Document::Root() const {
    return Value(&tree->Root);
}

} // namespace Json

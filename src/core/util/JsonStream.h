#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// The two ends of the JSON mapper (Json.h): a writer of JSON text, and a parser with views of what it read.
namespace Json {

enum class Style { Compact, Pretty };

// Writes one document, piece by piece.
class Writer {
public:
    explicit Writer(Style style);
    ~Writer();

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Real(double value);
    void Real(float value);
    void String(std::string_view value);
    void Key(std::string_view name);
    // A value that is already JSON, such as a record written in one go.
    void Raw(std::string_view json);
    void BeginArray();
    void EndArray();
    void BeginObject();
    void EndObject();

    // Room for this many more bytes, which spares a long document the copies of a growing buffer.
    void Reserve(size_t bytes);
    bool IsPretty() const;
    std::string Finish();

private:
    struct Output;
    std::unique_ptr<Output> output;
};

// A view of one value in a Document. Asking for the wrong kind throws DataError.
class Value {
public:
    bool IsNull() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    int64_t Integer(int64_t lowest, int64_t highest) const;
    double Real() const;
    std::string_view String() const;

    size_t ElementCount() const;
    Value Element(size_t index) const;

    size_t MemberCount() const;
    std::string_view MemberName(size_t index) const;
    Value MemberValue(size_t index) const;

private:
    friend class Document;
    explicit Value(const void* parsed) : node(parsed) {}

    const void* node;
};

// Reads whole numbers and fixed pieces of JSON straight from a text, for the layout that Writer gives. Each step
// answers false on anything else, and the caller then reads the text in full.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    // A piece whose length is known when compiling is compared a few words at a time, without a call.
    template <size_t Length>
    bool Take(const std::array<char, Length>& piece) {
        if (static_cast<size_t>(end - at) < Length || std::memcmp(at, piece.data(), Length) != 0)
            return false;
        at += Length;
        return true;
    }

    bool Take(char c) {
        if (at == end || *at != c)
            return false;
        ++at;
        return true;
    }

    // Without a leading zero, a fraction or an exponent, and short enough that it cannot overflow.
    bool Integer(int64_t& value) {
        const char* digit = at + (at != end && *at == '-');
        const char* const first = digit;
        uint64_t number = 0;
        for (; digit != end && *digit >= '0' && *digit <= '9' && digit - first < 18; ++digit)
            number = 10 * number + static_cast<uint64_t>(*digit - '0');
        if (digit == first || (*first == '0' && digit - first > 1) ||
            (digit != end && (*digit == '.' || *digit == 'e' || *digit == 'E' || (*digit >= '0' && *digit <= '9'))))
            return false;
        value = *at == '-' ? -static_cast<int64_t>(number) : static_cast<int64_t>(number);
        at = digit;
        return true;
    }

    bool AtEnd() const { return at == end; }

private:
    const char* at;
    const char* end;
};

// A parsed text. Malformed JSON throws DataError.
class Document {
public:
    explicit Document(std::string_view text);
    ~Document();

    Value Root() const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree;
};

} // namespace Json

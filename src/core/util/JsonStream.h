#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The two ends of the JSON mapper (Json.h), which keep the JSON library out of every header.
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
    void BeginArray();
    void EndArray();
    void BeginObject();
    void EndObject();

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

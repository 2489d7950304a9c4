#include "core/util/JsonStream.h"

#include "core/util/DataError.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>

namespace Json {
namespace {

using rapidjson::SizeType;

const rapidjson::Value& parsed(const void* node) {
    return *static_cast<const rapidjson::Value*>(node);
}

void require(bool isKind, const char* kind) {
    if (!isKind)
        throw DataError(fmt::format("expected {}", kind));
}

} // namespace

struct Writer::Output {
    bool IsPretty = false;
    rapidjson::StringBuffer Buffer;
    rapidjson::Writer<rapidjson::StringBuffer> Compact{Buffer};
    rapidjson::PrettyWriter<rapidjson::StringBuffer> Pretty{Buffer};

    void Emit(auto write) {
        if (IsPretty)
            write(Pretty);
        else
            write(Compact);
    }
};

Writer::Writer(Style style) : output(std::make_unique<Output>()) {
    output->IsPretty = style == Style::Pretty;
}

Writer::~Writer() = default;

void Writer::Null() {
    output->Emit([](auto& out) { out.Null(); });
}

void Writer::Bool(bool value) {
    output->Emit([=](auto& out) { out.Bool(value); });
}

void Writer::Integer(int64_t value) {
    output->Emit([=](auto& out) { out.Int64(value); });
}

void Writer::Real(double value) {
    // JSON has no infinity or NaN, and a document that cannot be read back is worse than a zero.
    output->Emit([=](auto& out) { out.Double(std::isfinite(value) ? value : 0); });
}

void Writer::Real(float value) {
    if (!std::isfinite(value) || value == std::trunc(value))
        return Real(static_cast<double>(value));
    const std::string shortest = fmt::format("{}", value);
    output->Emit([&](auto& out) { out.RawValue(shortest.data(), shortest.size(), rapidjson::kNumberType); });
}

void Writer::String(std::string_view value) {
    output->Emit(
        [=](auto& out) { out.String(value.empty() ? "" : value.data(), static_cast<SizeType>(value.size())); });
}

void Writer::Key(std::string_view name) {
    String(name);
}

void Writer::BeginArray() {
    output->Emit([](auto& out) { out.StartArray(); });
}

void Writer::EndArray() {
    output->Emit([](auto& out) { out.EndArray(); });
}

void Writer::BeginObject() {
    output->Emit([](auto& out) { out.StartObject(); });
}

void Writer::EndObject() {
    output->Emit([](auto& out) { out.EndObject(); });
}

std::string Writer::Finish() {
    return {output->Buffer.GetString(), output->Buffer.GetSize()};
}

bool Value::IsNull() const {
    return parsed(node).IsNull();
}

bool Value::IsString() const {
    return parsed(node).IsString();
}

bool Value::IsArray() const {
    return parsed(node).IsArray();
}

bool Value::IsObject() const {
    return parsed(node).IsObject();
}

bool Value::Bool() const {
    require(parsed(node).IsBool(), "true or false");
    return parsed(node).GetBool();
}

int64_t Value::Integer(int64_t lowest, int64_t highest) const {
    require(parsed(node).IsInt64(), "a whole number");
    const int64_t value = parsed(node).GetInt64();
    if (value < lowest || value > highest)
        throw DataError(fmt::format("{} is out of range", value));
    return value;
}

double Value::Real() const {
    require(parsed(node).IsNumber() && std::isfinite(parsed(node).GetDouble()), "a number");
    return parsed(node).GetDouble();
}

std::string_view Value::String() const {
    require(IsString(), "a text");
    return {parsed(node).GetString(), parsed(node).GetStringLength()};
}

size_t Value::ElementCount() const {
    require(IsArray(), "an array");
    return parsed(node).Size();
}

Value Value::Element(size_t index) const {
    return Value(&parsed(node)[static_cast<SizeType>(index)]);
}

size_t Value::MemberCount() const {
    require(IsObject(), "an object");
    return parsed(node).MemberCount();
}

std::string_view Value::MemberName(size_t index) const {
    return Value(&parsed(node).MemberBegin()[static_cast<ptrdiff_t>(index)].name).String();
}

Value Value::MemberValue(size_t index) const {
    return Value(&parsed(node).MemberBegin()[static_cast<ptrdiff_t>(index)].value);
}

struct Document::Tree {
    std::string Text; // parsed in place, so the values' texts point into it
    rapidjson::Document Values;
};

Document::Document(std::string_view text) : tree(std::make_unique<Tree>()) {
    if (const size_t zero = text.find('\0'); zero != text.npos)
        throw DataError(fmt::format("malformed JSON at byte {}: a zero byte", zero));
    tree->Text = text;
    tree->Values.ParseInsitu<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(tree->Text.data());
    if (tree->Values.HasParseError())
        throw DataError(fmt::format("malformed JSON at byte {}: {}", tree->Values.GetErrorOffset(),
            rapidjson::GetParseError_En(tree->Values.GetParseError())));
}

Document::~Document() = default;

Value Document::Root() const {
    return Value(static_cast<const rapidjson::Value*>(&tree->Values));
}

} // namespace Json

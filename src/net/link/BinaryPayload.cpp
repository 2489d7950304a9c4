/*
 * Writes append to argsToAdd and reads move argReadIndex through payload, so neither touches the
 * other's bytes. Every read goes through take, the one place that checks bounds. Nothing marks a
 * field's type, so fields must be read in the order and widths in which they were written.
 */
#include "net/link/BinaryPayload.h"

#include "net/link/WireText.h"

#include <fmt/format.h>

namespace NetLink {

BinaryPayload::BinaryPayload(Bytes bytesToRead) : payload(std::move(bytesToRead)) {}

BinaryPayload& BinaryPayload::WriteBool(bool value) {
    argsToAdd.push_back(value ? 1 : 0);
    return *this;
}

BinaryPayload& BinaryPayload::WriteChar(char16_t value) {
    return AppendBytes(ToLittleEndian(value));
}

BinaryPayload& BinaryPayload::WriteInt32(int32_t value) {
    return AppendBytes(ToLittleEndian(value));
}

BinaryPayload& BinaryPayload::WriteInt64(int64_t value) {
    return AppendBytes(ToLittleEndian(value));
}

BinaryPayload& BinaryPayload::WriteString(std::string_view text) {
    return WriteBytes(EncodeAscii(text));
}

BinaryPayload& BinaryPayload::WriteBytes(std::span<const uint8_t> bytes) {
    // The bytes AA BB become 02 00 00 00 AA BB: a four-byte length, then the data.
    return WriteInt32(static_cast<int32_t>(bytes.size())).AppendBytes(bytes);
}

BinaryPayload& BinaryPayload::AppendBytes(std::span<const uint8_t> bytes) {
    argsToAdd.insert(argsToAdd.end(), bytes.begin(), bytes.end());
    return *this;
}

bool BinaryPayload::ReadBool() {
    return FromLittleEndian<uint8_t>(take(1)) != 0;
}

char16_t BinaryPayload::ReadChar() {
    return FromLittleEndian<char16_t>(take(sizeof(char16_t)));
}

int32_t BinaryPayload::ReadInt32() {
    return FromLittleEndian<int32_t>(take(sizeof(int32_t)));
}

int64_t BinaryPayload::ReadInt64() {
    return FromLittleEndian<int64_t>(take(sizeof(int64_t)));
}

std::string BinaryPayload::ReadString() {
    return DecodeAscii(take(ReadInt32()));
}

Bytes BinaryPayload::ReadBytes() {
    const auto bytes = take(ReadInt32());
    return {bytes.begin(), bytes.end()};
}

std::string BinaryPayload::DebugPrintPayload() const {
    const std::string contents =
        payload ? fmt::format("{:02X}    {}", fmt::join(*payload, "-"), DecodeAscii(*payload)) : "NULL";
    return fmt::format("BinaryPayload: argReadIndex={} payloadSize={} payload={}", argReadIndex,
        payload ? payload->size() : 0, contents);
}

std::span<const uint8_t> BinaryPayload::take(int32_t count) {
    // A bad count, such as a negative length from the wire, uses up all that is left, so that
    // later reads do not start in the middle of a field. With 3 bytes left, ReadInt32 gives 0 and
    // a following ReadBool gives false.
    if (!payload || count < 0 || static_cast<size_t>(count) > UnreadCount()) {
        argReadIndex += UnreadCount();
        hasReadPastEnd = true;
        return {};
    }
    const auto bytes = std::span(*payload).subspan(argReadIndex, static_cast<size_t>(count));
    argReadIndex += bytes.size();
    return bytes;
}

} // namespace NetLink

#pragma once

#include "net/link/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace NetLink {

// Writes or reads the fields of one message. A read past the end never fails: it yields the zero value of its kind.
class BinaryPayload {
public:
    BinaryPayload() = default;
    explicit BinaryPayload(Bytes bytesToRead);

    BinaryPayload& WriteBool(bool value);
    BinaryPayload& WriteChar(char16_t value);
    BinaryPayload& WriteInt32(int32_t value);
    BinaryPayload& WriteInt64(int64_t value);
    BinaryPayload& WriteString(std::string_view text);
    BinaryPayload& WriteBytes(std::span<const uint8_t> bytes);
    // Unlike WriteBytes, this puts no length in front.
    BinaryPayload& AppendBytes(std::span<const uint8_t> bytes);
    Bytes GetFinalizedBytes() const { return argsToAdd; }

    bool ReadBool();
    char16_t ReadChar();
    int32_t ReadInt32();
    int64_t ReadInt64();
    std::string ReadString();
    Bytes ReadBytes();

    // Whether some read asked for more than there was.
    bool HasReadPastEnd() const { return hasReadPastEnd; }
    size_t UnreadCount() const { return payload ? payload->size() - argReadIndex : 0; }

    std::string DebugPrintPayload() const;

private:
    std::span<const uint8_t> take(int32_t count);

    std::optional<Bytes> payload;
    size_t argReadIndex = 0;
    bool hasReadPastEnd = false;
    Bytes argsToAdd;
};

} // namespace NetLink

#pragma once

#include "net/link/tcp/SocketAsyncEventArgs.h"

// On the stream, every message is its length as an Int32, then its body.
namespace NetLink {

namespace MessagePreparer {

// Frames the data holder's request.
void PrepareDataToSend(DataHoldingUserToken& token);
// Copies as much of what remains as fits into the send area, and returns that part of it.
std::span<uint8_t> NextPiece(const DataHoldingUserToken& token, std::span<uint8_t> sendArea);

} // namespace MessagePreparer

namespace PrefixHandler {

// Far beyond any real reply, and small enough to hold in memory.
constexpr int32_t MaxMessageLength = 16 * 1024 * 1024;

// Takes what the prefix still lacks off the front of `received`. False if it turns out negative or absurd.
bool HandlePrefix(DataHoldingUserToken& token, std::span<const uint8_t>& received);

} // namespace PrefixHandler

namespace MessageHandler {

// Takes what the body still lacks, and tells whether it is now complete.
bool HandleMessage(DataHoldingUserToken& token, std::span<const uint8_t> received);

} // namespace MessageHandler

} // namespace NetLink

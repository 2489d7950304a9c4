/*
 * Frames requests and puts replies together from pieces of any size, keeping the progress in the
 * token between calls. For each piece received, HandlePrefix comes first and HandleMessage then
 * gets what it left.
 */
#include "net/link/tcp/Framing.h"

#include <algorithm>

namespace NetLink {
namespace {

// With 3 of 4 wanted bytes gathered and 10 received, this takes 1, leaves 9 and returns true. Once
// complete, it takes nothing more.
bool gather(Bytes& gathered, size_t wanted, std::span<const uint8_t>& received) {
    const auto piece = received.first(std::min(wanted - gathered.size(), received.size()));
    gathered.insert(gathered.end(), piece.begin(), piece.end());
    received = received.subspan(piece.size());
    return gathered.size() == wanted;
}

} // namespace

void MessagePreparer::PrepareDataToSend(DataHoldingUserToken& token) {
    const Bytes& body = token.DataHolder.DataToSend;
    token.DataToSend = ToLittleEndian(static_cast<int32_t>(body.size()));
    token.DataToSend.resize(token.SendPrefixLength);
    token.DataToSend.insert(token.DataToSend.end(), body.begin(), body.end());
    token.BytesSentAlready = 0;
}

std::span<uint8_t> MessagePreparer::NextPiece(const DataHoldingUserToken& token, std::span<uint8_t> sendArea) {
    // BytesSentAlready is left to the caller, who learns only later how much was really sent.
    const auto piece = sendArea.first(std::min(sendArea.size(), token.SendBytesRemaining()));
    std::ranges::copy(std::span(token.DataToSend).subspan(token.BytesSentAlready, piece.size()), piece.begin());
    return piece;
}

bool PrefixHandler::HandlePrefix(DataHoldingUserToken& token, std::span<const uint8_t>& received) {
    // An unfinished prefix is no error: the length stays unset, so HandleMessage asks for more.
    if (!gather(token.ByteArrayForPrefix, token.ReceivePrefixLength, received))
        return true;
    const auto length = FromLittleEndian<int32_t>(token.ByteArrayForPrefix);
    if (length < 0 || length > MaxMessageLength)
        return false;
    token.LengthOfCurrentIncomingMessage = static_cast<size_t>(length);
    return true;
}

bool MessageHandler::HandleMessage(DataHoldingUserToken& token, std::span<const uint8_t> received) {
    return token.LengthOfCurrentIncomingMessage &&
           gather(token.DataHolder.DataRecieved, *token.LengthOfCurrentIncomingMessage, received);
}

} // namespace NetLink

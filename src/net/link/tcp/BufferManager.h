#pragma once

#include "net/link/Bytes.h"

#include <cstddef>

namespace NetLink {

struct SocketAsyncEventArgs;

// One block of memory, handed out to the socket operations in equal slices.
class BufferManager {
public:
    BufferManager(int mainBufferSize, int subBufferSize);

    void InitializeBuffer();
    // Gives the operation a slice, a freed one for choice. False if the block is used up.
    bool SetBuffer(SocketAsyncEventArgs& operation);
    void FreeBuffer(SocketAsyncEventArgs& operation);

private:
    Bytes mainBuffer;
    const size_t sizeOfMainBuffer;
    const size_t sizeOfSubBuffer;
    size_t currentSubBufferIndex = 0;
    std::vector<size_t> freeSubBufferIndexPool;
};

} // namespace NetLink

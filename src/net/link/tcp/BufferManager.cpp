/*
 * Cuts one block into slices and lends them to operations, freed slices first and then the next
 * unused one. InitializeBuffer has to come before SetBuffer, which finds no room in an empty
 * block.
 */
#include "net/link/tcp/BufferManager.h"

#include "net/link/tcp/SocketAsyncEventArgs.h"

namespace NetLink {

BufferManager::BufferManager(int mainBufferSize, int subBufferSize)
    : sizeOfMainBuffer(static_cast<size_t>(mainBufferSize)), sizeOfSubBuffer(static_cast<size_t>(subBufferSize)) {}

void BufferManager::InitializeBuffer() {
    mainBuffer.resize(sizeOfMainBuffer);
}

bool BufferManager::SetBuffer(SocketAsyncEventArgs& operation) {
    size_t offset = currentSubBufferIndex;
    if (!freeSubBufferIndexPool.empty()) {
        offset = freeSubBufferIndexPool.back();
        freeSubBufferIndexPool.pop_back();
    } else if (offset + sizeOfSubBuffer <= mainBuffer.size()) {
        // A block of 100 with slices of 50 gives offsets 0 and 50, then fails until one is freed.
        currentSubBufferIndex += sizeOfSubBuffer;
    } else {
        return false;
    }
    operation.Buffer = std::span(mainBuffer).subspan(offset, sizeOfSubBuffer);
    return true;
}

void BufferManager::FreeBuffer(SocketAsyncEventArgs& operation) {
    // An operation without a slice is passed over, so freeing twice returns the slice once.
    if (!operation.Buffer.empty())
        freeSubBufferIndexPool.push_back(static_cast<size_t>(operation.Buffer.data() - mainBuffer.data()));
    operation.Buffer = {};
}

} // namespace NetLink

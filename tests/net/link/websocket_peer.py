"""A WebSocket server that shares no code with the game. It prints its address and runs until its output is closed."""

import asyncio
import random
import struct
import sys

import websockets

seen = set()


def success(text):
    return struct.pack("<Hi", 3, len(text)) + text


async def serve(socket):
    async for message in socket:
        is_new = message not in seen
        seen.add(message)
        if message == b"headers":
            await socket.send(success(",".join(sorted(socket.request_headers)).encode()))
        elif message == b"long":
            await (await socket.ping())
            reply = success(b"x" * 200_000)
            await socket.send([reply[:1], reply[1:70_000], reply[70_000:]])
        elif message == b"always cut" or (message == b"cut once" and is_new):
            socket.transport.abort()
            return
        elif message == b"close once" and is_new:
            await socket.close()
        elif message == b"garbage once" and is_new:
            socket.transport.write(b"\x8f\x00")
            await socket.wait_closed()
            return
        elif message != b"ignore once" or not is_new:
            await socket.send(success(message))


async def main():
    host = "127.%d.%d.%d" % tuple(random.randint(1, 254) for _ in range(3))
    output_closed = asyncio.Event()
    asyncio.get_running_loop().add_reader(sys.stdout, output_closed.set)
    async with websockets.serve(serve, host, 8090, close_timeout=1):
        print(host, flush=True)
        await output_closed.wait()


asyncio.run(main())

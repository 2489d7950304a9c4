"""Misbehaves towards the server at the given address, and fails unless an honest client is served throughout."""

import asyncio
import random
import struct
import sys
import time

import websockets

HOST = sys.argv[1]
# How many new devices the server takes at once, over all connections.
NEW_PLAYER_BURST = int(sys.argv[2])
URL = f"ws://{HOST}:8090"
VERSION_REPLY = struct.pack("<Hi", 3, 14)
SUCCESS, FAILURE = b"\x03\0", b"\x04\0"
# More than the server has places for; each would wait for a request for this long, pinging all the while.
PLACES = 256
REQUEST_TIMEOUT = 5
# How long a connection that has named no player the server knows may be quiet.
STRANGER_TIMEOUT = 15


def request(name, player=0, arguments=b""):
    code = 7
    for character in name:
        code = (code * 31 + ord(character)) % 2**32
    return struct.pack("<Ii", code, player) + arguments


# Every reply ends in a receipt: a mark, the request's number on its connection and the FNV-1a digest of its bytes.
RECEIPT_MARK = 0x5EC1E7A1


def digest(message):
    value = 2166136261
    for byte in message:
        value = ((value ^ byte) * 16777619) % 2**32
    return value


async def ask(socket, message):
    socket.asked = getattr(socket, "asked", 0) + 1
    await socket.send(message)
    reply = await asyncio.wait_for(socket.recv(), 5)
    assert reply[-12:] == struct.pack("<III", RECEIPT_MARK, socket.asked, digest(message)), reply
    return reply[:-12]


def text(value):
    return struct.pack("<i", len(value)) + value.encode()


async def expect_failure(kind, attempt):
    try:
        await attempt
    except kind as error:
        return error
    raise AssertionError(f"expected {kind}")


async def main():
    # One stalls in its handshake, one in a frame, and one never reads its replies.
    _, half_greeted = await asyncio.open_connection(HOST, 8090)
    half_greeted.write(b"GET / HTTP/1.1\r\nHost:")
    half_framed = await websockets.connect(URL)
    half_framed.transport.write(b"\x82\xfe\x10\x00\0\0\0\0 and no more")
    deaf = await websockets.connect(URL)
    deaf.transport.pause_reading()
    deaf.transport.write((b"\x82\x88\0\0\0\0" + request("GetLiveServerVersion")) * 1_000_000)

    refusal = await expect_failure(websockets.InvalidStatusCode, websockets.connect(URL, origin="https://example.org"))
    assert refusal.status_code == 403
    await expect_failure(websockets.ConnectionClosed, ask(await websockets.connect(URL), bytes(300_000)))

    async with websockets.connect(URL) as honest:
        noise = random.Random(1)
        for _ in range(200):
            reply = await ask(honest, noise.choice([b"", request("GetPlayerSessionDataWithUUID")]) + noise.randbytes(9))
            assert reply in (b"\x05\0", b"\x06\0"), reply
        assert await ask(honest, request("GetLiveServerVersion")) == VERSION_REPLY

    for connection in (half_greeted, half_framed, deaf):
        connection.transport.abort()

    # Every place is taken by a connection that only pings, and honest newcomers are served all the same.
    held = [await websockets.connect(URL, ping_interval=0.5, ping_timeout=None) for _ in range(PLACES + 20)]
    held_since = time.monotonic()
    for _ in range(20):
        async with websockets.connect(URL) as honest:
            assert await ask(honest, request("GetLiveServerVersion")) == VERSION_REPLY

    # One new player a connection, and a known device is still welcome.
    async with websockets.connect(URL) as registering:
        session = request("GetPlayerSessionDataWithUUID", 0, text("hostile device 0"))
        assert (await ask(registering, session))[:2] == SUCCESS
        for device in range(1, 20):
            other = request("GetPlayerSessionDataWithUUID", 0, text(f"hostile device {device}"))
            assert await ask(registering, other) == FAILURE
        assert (await ask(registering, session))[:2] == SUCCESS

    # A new connection for each new device gets no further than the burst, and a known device is still welcome.
    results = []
    for device in range(NEW_PLAYER_BURST + 20):
        async with websockets.connect(URL) as newcomer:
            newcomer_session = request("GetPlayerSessionDataWithUUID", 0, text(f"newcomer {device}"))
            results.append((await ask(newcomer, newcomer_session))[:2])
    assert results.count(SUCCESS) <= NEW_PLAYER_BURST and results[-10:] == [FAILURE] * 10, results
    async with websockets.connect(URL) as returning:
        assert (await ask(returning, session))[:2] == SUCCESS

    # Every place is taken by a connection from an address of its own that asked once, and two addresses open
    # connection after connection without asking: a known player gets in every time.
    askers = []
    for place in range(PLACES):
        asker = await websockets.connect(URL, ping_interval=None, local_addr=(f"127.77.{place // 200}.{place % 200 + 1}", 0))
        await ask(asker, request("GetLiveServerVersion"))
        askers.append(asker)
    asked_since = time.monotonic()
    stop = asyncio.Event()

    async def churn(address):
        opened = []
        while not stop.is_set():
            try:
                opened.append(await websockets.connect(URL, ping_interval=None, local_addr=(address, 0)))
            except (OSError, websockets.WebSocketException, asyncio.TimeoutError):
                await asyncio.sleep(0.01)
        for connection in opened:
            connection.transport.abort()

    churners = [asyncio.create_task(churn(f"127.78.0.{loop % 2 + 1}")) for loop in range(16)]
    await asyncio.sleep(0.5)
    for _ in range(20):
        async with websockets.connect(URL, local_addr=("127.79.0.1", 0)) as returning:
            assert (await ask(returning, session))[:2] == SUCCESS
    stop.set()
    await asyncio.gather(*churners)

    await asyncio.sleep(REQUEST_TIMEOUT + 1 - (time.monotonic() - held_since))
    assert not any(connection.open for connection in held), "a connection that never asked was kept"
    await asyncio.sleep(STRANGER_TIMEOUT + 1 - (time.monotonic() - asked_since))
    assert not any(connection.open for connection in askers), "a connection that named no player was kept"


asyncio.run(main())

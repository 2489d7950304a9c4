/*
 * Sends commands through the transport and carries their replies over to the main thread. The
 * reply callbacks sort each answer on the transport's thread and queue a task where a handler or
 * hook has to run; ProcessTaskQueueOnMainThread then runs one task a call. The queue is guarded by
 * queueLock, and the wish for a save is an atomic flag, since both are touched from either thread.
 * The reason for a mismatch is kept just while its hook runs.
 */
#include "net/commands/CommandController.h"

#include "core/state/Client.h"
#include "core/util/Json.h"
#include "net/link/WireText.h"

#include <utility>

namespace Model {
namespace {

using NetLink::CommandResults;

// These say that the game and the server disagree, which no single command can put right.
bool isMismatch(CommandResults code) {
    return code == CommandResults::ServerDown || code == CommandResults::ServerMismatch ||
           code == CommandResults::InvalidData || code == CommandResults::UnknownCommand;
}

// Only a server that is down for its database says why; older ones send nothing after the code.
std::optional<StoreFault> faultOfServerStore(NetLink::BinaryClientPayload& reply) {
    if (reply.CommandResult != CommandResults::ServerDown || reply.UnreadCount() == 0)
        return std::nullopt;
    const std::string text = reply.ReadString();
    // A reason that cannot be parsed is logged and dropped, so the mismatch hook still runs, only
    // without a fault to show.
    try {
        return Json::Read<StoreFault>(text);
    } catch (const DataError& error) {
        Client::LogWarning(std::string("The server's reason cannot be read: ") + error.what());
        return std::nullopt;
    }
}

} // namespace

void CommandController::SetNetClient(std::shared_ptr<NetLink::IAsyncSocketClient> asyncSocketClient,
    VoidResult serverMismatchHook, NetLink::VoidResult serverDownHook) {
    // The old transport is stopped while netClient still points to it. This also clears isRunning,
    // so the new one waits for Start, which the first send calls.
    Disconnect();
    netClient = std::move(asyncSocketClient);
    onServerMismatch = std::move(serverMismatchHook);
    onServerDown = std::move(serverDownHook);
}

void CommandController::Start() {
    // The flag is set only when there is a transport, so Disconnect can use netClient without a
    // test. Further calls do nothing until a Disconnect.
    if (netClient && !std::exchange(isRunning, true))
        netClient->Start(onServerDown);
}

void CommandController::Disconnect() {
    if (std::exchange(isRunning, false))
        netClient->Disconnect();
}

void CommandController::ResumeWaitingRequests() {
    if (netClient && netClient->Activity() == NetLink::TransportActivity::Stalled)
        Start();
}

bool CommandController::HasRequestInFlight() const {
    return netClient && netClient->Activity() == NetLink::TransportActivity::Working;
}

void CommandController::SendServerCommand(std::string_view commandName, bool shouldSaveGame,
    const NetLink::Bytes& argBytes, NetLink::DataReceievedHandler onHandleResult) {
    send(commandName, argBytes,
        [this, name = std::string(commandName), shouldSaveGame, handler = std::move(onHandleResult)](
            NetLink::BinaryClientPayload& reply) {
            // Tested first, because the result code then belongs to the other request and says
            // nothing about this one.
            if (reply.AnswersAnotherRequest)
                return reportAnswerToAnother(name);
            if (isMismatch(reply.CommandResult)) {
                Client::Log("CommandResult: " + ToString(reply.CommandResult));
                // The fault is read here, on the transport's thread, because the task keeps a copy
                // of the fault and not the reply, which is held only by reference.
                ScheduleMainThreadTask([this, fault = faultOfServerStore(reply)] {
                    storeFault = fault;
                    Report(onServerMismatch);
                    storeFault.reset();
                });
                return;
            }
            if (reply.CommandResult != CommandResults::Null)
                Client::Log("CommandResult: " + name + "   " + ToString(reply.CommandResult));
            deliver(reply, name, shouldSaveGame, handler);
        });
}

void CommandController::SendServerCommandWithFallback(std::string_view commandName, bool shouldSaveGame,
    const NetLink::Bytes& argBytes, NetLink::DataReceievedHandler onHandleResult, VoidResult onFallback) {
    send(commandName, argBytes,
        [this, name = std::string(commandName), shouldSaveGame, handler = std::move(onHandleResult),
            fallback = std::move(onFallback)](NetLink::BinaryClientPayload& reply) {
            // An answer to another request goes to the mismatch hook even here; only a mismatch
            // code leads to the fallback.
            if (reply.AnswersAnotherRequest)
                reportAnswerToAnother(name);
            else if (isMismatch(reply.CommandResult))
                ScheduleMainThreadTask([fallback] { Report(fallback); });
            else
                deliver(reply, name, shouldSaveGame, handler);
        });
}

NetLink::Bytes CommandController::PackageCommand(std::string_view commandName, const NetLink::Bytes& argBytes) {
    Client::Log("Sending command: " + std::string(commandName));
    return NetLink::BinaryPayload()
        .WriteInt32(NetLink::GetInt32Hash(commandName))
        .AppendBytes(Client::Instance().GetPlayerIdBytes())
        .AppendBytes(argBytes)
        .GetFinalizedBytes();
}

void CommandController::ScheduleMainThreadTask(MainThreadTask newTask) {
    const std::lock_guard lock(queueLock);
    // With 100 tasks waiting, the new one is dropped and those already queued keep their order.
    if (taskQueue.size() < MaxQueuedTasks)
        taskQueue.push_back(std::move(newTask));
}

void CommandController::ProcessTaskQueueOnMainThread() {
    std::unique_lock lock(queueLock);
    if (taskQueue.empty())
        return;
    const MainThreadTask task = std::move(taskQueue.front());
    taskQueue.pop_front();
    // A task may replace the transport, which waits for its thread, which may be about to queue a task.
    lock.unlock();
    Report(task);
}

bool CommandController::HasQueuedTasks() const {
    const std::lock_guard lock(queueLock);
    return !taskQueue.empty();
}

bool CommandController::IsRequestingSave() {
    // Reading and clearing are one step, so a request that another thread makes in between is not
    // lost. Several requests before a call yield one save.
    return queueSaveGame.exchange(false);
}

void CommandController::send(
    std::string_view commandName, const NetLink::Bytes& argBytes, NetLink::DataReceievedHandler onReply) {
    if (!netClient)
        return;
    Start();
    netClient->SendMessage(PackageCommand(commandName, argBytes), std::move(onReply));
}

void CommandController::deliver(NetLink::BinaryClientPayload& reply, const std::string& commandName,
    bool shouldSaveGame, const NetLink::DataReceievedHandler& handler) {
    const auto requestSave = [this, shouldSaveGame] {
        if (shouldSaveGame)
            queueSaveGame = true;
    };
    // Without a handler nothing has to run on the main thread, so the flag is set straight from
    // the transport's thread.
    if (!handler) {
        requestSave();
        return;
    }
    // The save follows the handler, or it could miss the very loot that it is meant to keep. A reply that cannot be
    // read whole has changed nothing, so there is nothing to save.
    ScheduleMainThreadTask([this, commandName, handler, reply, requestSave]() mutable {
        try {
            // This reply is the task's own copy, since the callback that received it has long
            // returned. The task is mutable so that the handler can read on through the copy.
            handler(reply);
        } catch (const UnreadableReply& error) {
            reportUnreadable(commandName + ": " + error.what());
            return;
        }
        requestSave();
    });
}

void CommandController::reportAnswerToAnother(const std::string& commandName) {
    ScheduleMainThreadTask(
        [this, commandName] { reportUnreadable(commandName + ": the reply answers another request"); });
}

void CommandController::reportUnreadable(const std::string& what) {
    Client::LogWarning("A reply was not applied: " + what);
    unreadableAnswer = what;
    Report(onServerMismatch);
    unreadableAnswer.reset();
}

NetLink::DataReceievedHandler CommandController::onGranted(std::function<void(Reply&)> apply, BoolResult onResult) {
    return [this, apply = std::move(apply), onResult = std::move(onResult)](Reply& reply) {
        // For a reply without a result code isGranted throws, which deliver turns into a call of
        // the mismatch hook, and onResult is not called at all.
        if (!isGranted(reply, onResult, false))
            return;
        apply(reply);
        Report(onResult, true);
    };
}

} // namespace Model

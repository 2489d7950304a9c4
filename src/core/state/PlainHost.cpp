/*
 * Answers the model's requests without a screen. A content file's callback runs before the load
 * call returns, and a popup's onClose runs inside the call that shows it, so whatever waits behind
 * a notice goes on at once.
 */
#include "core/state/PlainHost.h"

#include "core/state/Client.h"
#include "core/state/TimeManager.h"
#include "core/util/SafeFile.h"

namespace Model {

void PlainHost::LoadDatabases() {
    Client::Instance().StartDatabaseLoad();
    Client::Instance().FinishDatabaseLoad();
}

void PlainHost::LoadContentFile(const std::string& path, FileLoaded onLoaded) {
    onLoaded(ReadPackagedFile(path));
}

std::optional<std::string> PlainHost::ReadPackagedFile(const std::string& path) {
    return SafeFile::Read(contentFolder + "/" + path);
}

void PlainHost::EndCampaign() {
    // From then on TimeManager::Update only moves its clock along after the progression step, so
    // time after the end never turns into production.
    TimeManager::Instance().SetGameEnded(true);
}

void PlainHost::ShowPopupDialog(
    const std::string&, const std::string&, const std::string&, std::function<void()> onClose) {
    if (onClose)
        onClose();
}

void PlainHost::ShowTutorialReward(
    const std::vector<Loot>&, const std::string&, const std::string&, std::function<void()> onClose) {
    if (onClose)
        onClose();
}

} // namespace Model

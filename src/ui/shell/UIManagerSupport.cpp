/*
 * Leads the player out of the game to the FAQ or to a prepared support mail, returning to the
 * action menu first and counting the opening in the session data.
 */
#include "ui/shell/UIManager.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "engine/device/Device.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/StatTracker.h"

#include <cctype>

namespace Game {
namespace {

// Percent-encodes byte by byte with two hex digits: a space becomes %20, a line feed %0A, and é,
// which is two bytes in UTF-8, %C3%A9.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which a plain char may hold for bytes
        // above 127.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.')
            result += c;
        else
            result += Text::Format("%{0:X2}", byte);
    }
    return result;
}

} // namespace

void UIManager::ShowFAQ() {
    ShowActionMenu();
    Device::OpenAddress(Client::Instance().CurrentAppVariables->UrlFAQ);
    StatTracker::Instance().AddSessionData("OpenFAQ", 1);
}

void UIManager::ShowContactSupport(const std::string& /*nullableSubject*/, const std::string& /*tags*/) {
    ShowActionMenu();
    Device::OpenAddress(SupportMailAddress());
    StatTracker::Instance().AddSessionData("OpenSupport", 1);
}

std::string UIManager::SupportMailAddress() {
    const Client& client = Client::Instance();
    const std::string subject =
        Text::Format("{0} [Player Id: {1}]", Localize("Label Support Subject"), client.GetPlayerId());
    const std::string body = Text::Format(
        "\n\n\n\n=========================\nPlayerId: {0}\n=========================", client.GetPlayerId());
    // A raw & or line break would cut the address short, so both texts are escaped: "[Player Id:
    // 7]" becomes %5BPlayer%20Id%3A%207%5D.
    return Text::Format(
        "mailto:{0}?subject={1}&body={2}", client.CurrentAppVariables->SupportEmail, escaped(subject), escaped(body));
}

} // namespace Game

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Model {

struct Loot;

// The few things that the model asks of the program around it. Everything else goes upward as game events.
// A host is the current one from its construction to its destruction.
class ModelHost {
public:
    // Receives a file's bytes, or nothing if it could not be loaded. May throw DataError.
    using FileLoaded = std::function<void(std::optional<std::string> bytes)>;

    ModelHost();
    ModelHost(const ModelHost&) = delete;
    virtual ~ModelHost();

    static ModelHost& Current();

    // Loads a content file such as "ConfigData/Resources.json". Files are delivered in the order asked for, on the
    // main thread, at once or later.
    virtual void LoadContentFile(const std::string& path, FileLoaded onLoaded) = 0;
    // A file that ships with the program, or nothing if there is none.
    virtual std::optional<std::string> ReadPackagedFile(const std::string& path) = 0;

    virtual bool IsPreMetaSaveGame() const = 0;
    virtual bool IsNewIsland() const = 0;
    virtual void EndCampaign() = 0;

    virtual void ShowWaitingOnServerIcon() = 0;
    virtual void HideWaitingOnServerIcon() = 0;
    // A notice whose either button runs onClose. That leads to what cannot be taken back, such as the end of the
    // campaign, so the back key leaves the notice open.
    virtual void ShowPopupDialog(const std::string& title, const std::string& content, const std::string& buttonText,
        std::function<void()> onClose) = 0;
    // onClose runs once the player has closed the popup.
    virtual void ShowTutorialReward(const std::vector<Loot>& loot, const std::string& title,
        const std::string& infoText, std::function<void()> onClose) = 0;
    virtual void ShowTutorialArrows() = 0;
    // Empties the terrain view and the toasts for a new island.
    virtual void ClearViewsForNewGame() = 0;

private:
    ModelHost* previous;
};

} // namespace Model

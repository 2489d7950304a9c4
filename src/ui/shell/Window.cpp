#include "ui/shell/Window.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameTime.h"
#include "ui/shell/UIManager.h"

#include <algorithm>

namespace Game {
namespace {

std::vector<Window*>& everyWindow() {
    static std::vector<Window*> windows;
    return windows;
}

// Held by handles, which no window of a later game can match, so that a game started again needs no reset of it.
struct FrameState {
    Handle<Window> LastTop;
    unsigned LastQuestion = 0;
    int64_t AnsweredFrame = -1;
    Handle<Window> Answered;
};

FrameState frameState;

// The child indices from the layer down to the object: a later path lies further up.
std::vector<size_t> pathFrom(const SceneObject& layer, const SceneObject& object) {
    std::vector<size_t> path;
    for (const SceneObject* each = &object; each != &layer && each->Parent(); each = each->Parent()) {
        const auto& siblings = each->Parent()->Children();
        const auto found = std::ranges::find_if(siblings, [each](const auto& child) { return child.get() == each; });
        path.push_back(static_cast<size_t>(found - siblings.begin()));
    }
    std::ranges::reverse(path);
    return path;
}

// What the reply brings belongs to the window that asked for it, so that window must stay. A video in front of the
// game is no such window.
bool isWaitingOnServer(const Window& window) {
    const UIManager* ui = UIManager::Instance;
    return ui && ui->WaitingForServerSpinner->IsActive() && window.Object().IsWithin(ui->Object());
}

} // namespace

Window::Window() {
    everyWindow().push_back(this);
}

Window::~Window() {
    std::erase(everyWindow(), this);
}

std::vector<Window*> Window::Open() {
    const std::vector<Element*> layers = Canvas::Instance().Layers();
    if (layers.empty())
        return {};
    const SceneObject& front = layers.back()->Object();
    std::vector<std::pair<std::vector<size_t>, Window*>> open;
    for (Window* window : everyWindow())
        if (window->IsActive() && window->Object().IsWithin(front))
            open.emplace_back(pathFrom(front, window->Object()), window);
    // A window inside another lies over it, as its path is longer with the same start.
    std::ranges::sort(open);
    std::vector<Window*> windows;
    for (const auto& [path, window] : open)
        windows.push_back(window);
    return windows;
}

Window* Window::Top() {
    const std::vector<Window*> open = Open();
    return open.empty() ? nullptr : open.back();
}

// A window hidden and shown again inside one handler is a new screen as well, though nothing else tells it apart.
class Window::Showings : public Component {
public:
    explicit Showings(Window& window) : Component(Unstepped{}), window(window) {}

protected:
    void OnEnable() override { window.AskAnew(); }

private:
    Window& window;
};

void Window::OnBuilt() {
    Object().Add<Showings>(*this);
}

void Window::WatchTop() {
    Window* top = Top();
    const unsigned question = top ? top->question : 0;
    if (top != frameState.LastTop.Get() || question != frameState.LastQuestion) {
        frameState.LastTop = top;
        frameState.LastQuestion = question;
        Canvas::Instance().NoticeScreenChange();
    }
}

void Window::RouteBackKey() {
    if (!Input::IsBackKeyDown())
        return;
    Window* top = Top();
    if (top && top->IsBackButtonEnabled && !isWaitingOnServer(*top)) {
        frameState.AnsweredFrame = FrameTime::FrameCount;
        frameState.Answered = top;
        top->OnBackKey();
    }
}

void Window::OnBackKey() {
    if (UIManager* ui = UIManager::Instance)
        ui->ShowActionMenu();
}

void Window::OnFrame() {
    if (frameState.Answered.Get() != this || frameState.AnsweredFrame != FrameTime::FrameCount)
        OnUpdate();
}

} // namespace Game

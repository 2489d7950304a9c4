#pragma once

#include "engine/canvas/Binding.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/ScrollView.h"

namespace Engine {

// A piece of interface being put together: a scene object with an element, not yet in the scene.
// Layouts are nested calls, such as Row(icon, Column(name, note).Grow()).Gap(12). See Box for the rules.
class Node {
public:
    Node();
    explicit Node(std::unique_ptr<Element> element);
    Node(Node&&) noexcept;
    Node& operator=(Node&&) noexcept;
    ~Node();

    // Takes children, lists of children and bindings, in any order.
    template <class... Parts>
    Node&& Add(Parts&&... parts) {
        (take(std::forward<Parts>(parts)), ...);
        return std::move(*this);
    }
    Node&& As(const Binding& binding);
    Node&& Named(std::string name);
    Node&& Hidden();

    Node&& Width(float width);
    Node&& Height(float height);
    Node&& Size(float width, float height);
    Node&& Size(float side);
    Node&& MinWidth(float width);
    Node&& MaxWidth(float width);
    Node&& PreferredWidth(float width);
    Node&& MinHeight(float height);
    Node&& MaxHeight(float height);
    Node&& Aspect(float widthOverHeight);
    Node&& Grow(float weight = 1);
    Node&& Margin(Insets margin);

    Node&& Padding(Insets padding);
    Node&& Gap(float gap);
    Node&& Justify(Align alignment);
    Node&& AlignItems(Align alignment);

    Node&& AlignX(Align alignment);
    Node&& AlignY(Align alignment);
    Node&& Anchor(Align x, Align y);
    // Floats over the parent, whatever its flow.
    Node&& Overlay(Align x = Align::Stretch, Align y = Align::Stretch);
    // Floats with its centre on a point of the parent, from (0, 0) top left to (1, 1) bottom right.
    Node&& Pin(float x, float y);

    Node&& Offset(float x, float y);
    Node&& Rotation(float degrees);
    Node&& Opacity(float opacity);
    // A background also blocks touches.
    Node&& Background(const Surface& surface);
    // The colour of a label's text; the tint of anything else.
    Node&& Tint(Color color);

    // For labels only.
    Node&& FontSize(float size);
    Node&& TextAlign(Align alignment);
    Node&& Centered() { return TextAlign(Align::Center); }
    Node&& Wraps(bool wraps = true);

    Node&& BlocksTouches();
    Node&& IgnoresTouches();
    // Makes a plain, silent button of it.
    Node&& Tappable(Action onTap);

    // Adds a component.
    template <class T, class... Arguments>
    Node&& With(Arguments&&... arguments) {
        object->Add<T>(std::forward<Arguments>(arguments)...);
        return std::move(*this);
    }

    // Passes a component to the function, for whatever has no modifier of its own.
    template <class T, class Editor>
    Node&& Edit(Editor editor) {
        editor(Get<T>());
        return std::move(*this);
    }

    // The component must be there.
    template <class T = Element>
    T& Get() const {
        T* component = object->Get<T>();
        if (!component) {
            throwMissingComponent();
        }
        return *component;
    }
    SceneObject& Object() const { return *object; }

    SceneObject& AttachTo(SceneObject& parent) &&;
    std::unique_ptr<SceneObject> Release() && { return std::move(object); }

private:
    void take(Node&& child);
    void take(std::vector<Node>&& children);
    void take(const Binding& binding);
    Box& box() const;
    [[noreturn]] void throwMissingComponent() const;

    std::unique_ptr<SceneObject> object;
    Element* element;
};

Node Container(Flow flow, int columns = 1);

template <class... Parts>
Node Stack(Parts&&... parts) {
    return Container(Flow::Stack).Add(std::forward<Parts>(parts)...);
}

template <class... Parts>
Node Row(Parts&&... parts) {
    return Container(Flow::Row).Add(std::forward<Parts>(parts)...);
}

template <class... Parts>
Node Column(Parts&&... parts) {
    return Container(Flow::Column).Add(std::forward<Parts>(parts)...);
}

template <class... Parts>
Node WrappingRow(Parts&&... parts) {
    return Container(Flow::Wrap).Add(std::forward<Parts>(parts)...);
}

template <class... Parts>
Node Grid(int columns, Parts&&... parts) {
    return Container(Flow::Grid, columns).Add(std::forward<Parts>(parts)...);
}

Node Scroll(Node content, Axis axis = Axis::Vertical);
// Takes up the room that a row or a column has left.
Node Spacer();
Node LabelNode(const TextStyle& style, std::string text = {});
Node PictureNode(Sprite sprite = {}, PictureFit fit = PictureFit::Contain);

} // namespace Engine

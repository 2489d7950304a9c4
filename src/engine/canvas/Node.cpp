/*
 * Builds scene objects with an element through chained modifiers. Each modifier changes the
 * object, its element or the element's box at once and hands back the same node as an rvalue, not
 * a copy. Add attaches children and applies bindings in argument order. A finished tree leaves its
 * node through AttachTo or Release, which give the object away.
 */
#include "engine/canvas/Node.h"

#include <stdexcept>

namespace Engine {

Node::Node() : Node(std::make_unique<Element>()) {}

// The raw pointer is taken before the element is moved into the object. It stays good for as long
// as the object keeps the element, and moving the node does not disturb it, as the object itself
// stays where it is on the heap.
Node::Node(std::unique_ptr<Element> element) : object(std::make_unique<SceneObject>()), element(element.get()) {
    object->Attach(std::move(element));
}

Node::Node(Node&&) noexcept = default;
Node& Node::operator=(Node&&) noexcept = default;
Node::~Node() = default;

// Does the same as passing the binding to Add.
Node&& Node::As(const Binding& binding) {
    binding.Apply(*object);
    return std::move(*this);
}

Node&& Node::Named(std::string name) {
    object->Name = std::move(name);
    return std::move(*this);
}

Node&& Node::Hidden() {
    object->SetActive(false);
    return std::move(*this);
}

// Replaces the whole width setting, so MinWidth, MaxWidth and PreferredWidth have to come after
// it. Height and its modifiers work alike.
Node&& Node::Width(float width) {
    box().Width = {width, width};
    return std::move(*this);
}

Node&& Node::Height(float height) {
    box().Height = {height, height};
    return std::move(*this);
}

Node&& Node::Size(float width, float height) {
    return Width(width).Height(height);
}

Node&& Node::Size(float side) {
    return Size(side, side);
}

Node&& Node::MinWidth(float width) {
    box().Width.Min = width;
    return std::move(*this);
}

Node&& Node::MaxWidth(float width) {
    box().Width.Max = width;
    return std::move(*this);
}

Node&& Node::PreferredWidth(float width) {
    box().Width.Preferred = width;
    return std::move(*this);
}

Node&& Node::MinHeight(float height) {
    box().Height.Min = height;
    return std::move(*this);
}

Node&& Node::MaxHeight(float height) {
    box().Height.Max = height;
    return std::move(*this);
}

Node&& Node::Aspect(float widthOverHeight) {
    box().Aspect = widthOverHeight;
    return std::move(*this);
}

Node&& Node::Grow(float weight) {
    box().Grow = weight;
    return std::move(*this);
}

Node&& Node::Margin(Insets margin) {
    box().Margin = margin;
    return std::move(*this);
}

Node&& Node::Padding(Insets padding) {
    box().Padding = padding;
    return std::move(*this);
}

Node&& Node::Gap(float gap) {
    box().Gap = gap;
    return std::move(*this);
}

Node&& Node::Justify(Align alignment) {
    box().Justify = alignment;
    return std::move(*this);
}

Node&& Node::AlignItems(Align alignment) {
    box().AlignItems = alignment;
    return std::move(*this);
}

Node&& Node::AlignX(Align alignment) {
    box().AlignX = alignment;
    return std::move(*this);
}

Node&& Node::AlignY(Align alignment) {
    box().AlignY = alignment;
    return std::move(*this);
}

Node&& Node::Anchor(Align x, Align y) {
    return AlignX(x).AlignY(y);
}

Node&& Node::Overlay(Align x, Align y) {
    box().Floats = true;
    return Anchor(x, y);
}

// Pin(1, 0) centres the node on the parent's top right corner, as for a badge.
Node&& Node::Pin(float x, float y) {
    box().Floats = true;
    box().Pin = {x, y};
    return std::move(*this);
}

Node&& Node::Offset(float x, float y) {
    element->Offset = {x, y};
    return std::move(*this);
}

Node&& Node::Rotation(float degrees) {
    element->Rotation = degrees;
    return std::move(*this);
}

Node&& Node::Opacity(float opacity) {
    element->Opacity = opacity;
    return std::move(*this);
}

Node&& Node::Background(const Surface& surface) {
    element->Background = surface;
    return BlocksTouches();
}

// A label's Color plays no part in measuring or breaking, so unlike the text modifiers this needs
// no EditStyle.
Node&& Node::Tint(Color color) {
    auto* label = dynamic_cast<Label*>(element);
    (label ? label->Color : element->Tint) = color;
    return std::move(*this);
}

// Throws std::logic_error on a node that is no label, as TextAlign and Wraps do. EditStyle makes
// the label measure itself anew.
Node&& Node::FontSize(float size) {
    Get<Label>().EditStyle().Size = size;
    return std::move(*this);
}

Node&& Node::TextAlign(Align alignment) {
    Get<Label>().EditStyle().Align = alignment;
    return std::move(*this);
}

Node&& Node::Wraps(bool wraps) {
    Get<Label>().EditStyle().Wraps = wraps;
    return std::move(*this);
}

Node&& Node::BlocksTouches() {
    element->BlocksTouches = true;
    return std::move(*this);
}

Node&& Node::IgnoresTouches() {
    element->IgnoresTouches = true;
    return std::move(*this);
}

// Turns on BlocksTouches as well, so there is no need to call both.
Node&& Node::Tappable(Action onTap) {
    return BlocksTouches().With<Button>(std::move(onTap));
}

// The parent takes ownership and the node is left without an object. No modifier may be called on
// it afterwards; go on with the returned reference.
SceneObject& Node::AttachTo(SceneObject& parent) && {
    return parent.AddChild(std::move(object));
}

void Node::take(Node&& child) {
    std::move(child).AttachTo(*object);
}

// Keeps the list's order. The vector is left holding emptied nodes.
void Node::take(std::vector<Node>&& children) {
    for (Node& child : children) {
        take(std::move(child));
    }
}

void Node::take(const Binding& binding) {
    binding.Apply(*object);
}

Box& Node::box() const {
    return element->EditLayout();
}

// Reached through Get, for example by FontSize on a Spacer. The message can only tell nodes apart
// that were named before the failing call.
void Node::throwMissingComponent() const {
    throw std::logic_error("The node \"" + object->Name + "\" lacks a component that its layout relies on");
}

Node Container(Flow flow, int columns) {
    Node node;
    Box& box = node.Get().EditLayout();
    box.Flow = flow;
    box.Columns = columns;
    return node;
}

Node Scroll(Node content, Axis axis) {
    // Add returns a reference to the temporary node; returning by value moves the node out before
    // the temporary ends.
    return Node(std::make_unique<ScrollView>(axis)).Add(std::move(content));
}

Node Spacer() {
    // The weight is 1 here, and a further Grow replaces it.
    return Node().Grow();
}

Node LabelNode(const TextStyle& style, std::string text) {
    // The name also brings labels into Inspector::VisibleObjects, which passes over unnamed
    // elements that are no control. Named overrides it; pictures work alike.
    return Node(std::make_unique<Label>(style, std::move(text))).Named("Label");
}

Node PictureNode(Sprite sprite, PictureFit fit) {
    auto picture = std::make_unique<Picture>();
    picture->Sprite = std::move(sprite);
    picture->Fit = fit;
    return Node(std::move(picture)).Named("Picture");
}

} // namespace Engine

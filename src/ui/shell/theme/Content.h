#pragma once

#include "core/services/GameNamespace.h"
#include "engine/canvas/Node.h"

namespace Game {

// The atlas's sprite for a path such as "Art/UI/Build.png".
Sprite SpriteAt(const std::string& path);

// A localisation key.
struct Key {
    std::string Id;
};

// Where a label gets its text: BIND(Field) for a label that the view fills, Key{"Label You"}, or a literal.
// Windows are laid out before the texts are loaded, so a key is looked up each time the label is shown.
class Caption {
public:
    Caption() = default;
    Caption(const Binding& binding) : binding(binding) {}
    Caption(Key key) : key(std::move(key.Id)) {}
    Caption(const char* literal) : literal(literal) {}

    Node ToLabel(const TextStyle& style) const;

private:
    Binding binding;
    std::string key;
    std::string literal;
};

// Where a picture gets its sprite: BIND(Field), or an atlas path that is looked up each time the picture is shown.
class Art {
public:
    Art(const Binding& binding) : binding(binding) {}
    Art(const char* path) : path(path) {}
    Art(std::string path) : path(std::move(path)) {}

    Node ToPicture() const;

private:
    Binding binding;
    std::string path;
};

} // namespace Game

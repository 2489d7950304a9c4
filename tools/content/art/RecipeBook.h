#pragma once

#include "content/art/Paint.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// One instruction of a recipe: a shape or a part, its arguments and its modifiers.
struct Step {
    std::vector<std::string> Words;
    std::string Source; // "file:line", for error messages
};

// The frame that a picture is drawn in, and the atlas or folder it goes to.
struct Format {
    std::string Destination;
    int Width = 0;
    int Height = 0;
    double PixelsPerUnit = 1;
    double OriginHeight = 0.5; // share of the height, from the bottom
    double Rim = 0;            // width of the dark line around the silhouette, in units
};

// A picture, or a reusable part with parameters.
struct Recipe {
    std::string Name;
    std::vector<std::string> Parameters;
    std::vector<Step> Steps;
    int Level = 1;
    Content::Format Format;
};

// The parsed art sources: colours, parts and pictures. docs/art.md describes the language.
class RecipeBook {
public:
    void Read(const std::string& fileName, std::string_view text);

    [[nodiscard]] const std::vector<Recipe>& Pictures() const { return pictures; }
    [[nodiscard]] const Recipe& Picture(const std::string& name) const;
    [[nodiscard]] const Recipe* FindPart(const std::string& name) const;
    // Reads "colour", "colour/opacity" or "colour:grain", where a colour is a name or six hexadecimal digits.
    [[nodiscard]] Material ReadMaterial(const std::string& word) const;

private:
    void define(const std::string& heading, std::vector<Step> steps, const Format& format);
    void addPicture(Recipe recipe);

    std::map<std::string, Material> colours;
    std::map<std::string, Recipe> parts;
    std::map<std::string, size_t> pictureIndex;
    std::vector<Recipe> pictures;
};

// Evaluates a number with + - * / in it, such as "12/2+1".
double ReadNumber(std::string_view word);

} // namespace Content

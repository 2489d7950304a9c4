#pragma once

#include "engine/render/Color.h"

namespace Engine {

// The look of a rounded box. It is drawn without any picture, so it is sharp at every size.
struct Surface {
    Color Fill = Color::Clear;
    float Radius = 0;
    float Border = 0;
    Color BorderColor = Color::Clear;
    // How much darker the fill is at the bottom than at the top, from 0 to 1.
    float Shading = 0;
    // The depth of a darker edge along the bottom, which makes the box look raised.
    float Lip = 0;
    // The strength of a highlight across the upper half, from 0 to 1.
    float Gloss = 0;
    // The reach of a soft shadow.
    float Shadow = 0;
    bool SquareTop = false;
    bool SquareBottom = false;
};

} // namespace Engine

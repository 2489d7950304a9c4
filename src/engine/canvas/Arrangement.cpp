/*
 * Lays out the children of one element in two passes. Children are first broken into lines and
 * given their spans across, then each line's height is measured from those widths, and Place
 * shares the height out among the lines. Rows, columns, wraps and grids all go through the same
 * claims: total adds them up to measure, while share and spread divide real room between them.
 * Floating children take no part and are placed separately against the whole parent.
 */
#include "engine/canvas/Arrangement.h"

#include <algorithm>

namespace Engine {
namespace {

// Keeps rounding errors from pushing the last child of a full line onto the next.
constexpr float Slack = 0.01f;

// The two limits are compared separately, so they may come from different children.
Extent larger(Extent a, Extent b) {
    return {std::max(a.Min, b.Min), std::max(a.Natural, b.Natural)};
}

// Stretch counts as centred, which matters when a maximum size keeps an item from filling its
// room.
float fractionBefore(Align alignment) {
    return alignment == Align::Start ? 0 : alignment == Align::End ? 1 : 0.5f;
}

// Without the test for 0, the unsigned count - 1 would wrap round to a huge number.
float gapsBetween(size_t count, float gap) {
    return count == 0 ? 0 : gap * static_cast<float>(count - 1);
}

} // namespace

// Keeps a reference to the parent's box and plain pointers to its children, so it must not outlive
// them.
Arrangement::Arrangement(Element& parent) : box(parent.box) {
    for (Element* child : parent.ChildElements()) {
        if (!child->box.Floats) {
            children.push_back(child);
        }
    }
}

Extent Arrangement::Width() const {
    Extent widest;
    for (Element* child : children) {
        widest = larger(widest, child->outerWidth());
    }
    switch (box.Flow) {
    case Flow::Row: return total(widthClaims(0, children.size()), box.Gap);
    // A wrap can shrink until its widest child stands alone, but would like to have all its
    // children on one line.
    case Flow::Wrap: return {widest.Min, total(widthClaims(0, children.size()), box.Gap).Natural};
    // Every column is as wide as the widest child: three columns at 50 with a gap of 10 need 170.
    case Flow::Grid: return total(std::vector<Claim>(columnCount(), {widest}), box.Gap);
    default: return widest;
    }
}

Extent Arrangement::Height(float width) const {
    const Lines lines = breakIntoLines(width);
    if (box.Flow != Flow::Stack) {
        return total(heightClaims(lines), box.Gap);
    }
    // The lines of a stack lie on top of one another, so the tallest counts and not the sum.
    Extent tallest;
    for (const Line& line : lines.All) {
        tallest = larger(tallest, line.Height);
    }
    return tallest;
}

void Arrangement::Place(const Rect& area) const {
    const Lines lines = breakIntoLines(area.Width);
    const bool isRow = box.Flow == Flow::Row || box.Flow == Flow::Wrap;
    // In a column AlignItems has already been used across, in breakIntoLines, so downwards its
    // children fill their rooms. In a row, a wrap or a grid it applies here instead, and in a
    // stack on both axes.
    const Align fallback =
        box.Flow == Flow::Column ? Align::Stretch : box.AlignItems.value_or(isRow ? Align::Center : Align::Stretch);
    const std::vector<Span> rooms =
        box.Flow == Flow::Stack || box.Flow == Flow::Row
            ? std::vector<Span>(lines.All.size(), {0, area.Height})
            : spread(heightClaims(lines), area.Height, box.Flow == Flow::Column ? box.Justify : Align::Start);

    for (size_t index = 0; index < lines.All.size(); ++index) {
        const Line& line = lines.All[index];
        for (size_t i = line.First; i < line.First + line.Count; ++i) {
            const Span across = lines.Across[i];
            const Span down = alignDown(*children[i], rooms[index], across.Size, fallback);
            children[i]->arrange({area.X + across.Start, area.Y + down.Start, across.Size, down.Size});
        }
    }
}

void Arrangement::PlaceFloating(Element& parent) {
    for (Element* child : parent.ChildElements()) {
        if (child->box.Pin) {
            const float width = child->outerWidth().Natural;
            const float height = child->outerHeight(width).Natural;
            // A pin at (0.5, 1) in a parent of 200 by 100 centres the child on (100, 100), so its
            // lower half hangs out.
            const glm::vec2 center = parent.Size() * *child->box.Pin;
            child->arrange({center.x - width / 2, center.y - height / 2, width, height});
        } else if (child->box.Floats) {
            const Span across = alignAcross(*child, {0, parent.Size().x}, Align::Stretch);
            const Span down = alignDown(*child, {0, parent.Size().y}, across.Size, Align::Stretch);
            child->arrange({across.Start, down.Start, across.Size, down.Size});
        }
    }
}

Arrangement::Span Arrangement::align(Span room, Extent extent, float largest, Align alignment) {
    const float wanted = alignment == Align::Stretch ? largest : extent.Natural;
    // The minimum wins over the room. A minimum of 120 in a room of 100 starts at -10 when centred
    // and sticks out equally on both sides.
    const float size = std::max(extent.Min, std::min(wanted, room.Size));
    return {room.Start + (room.Size - size) * fractionBefore(alignment), size};
}

Arrangement::Span Arrangement::alignAcross(Element& child, Span room, Align fallback) {
    const Box& own = child.box;
    // Content that cannot fit is squeezed, and its labels report it; only an explicit width sticks out.
    const float margin = own.Margin.Horizontal();
    const Extent width{own.Width.Min + margin, child.outerWidth().Natural};
    return align(room, width, own.Width.Max + margin, own.AlignX.value_or(fallback));
}

Arrangement::Span Arrangement::alignDown(Element& child, Span room, float width, Align fallback) {
    const Box& own = child.box;
    const Extent height = child.outerHeight(width);
    // With an aspect ratio, stretching stops at the natural height, as a taller element would
    // break the ratio.
    const float largest = own.Aspect > 0 ? height.Natural : own.Height.Max + own.Margin.Vertical();
    return align(room, height, largest, own.AlignY.value_or(fallback));
}

// Finds the natural size at which splitting by weight still gives each growing claim its natural
// extent. Weights 1 and 2 with naturals 30 and 40 ask for 30 and 20 per unit; the larger counts,
// so the total is 3 * 30 = 90, split into 30 and 60.
Extent Arrangement::total(std::span<const Claim> claims, float gap) {
    const float gaps = gapsBetween(claims.size(), gap);
    Extent sum{gaps, gaps};
    float weights = 0;
    float largestShare = 0;
    for (const Claim& claim : claims) {
        sum.Min += claim.Extent.Min;
        if (claim.Grow > 0) {
            weights += claim.Grow;
            largestShare = std::max(largestShare, claim.Extent.Natural / claim.Grow);
        } else {
            sum.Natural += claim.Extent.Natural;
        }
    }
    sum.Natural += weights * largestShare;
    return sum;
}

// Claims that grow start from their minimum and the others from their natural size; room ends up
// as what is left over, or negative if they do not fit.
std::vector<float> Arrangement::share(std::span<const Claim> claims, float room) {
    std::vector<float> sizes;
    std::vector<size_t> growing;
    float give = 0;
    for (const Claim& claim : claims) {
        if (claim.Grow > 0) {
            growing.push_back(sizes.size());
        }
        sizes.push_back(claim.Grow > 0 ? claim.Extent.Min : claim.Extent.Natural);
        room -= sizes.back();
        give += sizes.back() - claim.Extent.Min;
    }

    if (room < 0) {
        // Each size gives up the same fraction of what it has above its minimum. Naturals 80 and
        // 50 with minimums 40 and 30 in a room of 100 are 30 over with 60 to give, so both give
        // half and become 60 and 40.
        const float squeeze = give > 0 ? std::min(1.0f, -room / give) : 0;
        for (size_t i = 0; i < sizes.size(); ++i) {
            sizes[i] -= (sizes[i] - claims[i].Extent.Min) * squeeze;
        }
        return sizes;
    }

    // Those that grow split what they have between them by weight. One that needs more than its share drops out.
    float unit = 0;
    // Repeats because each dropout leaves less for the rest. With equal weights, minimums 70 and 0
    // and a room of 100, the unit is first 50; the 70 drops out and keeps its size, and the other
    // gets the remaining 30.
    do {
        float pot = room;
        float weights = 0;
        for (const size_t i : growing) {
            pot += sizes[i];
            weights += claims[i].Grow;
        }
        unit = weights > 0 ? pot / weights : 0;
    } while (std::erase_if(growing, [&](size_t i) { return sizes[i] > unit * claims[i].Grow + Slack; }) > 0);
    for (const size_t i : growing) {
        sizes[i] = unit * claims[i].Grow;
    }
    return sizes;
}

// Two sizes of 20 with a gap of 10 in a room of 100 leave 50 spare. End starts them at 50 and 80,
// Center at 25 and 55, and Stretch widens the gap to 60, giving 0 and 80. A single item under
// Stretch is centred.
std::vector<Arrangement::Span> Arrangement::spread(std::span<const Claim> claims, float room, Align justify) const {
    float spare = room - gapsBetween(claims.size(), box.Gap);
    const std::vector<float> sizes = share(claims, spare);
    for (const float size : sizes) {
        // Stopping at 0 makes an overfull line begin at the start of its room, whatever the
        // justification.
        spare = std::max(0.0f, spare - size);
    }

    const bool spreadsApart = justify == Align::Stretch && sizes.size() > 1;
    const float gap = box.Gap + (spreadsApart ? spare / gapsBetween(sizes.size(), 1) : 0);
    float start = spreadsApart ? 0 : spare * fractionBefore(justify);
    std::vector<Span> spans;
    for (const float size : sizes) {
        spans.push_back({start, size});
        start += size + gap;
    }
    return spans;
}

std::vector<Arrangement::Claim> Arrangement::widthClaims(size_t first, size_t count) const {
    std::vector<Claim> claims;
    for (size_t i = first; i < first + count; ++i) {
        claims.push_back({children[i]->outerWidth(), children[i]->box.Grow});
    }
    return claims;
}

std::vector<Arrangement::Claim> Arrangement::heightClaims(const Lines& lines) const {
    std::vector<Claim> claims;
    for (const Line& line : lines.All) {
        // Only in a column is a line sure to be one child, whose weight can then stand for the
        // line.
        claims.push_back({line.Height, box.Flow == Flow::Column ? children[line.First]->box.Grow : 0});
    }
    return claims;
}

size_t Arrangement::countOnLine(size_t first, float width) const {
    const size_t left = children.size() - first;
    if (box.Flow == Flow::Wrap) {
        // The first child is taken even if it is too wide; an empty line would keep breakIntoLines
        // from ever advancing.
        size_t count = 1;
        for (float used = children[first]->outerWidth().Natural; count < left; ++count) {
            used += box.Gap + children[first + count]->outerWidth().Natural;
            if (used > width + Slack) {
                break;
            }
        }
        return count;
    }
    return box.Flow == Flow::Row ? left : box.Flow == Flow::Grid ? std::min(left, columnCount()) : 1;
}

Arrangement::Lines Arrangement::breakIntoLines(float width) const {
    Lines lines;
    for (size_t first = 0; first < children.size(); first += lines.All.back().Count) {
        Line line{first, countOnLine(first, width), {}};
        const bool isAlone = box.Flow == Flow::Column || box.Flow == Flow::Stack;
        if (isAlone) {
            lines.Across.push_back(alignAcross(*children[first], {0, width}, box.AlignItems.value_or(Align::Stretch)));
        } else {
            const float cell = (width - gapsBetween(columnCount(), box.Gap)) / static_cast<float>(columnCount());
            // Claims cover only the cells in use, so a short last row keeps the cell width of the
            // full ones.
            const std::vector<Claim> claims = box.Flow == Flow::Grid ? std::vector<Claim>(line.Count, {{cell, cell}})
                                                                     : widthClaims(first, line.Count);
            for (const Span room : spread(claims, width, box.Justify)) {
                // Across gains one span per child in order, so its size is the index of the next
                // child.
                lines.Across.push_back(alignAcross(*children[lines.Across.size()], room, Align::Stretch));
            }
        }
        // Heights come last because they depend on the widths just settled.
        for (size_t i = first; i < first + line.Count; ++i) {
            line.Height = larger(line.Height, children[i]->outerHeight(lines.Across[i].Size));
        }
        lines.All.push_back(line);
    }
    return lines;
}

size_t Arrangement::columnCount() const {
    // At least one column, since this number is a divisor and also the length of a grid's lines.
    return static_cast<size_t>(std::max(box.Columns, 1));
}

} // namespace Engine

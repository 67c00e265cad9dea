/*
 * Describes letters as tests on points, made by joining and cutting rectangles, rounded rectangles
 * and polygons. zarvoLettering returns them in reading order, with the widths the painter needs
 * for spacing. The lambdas use w without capturing it, which works because it is a constant passed
 * by value, so they stay valid after their function returns.
 */
#include "Lettering.h"

namespace {
// Capitals stand on rows capTop to baseline, lower case from xTop; the outline and its
// shadow take the rows above and below.
constexpr double capTop = 1;
constexpr double xTop = 7;
constexpr double baseline = 27;
constexpr double bar = 6;   // thickness of horizontal strokes
constexpr double stem = 10; // thickness of vertical strokes

// The diagonal spans x 35 to 50 at y 7 and 0 to 15 at y 21, so it moves 2.5 pixels left a row. The
// last two rectangles are serifs that reach 5 rows beyond the bars.
Glyph letterZ() {
    constexpr double w = 50;
    return {w, [](Point p) {
                return inRect(p, 0, capTop, w, capTop + bar) ||
                       inRect(p, 0, baseline - bar, w, baseline) ||
                       inPolygon(p, {{w - 15, capTop + bar},
                                     {w, capTop + bar},
                                     {15, baseline - bar},
                                     {0, baseline - bar}}) ||
                       inRect(p, 0, capTop, 6, capTop + 11) ||
                       inRect(p, w - 6, baseline - 11, w, baseline);
            }};
}

Glyph letterA() {
    constexpr double w = 44;
    return {w, [](Point p) {
                // Cutting away x below 34 from y 13 down leaves a 6-row arch and a stem from 34 to
                // 44.
                const bool stemAndArch = inRoundRect(p, 2, xTop, w, baseline, 8) &&
                                         !inRect(p, 0, xTop + bar, w - stem, baseline);
                // The bowl ends at x 40, inside the stem, so the two join without a gap; its hole
                // is only 4 rows high.
                const bool bowl = inRoundRect(p, 0, xTop + 8, w - 4, baseline, 6) &&
                                  !inRoundRect(p, stem, xTop + 12, w - stem, baseline - 4, 2);
                return stemAndArch || bowl;
            }};
}

Glyph letterR() {
    constexpr double w = 32;
    return {w, [](Point p) {
                // The cut keeps just the top 6 rows of the rounded box right of the stem, which
                // gives the arm its curved end.
                return inRect(p, 0, xTop, stem, baseline) ||
                       (inRoundRect(p, 0, xTop, w, xTop + 14, 7) &&
                        !inRect(p, stem, xTop + bar, w, baseline));
            }};
}

Glyph letterV() {
    constexpr double w = 46;
    return {w, [](Point p) {
                // The notch ends at y 19, leaving 8 solid rows above a flat foot 14 wide.
                return inPolygon(p, {{0, xTop},
                                     {14, xTop},
                                     {w / 2, baseline - 8},
                                     {w - 14, xTop},
                                     {w, xTop},
                                     {w / 2 + 7, baseline},
                                     {w / 2 - 7, baseline}});
            }};
}

Glyph letterO() {
    constexpr double w = 44;
    return {w, [](Point p) {
                return inRoundRect(p, 0, xTop, w, baseline, 9) &&
                       !inRoundRect(p, stem, xTop + bar, w - stem, baseline - bar, 3);
            }};
}
} // namespace

std::vector<Glyph> zarvoLettering() {
    return {letterZ(), letterA(), letterR(), letterV(), letterO()};
}

#pragma once

// From the first call on, assistive technology that asks where a window or a control stands
// (a magnifier following the focus, a screen reader's mouse review) is told the place the
// window system shows it at, in the screen's pixels, at any scale.
void reportAccessiblePlaces();

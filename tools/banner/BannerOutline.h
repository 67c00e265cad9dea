#pragma once

// How the title banner rings its letters, in the banner's pixels: every grey pixel within
// `bannerOutlineReach` of a letter's fill, across or diagonally, is blackened, and so is the same
// ring moved down and to the right by up to `bannerShadowDepth`, its shadow. The program rings
// the letters again by the same rule when it enlarges the banner for a screen.
inline constexpr int bannerOutlineReach = 1;
inline constexpr int bannerShadowDepth = 2;

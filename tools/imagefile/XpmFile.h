#pragma once

#include "IcoFile.h"

#include <string>
#include <string_view>

// One icon picture as an XPM image, a format the toolkit reads without a plugin: a character
// for each palette colour and one for the pixels the mask makes transparent. `name` becomes the
// C identifier of the file's array.
std::string encodeXpmFile(const IconImage& image, std::string_view name);

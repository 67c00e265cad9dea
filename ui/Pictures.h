#pragma once

#include "dice/DieFace.h"

#include <QIcon>
#include <QPixmap>

// The pictures the windows show, from the program's resources.
QPixmap dieFacePicture(DieFace face);
QPixmap titleBannerPicture();
QIcon programIcon();

#include "dice/Die.h"

#include "dice/RandomSource.h"

#include <cmath>

int throwDie(RandomSource& random) {
    constexpr double low = 1;
    constexpr double high = 6;
    const double r = random.next();
    return static_cast<int>(std::floor((high - low + 1) * r + low));
}

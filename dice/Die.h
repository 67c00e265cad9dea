#pragma once

class RandomSource;

// One throw: the whole part of 6 * r + 1 for the next r of the source, 1 to 6.
int throwDie(RandomSource& random);

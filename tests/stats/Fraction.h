/*
 * Does exact arithmetic on 64-bit fractions, so that computed odds can be compared without
 * rounding. Each operator builds its result through the constructor, which alone restores the
 * reduced form.
 */
#pragma once

#include <cstdint>
#include <numeric>
#include <ostream>

// An exact rational number, kept in lowest terms with a positive denominator.
class Fraction {
public:
    constexpr Fraction(std::int64_t numerator = 0, std::int64_t denominator = 1) {
        // The divisor takes the denominator's sign, so 2/-4 is divided by -2 and becomes -1/2.
        // Zero over 36 becomes 0/1.
        const std::int64_t divisor = std::gcd(numerator, denominator) * (denominator < 0 ? -1 : 1);
        m_numerator = numerator / divisor;
        m_denominator = denominator / divisor;
    }

    constexpr double value() const {
        return static_cast<double>(m_numerator) / static_cast<double>(m_denominator);
    }

    friend constexpr Fraction operator+(Fraction a, Fraction b) {
        return {a.m_numerator * b.m_denominator + b.m_numerator * a.m_denominator,
                a.m_denominator * b.m_denominator};
    }
    friend constexpr Fraction operator*(Fraction a, Fraction b) {
        return {a.m_numerator * b.m_numerator, a.m_denominator * b.m_denominator};
    }
    friend constexpr Fraction operator/(Fraction a, Fraction b) {
        return {a.m_numerator * b.m_denominator, a.m_denominator * b.m_numerator};
    }
    // Comparing member by member is enough because equal values have one reduced form: 18/36 is
    // stored as 1/2.
    friend constexpr bool operator==(Fraction a, Fraction b) = default;

    friend std::ostream& operator<<(std::ostream& out, Fraction f) {
        return out << f.m_numerator << '/' << f.m_denominator;
    }

private:
    std::int64_t m_numerator;
    std::int64_t m_denominator;
};

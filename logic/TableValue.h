#pragma once

#include <optional>
#include <string>
#include <variant>

// The value of a table variable: nothing (never assigned), a number, or a text.
class TableValue {
public:
    TableValue() = default;
    TableValue(double number) : m_value(number) {}
    TableValue(int number) : m_value(static_cast<double>(number)) {}

    static TableValue fromText(std::string text);

    bool isNothing() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<std::string>(m_value); }
    const std::string* text() const { return std::get_if<std::string>(&m_value); }

    // Nothing reads as 0, a text as the decimal number it spells; a text that spells no
    // number reads as no number at all.
    std::optional<double> number() const;

    // The number, 0 where there is none: what comparisons and arithmetic use, so a text that
    // spells no number counts as 0 like nothing does.
    double numberOrZero() const { return number().value_or(0); }

    friend bool operator==(const TableValue& value, double number) {
        return value.numberOrZero() == number;
    }
    friend auto operator<=>(const TableValue& value, double number) {
        return value.numberOrZero() <=> number;
    }
    friend TableValue operator+(const TableValue& a, const TableValue& b) {
        return a.numberOrZero() + b.numberOrZero();
    }
    friend TableValue operator-(const TableValue& a, const TableValue& b) {
        return a.numberOrZero() - b.numberOrZero();
    }

    // The text shown when the value is written into a caption.
    std::string caption() const;

private:
    std::variant<std::monostate, double, std::string> m_value;
};

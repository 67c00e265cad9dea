/*
 * Reads a table variable as a number or as display text; a text is kept as given and parsed anew
 * at each numeric read.
 */
#include "logic/TableValue.h"

#include "logic/DecimalText.h"

TableValue TableValue::fromText(std::string text) {
    TableValue value;
    value.m_value = std::move(text);
    return value;
}

std::optional<double> TableValue::number() const {
    if (const auto* value = std::get_if<double>(&m_value)) {
        return *value;
    }
    if (const auto* value = std::get_if<std::string>(&m_value)) {
        // A text such as "abc" gives nullopt here, which numberOrZero turns into 0.
        return readDecimal(*value);
    }
    return 0.0;
}

std::string TableValue::caption() const {
    if (const auto* value = std::get_if<double>(&m_value)) {
        return formatDecimal(*value);
    }
    if (const auto* value = std::get_if<std::string>(&m_value)) {
        return *value;
    }
    return {};
}

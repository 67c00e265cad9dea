#pragma once

#include <string>

// Names each row of a parameterised table after its `name` field in test ids.
struct RowName {
    template <typename Info> std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

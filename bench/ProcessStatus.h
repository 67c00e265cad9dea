#pragma once

#include <fstream>
#include <string>

// A figure of this process's memory that Linux gives in kilobytes, by its field in
// /proc/self/status ("VmRSS:" resident now, "VmHWM:" the peak); -1 where there is none.
inline long processStatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(std::char_traits<char>::length(field)));
        }
    }
    return -1;
}

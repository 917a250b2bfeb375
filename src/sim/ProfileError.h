#pragma once
// A device profile that cannot be used: names the file and line.
#include <stdexcept>
#include <string>

class ProfileError : public std::runtime_error {
public:
    ProfileError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
          m_line(line)
    {
    }
    int line() const { return m_line; }

private:
    int m_line;
};

#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Model {

// The named counters of one play session, which are sent to the server as one text.
class SessionData {
public:
    int64_t SessionStartTime = 0; // On the device's local clock.
    bool HasSessionData = false;

    void Add(const std::string& categoryName, int count);
    // "name,count," for every category, sorted and run together.
    std::string GetCompiledString() const;

private:
    std::map<std::string, int> categories;
};

} // namespace Model

#pragma once

#include "engine/device/Services.h"

namespace Engine {

// Opens addresses in the desktop's browser or mail program. No shell ever sees them.
class DesktopAddresses : public AddressService {
public:
    bool Open(const std::string& address) override;
};

} // namespace Engine

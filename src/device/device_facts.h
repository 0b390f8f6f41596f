#pragma once

namespace Device {

/// The classes that tell of the device and its screen, and the one that opens addresses.
void installDeviceFacts();

}  // namespace Device

#pragma once

namespace Device {

/// The store's install referrer, local notifications and the external storage.
void installSystemServices();

}  // namespace Device

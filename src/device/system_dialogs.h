#pragma once

namespace Device {

/// The phone's own alert, progress dialog, menu and sharing sheet. While one is open, it takes the back key.
void installSystemDialogs();

}  // namespace Device

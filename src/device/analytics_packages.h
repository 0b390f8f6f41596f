#pragma once

namespace Device {

/// The analytics package, the remote configuration and the phone's own analytics class. What they are told goes to
/// the debug log and nowhere else.
void installAnalytics();

}  // namespace Device

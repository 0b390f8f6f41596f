#pragma once

/// The simulated phone: the classes and packages that the game reaches through `AndroidBridge`.
namespace Device {

/// Gives the phone all its classes. Call it before the first scene, so that the phone sees the back key first.
void install();

}  // namespace Device

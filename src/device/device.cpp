#include "device/device.h"

#include "device/device_facts.h"

void Device::install() {
    installDeviceFacts();
}

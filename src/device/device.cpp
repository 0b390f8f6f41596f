#include "device/device.h"

#include "device/device_facts.h"
#include "device/system_dialogs.h"

void Device::install() {
    installDeviceFacts();
    installSystemDialogs();
}

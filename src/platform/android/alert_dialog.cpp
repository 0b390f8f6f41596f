#include "platform/android/alert_dialog.h"

namespace Quill::Android {

std::string AlertDialog::joinExtras(const std::vector<AndroidBridge::Value>& values) {
    std::string joined;
    for (const AndroidBridge::Value& value : values) {
        if (value.is_null() || !joined.empty()) joined += Split;
        if (!value.is_null()) joined += value.is_string() ? value.get<std::string>() : value.dump();
    }
    return joined;
}

AndroidBridge::Arguments AlertDialog::contentsOf(const Paramater& paramater) {
    AndroidBridge::Arguments arguments{static_cast<int>(paramater.icon), paramater.title, paramater.message};
    for (const auto& given : {paramater.positiveButton, paramater.neutralButton, paramater.negativeButton}) {
        const Paramater::Button button = given.value_or(Paramater::Button());
        arguments.insert(arguments.end(), {button.text, nameOf(button.entity), button.method, button.value});
    }
    return arguments;
}

void AlertDialog::Show(const std::optional<Paramater>& paramater) {
    if (!paramater || !ExistAndroidJavaObject()) return;
    AndroidBridge::Arguments arguments = contentsOf(*paramater);
    arguments.emplace_back(joinExtras(paramater->params));
    AJO()->invoke("show", arguments);
}

void AlertDialog::Show(R::drawable icon, std::string title, std::string message, Paramater::Button positive,
                       Paramater::Button neutral, Paramater::Button negative,
                       std::vector<AndroidBridge::Value> params) {
    Show(Paramater{icon, std::move(title), std::move(message), std::move(positive), std::move(neutral),
                   std::move(negative), std::move(params)});
}

}  // namespace Quill::Android

/*
 * Gives the tap and the back key one onClick, which the key fires after usable().
 */
#include "util/ui/dismiss_button.h"

DismissButton::DismissButton(Dialog& dialog, std::string name, Action action)
    : Button(dialog, std::move(name)), backKey_(dialog, [this] {
          if (usable()) onClick();
      }) {
    onClick += action ? std::move(action) : [&dialog] { dialog.hide(); };
}

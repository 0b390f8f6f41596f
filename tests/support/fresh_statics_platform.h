/*
 * Restores two platform flags before each test and makes the file helper forget its base path.
 */
#pragma once

#include "platform/analytics/firebase.h"
#include "platform/android/progress_dialog.h"
#include "platform/file_extensions.h"
#include "tests/support/fresh_statics_runtime.h"

inline const FreshStatics::Layer freshPlatform{[] {
    FreshStatics::reset(QB::Firebase::isInitialized, Quill::Android::ProgressDialog::IsShow);
    QB::FileExtensions::ForgetBasePath();
}};

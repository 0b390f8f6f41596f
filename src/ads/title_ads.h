#pragma once

/// Adds what the title screen carries of advertising and measurement: the banner in the strip at its bottom,
/// the install report and the screen views.
void addTitleAds();

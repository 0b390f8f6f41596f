#pragma once

/// Adds what the server may bring up on the title screen: its dialogs, the update prompt and its link button.
void addTitlePrompts();

#pragma once

/// How far this player has come with a posted problem. The values are saved, so they are fixed.
enum PlayState : int { neverOpened, problemOpened, problemSolved };

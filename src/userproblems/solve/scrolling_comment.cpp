/*
 * Moves a comment leftwards frame by frame and starts it again at the right edge once it has left
 * the window.
 */
#include "userproblems/solve/scrolling_comment.h"

#include "runtime/frame_time.h"
#include "runtime/utf8.h"

void ScrollingComment::setText(const std::string& comment) {
    timeText.text = comment;
    // Estimates one font size per character, counted as UTF-8 characters and not bytes: 10
    // characters at size 16 give 160.
    textWidth = fontSize * static_cast<float>(Utf8::length(comment));
    SetupMoveComment();
}

void ScrollingComment::MoveComment() {
    if (timeText.text->empty()) return;
    // Scaled by the frame's duration, so the speed does not depend on the frame rate.
    textLeft = textLeft - commentSpeed * Time::deltaTime * Time::framesPerSecond;
    // With a width of 160 the text starts over once its left edge is below -160, when its last
    // character is out of the window.
    if (textLeft < -textWidth) SetupMoveComment();
}

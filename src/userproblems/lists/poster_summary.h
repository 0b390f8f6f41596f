/*
 * Holds the three labels above a poster's problems; the page sets the name directly and the two
 * counts through write.
 */
#pragma once

#include "runtime/ui/widgets.h"

/// The head of a poster's page.
struct PosterSummary {
    explicit PosterSummary(Bindable& page)
        : userNameText(page, "userNameText"),
          postCountText(page, "postCountText"),
          goodCountText(page, "goodCountText") {
        // Both counts read 0 until a reply arrives.
        write(0, 0);
    }

    void write(std::size_t posts, int goods) {
        postCountText.text = std::to_string(posts);
        goodCountText.text = std::to_string(goods);
    }

    Label userNameText;
    Label postCountText;
    Label goodCountText;
};

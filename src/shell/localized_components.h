#pragma once

#include <string>
#include <vector>

#include "runtime/component.h"
#include "runtime/ui/widgets.h"

/// Keeps a picture in the language of the interface.
class LocalizationImage : public Component {
public:
    /// `sprites` has one drawing for each language index.
    LocalizationImage(Picture& picture, std::vector<std::string> sprites)
        : image(&picture), imageList(std::move(sprites)) {}

    /// Leaves the picture as it is when there is no drawing for the language.
    void pickSprite();

    Weak<Picture> image;
    std::vector<std::string> imageList;

protected:
    void onEnable() override;
};

/// Keeps a label filled from the text table.
class LocalizationVGUI : public Component {
public:
    LocalizationVGUI(Label& label, std::string textKey) : text(&label), key(std::move(textKey)) {}

    Weak<Label> text;
    std::string key;

protected:
    void onEnable() override;
};

/// The same for a text whose key is a number, which may change.
class LocalizationVGUICustom : public Component {
public:
    LocalizationVGUICustom(Label& label, int textKey) : text(&label), key(textKey) {}

    /// Call it after changing `key`.
    void CahngeKey();

    Weak<Label> text;
    int key;

protected:
    void onEnable() override { CahngeKey(); }
};

/// Marks an object whose text is localised by other means.
class LocalizeText : public Component {};

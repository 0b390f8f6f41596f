#pragma once

#include <string>
#include <vector>

#include "runtime/ui/widgets.h"

/// What lies over what. Within a layer, the view shown last is on top.
enum class Layer { Scene, Sheet, Dialog, Fade, Loading, Phone };

/// A panel that brings its own QML file, so that no scene's view has to know of it. The file is loaded when the
/// panel is first shown, fills the screen, and sees the panel as `ui`. It starts hidden.
class Overlay : public Panel {
public:
    /// `view` is relative to `ui/`. With an empty one, the enclosing view binds the panel like any other.
    Overlay(Bindable& owner, std::string name, std::string view, Layer layer);
    ~Overlay() override;

    /// In the order they were made.
    static const std::vector<Overlay*>& all();

    const std::string& view() const { return view_; }
    Layer layer() const { return layer_; }

private:
    std::string view_;
    Layer layer_;
};

/// A modal dialog, drawn by a `ModalDialog`.
class Dialog : public Overlay {
public:
    Dialog(Bindable& owner, std::string name, std::string view = {}, Layer layer = Layer::Dialog);
    ~Dialog() override;
    std::string_view kind() const override { return "dialog"; }

    /// For a dialog that the player did not ask for: shows it once no other is open, first come first served.
    void showInTurn();
    bool awaitingTurn() const;

    static bool anyOpen();

    /// Set while the close animation runs; showing the dialog clears it.
    Property<bool> closing{*this, "closing"};

private:
    static void showNext();
};

#pragma once

#include "play/board/view/panel_node.h"
#include "runtime/ui/list.h"

/// The buttons that act on the picked-up piece: to either hand, or into another of its faces.
class PieceTools {
public:
    explicit PieceTools(Bindable& screen);

    /// Shows what applies to `picked`, which may be null or an empty square.
    void offerFor(const PanelNode* picked, bool withVariants);

    /// Tells the side whose hand the piece is to go to.
    Event<int> onSendToHand;
    Event<KOMAINF> onChange;
    Event<> onCancel;

    Panel handButton;
    Button toAttacker;
    /// To the piece box.
    Button handButtonE;

private:
    /// A face that the piece can be given; disabled where it has none.
    struct VariantButton : Button {
        using Button::Button;
        Property<KOMAINF> koma{*this, "koma"};
    };

    Panel komaChangeDialog;
    List<VariantButton> editImages{komaChangeDialog, "editImages"};
    Button cancel{komaChangeDialog, "CancelChangeKoma", [this] { onCancel(); }};
};

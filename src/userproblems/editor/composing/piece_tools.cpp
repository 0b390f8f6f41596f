/*
 * Offers the buttons for the picked-up piece and passes their clicks on as events; the position
 * itself is not touched here. `offerFor` works out each face, and the click handler later reads it
 * from the button.
 */
#include "userproblems/editor/composing/piece_tools.h"

#include "userproblems/editor/composing/composing_rules.h"

PieceTools::PieceTools(Bindable& screen)
    : handButton(screen, "handButton", hidden),
      toAttacker(handButton, "EditChangeButton", [this] { onSendToHand(Composing::attacker); }),
      handButtonE(handButton, "EditChangeButton5", [this] { onSendToHand(Composing::pieceBox); }),
      komaChangeDialog(screen, "komaChangeDialog", hidden) {
    // The order must match `Composing::Variant`, because `offerFor` casts a button's index to it.
    for (const char* name : {"EditChangeButton1", "EditChangeButton2", "EditChangeButton3", "EditChangeButton4"}) {
        VariantButton& button = editImages.add(name);
        button.onClick += [this, &button] { onChange(button.koma); };
    }
}

void PieceTools::offerFor(const PanelNode* picked, bool withVariants) {
    const KOMAINF koma = picked ? picked->komaInf() : EMPTY;
    handButton.setVisible(koma != EMPTY);
    // `picked` may be followed here, since a null one gives `EMPTY` and stops the test earlier.
    komaChangeDialog.setVisible(withVariants && koma != EMPTY && !picked->isHand && kindOf(koma) != OU);
    for (int index = 0; index < editImages.size(); ++index) {
        const KOMAINF variant = Composing::variantOf(koma, static_cast<Composing::Variant>(index));
        editImages[index].koma = variant;
        // For a gold the second and fourth buttons are disabled, as it has no promoted face.
        editImages[index].enabled = variant != EMPTY;
    }
}

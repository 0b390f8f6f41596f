#pragma once

#include "runtime/component.h"
#include "runtime/ui/widgets.h"

/// A balance label that counts up or down to the stored value. Views know it as `diamondBalance` or `sakinBalance`.
class DiamondTextSet : public Component {
public:
    enum class ItemType { Diamond, Sakin };

    explicit DiamondTextSet(ItemType type);

    int HaveNum() const;

protected:
    void onEnable() override { display(HaveNum()); }
    void onUpdate() override { CoinCheck(); }

private:
    /// Closes a tenth of the gap and one more, without overshooting.
    void CoinCheck();
    void display(double value);

    ItemType itemType;
    double nowDiamon = 0;
    Label uILabel;
};

/*
 * Words the message for a prize and draws prizes by weight.
 */
#include "ads/rewards/fortune/divine.h"

#include "runtime/random.h"

std::string Divine::message() const {
    const std::string name = currency().name.str();
    switch (Language::NowLanguage) {
        case Language::Chinese:
            return (giftType == Diamond ? "得到了" : "你有一個") + name + "！";
        case Language::English:
            return "You got a " + name + "!";
        default:
            return name + "を入手しました！";
    }
}

int Lottery() {
    int totalWeight = 0;
    for (const Divine& prize : divineList) totalWeight += prize.rateNum;

    // The weights 50, 30, 15 and 5 add up to 100. A ticket of 85 falls to 35, then to 5, which is
    // below 15, so index 2 is drawn.
    int ticket = Random::range(0, totalWeight);
    int index = 0;
    while (ticket >= divineList[index].rateNum) ticket -= divineList[index++].rateNum;
    return index;
}

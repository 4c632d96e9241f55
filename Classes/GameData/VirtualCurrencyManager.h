// The player's two balances, gold and diamonds, kept in the settings store:
// every earn and spend with its shortage dialog, the diamond-to-gold exchange
// packages of "config/GoldExchange.csv", and the one notification the game
// posts when a balance changes.
#pragma once

#include <map>
#include <string>

#include "VimbaFramework/Util/IntRange.h"
#include "VimbaFramework/Util/Seam.h"
#include "VimbaFramework/Util/SingleTon.h"

enum CurrencyType : int {
    CURRENCY_GOLD = 0,
    CURRENCY_DIAMOND = 1,
};

// "VirtualCurrencyValueChangedNotification", posted with no object.
extern const char* VIRTUAL_CURRENCY_CHANGED_NOTIFICATION;

class VirtualCurrencyManager : public SingleTon<VirtualCurrencyManager> {
public:
    struct ExchangeData {
        int id = 0;
        int diamond = 0; // price in diamonds
        int coin = 0;    // gold paid out
        int present = 0; // bonus gold paid out on top

        // All the gold paid out, coin + present held to the int range.
        int payout() const { return vimbaFramework::saturatingAdd(coin, present); }
    };

    // Reads the exchange packages.
    VirtualCurrencyManager();
    ~VirtualCurrencyManager() override = default;

    // 0 for a type that is neither currency.
    int getVitrualCurrencyValue(CurrencyType type);
    // Stores the value (below 0 stored as 0), flushes, and posts the
    // notification when the stored balance changed.
    void setVitrualCurrencyValue(CurrencyType type, int value);
    // Balance + amount, held to 0 and the int range; no dialog.
    void addVitrualCurrency(CurrencyType type, int amount);
    // Spends; false with the shortage dialog when the balance is too small.
    bool costVitrualCurrency(CurrencyType type, int amount);
    bool isVitrualCurrencyPlenty(CurrencyType type, int amount);

    int getGoldValue() { return getVitrualCurrencyValue(CURRENCY_GOLD); }
    void setGoldValue(int value) { setVitrualCurrencyValue(CURRENCY_GOLD, value); }
    void addGold(int amount) { addVitrualCurrency(CURRENCY_GOLD, amount); }
    bool costGold(int amount) { return costVitrualCurrency(CURRENCY_GOLD, amount); }
    bool isGoldPlenty(int amount) { return isVitrualCurrencyPlenty(CURRENCY_GOLD, amount); }
    int getDiamondValue() { return getVitrualCurrencyValue(CURRENCY_DIAMOND); }
    void setDiamondValue(int value) { setVitrualCurrencyValue(CURRENCY_DIAMOND, value); }
    void addDiamond(int amount) { addVitrualCurrency(CURRENCY_DIAMOND, amount); }
    bool costDiamond(int amount) { return costVitrualCurrency(CURRENCY_DIAMOND, amount); }
    bool isDiamondPlenty(int amount) { return isVitrualCurrencyPlenty(CURRENCY_DIAMOND, amount); }

    // Trades diamonds for gold; false, silently, when diamonds are short.
    bool exchangeGoldWithDiamond(int diamonds, int gold);
    // Ten gold a diamond.
    bool exchangeGoldWithDiamond(int diamonds);
    bool exchangeGoldWithPackageID(int packageId);
    // All zeros for an id without a package.
    ExchangeData getExchangeData(int packageId);

    // Opens the shortage dialog (with its go-to-store button) showing the
    // message, on the running scene. Installed by the screens' layer; until
    // then a shortage logs once and only refuses the spend.
    static vimbaFramework::Seam<void(const std::string& message)>& shortageDialog();

private:
    static const char* keyOf(CurrencyType type);
    // Asks for the shortage dialog with the currency's text; skipped without
    // a running scene.
    static void showShortageDialog(CurrencyType type);

    std::map<int, ExchangeData> _packages;
};

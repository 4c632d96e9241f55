// The handbook's detail page of one entry (a flower, a suit, a model girl or
// a background), full screen. A suit not yet complete can be bought whole
// once its flower was grown fully; a girl's picture can be saved or shared.
// It closes by telling its opener, then turning away like a page.
#pragma once

#include <cstdint>
#include <functional>

#include "GameData/CollectionDelegate.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Image;
}
class SuitInfo;

class CollectionItemPage : public StudioLayer {
public:
    using Callback = std::function<void()>;

    static constexpr float kTurnSeconds = 0.8f;
    static constexpr int kTurnColumns = 10;
    static constexpr int kTurnRows = 15;

    // The page, wrapped in a grid node the page turn deforms, on parent at
    // zOrder; nothing for a type without a page. Gives the page or null.
    static CollectionItemPage* showCollectionItemPage(engine::Node* parent, CollectionType type, long id,
                                                      Callback closeCallback, int zOrder,
                                                      bool showBackground);
    static CollectionItemPage* create(CollectionType type, long id, Callback closeCallback,
                                      bool showBackground);
    // The layout of a type: "csb/handbook_ui2.csb" to "csb/handbook_ui5.csb"; null for the others.
    static const char* layoutOf(CollectionType type);

    using StudioLayer::init;
    virtual bool init(CollectionType type, long id, Callback closeCallback, bool showBackground);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onButtonClick(engine::Ref* sender, int type) override;

    void updatePageUI();
    void closeSelf();

    int price() const { return _price; }
    bool paysInGold() const { return _payInGold; }

protected:
    CollectionItemPage() = default;

private:
    void updateFlowerUI();
    void updateSuitUI();
    void updateGirlUI();
    void updateSceneUI();
    void onBuyResult(bool paid);
    // The girl's full picture as an image the caller releases; null (logged)
    // when it cannot be made.
    engine::Image* girlPicture();
    void setText(const char* name, const std::string& text);

    int64_t _id = 0;
    SuitInfo* _suit = nullptr;
    CollectionType _type = static_cast<CollectionType>(0);
    bool _showBackground = false;
    int _price = 0;
    bool _payInGold = false;
    Callback _closeCallback;
    bool _closing = false;
};

// Tables that name nodes of layout files: the gold packages are the custom
// properties of the exchange page's buttons, the free-store offers are nodes
// of its layout, and tap steps of the tutorial target garden buttons or a gift
// seed's tray item. A check runs once its layout ships, so a renamed node or
// package fails the build.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "EngineTest.h"
#include "ShippedCatalogue.h"

    using namespace catalogue_check;

namespace {

const std::string kResources = std::string(PROJECT_ROOT) + "/Resources/";

bool readLayout(const std::string& path, nlohmann::json& root) {
    std::ifstream in(kResources + path, std::ios::binary);
    if (!in) return false;
    root = nlohmann::json::parse(in, nullptr, false);
    return root.is_object() && root.contains("root");
}

void walk(const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& visit) {
    if (!node.is_object()) return;
    visit(node);
    if (node.contains("children") && node["children"].is_array())
        for (const auto& child : node["children"]) walk(child, visit);
}

std::string field(const nlohmann::json& node, const char* name) {
    return node.contains(name) && node[name].is_string() ? node[name].get<std::string>() : "";
}

class LayoutLinksTest : public testing_support::EngineTest {};

} // namespace

TEST_F(LayoutLinksTest, GoldExchangeButtonsNameThePackagesOfTheTable) {
    nlohmann::json layout;
    if (!readLayout("csb/store_gold.csb", layout)) GTEST_SKIP() << "csb/store_gold.csb is not shipped yet";
    std::set<int> packages, buttons;
    for (const auto& row : loadTable("config/GoldExchange.csv", {"id"}).rows)
        packages.insert(toInt(row.at("id")));
    walk(layout["root"], [&](const nlohmann::json& node) {
        if (field(node, "kind") == "button" && !field(node, "customProperty").empty())
            buttons.insert(toInt(field(node, "customProperty")));
    });
    EXPECT_EQ(buttons, packages);
}

TEST_F(LayoutLinksTest, FreeStoreOffersAreNodesOfItsLayout) {
    nlohmann::json layout;
    if (!readLayout("csb/freestore.csb", layout)) GTEST_SKIP() << "csb/freestore.csb is not shipped yet";
    std::set<std::string> nodes;
    walk(layout["root"], [&](const nlohmann::json& node) {
        if (field(node, "name") == "bg_1" && node.contains("children"))
            for (const auto& child : node["children"]) nodes.insert(field(child, "name"));
    });
    for (const auto& row : loadTable("config/AdsRewardConfig.csv", {"name"}).rows)
        EXPECT_EQ(nodes.count(row.at("name")), 1u) << "offer " << row.at("name") << " has no node under bg_1";
}

TEST_F(LayoutLinksTest, TutorialTapStepsTargetGardenButtonsOrAGiftSeedInTheTray) {
    nlohmann::json up, down;
    if (!readLayout("csb/plant_ui_up.csb", up) || !readLayout("csb/plant_ui_down.csb", down))
        GTEST_SKIP() << "the garden layouts are not shipped yet";
    std::map<std::string, int> names; // how often each name occurs in the garden's layouts
    for (const nlohmann::json* layout : {&up, &down})
        walk((*layout)["root"], [&](const nlohmann::json& node) { ++names[field(node, "name")]; });
    // The tray's items are named by their seed ids; the first-install gifts
    // are there on a first run.
    const std::set<std::string> giftItems = {"2001001", "2001003"};
    for (const auto& row :
         loadTable("config/guidance_cfg1.csv", {"guidance_event", "target_node_name"}).rows) {
        if (row.at("guidance_event") != "click") continue;
        // The first name of a path is searched in the whole scene.
        const std::string first = row.at("target_node_name").substr(0, row.at("target_node_name").find('/'));
        if (giftItems.count(first)) continue;
        EXPECT_EQ(names[first], 1) << "tap step target " << first << " is not one node of the garden layouts";
    }
}

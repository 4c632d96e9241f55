// Nodes and scenes that write their lifecycle callbacks into a shared journal,
// so that tests can compare the order of calls; names for table cases.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace scene_tests {

using Journal = std::vector<std::string>;

template <class Base>
class Recording : public Base {
public:
    static Recording* create(const std::string& name, Journal* journal) {
        auto* n = new Recording();
        n->init();
        n->setName(name);
        n->journal_ = journal;
        n->autorelease();
        return n;
    }
    void onEnter() override {
        note("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("finish");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Base::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Base::cleanup();
    }

private:
    void note(const char* what) { journal_->push_back(this->name() + " " + what); }
    Journal* journal_ = nullptr;
};

using RecordingNode = Recording<engine::Node>;
using RecordingScene = Recording<engine::Scene>;

} // namespace scene_tests

namespace scene_tests {

// Test names from the cases' descriptions: letters and digits only.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string out;
    bool up = true;
    for (const char* p = info.param.what; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            out += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            up = false;
        } else {
            up = true;
        }
    }
    return out;
}

} // namespace scene_tests

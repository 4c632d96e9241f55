// Layout files: the input is written as "fuzz.csb" beside a few pictures, so
// it may include itself or them; whatever loads is laid out, put on the
// stage, touched, stepped and drawn. The same text as an older widget file.
#include <cstdint>
#include <string>

#include "FuzzStage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

using engine::LayoutReader;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_stage::setUp();
    for (const char* picture : {"btn_blue.png", "btn_red.png", "slices.png", "bar_halves.png"})
        fuzz_stage::copyFromProject(std::string("tests/engine/ui/fixtures/ui/") + picture,
                                    std::string("ui/") + picture);
    fuzz_stage::copyFromProject("tests/engine/ui/fixtures/csb/part.csb", "csb/part.csb");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_stage::writeInput("fuzz.csb", data, size);
    if (engine::Node* root = LayoutReader::load("fuzz.csb")) {
        fuzz_stage::scene()->addChild(root);
        root->setContentSize(engine::Size(480, 800));
        LayoutReader::layout(root);
        fuzz_stage::touch();
        fuzz_stage::frames(2);
        fuzz_stage::draw(root);
    }
    if (engine::Widget* widget = LayoutReader::loadWidgetFile("fuzz.csb")) fuzz_stage::draw(widget);
    fuzz_stage::clear();
    return 0;
}

/*
 * Builds a node tree from a layout's JSON: the text is parsed, Reader turns each JSON node into a
 * widget, sprite or plain node, and a layout pass then sizes and places the nodes relative to
 * their parents. A nested file takes the same path with a greater depth and the same Budget, so
 * the limits hold for the load as a whole. Damage stays local where it can: a field of the wrong
 * type keeps its default and a bad child is skipped, while a file without usable JSON or a root
 * gives null.
 */
#include "engine/ui/LayoutReader.h"

#include <algorithm>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditorData.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/PagePanel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/TextWidget.h"

namespace engine {

using layout_document::Fields;
using layout_document::json;
using layout_document::timelineFromDocument;

namespace {

// Parses a layout's JSON; logs (naming source) and answers false on failure.
bool parseDocument(const std::string& text, const std::string& source, json& out) {
    std::string why;
    if (!json_fields::parseJson(text, out, why)) {
        log("Failed to load layout '%s': %s", source.c_str(), why.c_str());
        return false;
    }
    // An array or a bare number is valid JSON too, but the readers look up their parts by name and
    // need an object.
    if (!out.is_object()) {
        log("Failed to load layout '%s': the file holds no JSON object", source.c_str());
        return false;
    }
    return true;
}

// Reads one file's JSON; logs and answers false on failure.
bool readDocument(const std::string& path, json& out) {
    std::string text;
    if (!Files::instance().readText(path, text)) {
        log("Failed to load layout '%s': no such file", path.c_str());
        return false;
    }
    return parseDocument(text, path, out);
}

// Runs one file's reading: whatever the JSON library (or an allocation)
// throws on the way refuses the file with its one log line instead of ending
// the game.
template <class Result, class Read>
Result guarded(const std::string& source, Read read) {
    try {
        return read();
    } catch (const std::exception& e) {
        log("Failed to load layout '%s': %s", source.c_str(), e.what());
        // An empty Result is a null pointer for the raw and shared pointer types used here, so
        // callers see an exception as an ordinary failed load.
        return Result();
    }
}

// What one load may still build. Files that include each other several times
// multiply: besides the nesting depth, the nodes of the whole load are capped.
struct Budget {
    // One Budget is passed by reference through every nested file of a load. A node of kind "file"
    // costs one, and the root of the file it names costs another.
    int nodesLeft = LayoutReader::kMaxNodes;
    bool reported = false;

    bool take(const std::string& source) {
        if (nodesLeft > 0) {
            --nodesLeft;
            return true;
        }
        // Each node refused after the limit comes through here again; the flag keeps the log to
        // one line per load.
        if (!reported) {
            log("Layout '%s': more than %d nodes in one load; the rest skipped", source.c_str(),
                LayoutReader::kMaxNodes);
            reported = true;
        }
        return false;
    }
};

// Declared ahead because the two call each other: Reader loads nested files through loadTree,
// which runs a new Reader on each.
Node* loadTree(const std::string& path, int depth, Budget& budget);

// Deeper node trees are cut off: the reader recurses per level.
constexpr int kMaxTreeDepth = 200;

// Builds the nodes of one file. depth counts the files around this one and level the JSON nodes
// around the current one. A nested file gets its own Reader, so level starts again at 0 there
// while depth and the budget carry on.
struct Reader {
    std::string source;
    int depth = 0;
    Budget& budget;
    int level = 0;

    Node* build(const json& j) {
        // The root is at level 0, so levels 0 to 199 are built and a node at level 200 is refused
        // together with its children.
        if (level >= kMaxTreeDepth) {
            log("Layout '%s': nodes nested more than %d deep; the deeper ones skipped", source.c_str(),
                kMaxTreeDepth);
            return nullptr;
        }
        if (!j.is_object()) {
            log("Layout '%s': a node is not a JSON object; skipped", source.c_str());
            return nullptr;
        }
        if (!budget.take(source)) return nullptr;
        std::string name;
        // Read by hand because Fields needs the name for its messages. A name of the wrong type
        // stays empty here and is reported when applyCommon reads it again.
        if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
        Fields f(j, source, name);
        std::string kind = "node";
        f.text("kind", kind);

        // The fields of the kind come first and the shared ones after, so an explicit size
        // overrides the one a picture has just set on a button, check box or image.
        Node* node = makeKind(kind, f);
        if (!node) return nullptr;
        // For a file node this is the root of the nested tree: fields given here replace what the
        // nested file set, and fields left out keep the nested values. The same holds for the
        // editor data, and children listed here are added to that root.
        applyCommon(node, f, kind);
        if (auto* w = dynamic_cast<Widget*>(node)) applyWidget(w, f);
        if (EditorData* data = editorDataOf(node)) applyEditorData(data, f);

        if (const json* children = f.array("children")) {
            for (const json& c : *children) {
                ++level;
                Node* child = build(c);
                --level;
                if (!child) continue;
                int z = 0;
                // z belongs to attaching the child, so the parent reads it from the child's JSON;
                // using the child's name makes a wrong z show up under the right node.
                if (c.is_object()) Fields(c, source, child->name()).integer("z", z);
                auto* pages = dynamic_cast<PagePanel*>(node);
                auto* page = dynamic_cast<Panel*>(child);
                // A panel inside a page view becomes a page. A scroll panel is a Panel as well, so
                // it is ruled out explicitly and added as an ordinary child.
                if (pages && page && !dynamic_cast<ScrollPanel*>(child)) {
                    // addPage takes only the page, so its z order has to be set on the page
                    // itself.
                    page->setLocalZOrder(z);
                    pages->addPage(page);
                } else {
                    node->addChild(child, z);
                }
            }
        }
        return node;
    }

    Node* makeKind(const std::string& kind, const Fields& f) {
        if (kind == "node") return LayoutNode::create();
        if (kind == "sprite") {
            LayoutSprite* s = LayoutSprite::create();
            std::string picture;
            // A sprite whose picture fails stays in the tree, so its position and children are not
            // lost with it.
            if (s && f.text("picture", picture) && !picture.empty() && !s->setPicture(picture)) {
                log("Layout '%s': picture '%s' of sprite '%s' cannot be loaded", source.c_str(),
                    picture.c_str(), f.nodeName().c_str());
            }
            bool flip = false;
            if (s && f.boolean("flipX", flip)) s->setFlippedX(flip);
            if (s && f.boolean("flipY", flip)) s->setFlippedY(flip);
            return s;
        }
        if (kind == "button") return makeButton(f);
        if (kind == "checkbox") return makeCheckBox(f);
        if (kind == "text") return makeText(f);
        if (kind == "textfield") return makeTextEntry(f);
        if (kind == "editbox") return makeEditBox(f);
        if (kind == "slider") return makeSlider(f);
        if (kind == "loadingbar") return makeProgressBar(f);
        if (kind == "imageview") return makeImage(f);
        if (kind == "panel") {
            Panel* p = Panel::create();
            if (p) applyPanel(p, f);
            return p;
        }
        if (kind == "scrollview") {
            ScrollPanel* s = ScrollPanel::create();
            if (s) applyScroll(s, f);
            return s;
        }
        if (kind == "pageview") {
            PagePanel* p = PagePanel::create();
            if (!p) return nullptr;
            applyPanel(p, f);
            // Comes after applyPanel, so a page view clips whatever its "clipping" field says.
            p->setClipping(true);
            float threshold = 0;
            if (f.number("turnThreshold", threshold)) p->setTurnThreshold(threshold);
            return p;
        }
        if (kind == "file") return makeNested(f);
        log("Layout '%s': unknown kind '%s' of node '%s'; loaded as a plain node", source.c_str(),
            kind.c_str(), f.nodeName().c_str());
        // The plain node still takes the common fields and the children, so one unknown kind does
        // not cost the whole branch.
        return LayoutNode::create();
    }

    Node* makeNested(const Fields& f) {
        std::string file;
        if (!f.text("file", file) || file.empty()) {
            log("Layout '%s': node '%s' names no nested file", source.c_str(), f.nodeName().c_str());
            return LayoutNode::create();
        }
        // The file named by the caller has depth 0. This limit also ends the recursion when a file
        // includes itself, directly or through others.
        if (depth + 1 > LayoutReader::kMaxNesting) {
            log("Failed to load layout '%s': nested more than %d files deep (from '%s')", file.c_str(),
                LayoutReader::kMaxNesting, source.c_str());
            return LayoutNode::create();
        }
        // With nothing left the root of the nested file would be refused anyway, so the file is
        // not even read.
        if (budget.nodesLeft == 0) return LayoutNode::create(); // the budget logs where it ran out
        Node* nested = loadTree(file, depth + 1, budget);
        // A plain node takes the place of a nested file that failed, so the including layout still
        // loads and keeps the position and children given for it.
        return nested ? nested : LayoutNode::create();
    }

    Node* makeButton(const Fields& f) {
        Button* b = Button::create();
        if (!b) return nullptr;
        // applyCommon sets the name only later, but loadPictures may log a missing picture and
        // names the button in that line.
        b->setName(f.nodeName());
        bool fixed = false;
        // Must come before loadPictures, which takes the size from the normal picture unless the
        // size is fixed. A valid "nineSlice" wins even when it is false, because "fixedSize" is
        // then not read at all.
        if (f.boolean("nineSlice", fixed) || f.boolean("fixedSize", fixed)) b->setFixedSize(fixed);
        if (const json* p = f.object("pictures")) {
            // sub() keeps the source and node name, so a wrong field inside "pictures" is still
            // reported under this button. Pictures left out stay empty and count as not set.
            Fields pf = f.sub(*p);
            std::string normal, pressed, disabled;
            pf.text("normal", normal);
            pf.text("pressed", pressed);
            pf.text("disabled", disabled);
            b->loadPictures(normal, pressed, disabled);
        }
        if (const json* t = f.object("title")) {
            Fields tf = f.sub(*t);
            std::string s;
            float size = 0;
            Color3B color;
            if (tf.text("text", s)) b->setTitleText(s);
            if (tf.text("font", s)) b->setTitleFont(s);
            if (tf.number("fontSize", size)) b->setTitleFontSize(size);
            if (tf.color3("color", color)) b->setTitleColor(color);
        }
        bool zoom = false;
        float amount = 0;
        if (f.boolean("zoomOnPress", zoom)) b->setZoomOnPress(zoom);
        if (f.number("pressZoom", amount)) b->setPressZoom(amount);
        return b;
    }

    Node* makeCheckBox(const Fields& f) {
        CheckBox* c = CheckBox::create();
        if (!c) return nullptr;
        if (const json* p = f.object("pictures")) {
            Fields pf = f.sub(*p);
            std::string bg, bgPressed, mark, bgDisabled, markDisabled;
            pf.text("background", bg);
            pf.text("backgroundPressed", bgPressed);
            pf.text("mark", mark);
            pf.text("backgroundDisabled", bgDisabled);
            pf.text("markDisabled", markDisabled);
            c->loadPictures(bg, bgPressed, mark, bgDisabled, markDisabled);
        }
        bool selected = false;
        if (f.boolean("selected", selected)) c->setSelected(selected);
        return c;
    }

    // An unknown word is not reported: it means left here and top in alignV.
    static TextAlignH alignH(const std::string& s) {
        return s == "center" ? TextAlignH::Center : s == "right" ? TextAlignH::Right : TextAlignH::Left;
    }
    static TextAlignV alignV(const std::string& s) {
        return s == "center" ? TextAlignV::Center : s == "bottom" ? TextAlignV::Bottom : TextAlignV::Top;
    }

    Node* makeText(const Fields& f) {
        TextWidget* t = TextWidget::create();
        if (!t) return nullptr;
        std::string s, h = "left", v = "top";
        float size = 0;
        Color4B color;
        bool fixed = false;
        if (f.boolean("fixedArea", fixed)) t->setFixedArea(fixed);
        if (f.text("font", s)) t->setFontName(s);
        if (f.number("fontSize", size)) t->setFontSize(size);
        if (f.color4("textColor", color)) t->setTextColor(color);
        f.text("hAlign", h);
        f.text("vAlign", v);
        // h and v start as "left" and "top", so the alignment is set even when the file gives
        // neither field.
        t->setAlignment(alignH(h), alignV(v));
        if (f.text("text", s)) t->setString(s);
        return t;
    }

    Node* makeTextEntry(const Fields& f) {
        TextEntry* t = TextEntry::create();
        if (!t) return nullptr;
        std::string s;
        float size = 0;
        int length = 0;
        bool on = false;
        Color4B color;
        if (f.integer("maxLength", length)) t->setMaxLength(length);
        if (f.text("placeholder", s)) t->setPlaceholder(s);
        if (f.text("text", s)) t->setText(s);
        if (f.text("font", s)) t->setFontName(s);
        if (f.number("fontSize", size)) t->setFontSize(size);
        if (f.boolean("password", on)) t->setPasswordMode(on);
        if (f.color4("textColor", color)) t->setTextColor(color);
        if (f.color4("placeholderColor", color)) t->setPlaceholderColor(color);
        return t;
    }

    Node* makeEditBox(const Fields& f) {
        Size size;
        std::string picture, s;
        // The box needs its size and background at creation. Without a valid "size" it starts with
        // a default Size.
        f.size("size", size);
        f.text("picture", picture);
        EditBox* e = EditBox::create(size, picture);
        if (!e) return nullptr;
        int length = 0;
        float fontSize = 0;
        // With the limit in place first, setText stores the text already cut: "abcd" with a
        // maxLength of 3 becomes "abc".
        if (f.integer("maxLength", length)) e->setMaxLength(length);
        if (f.text("placeholder", s)) e->setPlaceholder(s);
        if (f.text("text", s)) e->setText(s);
        if (f.text("font", s)) e->setFontName(s);
        if (f.number("fontSize", fontSize)) e->setFontSize(fontSize);
        return e;
    }

    Node* makeSlider(const Fields& f) {
        Slider* s = Slider::create();
        if (!s) return nullptr;
        if (const json* p = f.object("pictures")) {
            Fields pf = f.sub(*p);
            std::string bar, progress, thumb;
            pf.text("bar", bar);
            pf.text("progress", progress);
            pf.text("thumb", thumb);
            s->loadPictures(bar, progress, thumb);
        }
        int v = 0;
        // The maximum goes first, so the percent is set with the file's own range in force.
        if (f.integer("maxPercent", v)) s->setMaxPercent(v);
        if (f.integer("percent", v)) s->setPercent(v);
        return s;
    }

    Node* makeProgressBar(const Fields& f) {
        ProgressBar* p = ProgressBar::create();
        if (!p) return nullptr;
        // Name and fixed size are set before the picture is loaded, in the same order as in
        // makeButton.
        p->setName(f.nodeName());
        std::string s;
        float percent = 0;
        bool fixed = false;
        if (f.boolean("nineSlice", fixed)) p->setFixedSize(fixed);
        if (f.text("picture", s)) p->loadPicture(s);
        if (f.number("percent", percent)) p->setPercent(percent);
        if (f.text("direction", s)) {
            // Any word other than "rightToLeft" means left to right.
            p->setDirection(s == "rightToLeft" ? ProgressBar::Direction::RightToLeft
                                               : ProgressBar::Direction::LeftToRight);
        }
        return p;
    }

    Node* makeImage(const Fields& f) {
        ImageWidget* i = ImageWidget::create();
        if (!i) return nullptr;
        i->setName(f.nodeName());
        bool nine = false;
        float insets[4];
        std::string s;
        // Must come before loadPicture, which sets the widget's size from the picture only while
        // nine-slice mode is off.
        if (f.boolean("nineSlice", nine)) i->setNineSlice(nine);
        // numbers() checks all four values before it writes any, so the uninitialised array is
        // read only after it has been filled.
        if (f.numbers("capInsets", 4, insets))
            i->setCapInsets(Rect(insets[0], insets[1], insets[2], insets[3]));
        if (f.text("picture", s)) i->loadPicture(s);
        return i;
    }

    // Shared by panels, scroll views and page views. An unknown layoutType counts as absolute.
    void applyPanel(Panel* p, const Fields& f) {
        bool clip = false;
        if (f.boolean("clipping", clip)) p->setClipping(clip);
        std::string s;
        if (f.text("layoutType", s)) {
            p->setLayoutType(s == "vertical"     ? Panel::LayoutType::Vertical
                             : s == "horizontal" ? Panel::LayoutType::Horizontal
                             : s == "relative"   ? Panel::LayoutType::Relative
                                                 : Panel::LayoutType::Absolute);
        }
        if (const json* bg = f.object("background")) {
            Fields bf = f.sub(*bg);
            Color3B color;
            int opacity = 255;
            // A valid colour also switches the background to solid; an opacity alone leaves the
            // type as it is.
            if (bf.color3("color", color)) {
                p->setBackgroundColor(color);
                p->setBackgroundType(Panel::BackgroundType::Solid);
            }
            // byte() clamps before it converts, so 300 becomes 255 and -5 becomes 0 instead of
            // wrapping round.
            if (bf.integer("opacity", opacity))
                p->setBackgroundOpacity(Fields::byte(static_cast<float>(opacity)));
            if (bf.text("picture", s)) p->setBackgroundPicture(s);
        }
    }

    void applyScroll(ScrollPanel* s, const Fields& f) {
        applyPanel(s, f);
        std::string d;
        if (f.text("direction", d)) {
            // An unknown direction means vertical; a missing one leaves the panel's own default.
            s->setDirection(d == "horizontal" ? ScrollPanel::Direction::Horizontal
                            : d == "both"     ? ScrollPanel::Direction::Both
                            : d == "none"     ? ScrollPanel::Direction::None
                                              : ScrollPanel::Direction::Vertical);
        }
        bool on = false;
        if (f.boolean("bounce", on)) s->setBounceEnabled(on);
        if (f.boolean("scrollBar", on)) s->setScrollBarEnabled(on);
    }

    // Touches a property only when its field is present and valid, so the node otherwise keeps the
    // defaults of its kind or, for a nested file, the values read there.
    void applyCommon(Node* node, const Fields& f, const std::string& kind) {
        std::string s;
        int i = 0;
        float v = 0;
        Vec2 p;
        Size size;
        Color3B color;
        bool b = false;
        if (f.text("name", s)) node->setName(s);
        if (f.integer("tag", i)) node->setTag(i);
        if (f.vec2("anchor", p)) node->setAnchorPoint(p);
        // A node of kind "sprite" ignores "size" and keeps the size it got from its picture.
        if (kind != "sprite" && f.size("size", size)) {
            if (auto* scroll = dynamic_cast<ScrollPanel*>(node)) {
                scroll->setContentSize(size);
                // "innerSize" counts only beside a valid "size", and it is set second, once the
                // visible area has its size.
                Size inner = size;
                if (f.size("innerSize", inner)) scroll->setInnerSize(inner);
            } else {
                node->setContentSize(size);
            }
        }
        if (f.vec2("position", p)) node->setPosition(p);
        float sc[2];
        if (f.number("scale", v))
            node->setScale(v);
        else if (f.numbers("scale", 2, sc))
            node->setScale(sc[0], sc[1]);
        if (f.number("rotation", v)) node->setRotation(v);
        if (f.boolean("visible", b)) node->setVisible(b);
        if (f.integer("opacity", i)) node->setOpacity(Fields::byte(static_cast<float>(i)));
        if (f.color3("color", color)) node->setColor(color);
        if (f.boolean("cascadeOpacity", b)) node->setCascadeOpacity(b);
        if (f.boolean("cascadeColor", b)) node->setCascadeColor(b);
    }

    void applyWidget(Widget* w, const Fields& f) {
        bool b = false;
        std::string s;
        // Buttons and check boxes turn touches on in init, so for them this field matters when it
        // is false.
        if (f.boolean("touchEnabled", b)) w->setTouchEnabled(b);
        if (f.boolean("enabled", b)) w->setEnabled(b);
        if (f.boolean("swallowTouches", b)) w->setSwallowTouches(b);
        if (f.boolean("propagateTouches", b)) w->setPropagateTouches(b);
        if (f.text("customProperty", s)) w->setCustomProperty(s);
        if (f.text("callbackName", s)) w->setCallbackName(s);
        if (f.text("callbackType", s)) w->setCallbackType(s);
        float m[4];
        const bool hasMargin = f.numbers("margin", 4, m);
        std::string align, gravity;
        const bool hasAlign = f.text("align", align);
        const bool hasGravity = f.text("gravity", gravity);
        // A parameter is attached only when at least one of the three fields was read; otherwise
        // the widget's layout parameter is left alone.
        if (hasMargin || hasAlign || hasGravity) {
            LayoutParameter param;
            if (hasMargin) param.margin = Margin{m[0], m[1], m[2], m[3]};
            using A = LayoutParameter::Align;
            static const std::pair<const char*, A> kAligns[] = {
                {"topLeft", A::TopLeft},        {"topCenter", A::TopCenter},
                {"topRight", A::TopRight},      {"centerLeft", A::CenterLeft},
                {"center", A::Center},          {"centerRight", A::CenterRight},
                {"bottomLeft", A::BottomLeft},  {"bottomCenter", A::BottomCenter},
                {"bottomRight", A::BottomRight}};
            // A missing or unknown word matches no entry and leaves the default alignment of
            // LayoutParameter.
            for (const auto& [key, value] : kAligns) {
                if (align == key) param.align = value;
            }
            using G = LayoutParameter::Gravity;
            param.gravity = gravity == "start"    ? G::Start
                            : gravity == "center" ? G::Center
                            : gravity == "end"    ? G::End
                                                  : G::None;
            w->setLayoutParameter(param);
        }
    }

    void applyEditorData(EditorData* data, const Fields& f) {
        if (const json* l = f.object("layout")) {
            Fields lf = f.sub(*l);
            LayoutComponent c;
            float v = 0;
            // The percents are optional values, so each is set only after a successful read. Unset
            // means that the node keeps its own value, whereas 0 would move it to the parent's
            // origin or shrink it to nothing.
            if (lf.number("percentX", v)) c.percentX = v;
            if (lf.number("percentY", v)) c.percentY = v;
            if (lf.number("percentWidth", v)) c.percentWidth = v;
            if (lf.number("percentHeight", v)) c.percentHeight = v;
            // These can be read straight into the component, because a failed read leaves the
            // default in place.
            lf.boolean("stretchWidth", c.stretchWidth);
            lf.boolean("stretchHeight", c.stretchHeight);
            std::string edge;
            if (lf.text("horizontalEdge", edge)) {
                using H = LayoutComponent::HorizontalEdge;
                c.horizontalEdge = edge == "left"     ? H::Left
                                   : edge == "right"  ? H::Right
                                   : edge == "center" ? H::Center
                                                      : H::None;
            }
            if (lf.text("verticalEdge", edge)) {
                using V = LayoutComponent::VerticalEdge;
                c.verticalEdge = edge == "top"      ? V::Top
                                 : edge == "bottom" ? V::Bottom
                                 : edge == "center" ? V::Center
                                                    : V::None;
            }
            lf.number("left", c.left);
            lf.number("right", c.right);
            lf.number("top", c.top);
            lf.number("bottom", c.bottom);
            // Only stored here: the parent's size may still change while the tree is being built,
            // so the component is applied later, by layoutNode.
            data->setLayoutComponent(c);
        }
        if (const json* audio = f.array("audio")) {
            for (const json& a : *audio) {
                if (!a.is_object()) continue;
                Fields af = f.sub(a);
                // Fields left out keep the struct's defaults: no loop and volume 1. Entries that
                // are not objects were passed over without a log line.
                AudioComponent c;
                af.text("name", c.name);
                af.text("file", c.file);
                af.boolean("loop", c.loop);
                af.number("volume", c.volume);
                data->addAudioComponent(c);
            }
        }
    }
};

Node* treeFromDocument(const json& doc, const std::string& source, int depth, Budget& budget) {
    if (!doc.contains("root") || !doc["root"].is_object()) {
        log("Failed to load layout '%s': no root node", source.c_str());
        return nullptr;
    }
    // level is left to its default of 0, so the limit on node nesting applies to each file
    // separately.
    Reader reader{source, depth, budget};
    Node* root = reader.build(doc["root"]);
    if (!root) {
        log("Failed to load layout '%s': the root node cannot be built", source.c_str());
        return nullptr;
    }
    // A nested tree is laid out here against its own root's size, and once more in the pass of the
    // including file, which may have given that root another size.
    LayoutReader::layout(root);
    return root;
}

Node* loadTree(const std::string& path, int depth, Budget& budget) {
    // Each nested file has a guard of its own: an exception refuses that file alone, and
    // makeNested puts a plain node in its place while the outer file reads on.
    return guarded<Node*>(path, [&]() -> Node* {
        json doc;
        if (!readDocument(path, doc)) return nullptr;
        return treeFromDocument(doc, path, depth, budget);
    });
}

// Works from the top down, because a child's size must be settled before it serves as the parent
// size one level below: 400 wide, then 200 for a child at percentWidth 0.5, then 100 for its own
// child at 0.5. The component of the starting node is not applied, since its parent's size is not
// known here.
void layoutNode(Node* node) {
    const Size size = node->contentSize();
    for (Node* child : node->children()) {
        EditorData* data = editorDataOf(child);
        if (data && data->layoutComponent()) data->layoutComponent()->apply(child, size);
    }
    // Runs after the components, so the panel arranges children that already have their relative
    // sizes, and before the descent, so grandchildren see the result.
    if (auto* panel = dynamic_cast<Panel*>(node)) panel->doLayout();
    for (Node* child : node->children()) layoutNode(child);
}

} // namespace

Node* LayoutReader::load(const std::string& path) {
    // A new budget for each call: the node limit counts one load with its nested files, not the
    // loads of a whole session.
    Budget budget;
    return loadTree(path, 0, budget);
}

// source serves as the name in log lines; the text itself is parsed directly and no file is read
// for it. Nested files named in the text are still read from disk through loadTree.
Node* LayoutReader::loadFromText(const std::string& text, const std::string& source) {
    return guarded<Node*>(source, [&]() -> Node* {
        json doc;
        if (!parseDocument(text, source, doc)) return nullptr;
        Budget budget;
        return treeFromDocument(doc, source, 0, budget);
    });
}

std::shared_ptr<const TimelineData> LayoutReader::timelineFromText(const std::string& text,
                                                                   const std::string& source) {
    json doc;
    std::string why;
    // Text that does not parse or holds no object gives null without a log line, unlike in
    // parseDocument.
    if (!json_fields::parseJson(text, doc, why) || !doc.is_object()) return nullptr;
    return guarded<std::shared_ptr<const TimelineData>>(source,
                                                        [&] { return timelineFromDocument(doc, source); });
}

Timeline* LayoutReader::loadTimeline(const std::string& path) {
    return guarded<Timeline*>(path, [&]() -> Timeline* {
        json doc;
        if (!readDocument(path, doc)) return nullptr;
        std::shared_ptr<TimelineData> data = timelineFromDocument(doc, path);
        // The data is null when the document has no timeline, and then no Timeline is made.
        return data ? Timeline::create(std::move(data)) : nullptr;
    });
}

Widget* LayoutReader::loadWidgetFile(const std::string& path) {
    Node* root = load(path);
    // load has already logged its reason, so the line below is kept for a tree that loaded but
    // whose root is some other node.
    if (!root) return nullptr;
    auto* widget = dynamic_cast<Widget*>(root);
    if (!widget) log("Failed to load widget file '%s': its root is not a widget", path.c_str());
    return widget;
}

// Can be called again after the root has been resized: the components stay on the nodes, so the
// pass recomputes sizes and positions from them. A null root is ignored.
void LayoutReader::layout(Node* root) {
    if (root) layoutNode(root);
}

} // namespace engine

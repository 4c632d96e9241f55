/*
 * Feeds keyboard input into a text buffer while the field is attached, and draws the text, its
 * masked form or the placeholder. A tap that ends inside attaches the field; until then insertText
 * and deleteBackward do nothing. State changes come before the event that reports them, so a
 * callback reads the new state.
 */
#include "engine/ui/TextEntry.h"

#include "engine/render/RenderContext.h"
#include "engine/ui/TextWidget.h"

namespace engine {

TextEntry* TextEntry::create() { return engine::initCreated(new TextEntry()); }

TextEntry* TextEntry::create(const std::string& placeholder, const std::string& font, float fontSize) {
    TextEntry* t = create();
    if (!t) return nullptr;
    t->placeholder_ = placeholder;
    t->font_ = font;
    t->fontSize_ = fontSize;
    return t;
}

bool TextEntry::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TextEntry::fireEvent(int event) {
    if (!event_) return;
    // The copy keeps the running function alive if the callback sets another one.
    WidgetEventCallback callback = event_;
    callback(this, event);
}

void TextEntry::attach() {
    if (attached_) return;
    attached_ = true;
    fireEvent(kAttach);
}

void TextEntry::detach() {
    if (!attached_) return;
    attached_ = false;
    fireEvent(kDetach);
}

void TextEntry::insertText(const std::string& text) {
    if (attached_ && text_.append(text)) fireEvent(kInsert);
}

void TextEntry::deleteBackward() {
    if (attached_ && text_.dropLast()) fireEvent(kDelete);
}

void TextEntry::handleTouchEnded(Touch*, bool inside) {
    if (inside) attach();
}

void TextEntry::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    TextStyle style;
    style.fontFile = font_;
    style.fontSize = fontSize_;
    std::string shown = text_.text();
    if (shown.empty()) {
        shown = placeholder_;
        style.color = placeholderColor_;
    } else {
        style.color = textColor_;
        // One asterisk per code point, not per byte: the two bytes of é show as one. The
        // placeholder is set on the other branch and stays readable.
        if (password_) shown = std::string(utf8::length(shown), '*');
    }
    style.alignV = TextAlignV::Center;
    const Size s = contentSize();
    context.drawText(shown, style, Rect(0, 0, s.width, s.height), nodeToWorld, displayedOpacity());
}

} // namespace engine

// A text field of a layout file: the player's text with a placeholder shown
// while it is empty and an optional maximum length in characters. A tap on it
// attaches the (stand-in) keyboard; typed text arrives through insertText and
// deleteBackward. Events: 0 attach, 1 detach, 2 insert, 3 delete.
#pragma once

#include <string>

#include "engine/ui/InputText.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextEntry : public Widget {
public:
    enum Event { kAttach = 0, kDetach = 1, kInsert = 2, kDelete = 3 };

    static TextEntry* create();
    static TextEntry* create(const std::string& placeholder, const std::string& font, float fontSize);
    bool init() override;

    const std::string& text() const { return text_.text(); }
    // Cut to the maximum length when one is set; no event.
    void setText(const std::string& text) { text_.set(text); }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& text) { placeholder_ = text; }
    // 0: no limit. Counts UTF-8 characters.
    int maxLength() const { return text_.maxLength(); }
    void setMaxLength(int length) { text_.setMaxLength(length); }
    bool isPasswordMode() const { return password_; }
    void setPasswordMode(bool on) { password_ = on; }

    const std::string& fontName() const { return font_; }
    void setFontName(const std::string& font) { font_ = font; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    Color4B textColor() const { return textColor_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(Color4B color) { placeholderColor_ = color; }

    void setEventCallback(WidgetEventCallback callback) { event_ = std::move(callback); }

    bool isAttached() const { return attached_; }
    void attach();
    void detach();
    // Keyboard input while attached; what passes the maximum length is dropped.
    void insertText(const std::string& text);
    void deleteBackward();

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    TextEntry() = default;
    void handleTouchEnded(Touch* touch, bool inside) override;

private:
    void fireEvent(int event);
    InputText text_;
    std::string placeholder_, font_;
    float fontSize_ = 24;
    Color4B textColor_ = {255, 255, 255, 255};
    Color4B placeholderColor_ = {200, 200, 200, 255};
    bool password_ = false;
    bool attached_ = false;
    WidgetEventCallback event_;
};

} // namespace engine

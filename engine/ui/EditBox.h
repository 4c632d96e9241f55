// An edit box made in code: a single-line text input with a (possibly empty)
// nine-slice background, a maximum length, a font and a keyboard return key.
// It reports to a listener. A tap on it, or openKeyboard(), starts editing;
// the stand-in keyboard types through insertText, deleteBackward and
// pressReturn.
#pragma once

#include <string>

#include "engine/ui/InputText.h"
#include "engine/ui/Widget.h"

namespace engine {

class EditBox;

// The owner of a listener keeps it alive while it is set on an edit box.
class EditBoxListener {
public:
    virtual ~EditBoxListener() = default;
    virtual void editBoxEditingBegan(EditBox*) {}
    virtual void editBoxEditingEnded(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox*) {}
};

class EditBox : public Widget {
public:
    enum class ReturnKey { Default, Done, Send, Search, Go };

    // backgroundPicture may be empty (no background).
    static EditBox* create(Size size, const std::string& backgroundPicture);

    const std::string& text() const { return text_.text(); }
    // Cut to the maximum length; no listener call.
    void setText(const std::string& text) { text_.set(text); }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& text) { placeholder_ = text; }
    int maxLength() const { return text_.maxLength(); }
    void setMaxLength(int length) { text_.setMaxLength(length); }
    const std::string& fontName() const { return font_; }
    void setFontName(const std::string& font) { font_ = font; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    Color4B fontColor() const { return fontColor_; }
    void setFontColor(Color4B color) { fontColor_ = color; }
    ReturnKey returnKey() const { return returnKey_; }
    void setReturnKey(ReturnKey key) { returnKey_ = key; }
    const std::string& backgroundPicture() const { return background_; }

    EditBoxListener* listener() const { return listener_; }
    void setListener(EditBoxListener* listener) { listener_ = listener; }

    bool isEditing() const { return editing_; }
    void openKeyboard();
    void closeKeyboard();
    void insertText(const std::string& text);
    void deleteBackward();
    // The return key: the listener hears it, then editing ends.
    void pressReturn();

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    EditBox() = default;
    void handleTouchEnded(Touch* touch, bool inside) override;

private:
    void changed();
    InputText text_;
    std::string placeholder_, font_, background_;
    float fontSize_ = 20;
    Color4B fontColor_ = {255, 255, 255, 255};
    ReturnKey returnKey_ = ReturnKey::Default;
    EditBoxListener* listener_ = nullptr;
    bool editing_ = false;
};

} // namespace engine

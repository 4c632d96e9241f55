/*
 * Turns taps and keyboard calls into edits of an InputText and reports them to one listener.
 * openKeyboard and closeKeyboard switch editing on and off, and typed input has an effect only in
 * between.
 */
#include "engine/ui/EditBox.h"

#include "engine/render/RenderContext.h"
#include "engine/ui/Picture.h"
#include "engine/ui/TextWidget.h"

namespace engine {

EditBox* EditBox::create(Size size, const std::string& backgroundPicture) {
    auto* e = new EditBox();
    if (!e->init()) {
        delete e;
        return nullptr;
    }
    e->setContentSize(size);
    e->background_ = backgroundPicture;
    e->setTouchEnabled(true);
    e->autorelease();
    return e;
}

void EditBox::openKeyboard() {
    if (editing_) return;
    // The flag changes before the listener is told, so a listener that calls openKeyboard again
    // returns at once.
    editing_ = true;
    if (listener_) listener_->editBoxEditingBegan(this);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    editing_ = false;
    if (listener_) listener_->editBoxEditingEnded(this);
}

void EditBox::changed() {
    if (listener_) listener_->editBoxTextChanged(this, text_.text());
}

void EditBox::insertText(const std::string& text) {
    // Typing at the maximum length leaves the text as it was, so the listener hears nothing.
    if (editing_ && text_.append(text)) changed();
}

void EditBox::deleteBackward() {
    if (editing_ && text_.dropLast()) changed();
}

void EditBox::pressReturn() {
    if (!editing_) return;
    // The listener may drop the last reference to the box; this one keeps it alive until
    // closeKeyboard is done.
    RefPtr<EditBox> keep(this);
    if (listener_) listener_->editBoxReturn(this);
    closeKeyboard();
}

void EditBox::handleTouchEnded(Touch*, bool inside) {
    if (inside) openKeyboard();
}

void EditBox::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    const Size s = contentSize();
    const Rect r(0, 0, s.width, s.height);
    ui_picture::draw(context, background_, r, nodeToWorld, displayedColor(), displayedOpacity());
    TextStyle style;
    style.fontFile = font_;
    style.fontSize = fontSize_;
    style.color = text_.empty() ? Color4B(200, 200, 200, 255) : fontColor_;
    style.alignV = TextAlignV::Center;
    context.drawText(text_.empty() ? placeholder_ : text_.text(), style, r, nodeToWorld, displayedOpacity());
}

} // namespace engine

// Intrusive reference counting shared by every engine object, with the
// per-frame autorelease pool and a vector that retains what it holds.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the autorelease pool, released when the frame ends.
    Ref* autorelease();
    int refCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    int refCount_ = 1;
};

// Hands the object to the autorelease pool and gives it back with its own
// type, for create functions that return what they just made.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// The body of the usual static create function: the new object, autoreleased
// once its init(args...) succeeded, else released (so deleted) and null.
template <class T, class... Args>
T* initCreated(T* object, Args&&... args) {
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same with another init step: a member function of T returning bool.
template <class T, class Init, class... Args>
T* initCreatedBy(T* object, Init init, Args&&... args) {
    if (!(object->*init)(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Objects made by static create functions sit here until the end of the frame.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases everything added so far; objects added while draining wait for the next drain.
    static void drain();
    static std::size_t size();
};

// Holds one reference for as long as it lives; used to keep an object alive
// across a callback that may release it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    // Lends the pointer wherever a plain one is asked for: a raw pointer only borrows.
    operator T*() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset(T* p = nullptr) { RefPtr(p).swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// A vector that retains its elements while they are in it.
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : items_(o.items_) {
        for (T* p : items_) p->retain();
    }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) {
            RefVector copy(o);
            std::swap(items_, copy.items_);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void push_back(T* p) {
        if (p) {
            p->retain();
            items_.push_back(p);
        }
    }
    void insert(std::size_t index, T* p) {
        if (!p) return;
        p->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), p);
    }
    // Removes the first occurrence; returns whether it was there.
    bool erase(T* p) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (*it == p) {
                items_.erase(it);
                p->release();
                return true;
            }
        }
        return false;
    }
    void eraseAt(std::size_t index) {
        T* p = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        p->release();
    }
    void clear() {
        std::vector<T*> old;
        old.swap(items_);
        for (T* p : old) p->release();
    }
    bool contains(const T* p) const {
        for (T* q : items_)
            if (q == p) return true;
        return false;
    }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* at(std::size_t i) const { return items_[i]; }
    T* operator[](std::size_t i) const { return items_[i]; }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }
    const std::vector<T*>& raw() const { return items_; }

private:
    std::vector<T*> items_;
};

} // namespace engine

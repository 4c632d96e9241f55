/*
 * Keeps one texture per picture, found by full path or by a key the caller picks, and fills the
 * cache either at once or through one worker thread. An asynchronous request goes from loadAsync
 * through the worker's queue to workerLoop, which decodes the pixels and posts deliver to the
 * engine thread, where the texture is made, stored and handed to the callbacks. textures_ and
 * callbacks_ have no lock and belong to the engine thread, while the Worker's mutex guards queue,
 * busy and stopping. Each entry in textures_ owns one reference, which the removing methods
 * release.
 */
#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// A decode order. The queue owns it until the worker pops it; whoever holds it then deletes it.
struct TextureCache::Request {
    std::string path; // as asked, for the log line
    std::string full;
};

struct TextureCache::Worker {
    std::mutex mutex;
    // Signalled when the queue gains a request or stopping is set.
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Request*> queue;
    // Requests queued or being decoded. It drops after the completion is posted, so zero means
    // nothing is left to post.
    int busy = 0;
    bool stopping = false;
    // Not joinable until the first request that needs a decode starts it.
    std::thread thread;
};

TextureCache::TextureCache() : worker_(new Worker) {}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

// Stopping is set under the lock so that the worker cannot miss it between testing its condition
// and going to sleep. Queued requests are deleted here; one already popped is deleted by the
// worker. The join comes before the members go, because the worker uses them until it returns.
TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->stopping = true;
        for (Request* r : worker_->queue) delete r;
        worker_->queue.clear();
    }
    worker_->wake.notify_all();
    if (worker_->thread.joinable()) worker_->thread.join();
    removeAll();
}

// The exact key is tried first, since a key given to addImage need not name a file.
std::string TextureCache::keyFor(const std::string& pathOrKey) const {
    if (textures_.count(pathOrKey)) return pathOrKey;
    return Files::instance().fullPath(pathOrKey);
}

Texture* TextureCache::find(const std::string& pathOrKey) const {
    auto it = textures_.find(pathOrKey);
    if (it != textures_.end()) return it->second;
    const std::string full = Files::instance().fullPath(pathOrKey);
    if (full.empty()) return nullptr;
    it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second;
}

Texture* TextureCache::load(const std::string& path) {
    if (path.empty()) {
        log("Failed to load picture '': no path given");
        return nullptr;
    }
    const std::string full = Files::instance().fullPath(path);
    if (full.empty()) {
        log("Failed to load picture '%s': no such file", path.c_str());
        return nullptr;
    }
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second;
    PixelBuffer decoded;
    std::string why;
    if (!codec::decodeFile(full, decoded, why)) {
        log("Failed to load picture '%s': %s", path.c_str(), why.c_str());
        return nullptr;
    }
    Texture* texture = Texture::adoptStraight(std::move(decoded.rgba), decoded.width, decoded.height);
    if (!texture) return nullptr;
    texture->setPath(full);
    // Stored without a retain: the reference that comes with the new texture is the one the cache
    // releases later.
    textures_[full] = texture;
    return texture;
}

void TextureCache::loadAsync(const std::string& path, LoadedCallback callback) {
    Scheduler& scheduler = Director::instance().scheduler();
    const std::string full = path.empty() ? std::string() : Files::instance().fullPath(path);
    if (full.empty()) {
        log("Failed to load picture '%s': no such file", path.c_str());
        // Even a failure known at once is posted rather than called here, so the caller never sees
        // its callback run inside loadAsync.
        scheduler.runOnEngineThread([callback] {
            if (callback) callback(nullptr);
        });
        return;
    }
    auto cached = textures_.find(full);
    if (cached != textures_.end()) {
        // Holds the texture until the callback has run, even if the cache drops it in the
        // meantime.
        RefPtr<Texture> texture(cached->second);
        scheduler.runOnEngineThread([callback, texture] {
            if (callback) callback(texture.get());
        });
        return;
    }
    // An entry here means a decode is under way, so the callback joins it. Three requests for one
    // picture before delivery make one Request and three callbacks.
    auto pending = callbacks_.find(full);
    if (pending != callbacks_.end()) {
        pending->second.push_back(std::move(callback));
        return;
    }
    callbacks_[full].push_back(std::move(callback));
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->queue.push_back(new Request{path, full});
        ++worker_->busy;
        // A thread started here waits for the mutex held by this block, then finds the request
        // already queued.
        if (!worker_->thread.joinable()) worker_->thread = std::thread([this] { workerLoop(); });
    }
    worker_->wake.notify_one();
}

// Decoding happens outside the lock, so loadAsync never waits for a picture to be decoded.
void TextureCache::workerLoop() {
    for (;;) {
        Request* request = nullptr;
        {
            std::unique_lock<std::mutex> lock(worker_->mutex);
            worker_->wake.wait(lock, [this] { return worker_->stopping || !worker_->queue.empty(); });
            if (worker_->stopping) return;
            request = worker_->queue.front();
            worker_->queue.pop_front();
        }
        auto decoded = std::make_shared<PixelBuffer>();
        std::string why;
        // A null buffer is how deliver learns of the failure; why carries the reason.
        if (!codec::decodeFile(request->full, *decoded, why)) decoded.reset();
        {
            // Posting and lowering busy share one lock, so whoever sees busy at zero knows the
            // completions are posted. Testing stopping under it keeps a completion from being
            // posted once destruction has begun.
            std::lock_guard<std::mutex> lock(worker_->mutex);
            if (!worker_->stopping) {
                // Copied because the request is deleted below, possibly before the completion
                // runs.
                std::string path = request->path, full = request->full;
                Director::instance().scheduler().runOnEngineThread(
                    [this, path, full, decoded, why] { deliver(path, full, decoded, why); });
            }
            --worker_->busy;
        }
        delete request;
        worker_->idle.notify_all();
    }
}

void TextureCache::finishPendingDecodes() {
    std::unique_lock<std::mutex> lock(worker_->mutex);
    worker_->idle.wait(lock, [this] { return worker_->busy == 0 || worker_->stopping; });
}

// Runs on the engine thread. The callbacks are taken out and their entry erased before any is
// called, so a callback may ask for the same picture again without changing the list being walked.
void TextureCache::deliver(const std::string& path, const std::string& full,
                           std::shared_ptr<PixelBuffer> decoded, const std::string& why) {
    std::vector<LoadedCallback> waiting;
    auto pending = callbacks_.find(full);
    if (pending != callbacks_.end()) {
        waiting.swap(pending->second);
        callbacks_.erase(pending);
    }
    RefPtr<Texture> texture;
    if (!decoded) {
        log("Failed to load picture '%s': %s", path.c_str(), why.c_str());
    } else if (Texture* cached = find(full)) {
        texture.reset(cached); // loaded synchronously meanwhile
    } else if (Texture* made =
                   Texture::adoptStraight(std::move(decoded->rgba), decoded->width, decoded->height)) {
        made->setPath(full);
        textures_[full] = made;
        texture.reset(made);
    }
    for (auto& callback : waiting) {
        if (callback) callback(texture.get());
    }
}

Texture* TextureCache::addImage(const Image* image, const std::string& key) {
    if (!image || image->empty()) {
        log("Failed to add picture '%s' to the texture cache: the picture has no pixels", key.c_str());
        return nullptr;
    }
    Texture* texture = Texture::makeFromStraight(image->data(), image->width(), image->height());
    if (!texture) return nullptr;
    texture->setPath(key);
    // The new texture exists before the old one is let go, so a failure above leaves the old entry
    // in place. Holders that retained the old texture keep it.
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second->release();
        it->second = texture;
    } else {
        textures_[key] = texture;
    }
    return texture;
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference. A texture that one sprite also retains has 2
        // and stays, as does one held by a waiting completion.
        if (it->second->refCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Compares addresses, so a texture that is not in the cache is left untouched.
void TextureCache::remove(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::remove(const std::string& pathOrKey) {
    auto it = textures_.find(keyFor(pathOrKey));
    if (it == textures_.end()) return;
    Texture* texture = it->second;
    textures_.erase(it);
    texture->release();
}

void TextureCache::removeAll() {
    std::map<std::string, Texture*> old;
    // Emptied by the swap before any release, so code run by a texture's destruction already finds
    // the cache empty.
    old.swap(textures_);
    for (auto& entry : old) entry.second->release();
}

} // namespace engine

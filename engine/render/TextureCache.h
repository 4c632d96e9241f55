// The shared textures, by the full path of their picture. Loads through the
// search paths, at once or on a worker thread with the completion delivered on
// the engine thread at a later frame, and drops textures nothing else holds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image;
class Texture;
struct PixelBuffer;

class TextureCache {
public:
    using LoadedCallback = std::function<void(Texture* texture)>; // null when it failed

    static TextureCache& instance();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture of the picture, loading it first when needed; null
    // (and a log line) when it cannot be found or decoded. The cache keeps
    // the texture; callers that hold it longer retain it.
    Texture* load(const std::string& path);
    // Decodes on the worker thread; the callback runs on the engine thread
    // during a later tick (also when the picture is already cached). Requests
    // for the same picture share one decode.
    void loadAsync(const std::string& path, LoadedCallback callback);
    // Blocks until the worker has decoded every queued picture and posted its
    // completion (the completions still arrive at the next tick). For the
    // command-line player and tests.
    void finishPendingDecodes();

    // Adds a texture made from an image under a key of the caller's choice
    // (e.g. a captured picture); replaces an older texture of that key.
    Texture* addImage(const Image* image, const std::string& key);

    // The cached texture for a path (through the search paths) or key, or null.
    Texture* find(const std::string& pathOrKey) const;
    bool contains(const std::string& pathOrKey) const { return find(pathOrKey) != nullptr; }
    std::size_t size() const { return textures_.size(); }

    // Drops the textures that only the cache holds.
    void removeUnused();
    void remove(Texture* texture);
    void remove(const std::string& pathOrKey);
    void removeAll();

private:
    TextureCache();
    struct Request;
    struct Worker;
    std::string keyFor(const std::string& pathOrKey) const;
    void workerLoop();
    void deliver(const std::string& path, const std::string& full, std::shared_ptr<PixelBuffer> decoded,
                 const std::string& why);

    std::map<std::string, Texture*> textures_; // retained

    // Worker state; callbacks_ is touched on the engine thread only.
    std::map<std::string, std::vector<LoadedCallback>> callbacks_;
    std::unique_ptr<Worker> worker_; // the decoding thread, its queue and their lock
};

} // namespace engine

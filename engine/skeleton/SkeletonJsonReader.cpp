/*
 * Builds an spSkeletonData from a model's JSON text, taking texture regions from an atlas that is
 * already loaded. SkeletonJsonReader::parse checks the JSON and runs a Reader over it in the order
 * bones, slots, skins, animations, because each stage looks up names that earlier ones stored.
 * Reader methods report failure by returning false or null after recording a reason in error, and
 * the first reason is the one logged. Finished objects are linked into the shared data as they are
 * made, so that a failure at any stage can be cleaned up with one dispose call. Lengths are
 * multiplied by scale while reading; angles, scale factors and weights are not.
 */
#include "engine/skeleton/SkeletonJsonReader.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/AttachmentRenderRecord.h"
#include "engine/skeleton/SkeletonTimelines.h"

namespace engine {
namespace {

using json_fields::Json;

using json_fields::numberOr;
using json_fields::textOr;

// Whole numbers stored as floats; out-of-range values become -1 so that the
// range checks reject them (a plain cast of a huge float is undefined).
int wholeNumber(float v) {
    // The test is written negated so that NaN, which fails both comparisons, is caught too. It
    // also comes first so that the cast only sees values that fit. A fraction such as 2.5 gives -1
    // as well.
    if (!(v >= -1000000.0f && v <= 1000000.0f) || v != static_cast<float>(static_cast<int>(v))) return -1;
    return static_cast<int>(v);
}

// Accepts RRGGBB or RRGGBBAA in either letter case. With six digits alpha stays 1: "ff8000" gives
// 1, 128/255 (about 0.502), 0, 1. On failure out is left as it was.
bool hexColor(const std::string& s, spColor& out) {
    if (s.size() != 8 && s.size() != 6) return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        int v = 0;
        for (int k = 0; k < 2; ++k) {
            const char ch = s[i * 2 + k];
            int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                               : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        c[i] = v / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Working state of one load. data is filled stage by stage, and an empty error means that nothing
// has failed so far.
struct Reader {
    spAtlas* atlas;
    float scale;
    spSkeletonData* data = nullptr;
    std::string error;
    std::string nameForLog;

    // Later calls keep the first reason, since a caller further up may fail again as a
    // consequence. The false result lets callers return it directly.
    bool fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }

    // A missing colour is not an error and reads as opaque white; one that is present must be a
    // valid hex string.
    bool color(const Json& o, const char* key, spColor& out) {
        out = {1, 1, 1, 1};
        if (!o.contains(key)) return true;
        if (!o[key].is_string() || !hexColor(o[key].get<std::string>(), out))
            return fail(std::string("bad colour in '") + key + "'");
        return true;
    }

    // The list is required: a missing key, a value that is not a list or an element that is not a
    // number fails the load. An empty list passes, so callers that need elements check for
    // themselves.
    bool floats(const Json& o, const char* key, std::vector<float>& out) {
        out.clear();
        auto it = o.find(key);
        if (it == o.end() || !it->is_array()) return fail(std::string("missing list '") + key + "'");
        for (const Json& v : *it) {
            if (!v.is_number()) return fail(std::string("bad number in '") + key + "'");
            out.push_back(v.get<float>());
        }
        return true;
    }

    // Bones are appended in file order, and a parent is looked up among those already stored. A
    // parent must therefore stand before its children, which also rules out cycles.
    bool bones(const Json& root) {
        // A missing list counts as empty. The conditional yields a temporary, which the const
        // reference keeps alive to the end of the method.
        const Json& list = root.contains("bones") ? root["bones"] : Json::array();
        if (!list.is_array()) return fail("'bones' is not a list");
        data->bones = static_cast<spBoneData**>(spCalloc(list.size(), sizeof(spBoneData*)));
        for (const Json& b : list) {
            const std::string name = textOr(b, "name");
            if (name.empty()) return fail("a bone has no name");
            // Other parts of the model refer to bones by name, so a name has to identify exactly
            // one.
            if (spSkeletonData_findBone(data, name.c_str())) return fail("bone '" + name + "' appears twice");
            spBoneData* parent = nullptr;
            const std::string parentName = textOr(b, "parent");
            if (!parentName.empty()) {
                parent = spSkeletonData_findBone(data, parentName.c_str());
                if (!parent) return fail("bone '" + name + "' has an unknown parent '" + parentName + "'");
            }
            spBoneData* bone = static_cast<spBoneData*>(spCalloc(1, sizeof(spBoneData)));
            // bonesCount is raised only when the bone is stored, so index equals the bone's place
            // in the array. Weighted meshes and timelines refer to bones by that index.
            bone->index = data->bonesCount;
            bone->name = spCopyText(name.c_str());
            bone->parent = parent;
            bone->length = numberOr(b, "length", 0) * scale;
            bone->x = numberOr(b, "x", 0) * scale;
            bone->y = numberOr(b, "y", 0) * scale;
            bone->rotation = numberOr(b, "rotation", 0);
            bone->scaleX = numberOr(b, "scaleX", 1);
            bone->scaleY = numberOr(b, "scaleY", 1);
            bone->shearX = numberOr(b, "shearX", 0);
            bone->shearY = numberOr(b, "shearY", 0);
            data->bones[data->bonesCount++] = bone;
        }
        return true;
    }

    // Needs the bones to be read already, because each slot must name an existing one. Slot order
    // in the file becomes the slot index.
    bool slots(const Json& root) {
        const Json& list = root.contains("slots") ? root["slots"] : Json::array();
        if (!list.is_array()) return fail("'slots' is not a list");
        data->slots = static_cast<spSlotData**>(spCalloc(list.size(), sizeof(spSlotData*)));
        for (const Json& s : list) {
            const std::string name = textOr(s, "name");
            if (name.empty()) return fail("a slot has no name");
            if (spSkeletonData_findSlot(data, name.c_str())) return fail("slot '" + name + "' appears twice");
            spBoneData* bone = spSkeletonData_findBone(data, textOr(s, "bone").c_str());
            if (!bone) return fail("slot '" + name + "' has an unknown bone");
            spColor c;
            // Checked before the slot is allocated, so returning here leaves nothing behind to
            // free.
            if (!color(s, "color", c)) return false;
            spSlotData* slot = static_cast<spSlotData*>(spCalloc(1, sizeof(spSlotData)));
            slot->index = data->slotsCount;
            slot->name = spCopyText(name.c_str());
            slot->boneData = bone;
            // Without a text value here, attachmentName is left unset.
            if (s.contains("attachment") && s["attachment"].is_string())
                slot->attachmentName = spCopyText(s["attachment"].get<std::string>().c_str());
            slot->color = c;
            // An unknown blend name is not an error; it falls through to normal.
            const std::string blend = textOr(s, "blend", "normal");
            slot->blendMode = blend == "additive"   ? SP_BLEND_MODE_ADDITIVE
                              : blend == "multiply" ? SP_BLEND_MODE_MULTIPLY
                              : blend == "screen"   ? SP_BLEND_MODE_SCREEN
                                                    : SP_BLEND_MODE_NORMAL;
            data->slots[data->slotsCount++] = slot;
        }
        return true;
    }

    // A null result comes with error set, so the caller's null return ends the load rather than
    // skipping one attachment.
    spAtlasRegion* region(const std::string& path) {
        spAtlasRegion* r = spAtlas_findRegion(atlas, path.c_str());
        if (!r) fail("region '" + path + "' is not in the atlas");
        return r;
    }

    // Allocates at least one float, so an empty list still asks for an array of nonzero size.
    static float* copyFloats(const std::vector<float>& v) {
        float* out = static_cast<float*>(spCalloc(v.empty() ? 1 : v.size(), sizeof(float)));
        std::copy(v.begin(), v.end(), out);
        return out;
    }

    // out and count are the mesh's own fields. They are set before the indices are checked, so on
    // a bad index the array already belongs to the mesh that finishMesh disposes of.
    bool triangles(const Json& a, int vertexCount, unsigned short*& out, int& count) {
        std::vector<float> t;
        if (!floats(a, "triangles", t)) return false;
        // Three indices make a triangle, so 7 numbers are refused, while an empty list gives a
        // mesh without triangles.
        if (t.size() % 3 != 0) return fail("triangle list is not made of triples");
        out = static_cast<unsigned short*>(spCalloc(t.empty() ? 1 : t.size(), sizeof(unsigned short)));
        count = static_cast<int>(t.size());
        for (size_t i = 0; i < t.size(); ++i) {
            const int index = wholeNumber(t[i]);
            // wholeNumber turns fractions and huge values into -1, so this one test refuses them
            // together with indices beyond the last vertex.
            if (index < 0 || index >= vertexCount) return fail("triangle index out of range");
            out[i] = static_cast<unsigned short>(index);
        }
        return true;
    }

    // Prepares what drawing needs: the page's texture, one texture coordinate per vertex and the
    // triangle indices. uvs must hold two floats per vertex. Positions are not filled in here.
    static AttachmentRenderRecord* makeRecord(const spAtlasRegion* r, int vertexCount, const float* uvs,
                                              const unsigned short* tris, int trisCount) {
        auto* record = new AttachmentRenderRecord();
        record->setTexture(static_cast<Texture*>(r->page->rendererObject));
        record->vertices.resize(vertexCount);
        for (int i = 0; i < vertexCount; ++i) record->vertices[i].texCoord = Vec2(uvs[i * 2], uvs[i * 2 + 1]);
        record->indices.assign(tris, tris + trisCount);
        return record;
    }

    // What a plain and a weighted mesh share: UVs, hull, size, colour, region,
    // triangles and render record. Disposes of the mesh when its triangles are bad.
    template <class Mesh>
    spAttachment* finishMesh(Mesh* m, const Json& a, const std::vector<float>& uvs, const spColor& c,
                             const spAtlasRegion* r, void (*updateUVs)(Mesh*)) {
        const int vertexCount = static_cast<int>(uvs.size() / 2);
        m->uvsCount = static_cast<int>(uvs.size());
        m->regionUVs = copyFloats(uvs);
        m->uvs = nullptr;
        // A missing, fractional or negative hull count becomes 0 rather than an error.
        m->hullLength = std::max(0, wholeNumber(numberOr(a, "hull", 0)));
        m->width = numberOr(a, "width", 0) * scale;
        m->height = numberOr(a, "height", 0) * scale;
        m->color = c;
        m->regionU = r->u;
        m->regionV = r->v;
        m->regionU2 = r->u2;
        m->regionV2 = r->v2;
        m->regionRotate = r->rotate;
        // Has to run after regionUVs and the region fields are filled in and before makeRecord,
        // which copies the resulting m->uvs into the render record.
        updateUVs(m);
        if (!triangles(a, vertexCount, m->triangles, m->trianglesCount)) {
            spAttachment_dispose(&m->super);
            return nullptr;
        }
        m->super.rendererObject = makeRecord(r, vertexCount, m->uvs, m->triangles, m->trianglesCount);
        return &m->super;
    }

    // Null has two meanings: with error set the file is refused, without it the attachment is of
    // an unsupported kind and is merely left out. skinAttachments tells the two apart.
    spAttachment* attachment(const Json& a, const std::string& name) {
        if (!a.is_object()) {
            fail("attachment '" + name + "' is not an object");
            return nullptr;
        }
        const std::string type = textOr(a, "type", "region");
        // The atlas region is looked up by "path", then by "name", then by the key in the skin.
        // With a key of "head" and only a "name" of "head2", region "head2" is used.
        const std::string path = textOr(a, "path", textOr(a, "name", name));
        spColor c;
        if (!color(a, "color", c)) return nullptr;

        if (type == "region") {
            // Looked up before anything is allocated, so a missing region needs no clean-up.
            spAtlasRegion* r = region(path);
            if (!r) return nullptr;
            auto* ra = static_cast<spRegionAttachment*>(spCalloc(1, sizeof(spRegionAttachment)));
            ra->super.type = SP_ATTACHMENT_REGION;
            ra->super.name = spCopyText(name.c_str());
            ra->path = spCopyText(path.c_str());
            ra->x = numberOr(a, "x", 0) * scale;
            ra->y = numberOr(a, "y", 0) * scale;
            ra->scaleX = numberOr(a, "scaleX", 1);
            ra->scaleY = numberOr(a, "scaleY", 1);
            ra->rotation = numberOr(a, "rotation", 0);
            ra->width = numberOr(a, "width", 32) * scale;
            ra->height = numberOr(a, "height", 32) * scale;
            ra->color = c;
            // These sizes and offsets stay in atlas pixels; only lengths from the JSON are
            // multiplied by scale.
            ra->regionOffsetX = r->offsetX;
            ra->regionOffsetY = r->offsetY;
            ra->regionWidth = r->width;
            ra->regionHeight = r->height;
            ra->regionOriginalWidth = r->originalWidth;
            ra->regionOriginalHeight = r->originalHeight;
            // Must come before makeRecord below, which copies ra->uvs into the render record.
            spRegionAttachment_setUVs(ra, r->u, r->v, r->u2, r->v2, r->rotate);
            spRegionAttachment_updateOffset(ra);
            // Two triangles, 0-1-2 and 2-3-0, which share the diagonal between corners 0 and 2.
            static const unsigned short quad[6] = {0, 1, 2, 2, 3, 0};
            ra->super.rendererObject = makeRecord(r, 4, ra->uvs, quad, 6);
            return &ra->super;
        }

        if (type == "mesh" || type == "skinnedmesh" || type == "weightedmesh") {
            std::vector<float> uvs, vertices;
            if (!floats(a, "uvs", uvs) || !floats(a, "vertices", vertices)) return nullptr;
            if (uvs.size() % 2 != 0 || uvs.empty()) {
                fail("mesh '" + name + "' has a bad UV list");
                return nullptr;
            }
            const int vertexCount = static_cast<int>(uvs.size() / 2);
            spAtlasRegion* r = region(path);
            if (!r) return nullptr;
            // The layout is recognised by its length, not by the type name. Plain vertices take
            // two numbers, as UVs do; weighted ones take at least five (a count and one bone's
            // four numbers). Four vertices have 8 UV numbers, so 8 vertex numbers mean plain,
            // while weighted data would have at least 20.
            if (vertices.size() == uvs.size()) {
                auto* m = static_cast<spMeshAttachment*>(spCalloc(1, sizeof(spMeshAttachment)));
                m->super.type = SP_ATTACHMENT_MESH;
                m->super.name = spCopyText(name.c_str());
                m->path = spCopyText(path.c_str());
                for (float& v : vertices) v *= scale;
                m->verticesCount = static_cast<int>(vertices.size());
                m->vertices = copyFloats(vertices);
                return finishMesh(m, a, uvs, c, r, spMeshAttachment_updateUVs);
            }
            // Weighted: per vertex a bone count, then index, x, y, weight per bone.
            std::vector<int> boneList;
            std::vector<float> weights;
            // i is the read position in the flat list. A vertex written as 2, 0, 10, 5, 0.5, 1,
            // -3, 4, 0.5 adds 2, 0, 1 to boneList and, at scale 1, 10, 5, 0.5, -3, 4, 0.5 to
            // weights.
            size_t i = 0;
            for (int v = 0; v < vertexCount; ++v) {
                if (i >= vertices.size()) {
                    fail("mesh '" + name + "' has too few weighted vertices");
                    return nullptr;
                }
                const int n = wholeNumber(vertices[i++]);
                // Makes sure all four numbers of each of the n bones are present, so the inner
                // loop can read vertices[i + 3] without its own check.
                if (n <= 0 || i + static_cast<size_t>(n) * 4 > vertices.size()) {
                    fail("mesh '" + name + "' has a bad weighted vertex");
                    return nullptr;
                }
                boneList.push_back(n);
                for (int k = 0; k < n; ++k) {
                    // Weighted vertices refer to bones by index, which is why the bones must be
                    // complete before skins are read.
                    const int bone = wholeNumber(vertices[i]);
                    if (bone < 0 || bone >= data->bonesCount) {
                        fail("mesh '" + name + "' names an unknown bone");
                        return nullptr;
                    }
                    boneList.push_back(bone);
                    // x and y are lengths and take the scale; the weight that follows is a share
                    // and must not.
                    weights.push_back(vertices[i + 1] * scale);
                    weights.push_back(vertices[i + 2] * scale);
                    weights.push_back(vertices[i + 3]);
                    i += 4;
                }
            }
            // Numbers left over mean that the list does not match the vertex count given by the
            // UVs.
            if (i != vertices.size()) {
                fail("mesh '" + name + "' has extra vertex data");
                return nullptr;
            }
            // Allocated only now, after all checks on the vertex list, so the returns above have
            // nothing to free.
            auto* m = static_cast<spWeightedMeshAttachment*>(spCalloc(1, sizeof(spWeightedMeshAttachment)));
            m->super.type = SP_ATTACHMENT_WEIGHTED_MESH;
            m->super.name = spCopyText(name.c_str());
            m->path = spCopyText(path.c_str());
            m->bonesCount = static_cast<int>(boneList.size());
            m->bones = static_cast<int*>(spCalloc(boneList.size(), sizeof(int)));
            std::copy(boneList.begin(), boneList.end(), m->bones);
            m->weightsCount = static_cast<int>(weights.size());
            m->weights = copyFloats(weights);
            return finishMesh(m, a, uvs, c, r, spWeightedMeshAttachment_updateUVs);
        }

        // A bounding box has no picture, so it needs no atlas region and gets no render record.
        if (type == "boundingbox") {
            std::vector<float> vertices;
            if (!floats(a, "vertices", vertices)) return nullptr;
            for (float& v : vertices) v *= scale;
            auto* bb = static_cast<spBoundingBoxAttachment*>(spCalloc(1, sizeof(spBoundingBoxAttachment)));
            bb->super.type = SP_ATTACHMENT_BOUNDING_BOX;
            bb->super.name = spCopyText(name.c_str());
            bb->verticesCount = static_cast<int>(vertices.size());
            bb->vertices = copyFloats(vertices);
            return &bb->super;
        }
        // Linked meshes, paths, points and clipping are not drawn by this
        // engine; the model loads without them.
        log("Skeleton '%s': attachment '%s' of type '%s' is not supported and is left out",
            nameForLog.c_str(), name.c_str(), type.c_str());
        return nullptr;
    }

    // Expects slot name, then attachment name, then attachment body. Slots must have been read,
    // since they are found by name and stored by index.
    bool skinAttachments(spSkin* skin, const Json& slotsObject) {
        if (!slotsObject.is_object()) return fail("skin '" + std::string(skin->name) + "' is not an object");
        for (auto s = slotsObject.begin(); s != slotsObject.end(); ++s) {
            const int slotIndex = spSkeletonData_findSlotIndex(data, s.key().c_str());
            if (slotIndex < 0)
                return fail("skin '" + std::string(skin->name) + "' names an unknown slot '" + s.key() + "'");
            if (!s->is_object()) return fail("bad skin entry for slot '" + s.key() + "'");
            for (auto a = s->begin(); a != s->end(); ++a) {
                spAttachment* att = attachment(*a, a.key());
                if (!att) {
                    // An error stops the load; a null without one is an unsupported attachment,
                    // and the rest of the skin is still read.
                    if (!error.empty()) return false;
                    continue;
                }
                // Stored under the key used in the skin, which may differ from the name of the
                // atlas region it shows.
                spSkin_addAttachment(skin, slotIndex, a.key().c_str(), att);
            }
        }
        return true;
    }

    // Accepts both layouts, an object keyed by skin name or a list of objects with "name" and
    // "attachments", and brings them into one list before building. A model without skins is
    // valid.
    bool skins(const Json& root) {
        if (!root.contains("skins")) return true;
        const Json& skinsJson = root["skins"];
        // The bodies are pointers into root, not copies, so root has to outlive this list.
        std::vector<std::pair<std::string, const Json*>> list;
        if (skinsJson.is_object()) {
            for (auto it = skinsJson.begin(); it != skinsJson.end(); ++it) list.emplace_back(it.key(), &*it);
        } else if (skinsJson.is_array()) {
            for (const Json& s : skinsJson) {
                if (!s.is_object()) return fail("bad skin");
                // Static because its address is kept in list after this iteration ends. It stands
                // in for a skin without attachments.
                static const Json empty = Json::object();
                list.emplace_back(textOr(s, "name"), s.contains("attachments") ? &s["attachments"] : &empty);
            }
        } else {
            return fail("'skins' is neither a list nor an object");
        }
        data->skins = static_cast<spSkin**>(spCalloc(list.size(), sizeof(spSkin*)));
        for (const auto& [name, body] : list) {
            if (name.empty()) return fail("a skin has no name");
            spSkin* skin = spSkin_create(name.c_str());
            // Stored before it is filled, so that if an attachment fails, the unfinished skin can
            // still be reached from data when parse cleans up.
            data->skins[data->skinsCount++] = skin;
            if (name == "default") data->defaultSkin = skin;
            if (!skinAttachments(skin, *body)) return false;
        }
        return true;
    }

    // Three forms are read: the words "stepped" and "linear", a list with the four Bezier numbers,
    // or a first number in "curve" with the others in "c2", "c3" and "c4". Without a "curve" entry
    // the key keeps its default.
    bool curve(const Json& k, SkeletonKey& key) {
        auto it = k.find("curve");
        if (it == k.end()) return true;
        if (it->is_string()) {
            const std::string c = it->get<std::string>();
            if (c == "stepped")
                key.curve = SkeletonKey::Stepped;
            else if (c != "linear")
                return fail("unknown curve '" + c + "'");
            return true;
        }
        float h[4];
        if (it->is_array()) {
            if (it->size() < 4) return fail("bezier curve needs four numbers");
            for (int i = 0; i < 4; ++i) {
                if (!(*it)[i].is_number()) return fail("bad bezier curve");
                h[i] = (*it)[i].get<float>();
            }
        } else if (it->is_number()) {
            // Omitted numbers default to 0, 1 and 1, so "curve": 0.25 alone gives the control
            // points (0.25, 0) and (1, 1).
            h[0] = it->get<float>();
            h[1] = numberOr(k, "c2", 0);
            h[2] = numberOr(k, "c3", 1);
            h[3] = numberOr(k, "c4", 1);
        } else {
            return fail("bad curve");
        }
        key.curve = SkeletonKey::Bezier;
        key.cx1 = h[0];
        key.cy1 = h[1];
        key.cx2 = h[2];
        key.cy2 = h[3];
        return true;
    }

    // Reads one bone timeline. k0 and k1 name the fields of each key, with k1 null when there is a
    // single value; def replaces a missing field, and valueScale multiplies the result. duration
    // is only ever raised, so one variable can be passed through all the timelines of an
    // animation.
    bool keys(const Json& list, std::vector<SkeletonKey>& out, float& duration, const char* k0,
              const char* k1, float def, float valueScale) {
        if (!list.is_array()) return fail("a timeline is not a list");
        for (const Json& k : list) {
            if (!k.is_object()) return fail("a key is not an object");
            SkeletonKey key;
            key.time = numberOr(k, "time", 0);
            // A rotation key may hold its degrees in "angle" or in "value"; "angle" wins if both
            // are there. Building a std::string makes this compare the text rather than two
            // pointers.
            key.values[0] =
                numberOr(k, k0, k0 == std::string("angle") ? numberOr(k, "value", def) : def) * valueScale;
            if (k1) key.values[1] = numberOr(k, k1, def) * valueScale;
            if (!curve(k, key)) return false;
            duration = std::max(duration, key.time);
            out.push_back(key);
        }
        return true;
    }

    // The bone timelines of animation `name` that this engine plays.
    bool boneTimelines(const std::string& name, const Json& bonesJson, SkeletonTimelines& tl,
                       float& duration) {
        if (!bonesJson.is_object()) return fail("bad bone timelines in '" + name + "'");
        for (auto b = bonesJson.begin(); b != bonesJson.end(); ++b) {
            const int boneIndex = spSkeletonData_findBoneIndex(data, b.key().c_str());
            // An unknown bone refuses the file, whereas an unknown kind of timeline below is only
            // skipped.
            if (boneIndex < 0)
                return fail("animation '" + name + "' names an unknown bone '" + b.key() + "'");
            if (!b->is_object()) return fail("bad bone timeline");
            for (auto t = b->begin(); t != b->end(); ++t) {
                SkeletonTimelines::BoneTimeline bt;
                bt.boneIndex = boneIndex;
                bool ok = true;
                if (t.key() == "rotate") {
                    bt.property = SkeletonTimelines::Rotate;
                    ok = keys(*t, bt.keys, duration, "angle", nullptr, 0, 1);
                } else if (t.key() == "translate") {
                    bt.property = SkeletonTimelines::Translate;
                    // Translations take the model's scale because the bones' own x and y were
                    // multiplied by it; the other three kinds use a factor of 1.
                    ok = keys(*t, bt.keys, duration, "x", "y", 0, scale);
                } else if (t.key() == "scale") {
                    bt.property = SkeletonTimelines::Scale;
                    // A missing x or y means 1 here, no change of size, where the other kinds
                    // default to 0.
                    ok = keys(*t, bt.keys, duration, "x", "y", 1, 1);
                } else if (t.key() == "shear") {
                    bt.property = SkeletonTimelines::Shear;
                    ok = keys(*t, bt.keys, duration, "x", "y", 0, 1);
                } else {
                    continue; // other bone timelines are not part of the subset
                }
                // Tested before the push, so a timeline whose keys failed is never added.
                if (!ok) return false;
                tl.bones.push_back(std::move(bt));
            }
        }
        return true;
    }

    // The attachment and colour timelines of the slots in animation `name`.
    bool slotTimelines(const std::string& name, const Json& slotsJson, SkeletonTimelines& tl,
                       float& duration) {
        if (!slotsJson.is_object()) return fail("bad slot timelines in '" + name + "'");
        for (auto s = slotsJson.begin(); s != slotsJson.end(); ++s) {
            const int slotIndex = spSkeletonData_findSlotIndex(data, s.key().c_str());
            if (slotIndex < 0)
                return fail("animation '" + name + "' names an unknown slot '" + s.key() + "'");
            if (!s->is_object()) return fail("bad slot timeline");
            for (auto t = s->begin(); t != s->end(); ++t) {
                // Checked before the kind is known, so an unsupported slot timeline must still be
                // a list, though its keys are then ignored.
                if (!t->is_array()) return fail("a timeline is not a list");
                if (t.key() == "attachment") {
                    SkeletonTimelines::AttachmentTimeline at;
                    at.slotIndex = slotIndex;
                    for (const Json& k : *t) {
                        SkeletonTimelines::AttachmentKey key;
                        key.time = numberOr(k, "time", 0);
                        // A key without a text name, for example "name": null, takes the slot's
                        // attachment away, which clear records apart from any name.
                        if (k.is_object() && k.contains("name") && k["name"].is_string())
                            key.name = k["name"].get<std::string>();
                        else
                            key.clear = true;
                        duration = std::max(duration, key.time);
                        at.keys.push_back(key);
                    }
                    tl.attachments.push_back(std::move(at));
                } else if (t.key() == "color" || t.key() == "rgba") {
                    SkeletonTimelines::ColorTimeline ct;
                    ct.slotIndex = slotIndex;
                    for (const Json& k : *t) {
                        SkeletonKey key;
                        key.time = numberOr(k, "time", 0);
                        spColor c;
                        // "rgba" is preferred when the key has it, whatever the timeline itself is
                        // called. A key with neither field gets opaque white.
                        if (!color(k, k.contains("rgba") ? "rgba" : "color", c)) return false;
                        // The four values hold red, green, blue and alpha, in that order, from 0
                        // to 1.
                        key.values[0] = c.r;
                        key.values[1] = c.g;
                        key.values[2] = c.b;
                        key.values[3] = c.a;
                        if (!curve(k, key)) return false;
                        duration = std::max(duration, key.time);
                        ct.keys.push_back(key);
                    }
                    tl.colors.push_back(std::move(ct));
                }
            }
        }
        return true;
    }

    // Builds one animation and relies on animations having made room for it in the array.
    bool animation(const std::string& name, const Json& body) {
        if (!body.is_object()) return fail("animation '" + name + "' is not an object");
        auto* tl = new SkeletonTimelines();
        spAnimation* anim = static_cast<spAnimation*>(spCalloc(1, sizeof(spAnimation)));
        anim->name = spCopyText(name.c_str());
        anim->timelines = tl;
        // Linked before its timelines are read, so that after a failure parse can still reach it,
        // along with tl, through data.
        data->animations[data->animationsCount++] = anim;
        float duration = 0;
        if (body.contains("bones") && !boneTimelines(name, body["bones"], *tl, duration)) return false;
        if (body.contains("slots") && !slotTimelines(name, body["slots"], *tl, duration)) return false;
        // The time of the latest key in any timeline that was read, or 0 without keys: keys ending
        // at 0.5 and 1.25 seconds give 1.25.
        anim->duration = duration;
        return true;
    }

    bool animations(const Json& root) {
        if (!root.contains("animations")) return true;
        const Json& list = root["animations"];
        if (!list.is_object()) return fail("'animations' is not an object");
        // One place per entry; animation fills them in turn and counts them as it goes.
        data->animations = static_cast<spAnimation**>(spCalloc(list.size(), sizeof(spAnimation*)));
        for (auto it = list.begin(); it != list.end(); ++it)
            if (!animation(it.key(), *it)) return false;
        return true;
    }
};

} // namespace

// The path also serves as the name in parse's log lines.
spSkeletonData* SkeletonJsonReader::readFile(const std::string& path, spAtlas* atlas, float scale) {
    std::string content;
    if (!Files::instance().readText(path, content)) {
        log("Failed to load skeleton '%s': no such file", path.c_str());
        return nullptr;
    }
    return parse(content, atlas, scale, path);
}

// Returns null after a log line on any failure. The atlas must be loaded beforehand, because
// regions are looked up and their texture pointers handed to the render records while reading.
spSkeletonData* SkeletonJsonReader::parse(const std::string& content, spAtlas* atlas, float scale,
                                          const std::string& nameForLog) try {
    if (!atlas) {
        log("Failed to load skeleton '%s': no atlas", nameForLog.c_str());
        return nullptr;
    }
    // With exceptions switched off, damaged text gives a discarded value, which the next test
    // turns into a log line.
    const Json root = Json::parse(content, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log("Failed to load skeleton '%s': not a JSON object", nameForLog.c_str());
        return nullptr;
    }
    Reader r{atlas, scale, nullptr, {}, nameForLog};
    r.data = static_cast<spSkeletonData*>(spCalloc(1, sizeof(spSkeletonData)));
    if (root.contains("skeleton") && root["skeleton"].is_object()) {
        const Json& s = root["skeleton"];
        // The version is stored but not compared with anything here, so it does not decide whether
        // a file is accepted.
        r.data->version = spCopyText(textOr(s, "spine").c_str());
        r.data->width = numberOr(s, "width", 0) * scale;
        r.data->height = numberOr(s, "height", 0) * scale;
    }
    bool ok = false;
    try {
        // The order matters: slots look up bones, skins look up slots and check bone indices, and
        // animations look up both. The && stops at the first stage that fails. Exceptions are
        // caught right here because r.data is still in scope and can be disposed of; the handler
        // at the end of the function cannot see local variables.
        ok = r.bones(root) && r.slots(root) && r.skins(root) && r.animations(root);
    } catch (const std::exception& e) {
        // Whatever the JSON library or an allocation throws refuses the file.
        r.error = e.what();
    }
    if (!ok) {
        log("Failed to load skeleton '%s': %s", nameForLog.c_str(), r.error.c_str());
        // Everything built so far hangs on data, so this one call covers a failure at any stage.
        spSkeletonData_dispose(r.data);
        return nullptr;
    }
    return r.data;
} catch (const std::exception& e) {
    log("Failed to load skeleton '%s': %s", nameForLog.c_str(), e.what());
    return nullptr;
}

} // namespace engine

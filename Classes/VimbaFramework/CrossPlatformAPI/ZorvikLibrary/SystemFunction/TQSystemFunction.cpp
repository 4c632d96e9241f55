/*
 * Gives the game a plain interface to device features and keeps no state of its own. Most methods
 * forward at once to the shared SystemFunctionManager, fetching it anew so that it is held just
 * for that statement. saveToAlbum is the method with real steps: it asks for the storage path,
 * makes the folder, writes the PNG, reports to the caller and then has the gallery refreshed.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"

#include <cstdint>
#include <cstdio>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/android/SystemFunctionManager.h"
#include "VimbaFramework/Util/FileUtility.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"

namespace {
const char* const kShareAndroidKey = "ShareAndroid";
} // namespace

void TQSystemFunction::sendEmail(const char* subject, const char* body) {
    SystemFunctionManager::getInstance()->sendEmail(subject, body);
}

void TQSystemFunction::sendEmailAndFilePic(const char* subject, const char* body, const char* file) {
    SystemFunctionManager::getInstance()->sendEmailAndFilePic(subject, body, file);
}

void TQSystemFunction::popAlertDialog(const char* message, const char* cancelText) {
    SystemFunctionManager::getInstance()->popAlertDialog(message, cancelText);
}

// True can also mean that the question could not be put to the Android side, so treat it as "not
// known to be offline". isTablet answers in the same way.
bool TQSystemFunction::checkNetworkAvailable() {
    return SystemFunctionManager::getInstance()->checkNetworkAvailable();
}

bool TQSystemFunction::isTablet() { return SystemFunctionManager::getInstance()->isTabletAvailable(); }

void TQSystemFunction::saveToAlbum(engine::Image* image, std::function<void(bool)> done, std::string dir) {
    const std::string root = getSDCardPath();
    if (root.empty()) {
        // Without the external-storage path the paths would start at the
        // file system's root: nothing is written and the save fails.
        engine::log("Failed to save the picture to the gallery folder '%s': no external-storage path",
                    dir.c_str());
        // Calling an empty std::function throws, hence the test here and again after the save.
        if (done) done(false);
        return;
    }
    // The folder is made before the image is written, because the PNG goes straight into it.
    FileUtility::createDirectory((root + "/" + dir).c_str());

    // 64-bit milliseconds: a 32-bit long would wrap the file name.
    const int64_t ms = engine::Clock::nowMicros() / 1000;
    char name[32];
    // For example, 1700000000123456 microseconds become 1700000000123 milliseconds and the name
    // "1700000000123.png". The longest 64-bit value takes 20 characters, so with ".png" and the
    // terminator 25 of the 32 bytes are used.
    std::snprintf(name, sizeof name, "%lld.png", static_cast<long long>(ms));
    const std::string path = getSDCardPath() + "/" + dir + "/" + name;
    engine::log("1234%s", path.c_str());
    engine::Settings::instance().setString(kShareAndroidKey, path);

    // A null image skips the write and is reported as a failed save.
    const bool ok = image && image->saveToPng(path);
    if (done) done(ok);
    // Comes after the write, so that a saved file is already in place when the gallery is asked to
    // show it.
    refreshDCIM(path);
}

int TQSystemFunction::listAssetFiles(const std::string& path) {
    return SystemFunctionManager::getInstance()->listAssetFiles(path);
}

void TQSystemFunction::showMoreGame() { SystemFunctionManager::getInstance()->showMoreGame(); }

void TQSystemFunction::showPrivacy() { SystemFunctionManager::getInstance()->showPrivacy(); }

void TQSystemFunction::showOfficalWebsite() { SystemFunctionManager::getInstance()->showOfficalWebsite(); }

void TQSystemFunction::showNewsBlast(NewsBlastMode) {
    engine::log("%s", "virtual void TQSystemFunction::showNewsBlast(NewsBlastMode)");
    SystemFunctionManager::getInstance()->doNewsBlast();
}

void TQSystemFunction::makeToast(const char*) {}

void TQSystemFunction::refreshDCIM(const std::string& path) {
    engine::log("%s", "virtual void TQSystemFunction::refreshDCIM(const string&)");
    SystemFunctionManager::getInstance()->refreshDCIM(path);
}

// This, goToStoreAndRateUs and rating all end in the Java method "rating"; this one merely gets
// there through a separate entry of the manager's method table.
void TQSystemFunction::rateUs() { SystemFunctionManager::getInstance()->rateUs(); }

void TQSystemFunction::goToStoreAndRateUs() { SystemFunctionManager::getInstance()->rating(); }

void TQSystemFunction::rating() { SystemFunctionManager::getInstance()->rating(); }

void TQSystemFunction::go2MarketDetail(std::function<void()> callback) {
    SystemFunctionManager::getInstance()->go2MarketDetail(std::move(callback));
}

void TQSystemFunction::contactUs() { SystemFunctionManager::getInstance()->contactUs(); }

float TQSystemFunction::densityScale() { return SystemFunctionManager::getInstance()->densityScale(); }

void TQSystemFunction::setMultipleTouchEnabled(bool enabled) {
    SystemFunctionManager::getInstance()->setMultipleTouchEnabled(enabled);
}

bool TQSystemFunction::isMultipleTouchEnabled() {
    return SystemFunctionManager::getInstance()->isMultipleTouchEnabled();
}

std::string TQSystemFunction::getAppVersionString() {
    return SystemFunctionManager::getInstance()->getAppVersionString();
}

// An empty result is what makes saveToAlbum give up before it touches any folder.
std::string TQSystemFunction::getSDCardPath() {
    return SystemFunctionManager::getInstance()->getSdCardPath();
}

/*
 * Carries system requests from the game to one registered Java object and takes the store-rating
 * result back. nativeInit fills _binding; after that each request goes through prepare, which
 * pairs the binding with a method index, and then through the JavaCall function for the wanted
 * return type. The instance sits in a slot guarded by a mutex, and callers work on their own
 * shared_ptr, so nativeDestroy may empty the slot while a request is running. _ratingCallback
 * links go2MarketDetail to the later nativeOnRatingResult.
 */
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/android/SystemFunctionManager.h"

#include <mutex>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/BridgeLog.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JNIHelper.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaCall.h"

namespace {

// Each value is the row of its method in kMethods: kSendMailByIntent is 0, kGetAppVersionString is
// 21 and kMethodCount is 22. Insert a new method at the same place in both lists, or later calls
// will use the wrong method id.
enum Method : std::size_t {
    kSendMailByIntent,
    kPopAlertDialog,
    kMakeToast,
    kShowMoreGame,
    kShowPrivacy,
    kShowOfficalWebsite,
    kGo2MarketDetail,
    kRating,
    kContactUs,
    kSendEmailAndAssetPic,
    kSendEmailAndFilePic,
    kGetSdCardPath,
    kCheckNetworkAvailable,
    kIsTabletAvailable,
    kDensityScale,
    kRateUs, // `rating` again
    kNewsBlast,
    kRefreshDCIM,
    kListAssetFiles,
    kSetMultipleTouchEnabled,
    kIsMultipleTouchEnabled,
    kGetAppVersionString,
    kMethodCount
};

// Each row gives the Java name, its JNI signature and the text for a failed lookup. The signature
// must match the Java declaration exactly: "(Z)V" takes a boolean and returns nothing, "()F" takes
// nothing and returns a float. Rows 7 and 15 both name "rating".
const JavaMethodEntry kMethods[kMethodCount] = {
    {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get Method SendEmail id Failed!"},
    {"popAlertDialog", "(Ljava/lang/String;Ljava/lang/String;)V", "get Method popAlertDialog id Failed!"},
    {"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!"},
    {"showMoreGame", "()V", "get Method ShowMoreGame id Failed!"},
    {"showPrivacy", "()V", "get Method showPrivacy id Failed!"},
    {"showOfficalWebsite", "()V", "get Method showOfficalWebsite id Failed!"},
    {"go2MarketDetail", "()V", "get MethodGo2MarketDetail id Failed!"},
    {"rating", "()V", "get MethodRating id Failed!"},
    {"contactUs", "()V", "get MethodContactUs id Failed!"},
    {"sendEmailAndAssetPic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndAssetPic id Failed!"},
    {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndFilePic id Failed!"},
    {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
    {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
    {"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!"},
    {"densityScale", "()F", "get MethodDensityScale id Failed!"},
    {"rating", "()V", "get MethodRateUs id Failed!"},
    {"newsBlast", "()V", "get MethodNewsBlast id Failed!"},
    {"refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!"},
    {"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
    {"setMultipleTouchEnabled", "(Z)V", "get MethodSetMultipleTouchEnabled id Failed!"},
    {"isMultipleTouchEnabled", "()Z", "get MethodIsMultipleTouchEnabled id Failed!"},
    {"getAppVersionString", "()Ljava/lang/String;", "get MethodGetAppVersionString id Failed!"},
};

const JavaHalfRules kHalf = {
    "get STSystemFunction class Failed!",
    "Cache stSFJava Failed!",
    false, // object last
    true,  // global class reference
    nullptr,
};

// The Android side's answer; true when the call cannot be made or the
// Android side throws.
bool answerOrTrue(JavaCall call) {
    // Tested before calling, so that a call which cannot be made gives true instead of whatever
    // callBool falls back to.
    if (!call) return true;
    const bool answer = call.callBool();
    // threw() is read after callBool because it reports on that call. False comes back just when
    // the Java method ran without throwing and answered false.
    return call.threw() || answer;
}

// The shared instance; never destroyed itself, so no call can outlive it at exit.
std::mutex g_instanceMutex;
// Does no locking itself: getInstance and destroy both hold g_instanceMutex while they use the
// returned reference.
std::shared_ptr<SystemFunctionManager>& instanceSlot() {
    static auto* slot = new std::shared_ptr<SystemFunctionManager>;
    return *slot;
}

} // namespace

// Returns a copy of the shared_ptr taken under the lock. In getInstance()->rating() that temporary
// lives to the end of the full expression, so a destroy on another thread cannot free the object
// in the middle of the call.
std::shared_ptr<SystemFunctionManager> SystemFunctionManager::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_shared<SystemFunctionManager>();
    return slot;
}

// `old` is declared outside the locked block so that the instance is released after the mutex is
// unlocked. Releasing it under the lock could run the destructor of a stored callback's captures,
// and a getInstance from there would block on this non-recursive mutex. With an empty slot the
// swap changes nothing.
void SystemFunctionManager::destroy() {
    std::shared_ptr<SystemFunctionManager> old;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        old.swap(instanceSlot());
    }
    // `old` goes here, or with the last running call.
}

bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    BRIDGE_LOG("%s", "bool SystemFunctionManager::init(JNIEnv*, jobject)");
    return registerJavaHalf(env, object, kHalf, kMethods, _binding);
}

// A missing object is logged but does not stop the caller: the JavaCall is returned all the same,
// and its call function runs next. `method` picks the id while `name` is passed as text, so the
// two have to be kept in step by hand.
JavaCall SystemFunctionManager::prepare(std::size_t method, const char* name, const char* failure) {
    JavaCall call(_binding.get(), method, name);
    if (!call.hasObject()) BRIDGE_LOG("%s", failure);
    return call;
}

// Takes the callback out as it runs it, so one go2MarketDetail request is answered once.
void SystemFunctionManager::OnRatingResult() { _ratingCallback.takeAndCall(); }

void SystemFunctionManager::sendEmail(const char* subject, const char* body) {
    prepare(kSendMailByIntent, "sendMailByIntent", "SystemFunctionManager::sendEmail() failed!")
        .callVoid(subject, body);
}

void SystemFunctionManager::sendEmailAndFilePic(const char* subject, const char* body, const char* file) {
    prepare(kSendEmailAndFilePic, "sendEmailAndFilePic",
            "SystemFunctionManager::sendEmailAndFilePic() failed!")
        .callVoid(subject, body, file);
}

void SystemFunctionManager::sendEmailAndAssetPic(const char* subject, const char* body, const char* asset) {
    prepare(kSendEmailAndAssetPic, "sendEmailAndAssetPic",
            "SystemFunctionManager::sendEmailAndAssetPic() failed!")
        .callVoid(subject, body, asset);
}

void SystemFunctionManager::popAlertDialog(const char* message, const char* cancelText) {
    JavaCall call =
        prepare(kPopAlertDialog, "popAlertDialog", "SystemFunctionManager::popAlertDialog() failed!");
    // Covers an object that is registered but lacks this method. With no object at all, prepare
    // has already logged the failure and the code goes on to callVoid.
    if (call.hasObject() && !call.id()) {
        BRIDGE_LOG("pop error!MethodPopAlertDialog is null");
        return;
    }
    call.callVoid(message, cancelText);
}

void SystemFunctionManager::makeToast(const char* text) {
    prepare(kMakeToast, "makeToast", "SystemFunctionManager::makeToast() failed!").callVoid(text);
}

bool SystemFunctionManager::checkNetworkAvailable() {
    return answerOrTrue(prepare(kCheckNetworkAvailable, "checkNetworkAvailable",
                                "SystemFunctionManager::checkNetworkAvailable() failed!"));
}

bool SystemFunctionManager::isTabletAvailable() {
    return answerOrTrue(prepare(kIsTabletAvailable, "isTabletAvailable",
                                "SystemFunctionManager::isTabletAvailable() failed!"));
}

int SystemFunctionManager::listAssetFiles(const std::string& path) {
    BRIDGE_LOG("%s %s", __FILE__, __func__);
    return prepare(kListAssetFiles, "listAssetFiles", "SystemFunctionManager::listAssetFiles() failed!")
        .callInt(path);
}

void SystemFunctionManager::showMoreGame() {
    prepare(kShowMoreGame, "showMoreGame", "SystemFunctionManager::showMoreGame() failed!").callVoid();
}

void SystemFunctionManager::showPrivacy() {
    prepare(kShowPrivacy, "showPrivacy", "SystemFunctionManager::showPrivacy() failed!").callVoid();
}

void SystemFunctionManager::showOfficalWebsite() {
    prepare(kShowOfficalWebsite, "showOfficalWebsite", "SystemFunctionManager::showOfficalWebsite() failed!")
        .callVoid();
}

void SystemFunctionManager::doNewsBlast() {
    BRIDGE_LOG("%s %s", __FILE__, __func__);
    prepare(kNewsBlast, "newsBlast", "SystemFunctionManager::doNewsBlast() failed!").callVoid();
}

void SystemFunctionManager::refreshDCIM(const std::string& path) {
    BRIDGE_LOG("%s %s", __FILE__, __func__);
    prepare(kRefreshDCIM, "refreshDCIM", "SystemFunctionManager::refreshDCIM() failed!").callVoid(path);
}

void SystemFunctionManager::rateUs() {
    // Uses its own row, 15, though that row names the same Java method as row 7, which rating
    // uses.
    prepare(kRateUs, "rating", "SystemFunctionManager::rateUs() failed!").callVoid();
}

void SystemFunctionManager::rating() {
    prepare(kRating, "rating", "SystemFunctionManager::rating() failed!").callVoid();
}

void SystemFunctionManager::go2MarketDetail(std::function<void()> callback) {
    JavaCall call =
        prepare(kGo2MarketDetail, "go2MarketDetail", "SystemFunctionManager::Go2MarketDetail() failed!");
    // Stored before the Java call, since the result comes on the Android side's thread and could
    // arrive before callVoid returns. Without a registered object nothing is stored, so no
    // callback is left waiting for a store page that was never opened. An empty callback leaves
    // the stored one as it is.
    if (call.hasObject() && callback) _ratingCallback.set(std::move(callback));
    call.callVoid();
}

void SystemFunctionManager::contactUs() {
    prepare(kContactUs, "contactUs", "SystemFunctionManager::ContactUs() failed!").callVoid();
}

float SystemFunctionManager::densityScale() {
    return prepare(kDensityScale, "densityScale", "SystemFunctionManager::densityScale() failed!")
        .callFloat();
}

void SystemFunctionManager::setMultipleTouchEnabled(bool enabled) {
    BRIDGE_LOG("%s %s", __FILE__, __func__);
    prepare(kSetMultipleTouchEnabled, "setMultipleTouchEnabled",
            "SystemFunctionManager::setMultipleTouchEnabled() failed!")
        .callVoid(enabled);
}

// Unlike the network and tablet queries, this does not turn a failed call into true; the result is
// what callBool gives.
bool SystemFunctionManager::isMultipleTouchEnabled() {
    return prepare(kIsMultipleTouchEnabled, "isMultipleTouchEnabled",
                   "SystemFunctionManager::isMultipleTouchEnabled() failed!")
        .callBool();
}

std::string SystemFunctionManager::getAppVersionString() {
    return prepare(kGetAppVersionString, "getAppVersionString",
                   "SystemFunctionManager::getAppVersionString() failed!")
        .callString();
}

// TQSystemFunction::saveToAlbum builds its folder and file paths on this string and takes an empty
// one as having no storage.
std::string SystemFunctionManager::getSdCardPath() {
    return prepare(kGetSdCardPath, "getSdCardPath", "SystemFunctionManager::getSdCardPath() failed!")
        .callString();
}

extern "C" JNIEXPORT jboolean JNICALL
Java_com_common_android_systemfunction_TQSystemFunction_nativeInit(JNIEnv* env, jobject thiz) {
    BRIDGE_LOG("%s", "Java_com_common_android_systemfunction_TQSystemFunction_nativeInit");
    // The helper gets this thread's env before the registration that follows.
    JNIHelper::getInstance()->init(env);
    return SystemFunctionManager::getInstance()->init(env, thiz) ? JNI_TRUE : JNI_FALSE;
}

// A later request makes a new instance, whose binding stays unfilled until nativeInit runs again;
// until then prepare logs its failure text.
extern "C" JNIEXPORT void JNICALL
Java_com_common_android_systemfunction_TQSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    SystemFunctionManager::getInstance();
    SystemFunctionManager::destroy();
}

extern "C" JNIEXPORT void JNICALL
Java_com_common_android_systemfunction_TQSystemFunction_nativeOnRatingResult(JNIEnv*, jobject) {
    SystemFunctionManager::getInstance()->OnRatingResult();
}

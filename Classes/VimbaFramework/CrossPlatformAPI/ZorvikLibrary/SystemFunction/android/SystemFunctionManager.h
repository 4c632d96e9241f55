// Android half of the system functions: the registered
// com.common.android.systemfunction.TQSystemFunction object with its 22
// method ids and the store-rating callback. The Android side can destroy the
// half (nativeDestroy) from its thread: the instance is shared, so a call
// running on the engine thread keeps it alive until it returns.
#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/GuardedCallback.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaBinding.h"

class JavaCall;

class SystemFunctionManager {
public:
    // The instance, made on first use and after a destroy; hold the result
    // only for the call it is fetched for.
    static std::shared_ptr<SystemFunctionManager> getInstance();
    // Drops the instance; it is freed when the last call using it returns.
    static void destroy();

    SystemFunctionManager() = default;
    SystemFunctionManager(const SystemFunctionManager&) = delete;
    SystemFunctionManager& operator=(const SystemFunctionManager&) = delete;

    bool init(JNIEnv* env, jobject object);
    // The Android side's store-rating result, on its thread.
    void OnRatingResult();

    void sendEmail(const char* subject, const char* body);
    void sendEmailAndFilePic(const char* subject, const char* body, const char* file);
    void sendEmailAndAssetPic(const char* subject, const char* body, const char* asset);
    void popAlertDialog(const char* message, const char* cancelText);
    void makeToast(const char* text);
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    int listAssetFiles(const std::string& path);
    void showMoreGame();
    void showPrivacy();
    void showOfficalWebsite();
    void doNewsBlast();
    void refreshDCIM(const std::string& path);
    void rateUs();
    void rating();
    void go2MarketDetail(std::function<void()> callback);
    void contactUs();
    float densityScale();
    void setMultipleTouchEnabled(bool enabled);
    bool isMultipleTouchEnabled();
    std::string getAppVersionString();
    std::string getSdCardPath();

private:
    // The call for a method; logs `failure` when no object is registered.
    JavaCall prepare(std::size_t method, const char* name, const char* failure);

    BindingSlot _binding;
    GuardedCallback<void()> _ratingCallback;
};

// Android half of analytics: the registered
// com.zorvik.library.analyticssdk.TQAnalytics object and its five methods.
// Engine thread.
#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Common/android/JavaBinding.h"

class AnalyticsJNI {
public:
    static AnalyticsJNI* getInstance();
    bool init(JNIEnv* env, jobject object);

    void sendEvent(const std::string& name, const std::string& value);
    // The table goes over as a java.util.HashMap of strings decoded by the
    // Android side's default character set.
    void sendEvent(const std::string& name, const std::string& value,
                   const std::map<std::string, std::string>& params);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();

private:
    AnalyticsJNI() = default;
    static AnalyticsJNI* m_pInstance;
    BindingSlot _binding;
};

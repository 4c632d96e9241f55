// The one log channel of the Android halves: priority error under the tag
// "from jni", for failures and progress notes alike.
#pragma once

#include <android/log.h>

#define BRIDGE_LOG(...) __android_log_print(ANDROID_LOG_ERROR, "from jni", __VA_ARGS__)

/*
 * Builds the two constant tables of Java class names, native callbacks, methods and JNI
 * descriptors that the bridge depends on. The lists for the ads classes come from small helpers,
 * so both classes share one description and differ only by the exit callback. Each public function
 * fills its table on the first call and returns a reference to that same table afterwards. Nothing
 * here talks to a Java VM; the rows are plain data, and their text must match the Java side
 * character for character.
 */
#include "AndroidSideNames.h"

namespace bridge_test {

namespace {

// The seven ad events both ads classes declare, and their registration.
std::vector<JavaMember> adsNatives() {
    // JNI binds by exact name, so navtiveInit is kept as spelt here while the other classes use
    // nativeInit. In a descriptor the parameter types stand in the parentheses and the return type
    // follows: (Ljava/lang/String;IZ)V on onAdsRewarded takes a String, an int and a boolean and
    // returns nothing.
    return {
        {"navtiveInit", "()Z"},
        {"onAdsLoaded", "(I)V"},
        {"onAdsClicked", "(I)V"},
        {"onAdsFailed", "(ILjava/lang/String;)V"},
        {"onAdsExpanded", "(I)V"},
        {"onAdsCollapsed", "(I)V"},
        {"onAdsRewarded", "(Ljava/lang/String;IZ)V"},
    };
}

// The eighteen ads methods, in lookup order.
std::vector<JavaMember> adsMethods() {
    // The position in this list, counted from 1, matches the lookup numbers in BridgeFrameJniTest:
    // showNative is third here, and its failure message is third there. Insert a new method at the
    // place where the bridge looks it up, not at the end by habit.
    return {
        {"preloadAllAds", "()V"},
        {"showBannerAds", "(Ljava/lang/String;)V"},
        {"showNative", "(IIIILjava/lang/String;)V"},
        {"needShowAdsTips", "()Z"},
        {"isAdsVersionPack", "()Z"},
        {"rewardUiShow", "(Ljava/lang/String;)V"},
        {"hideNative", "()V"},
        {"showInterstitialAds", "(Ljava/lang/String;)V"},
        {"showCrosspromoAds", "()V"},
        {"showRewardedAds", "(Ljava/lang/String;)Z"},
        {"setBannerAdsVisibility", "(Z)V"},
        {"removeBannerAds", "()V"},
        {"setLayout", "(I)V"},
        {"setDebugMode", "(Z)V"},
        {"setAdsActive", "(Z)V"},
        {"isRewardAdsAvailable", "(Ljava/lang/String;)Z"},
        {"isInterstitialShowing", "()Z"},
        {"showFullScreenVideoAd", "(Ljava/lang/String;)V"},
    };
}

// The list is taken by value, so the extra entry lands in a copy. The partner class ends up with
// eight natives and the in-house class keeps its seven.
std::vector<JavaMember> withExit(std::vector<JavaMember> natives) {
    natives.push_back({"onExitCallback", "(Z)V"});
    return natives;
}

} // namespace

// The function-local static is initialised once, even when several threads make the first call,
// and the reference stays valid until the program ends. The rows point at string literals, so they
// own no text.
const std::vector<JavaClassNames>& androidSideClasses() {
    // A method name is not a unique key within a class. TQAnalytics has two sendEvent overloads
    // that differ only in their descriptors, and TQSystemFunction lists rating twice with the same
    // descriptor, as entries 8 and 16. Code that walks this table has to compare name and
    // descriptor together and accept the repeat.
    static const std::vector<JavaClassNames> classes = {
        {"com.zorvik.library.tolm.ads.ZVAdsManager", adsNatives(), adsMethods()},
        {"com.zorvik.libdravo.ads.ZVAdsManager", withExit(adsNatives()), adsMethods()},
        {"com.zorvik.library.tolm.ZVTolm",
         {{"nativeInit", "()Z"}},
         {
             {"showRatingentrance", "()Z"},
             {"getSwitchState", "(Ljava/lang/String;)Z"},
             {"showOppoMoreGame", "()V"},
             {"showUserCenter", "()V"},
             {"getRemoteConfigInt", "(Ljava/lang/String;)I"},
             {"getChannelName", "()Ljava/lang/String;"},
         }},
        {"com.common.android.systemfunction.TQSystemFunction",
         {{"nativeInit", "()Z"}, {"nativeDestroy", "()V"}, {"nativeOnRatingResult", "()V"}},
         {
             {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V"},
             {"popAlertDialog", "(Ljava/lang/String;Ljava/lang/String;)V"},
             {"makeToast", "(Ljava/lang/String;)V"},
             {"showMoreGame", "()V"},
             {"showPrivacy", "()V"},
             {"showOfficalWebsite", "()V"},
             {"go2MarketDetail", "()V"},
             {"rating", "()V"},
             {"contactUs", "()V"},
             {"sendEmailAndAssetPic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
             {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
             {"getSdCardPath", "()Ljava/lang/String;"},
             {"checkNetworkAvailable", "()Z"},
             {"isTabletAvailable", "()Z"},
             {"densityScale", "()F"},
             {"rating", "()V"}, // looked up a second time, for rateUs
             {"newsBlast", "()V"},
             {"refreshDCIM", "(Ljava/lang/String;)V"},
             {"listAssetFiles", "(Ljava/lang/String;)I"},
             {"setMultipleTouchEnabled", "(Z)V"},
             {"isMultipleTouchEnabled", "()Z"},
             {"getAppVersionString", "()Ljava/lang/String;"},
         }},
        {"com.common.android.social_network.SocialNetworkCenter",
         {{"nativeInit", "()Z"}, {"nativeNetworkResult", "(I)V"}},
         {{"shareWithImage", "(Ljava/lang/String;)V"}}},
        {"com.zorvik.library.analyticssdk.TQAnalytics",
         {{"nativeInit", "()Z"}},
         {
             {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
             {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V"},
             {"setDebugMode", "(Z)V"},
             {"endSession", "()V"},
             {"getDebugMode", "()Z"},
         }},
        {"com.zorvik.privacy.ZVPrivacyManager",
         {{"nativeInit", "()Z"}, {"onAcceptPrivacy", "()V"}},
         {
             {"showLoginPrivacyDialog", "()Z"},
             {"showPrivacyDetail", "()V"},
             {"showUserProtocolDetail", "()V"},
             {"showKidsPrivacyDetail", "()V"},
             {"showKidsUserProtocolDetail", "()V"},
         }},
        {"com.common.android.systemfunction.moregame.MoreGamesJni",
         {{"nativeInit", "()Z"}},
         {
             {"showMoreGameButton", "(I)V"},
             {"hideMoreGameButton", "(I)V"},
             {"showMoreGame", "(II)V"},
             {"hideMoreGame", "()V"},
         }},
        {"com.zorvik.libdravo.moregame.ZVMoreGame",
         {{"nativeInit", "()Z"}, {"integralWallReward", "(I)V"}},
         {
             {"showMoreGame", "()V"},
             {"showMoreGameIcon", "(IIII)V"},
             {"hasMoreGame", "()Z"},
             {"hasIntegralWall", "()Z"},
             {"hideMoreGameIcon", "()V"},
             {"showIntegralWall", "()V"},
         }},
    };
    return classes;
}

// The natives lists are empty because these classes belong to the Java library and declare no
// callbacks into the bridge.
const std::vector<JavaClassNames>& javaLibraryClasses() {
    // JNI looks up a constructor under the name <init> with return type V. The descriptor of put
    // uses Object for key, value and result because Java generics are erased, although the bridge
    // passes strings. The String constructor listed takes a byte array, written [B.
    static const std::vector<JavaClassNames> classes = {
        // The analytics parameters go over as a map of strings made from bytes.
        {"java.util.HashMap",
         {},
         {{"<init>", "()V"}, {"put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;"}}},
        {"java.lang.String", {}, {{"<init>", "([B)V"}}},
        // The text of an exception the Android side threw, for the log.
        {"java.lang.Throwable", {}, {{"toString", "()Ljava/lang/String;"}}},
    };
    return classes;
}

} // namespace bridge_test

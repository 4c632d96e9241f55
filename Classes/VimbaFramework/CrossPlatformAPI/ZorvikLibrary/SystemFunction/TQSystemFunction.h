// The device's system functions: alert dialog, gallery save, store rating
// and pages, web site, mail and a few device queries. Made on the stack for
// each use; everything but the gallery save goes to SystemFunctionManager.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

// Kinds of news page; the Android side shows its one page whatever the kind.
enum NewsBlastMode {
    NEWS_BLAST_MODE_DEFAULT = 0,
};

class TQSystemFunction {
public:
    virtual void sendEmail(const char* subject, const char* body);
    virtual void sendEmailAndFilePic(const char* subject, const char* body, const char* file);
    virtual void popAlertDialog(const char* message, const char* cancelText);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    // Writes the image as a PNG named by the milliseconds into `dir` under the
    // external-storage path, calls done(saved), then asks the gallery to show it.
    virtual void saveToAlbum(engine::Image* image, std::function<void(bool)> done, std::string dir);
    virtual int listAssetFiles(const std::string& path);
    virtual void showMoreGame();
    virtual void showPrivacy();
    virtual void showOfficalWebsite();
    virtual void showNewsBlast(NewsBlastMode mode);
    virtual void makeToast(const char* text);
    virtual void refreshDCIM(const std::string& path);
    virtual void rateUs();
    virtual void goToStoreAndRateUs();
    virtual void rating();
    // Opens the store page; `callback` (when not empty) runs once on the
    // Android side's thread when the player comes back.
    virtual void go2MarketDetail(std::function<void()> callback);
    virtual void contactUs();
    virtual float densityScale();
    virtual void setMultipleTouchEnabled(bool enabled);
    virtual bool isMultipleTouchEnabled();
    virtual std::string getAppVersionString();

    std::string getSDCardPath();
};

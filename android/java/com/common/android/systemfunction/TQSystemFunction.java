package com.common.android.systemfunction;

import gardenrobe.standin.StandIn;

/** Stand-in of the system functions: dialogs, mail, store pages, gallery, device queries. */
public class TQSystemFunction extends StandIn {
    static { System.loadLibrary("gardenrobe"); }

    public TQSystemFunction() { super("TQSystemFunction"); }

    public native boolean nativeInit();
    public native void nativeDestroy();
    public native void nativeOnRatingResult();
    public boolean register() throws Exception { return onOwnThread(this::nativeInit); }
    public void destroy() throws Exception { deliver(this::nativeDestroy); }
    public void sendRatingResult() throws Exception { deliver(this::nativeOnRatingResult); }
    public void sendRatingResultHere() { nativeOnRatingResult(); }

    public void sendMailByIntent(String subject, String body) { call("sendMailByIntent", subject, body); } // lookup 1
    public void popAlertDialog(String message, String cancel) { call("popAlertDialog", message, cancel); } // lookup 2
    public void makeToast(String text) { call("makeToast", text); } // lookup 3
    public void showMoreGame() { call("showMoreGame"); } // lookup 4
    public void showPrivacy() { call("showPrivacy"); } // lookup 5
    public void showOfficalWebsite() { call("showOfficalWebsite"); } // lookup 6
    public void go2MarketDetail() { call("go2MarketDetail"); } // lookup 7
    public void rating() { call("rating"); } // lookup 8
    public void contactUs() { call("contactUs"); } // lookup 9
    public void sendEmailAndAssetPic(String subject, String body, String asset) { call("sendEmailAndAssetPic", subject, body, asset); } // lookup 10
    public void sendEmailAndFilePic(String subject, String body, String file) { call("sendEmailAndFilePic", subject, body, file); } // lookup 11
    public String getSdCardPath() { return callString("getSdCardPath"); } // lookup 12
    public boolean checkNetworkAvailable() { return callBool("checkNetworkAvailable"); } // lookup 13
    public boolean isTabletAvailable() { return callBool("isTabletAvailable"); } // lookup 14
    public float densityScale() { return callFloat("densityScale"); } // lookup 15
    public void newsBlast() { call("newsBlast"); } // lookup 17
    public void refreshDCIM(String path) { call("refreshDCIM", path); } // lookup 18
    public int listAssetFiles(String path) { return callInt("listAssetFiles", path); } // lookup 19
    public void setMultipleTouchEnabled(boolean enabled) { call("setMultipleTouchEnabled", enabled); } // lookup 20
    public boolean isMultipleTouchEnabled() { return callBool("isMultipleTouchEnabled"); } // lookup 21
    public String getAppVersionString() { return callString("getAppVersionString"); } // lookup 22
}

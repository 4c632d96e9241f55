package com.zorvik.privacy;

import gardenrobe.standin.StandIn;

/** Stand-in of the privacy dialogs. */
public class ZVPrivacyManager extends StandIn {
    static { System.loadLibrary("gardenrobe"); }

    public ZVPrivacyManager() { super("ZVPrivacyManager"); }

    public native boolean nativeInit();
    public native void onAcceptPrivacy();
    public boolean register() throws Exception { return onOwnThread(this::nativeInit); }
    public void sendAccept() throws Exception { deliver(this::onAcceptPrivacy); }

    public boolean showLoginPrivacyDialog() { return callBool("showLoginPrivacyDialog"); } // lookup 1
    public void showPrivacyDetail() { call("showPrivacyDetail"); } // lookup 2
    public void showUserProtocolDetail() { call("showUserProtocolDetail"); } // lookup 3
    public void showKidsPrivacyDetail() { call("showKidsPrivacyDetail"); } // lookup 4
    public void showKidsUserProtocolDetail() { call("showKidsUserProtocolDetail"); } // lookup 5
}

package com.common.android.social_network;

import gardenrobe.standin.StandIn;

/** Stand-in of the share sheet: takes a picture path and reports the outcome. */
public class SocialNetworkCenter extends StandIn {
    static { System.loadLibrary("gardenrobe"); }

    public SocialNetworkCenter() { super("SocialNetworkCenter"); }

    public native boolean nativeInit();
    public native void nativeNetworkResult(int result);
    public boolean register() throws Exception { return onOwnThread(this::nativeInit); }
    public void sendResult(int result) throws Exception { deliver(() -> nativeNetworkResult(result)); }
    /** Delivers the result 7 on the calling thread (for repeated delivery). */
    public void sendResultHere() { nativeNetworkResult(7); }

    public void shareWithImage(String path) { call("shareWithImage", path); } // lookup 1
}

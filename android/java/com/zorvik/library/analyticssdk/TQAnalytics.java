package com.zorvik.library.analyticssdk;

import gardenrobe.standin.StandIn;
import java.util.HashMap;

/** Stand-in of the analytics service. */
public class TQAnalytics extends StandIn {
    static { System.loadLibrary("gardenrobe"); }

    public TQAnalytics() { super("TQAnalytics"); }

    public native boolean nativeInit();
    public boolean register() throws Exception { return onOwnThread(this::nativeInit); }

    public void sendEvent(String name, String value, String extra) { call("sendEvent", name, value, extra); } // lookup 1
    public void sendEvent(String name, String value, HashMap<String, String> params) { call("sendEvent", name, value, params); } // lookup 2
    public void setDebugMode(boolean debug) { call("setDebugMode", debug); } // lookup 3
    public void endSession() { call("endSession"); } // lookup 4
    public boolean getDebugMode() { return callBool("getDebugMode"); } // lookup 5
}

package com.zorvik.library.tolm;

import gardenrobe.standin.StandIn;

/** Stand-in of the in-house service library: remote switches and integers, channel, two pages. */
public class ZVTolm extends StandIn {
    static { System.loadLibrary("gardenrobe"); }

    public ZVTolm() { super("ZVTolm"); }

    public native boolean nativeInit();
    public boolean register() throws Exception { return onOwnThread(this::nativeInit); }

    public boolean showRatingentrance() { return callBool("showRatingentrance"); } // lookup 1
    public boolean getSwitchState(String key) { return callBool("getSwitchState", key); } // lookup 2
    public void showOppoMoreGame() { call("showOppoMoreGame"); } // lookup 3
    public void showUserCenter() { call("showUserCenter"); } // lookup 4
    public int getRemoteConfigInt(String key) { return callInt("getRemoteConfigInt", key); } // lookup 5
    public String getChannelName() { return callString("getChannelName"); } // lookup 6
}

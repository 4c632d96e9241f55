package com.zorvik.libdravo.moregame;

import gardenrobe.standin.StandIn;

/** Stand-in of the partner library's more-games page, floating icon and offer wall. */
public class ZVMoreGame extends StandIn {
    static { System.loadLibrary("gardenrobe"); }

    public ZVMoreGame() { super("ZVMoreGame"); }

    public native boolean nativeInit();
    public native void integralWallReward(int reward);
    public boolean register() throws Exception { return onOwnThread(this::nativeInit); }
    public void sendReward(int reward) throws Exception { deliver(() -> integralWallReward(reward)); }

    public void showMoreGame() { call("showMoreGame"); } // lookup 1
    public void showMoreGameIcon(int width, int height, int x, int y) { call("showMoreGameIcon", width, height, x, y); } // lookup 2
    public boolean hasMoreGame() { return callBool("hasMoreGame"); } // lookup 3
    public boolean hasIntegralWall() { return callBool("hasIntegralWall"); } // lookup 4
    public void hideMoreGameIcon() { call("hideMoreGameIcon"); } // lookup 5
    public void showIntegralWall() { call("showIntegralWall"); } // lookup 6
}

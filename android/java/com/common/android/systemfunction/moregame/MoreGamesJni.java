package com.common.android.systemfunction.moregame;

import gardenrobe.standin.StandIn;

/** Stand-in of the more-games button and page. */
public class MoreGamesJni extends StandIn {
    static { System.loadLibrary("gardenrobe"); }

    public MoreGamesJni() { super("MoreGamesJni"); }

    public native boolean nativeInit();
    public boolean register() throws Exception { return onOwnThread(this::nativeInit); }

    public void showMoreGameButton(int type) { call("showMoreGameButton", type); } // lookup 1
    public void hideMoreGameButton(int type) { call("hideMoreGameButton", type); } // lookup 2
    public void showMoreGame(int type, int shown) { call("showMoreGame", type, shown); } // lookup 3
    public void hideMoreGame() { call("hideMoreGame"); } // lookup 4
}

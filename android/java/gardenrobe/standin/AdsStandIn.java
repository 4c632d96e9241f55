package gardenrobe.standin;

/**
 * What the two Android-side ads classes share: registration and the ad events,
 * each delivered from the stand-in's own thread through the native its class
 * declares. The methods the bridge looks up stay in each class, so that a
 * variant can leave one of them out.
 */
public abstract class AdsStandIn extends StandIn {
    protected AdsStandIn(String threadName) { super(threadName); }

    public abstract boolean navtiveInit();
    public abstract void onAdsLoaded(int kind);
    public abstract void onAdsClicked(int kind);
    public abstract void onAdsFailed(int kind, String message);
    public abstract void onAdsExpanded(int kind);
    public abstract void onAdsCollapsed(int kind);
    public abstract void onAdsRewarded(String placement, int value, boolean notEarned);

    /** Registers on its own thread; the answer of navtiveInit. */
    public boolean register() throws Exception { return onOwnThread(this::navtiveInit); }
    public void sendLoaded(int kind) throws Exception { deliver(() -> onAdsLoaded(kind)); }
    public void sendClicked(int kind) throws Exception { deliver(() -> onAdsClicked(kind)); }
    public void sendFailed(int kind, String message) throws Exception { deliver(() -> onAdsFailed(kind, message)); }
    public void sendExpanded(int kind) throws Exception { deliver(() -> onAdsExpanded(kind)); }
    public void sendCollapsed(int kind) throws Exception { deliver(() -> onAdsCollapsed(kind)); }
    public void sendRewarded(String placement, int value, boolean notEarned) throws Exception { deliver(() -> onAdsRewarded(placement, value, notEarned)); }
}

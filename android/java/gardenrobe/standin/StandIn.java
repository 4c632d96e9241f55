package gardenrobe.standin;

import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;

/**
 * What every stand-in of an Android-side class shares: it records each call
 * the bridge makes (method, arguments, calling thread), answers as the test
 * scripted it, throws from any method the test names, and runs its
 * registration and callbacks on a Java thread of its own.
 */
public abstract class StandIn {
    private static final long WAIT_SECONDS = 20;

    private final List<String> calls = new ArrayList<>();
    private final Map<String, Object> answers = new HashMap<>();
    private final Map<String, String> throwing = new HashMap<>();
    private final String threadName;
    private final ExecutorService thread;

    protected StandIn(String threadName) {
        this.threadName = threadName;
        this.thread = Executors.newSingleThreadExecutor(r -> {
            Thread t = new Thread(r, threadName);
            t.setDaemon(true);
            return t;
        });
    }

    /** Name of the thread that runs this stand-in's registration and callbacks. */
    public String threadName() { return threadName; }

    /** Scripts the answer of a method, or of a method for one first argument ("getSwitchState:kefu"). */
    public synchronized void answerBool(String method, boolean value) { answers.put(method, value); }
    public synchronized void answerInt(String method, int value) { answers.put(method, value); }
    public synchronized void answerFloat(String method, float value) { answers.put(method, value); }
    /** A null text is a null Java string. */
    public synchronized void answerString(String method, String value) { answers.put(method, value); }

    /** The method throws an IllegalStateException with the message from now on. */
    public synchronized void throwFrom(String method, String message) { throwing.put(method, message); }

    /** Each call as "method(arg, arg)@thread", in order. */
    public synchronized String[] calls() { return calls.toArray(new String[0]); }
    public synchronized void clearCalls() { calls.clear(); }

    protected synchronized Object record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(", ");
            line.append(text(args[i]));
        }
        line.append(")@").append(Thread.currentThread().getName());
        calls.add(line.toString());
        String message = throwing.get(method);
        if (message != null) throw new IllegalStateException(message);
        if (args.length > 0) {
            String key = method + ":" + text(args[0]);
            if (answers.containsKey(key)) return answers.get(key);
        }
        return answers.get(method);
    }

    protected void call(String method, Object... args) { record(method, args); }
    protected boolean callBool(String method, Object... args) {
        Object v = record(method, args);
        return v instanceof Boolean && (Boolean) v;
    }
    protected int callInt(String method, Object... args) {
        Object v = record(method, args);
        return v instanceof Integer ? (Integer) v : 0;
    }
    protected float callFloat(String method, Object... args) {
        Object v = record(method, args);
        return v instanceof Float ? (Float) v : 0.0f;
    }
    protected String callString(String method, Object... args) {
        Object v = record(method, args);
        return v instanceof String ? (String) v : null;
    }

    private static String text(Object arg) {
        if (arg instanceof Map) return new TreeMap<>((Map<?, ?>) arg).toString();
        return String.valueOf(arg);
    }

    /** Runs the work on this stand-in's thread and waits for it (bounded). */
    protected <T> T onOwnThread(Callable<T> work) throws Exception {
        Future<T> done = thread.submit(work);
        try {
            return done.get(WAIT_SECONDS, TimeUnit.SECONDS);
        } catch (ExecutionException e) {
            Throwable cause = e.getCause();
            if (cause instanceof Exception) throw (Exception) cause;
            if (cause instanceof Error) throw (Error) cause;
            throw e;
        }
    }

    protected void deliver(Runnable work) throws Exception {
        onOwnThread(() -> {
            work.run();
            return null;
        });
    }

    /** The native methods a class declares, as "name|JNI signature". */
    public static String[] nativeMethods(Class<?> type) {
        List<String> out = new ArrayList<>();
        for (Method m : type.getDeclaredMethods()) {
            if (!Modifier.isNative(m.getModifiers())) continue;
            StringBuilder sig = new StringBuilder("(");
            for (Class<?> p : m.getParameterTypes()) sig.append(descriptor(p));
            sig.append(')').append(descriptor(m.getReturnType()));
            out.add(m.getName() + "|" + sig);
        }
        return out.toArray(new String[0]);
    }

    private static String descriptor(Class<?> t) {
        if (t == void.class) return "V";
        if (t == boolean.class) return "Z";
        if (t == int.class) return "I";
        if (t == float.class) return "F";
        if (t.isArray()) return "[" + descriptor(t.getComponentType());
        return "L" + t.getName().replace('.', '/') + ";";
    }

    private Future<?> repeating;

    /**
     * Calls the named no-argument methods in turn, `times` rounds, on this
     * stand-in's own thread without waiting; awaitRepeating() waits for the end.
     */
    public synchronized void startRepeating(String[] methods, int times) throws Exception {
        Method[] targets = new Method[methods.length];
        for (int i = 0; i < methods.length; ++i) targets[i] = getClass().getMethod(methods[i]);
        repeating = thread.submit(() -> {
            for (int round = 0; round < times; ++round)
                for (Method m : targets) m.invoke(this);
            return null;
        });
    }

    public void awaitRepeating() throws Exception {
        Future<?> done;
        synchronized (this) { done = repeating; }
        if (done != null) done.get(WAIT_SECONDS * 3, TimeUnit.SECONDS);
    }

    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    /** Watches the object for collection (to see the bridge let go of it). */
    public static synchronized void watch(Object object) { watched.add(new WeakReference<>(object)); }

    /** After full collections: whether every watched object is gone. */
    public static synchronized boolean watchedCollected() {
        for (int i = 0; i < 3; ++i) System.gc();
        for (WeakReference<Object> w : watched)
            if (w.get() != null) return false;
        return true;
    }

    /** Whether a live Java thread has the name. */
    public static boolean threadAlive(String name) {
        for (Thread t : Thread.getAllStackTraces().keySet())
            if (t.getName().equals(name) && t.isAlive()) return true;
        return false;
    }

    /** Name of the current Java thread (for callbacks that check where they run). */
    public static String currentThreadName() { return Thread.currentThread().getName(); }
}

package com.varnoth.nativebrige;

/** Stands in for the Android side of the bridge. It keeps a journal of what it is told. */
public final class Gate {
  private static String journal = "";

  private static native void sendMessage(String receiver, String message, String value);

  private static void send(String message, String value) {
    sendMessage("NativeBridgeReceiver", message, value);
  }

  /** Calls the client's method of the same name. */
  public static void onNotify(String clazz, String method, String arg) {
    send("OnCallSetId", "41");
    send("OnCallSetClass", clazz);
    send("OnCallSetMethod", method);
    send("OnCallSetArg", arg);
    send("OnCallInvoke", null);
  }

  /** Answers from a thread of its own, as an SDK would. */
  public static void onCall(String callId, String clazz, String method, String arg)
      throws InterruptedException {
    Thread worker = new Thread(() -> {
      send("OnCallReturnSetId", callId);
      send("OnCallReturnSetValue", clazz + "." + method + "(" + arg + ")");
      send("OnCallReturnComplete", "");
    });
    worker.start();
    worker.join();
  }

  public static String onSynCall(String clazz, String method, String arg) {
    switch (method) {
      case "Journal":
        return journal;
      case "Characters":
        return arg.codePointCount(0, arg.length()) + " in " + arg;
      case "Fail":
        throw new IllegalStateException(clazz);
      default:
        return null;
    }
  }

  public static void onUpstreamCallReturn(String callId, String result) {
    journal += callId + "=" + result;
  }
}

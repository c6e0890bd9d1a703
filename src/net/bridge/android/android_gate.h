/// The Android gate, in plain JNI. It is a library of its own, so that the game needs no JDK.
#pragma once

#include <jni.h>

namespace dl {

/// Makes the bridge talk to the static methods of the Java class "com.varnoth.nativebrige.Gate",
/// and binds that class's `static native void sendMessage(String receiver, String message, String
/// value)`, by which Java reaches the client from any thread. Call it on the game's main thread,
/// with that thread's environment. An exception thrown in Java comes out as an `Exception`.
void InstallAndroidGate(JNIEnv& env);

}  // namespace dl

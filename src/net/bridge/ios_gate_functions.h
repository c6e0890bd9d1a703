/// The C interface between the game and the native layer of an iOS build. Texts are UTF-8.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/// Defined by the native layer. They are weak, so that every other build links without them.
__attribute__((weak)) void gateOnNotify(const char* clazzName, const char* msg, const char* arg);
__attribute__((weak)) void gateOnCall(const char* callId, const char* clazzName, const char* msg,
                                      const char* arg);
__attribute__((weak)) void gateOnUpstreamCallReturn(const char* callId, const char* result);
__attribute__((weak)) void gateRegisterMethod(const char* clazzName, const char* method);

/// Returns null, or a text from `malloc` that the game frees.
__attribute__((weak)) char* gateOnSynCall(const char* clazzName, const char* method,
                                          const char* arg);

/// Defined by the game: sends a message to a receiver object, from any thread.
void gateSendMessage(const char* receiver, const char* message, const char* value);

#ifdef __cplusplus
}
#endif

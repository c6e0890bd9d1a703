// Stands in for the iOS side of the bridge. It keeps a journal of what it is told.

#include <stdio.h>
#include <string.h>

#include "net/bridge/ios_gate_functions.h"

static char journal[128];

static void Send(const char* message, const char* value) {
  gateSendMessage("NativeBridgeReceiver", message, value);
}

// Calls the client's method of the same name.
void gateOnNotify(const char* clazzName, const char* msg, const char* arg) {
  Send("OnCallSetId", "41");
  Send("OnCallSetClass", clazzName);
  Send("OnCallSetMethod", msg);
  Send("OnCallSetArg", arg);
  Send("OnCallInvoke", NULL);
}

void gateOnCall(const char* callId, const char* clazzName, const char* msg, const char* arg) {
  char answer[128];
  snprintf(answer, sizeof answer, "%s.%s(%s)", clazzName, msg, arg);
  Send("OnCallReturnSetId", callId);
  Send("OnCallReturnSetValue", answer);
  Send("OnCallReturnComplete", "");
}

char* gateOnSynCall(const char* clazzName, const char* method, const char* arg) {
  (void)clazzName;
  (void)arg;
  return strcmp(method, "Journal") == 0 ? strdup(journal) : NULL;
}

void gateOnUpstreamCallReturn(const char* callId, const char* result) {
  snprintf(journal, sizeof journal, "%s=%s", callId, result);
}

void gateRegisterMethod(const char* clazzName, const char* method) {
  snprintf(journal, sizeof journal, "registered %s.%s", clazzName, method);
}

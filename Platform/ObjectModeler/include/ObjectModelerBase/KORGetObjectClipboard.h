#ifndef KORGetObjectClipboard_h
#define KORGetObjectClipboard_h

class KORBaseUnknown;

// The object the last copy put on the session's clipboard (not referenced); null without a session or
// when nothing was copied. The clipboard stays in the session: nothing reaches the system's.
KORBaseUnknown* KORGetObjectClipboard();

#endif

#ifndef KOREdtTrace_h
#define KOREdtTrace_h

class KORTrace;

// The object layer's diagnostic trace "KOREdtTrace" on "STDOUT", made when the library is loaded and
// destroyed when it is unloaded. Its lines appear while it is switched on (it starts on).
KORTrace* KOREdtTrace();

#endif

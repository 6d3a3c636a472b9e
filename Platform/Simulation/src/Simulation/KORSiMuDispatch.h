#ifndef KORSiMuDispatch_h
#define KORSiMuDispatch_h

class KORBaseUnknown;
class KORNotification;

// Hands a notification to the object's model events; 0 when the object serves none.
int KORSiMuDispatch(KORBaseUnknown* iObject, const KORNotification& iNotification);

#endif

#ifndef KORSiMuRemovalEvents_h
#define KORSiMuRemovalEvents_h

class KORBaseUnknown;
class KORNotification;

// Tell the model events of an object that it is being deleted ("KORSiMuDelete"), and those of a
// container that all its features changed ("KORSiMuModifAllSpec"). Each dispatches on the object's
// KORIModelEvents when it has them and answers 1 when dispatched, 0 otherwise.
int KORSiMuDeleteModelEvent(KORBaseUnknown* iObject, const KORNotification* iNotification);
int KORSiMuModifAllSpecEvent(KORBaseUnknown* iContainer);

#endif

#ifndef KORSiMuServices_h
#define KORSiMuServices_h

#include "KORMathTransformation.h"
#include "KORSiMuSphere.h"

class KORBaseUnknown;
class KORDocument;
class KORIContainer;
class KORIMovable;
class KORNotification;

// Services of the simulation host on movable objects, products and the document's containers.

// The absolute place of a movable object: with iFathersOnly 0, its fathers' positions times its own
// (root first); with 1, the product of its fathers' positions only (the frame its own position is
// given in). The identity for a null object.
KORMathTransformation KORSiMuGetAbsolutePosition(KORIMovable* iObject, int iFathersOnly);

// The object's bounding sphere in absolute coordinates (iMode 0); empty when it has none.
KORSiMuSphere KORSiMuGetAbsoluteBoundingElement(KORBaseUnknown* iObject, int iMode);

// Tell the model events of an object (or of a container) that it changed, that it was created, that
// its features changed. Each dispatches a notification on the object's KORIModelEvents when it has
// them (the object's own, with no notification given), and answers 1 when dispatched.
int KORSiMuModifyModelEvent(KORBaseUnknown* iObject, const KORNotification* iNotification);
int KORSiMuCreateModelEvent(KORBaseUnknown* iObject, const KORNotification* iNotification);
int KORSiMuModifSpecEvent(KORBaseUnknown* iContainer);

// The document of the current editor; null without one.
KORDocument* KORSiMuCurrentDocument();

// The document's start-up container (the document itself, answered as KORIContainer), for the given
// document or, when null, the current editor's; one reference, or null. iCreate is kept for callers.
KORIContainer* KORSiMuFindStartUpCont(KORDocument* iDocument, int iCreate);

// The document's container of that late type, answering iInterfaceName; made among the document's
// members when there is none and iCreate is 1. One reference, or null.
KORBaseUnknown* KORSiMuFindContainers(KORDocument* iDocument, const char* iInterfaceName, const char* iLateType,
                                      int iCreate);

#endif

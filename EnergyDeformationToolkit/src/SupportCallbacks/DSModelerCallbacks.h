#ifndef DSModelerCallbacks_h
#define DSModelerCallbacks_h

struct DSSupportCallbacks;

// The services as the modeler gives them: the table in use when no other is put in place.
const DSSupportCallbacks& DS_modeler_support_callbacks();

#endif

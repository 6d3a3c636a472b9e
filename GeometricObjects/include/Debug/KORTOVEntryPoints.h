#ifndef KORTOVEntryPoints_h
#define KORTOVEntryPoints_h

#include <iosfwd>

class KORBaseUnknown;
class KORGeoFactory;
class KORTOVStream;
class KORTOVVersionDefinition;

// Container entry points. They reach the modeler implementation through the debug facade
// (KORTOVDebug); without it the creations and loads answer null and the others do nothing.

// A new empty root container; a positive tolerance becomes its distance resolution.
KORGeoFactory* KORCreateTOVContainer(double iTolerance);
// A root container read from the stream.
KORGeoFactory* KORLoadTOVContainer(std::istream& ioStream);
void KORSaveTOVContainer(const KORGeoFactory* iFactory, std::ostream& ioStream);
void KORCloseTOVContainer(KORGeoFactory* iFactory);

// A new root container as the interface named (AddRef'ed when it is not the container itself); a
// container that serves no such interface is closed and internal error 0x20003 is raised.
KORBaseUnknown* TOVCreateRootContainer(void* iUnused, const char* iInterfaceName, double iTolerance);
// The same for a root container read from the stream; oVersion, when given, receives its version.
KORBaseUnknown* TOVLoadRootContainer(std::istream& ioStream, const char* iInterfaceName,
                                     const KORTOVVersionDefinition** oVersion);
KORGeoFactory* TOVLoadRootContainer(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion);
void TOVCloseRootContainer(KORGeoFactory* iFactory);

// Deprecated: use GetPersistentTag and FindObjectFromTag.
unsigned long TOVGiveObjectTag(KORBaseUnknown* iObject);
KORBaseUnknown* TOVFindObjectFromTag(KORGeoFactory* iFactory, unsigned long iTag);

#endif

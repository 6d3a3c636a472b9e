#ifndef KORTOVTypeRegistration_h
#define KORTOVTypeRegistration_h

#include "KORTOVVersionDefinition.h"

// How a persistent class makes itself known to the stream versions when its library is loaded.
// Both functions first make sure the versions are set up, so a class may register from any static
// initialiser, whatever the order in which libraries and sources are initialised.

// Gives a type number its creation function in the current version; returns 1.
int KORTOVRegisterType(short iType, KORTOVCreationFct iCreate);

// Makes a version know a type and registers, for those given (not null), the type's creation
// function, the unstream and stream functions of the version's format and the correction run after
// reading; returns 1. A version without a creation function of its own creates with the current one's.
int KORTOVRegisterMigration(KORTOVVersionDefinition& ioVersion, short iType, KORTOVCreationFct iCreate,
                            KORTOVUnstreamFct iUnstream, KORTOVStreamFct iStream, KORTOVCorrectionFct iCorrection);

// In the source file of a class carrying the class tail (KORTOVClassTail.h): registers the class's
// CreationTOV under its type number (<Class>Constants) when the library is loaded.
#define KORRegisterTOVType(Class)                                                                               \
  static const int KORTOVTypeRegistered##Class = KORTOVRegisterType(                                            \
    static_cast<short>(Class##Constants.typeNumber), &Class::CreationTOV);

#endif

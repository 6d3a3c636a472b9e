#ifndef KORImplementationMode_h
#define KORImplementationMode_h

class KORGeoFactory;

// The modeler that made a factory's geometry, which serves the dynamically bound operators.
enum KORImplementationMode : int
{
  KORImplementationUnknown = 666,
  // The legacy model: its operators come from its own library, loaded by name.
  KORImplementationLegacy = 1515,
  // This modeler: its operators come from this library.
  KORImplementationModeler = 1664
};

// The modeler of a factory, from the class of the object that implements it; unknown for null.
KORImplementationMode KOROperFindMode(KORGeoFactory* iFactory);

#endif

#ifndef KORGeoFactoryTools_h
#define KORGeoFactoryTools_h

#include "KORGeoThrow.h"
#include "KORITOVContainer.h"

class KORGeoFactoryImpl;
class KORITOVObject;
class KORSurface;

// Geometric type codes (IsATypeOf) that the creations test.
inline constexpr unsigned int KORGeoTypePoint = 0x4000002;
inline constexpr unsigned int KORGeoTypePointOnEdgeCurve = 0x4310004;
inline constexpr unsigned int KORGeoTypeCurve = 0x3000002;
inline constexpr unsigned int KORGeoTypeEdgeCurve = 0x3400003;
inline constexpr unsigned int KORGeoTypePCurve = 0x3700003;
inline constexpr unsigned int KORGeoTypeSurface = 0x6000002;

// Writes one line of the factory's messages on the modeler's standard output.
void KORGeoFactoryWriteLine(const char* iText);

// A null argument that an overload reads itself is refused before it is read.
template <class Object>
void KORGeoFactoryCheckPointer(const Object* iObject, const char* iName)
{
  if (!iObject)
    KORGeoThrowInputError(0x20001, iName);
}

// A coordinate index of points of dimension iDimension is refused outside [0, iDimension - 1].
inline void KORGeoFactoryCheckCoordinateIndex(long iIndex, long iDimension)
{
  if (iIndex < 0 || iIndex >= iDimension)
    KORGeoThrowInputError(0x20006, "coordinate index", 0, iDimension - 1);
}

// Datum 4 of the factory, the plane through the origin spanned by x and y: the support of the creations
// that take two-dimensional points without a surface.
KORSurface* KORGeoFactoryXYDatum(const KORGeoFactoryImpl& iFactory);

// The copy of iSource made in the source's own container by a transformation manager with the
// identity; input error 0x2000c "Original" for an object of no container.
KORITOVObject* KORGeoFactoryIdentityCopy(KORITOVObject* iSource);

template <class Interface>
Interface* KORGeoFactoryIdentityCopy(Interface* iSource)
{
  KORGeoFactoryCheckPointer(iSource, "ToCopy");
  return dynamic_cast<Interface*>(KORGeoFactoryIdentityCopy(static_cast<KORITOVObject*>(iSource)));
}

// Removes an object just created from the factory unless the creation completes, so that a creation
// whose later step fails leaves nothing behind. A removal that fails on the way is not reported: the
// error of the failing step goes on.
class KORGeoFactoryNewObjectGuard
{
public:
  KORGeoFactoryNewObjectGuard(KORGeoFactoryImpl& iFactory, KORITOVObject* iObject)
      : _factory(iFactory), _object(iObject)
  {}
  ~KORGeoFactoryNewObjectGuard();
  KORGeoFactoryNewObjectGuard(const KORGeoFactoryNewObjectGuard&) = delete;
  KORGeoFactoryNewObjectGuard& operator=(const KORGeoFactoryNewObjectGuard&) = delete;

  // The creation completed: the object stays.
  void Keep() { _object = nullptr; }

private:
  KORGeoFactoryImpl& _factory;
  KORITOVObject* _object;
};

#endif

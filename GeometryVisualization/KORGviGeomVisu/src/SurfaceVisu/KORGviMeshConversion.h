#ifndef KORGviMeshConversion_h
#define KORGviMeshConversion_h

#include "KORShowMode.h"

class KOR3DFaceGP;
class KORIMeshGraphicProperties;
class KORModifyAttribut;
class KORNotification;
class KORTessPointIter;
class KORTessStripeIter;
class KORTessTrianIter;

// What the surface and face representations share: the mesh primitive made from a tessellation, and
// the mesh properties a change carries.
namespace KORGviSurfaceVisu
{
// The primitive of a tessellation, in single precision: a planar mesh with the first point's normal,
// else one normal per point; triangles and strips as point numbers times 3; no fans, no texture. Null
// (nothing kept) without a point, for coordinates or normals that are not finite floats, and for
// iterators whose point numbers or counts do not agree with their arrays. A missing iterator counts
// as none of its items.
KOR3DFaceGP* MeshPrimitive(int iPlanar, KORTessPointIter* iPoints, KORTessStripeIter* iStrips,
                           KORTessTrianIter* iTriangles);

// The primitive of the tessellation that iRead(planar, points, strips, fans, polygons, triangles) hands
// over, planar starting as iPlanar.
template <class Read>
KOR3DFaceGP* TessellatedMesh(int iPlanar, Read iRead)
{
  int planar = iPlanar;
  KORTessPointIter* points = nullptr;
  KORTessStripeIter *strips = nullptr, *fans = nullptr, *polygons = nullptr;
  KORTessTrianIter* triangles = nullptr;
  iRead(planar, points, strips, fans, polygons, triangles);
  return MeshPrimitive(planar, points, strips, triangles);
}

// The change of mesh graphic properties a notification is: null for any other notification.
const KORModifyAttribut* MeshChange(const KORNotification& iNotification);
// The properties object of that change, with a reference of its own; null when it carries none.
KORIMeshGraphicProperties* MeshProperties(const KORModifyAttribut& iChange);

// The colour, opacity (within 0 to 255) and pick mode the properties of a mesh change hand over.
struct MeshStyle
{
  int red = 0, green = 0, blue = 0;
  int opacity = 255;
  KORPickMode pick = KORPick;
};
// false, with oStyle untouched, when the change carries no properties.
bool StyleOfChange(const KORModifyAttribut& iChange, MeshStyle& oStyle);

// An opacity within 0 (clear) to 255 (opaque).
int Opacity(int iOpacity);
} // namespace KORGviSurfaceVisu

#endif

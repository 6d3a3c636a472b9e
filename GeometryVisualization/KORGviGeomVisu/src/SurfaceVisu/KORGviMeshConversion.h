#ifndef KORGviMeshConversion_h
#define KORGviMeshConversion_h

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

// The change of mesh graphic properties a notification is: null for any other notification.
const KORModifyAttribut* MeshChange(const KORNotification& iNotification);
// The properties object of that change, with a reference of its own; null when it carries none.
KORIMeshGraphicProperties* MeshProperties(const KORModifyAttribut& iChange);

// An opacity within 0 (clear) to 255 (opaque).
int Opacity(int iOpacity);
} // namespace KORGviSurfaceVisu

#endif

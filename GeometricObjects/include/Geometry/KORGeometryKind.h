#ifndef KORGeometryKind_h
#define KORGeometryKind_h

// The interface a geometric object derives from, for the dispatches that would otherwise try one
// dynamic_cast after another (each a walk of the class hierarchy with name compares across libraries).
// Only the interfaces below answer a kind of their own; every other object answers Other, for which the
// caller falls back to dynamic_cast.
enum class KORGeometryKind : unsigned char
{
  Other = 0,
  Line,
  Circle,
  Ellipse,
  NurbsCurve,
  SplineCurve,
  PLine,
  PCircle,
  PEllipse,
  PNurbs,
  PSpline,
  Plane,
  Cylinder,
  Cone,
  Sphere,
  Torus,
  NurbsSurface,
  RevolutionSurface,
  TabulatedCylinder,
  RuledSurface,
  GenericRuledSurface,
  GenericFillet,
  SweepSurface,
  ChamferSurface,
  DraftSurface,
  FilletSurface,
  OffsetSurface
};

// dynamic_cast<const Interface*>(iObject) without the cast when the object answers a kind: Interface's
// HasKind tells whether an object of that kind derives from it.
template <class Interface, class Object>
const Interface* KORKindCast(const Object* iObject)
{
  if (!iObject)
    return nullptr;
  const KORGeometryKind kind = iObject->GetGeometryKind();
  if (kind == KORGeometryKind::Other)
    return dynamic_cast<const Interface*>(iObject);
  return Interface::HasKind(kind) ? static_cast<const Interface*>(iObject) : nullptr;
}

#endif

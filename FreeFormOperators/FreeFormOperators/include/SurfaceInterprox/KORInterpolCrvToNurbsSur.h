#ifndef KORInterpolCrvToNurbsSur_h
#define KORInterpolCrvToNurbsSur_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORKnotVector;
class KORNurbsCurve;
class KORNurbsSurface;

// Skins NURBS curves, taken as sections in the order given, into one NURBS surface: the curves become
// rows of control points (u across the sections, v along them) and each column of corresponding
// control points is interpolated across the sections.
class KORInterpolCrvToNurbsSur
{
public:
  virtual ~KORInterpolCrvToNurbsSur() = default;
  // Creates a new surface in the factory at every call; the previous one stays in the container.
  virtual void Run() = 0;
  // The sections and, when not null, the knot vector across them (its first knot values, one per
  // section, are the section parameters; not owned). Every curve must have as many control points as
  // the first.
  virtual void SetGlobal(const KORNurbsCurve** iCurves, const long& iCount, KORKnotVector* iKnotsAcross) = 0;
  // The surface of the last Run, null before.
  virtual KORNurbsSurface* GetNurbsSurface() const = 0;
};

// A null factory, curve list or curve raises 0x20003; fewer than two sections, a non-finite control point
// or weight, or a knot vector across without one knot per section 0x20008; sections of other control-point
// counts 0x20002 ("KORFrFNurbsMultiForm"); rational sections whose weights differ from the first's
// 0x2000c. BASIC runs at once.
KORInterpolCrvToNurbsSur* CreateInterpolCrvToNurbsSur(KORGeoFactory* iFactory, const KORNurbsCurve** iCurves,
                                                      const long& iCount, KORKnotVector* iKnotsAcross,
                                                      KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer; the surfaces stay in the container.
void Remove(KORInterpolCrvToNurbsSur*& ioOperator);

#endif

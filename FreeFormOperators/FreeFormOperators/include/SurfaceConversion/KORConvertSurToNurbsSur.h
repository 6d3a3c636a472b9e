#ifndef KORConvertSurToNurbsSur_h
#define KORConvertSurToNurbsSur_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORMathNurbsBipar;
class KORNurbsSurface;
class KORSurface;
class KORSurParam;

// The exact NURBS form of a surface: planes, ruled and generic ruled surfaces, tabulated cylinders,
// cylinders, cones, spheres, tori and surfaces of revolution; a NURBS input is its own result, a
// sweep surface gives the NURBS surface it holds, fillet, chamfer, draft and offset surfaces go
// through the surface representing them. Other kinds raise 0x20016. The result lives in the
// factory's container; the operator removes it when it is removed, unless the caller took it.
class KORConvertSurToNurbsSur
{
public:
  virtual ~KORConvertSurToNurbsSur() = default;

  virtual void Run() = 0;
  // Runs as Run; 1 when the result is parameterised exactly as the input.
  virtual long RunWithSameParametrisation() = 0;
  // The result, marked as taken: the operator no longer removes it.
  virtual KORNurbsSurface* GetNurbsSurface() = 0;
  // A new bipar on the result without limits (the caller deletes it), or null without a result.
  virtual KORMathNurbsBipar* GetNurbsBipar() const = 0;
  // Periodic U knot vectors of ruled surfaces and tabulated-cylinder profiles get clamped ends.
  virtual void ForbidPeriodicity() = 0;
  // The parameter on the result of a parameter of the input surface.
  virtual KORSurParam ComputeNewParameter(const KORSurParam& iParam) = 0;
};

// BASIC runs the conversion at once; ADVANCED lets the caller set options first. Raises 0x20003
// for a null factory and 0x20002 ("KORConvertSurToNurbsSur") when the operator cannot be made.
KORConvertSurToNurbsSur* CreateConvertSurToNurbsSur(KORGeoFactory* iFactory, const KORSurface& iSurface,
                                                    KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORConvertSurToNurbsSur*& ioOperator);

#endif

#ifndef KORConvertCrvToNurbsCrv_h
#define KORConvertCrvToNurbsCrv_h

#include "KORSkillValue.h"

class KORCrvParam;
class KORCurve;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORListPtrKORCurve;
class KORListPtrKORFrFNurbsMultiForm;
class KORNurbsCurve;
class KORPNurbs;

// The exact NURBS form of a curve: lines, circles, ellipses, splines, NURBS curves, parameter-plane
// curves and edge curves. The output dimension chooses the result: 3 a NURBS curve, 2 a p-NURBS on
// the input's support (p-curve inputs only), -3 / -2 a multiform kept in memory only.
// Result geometry lives in the factory's container; the multiform and the lists pass to the caller.
class KORConvertCrvToNurbsCrv
{
public:
  virtual ~KORConvertCrvToNurbsCrv() = default;

  virtual void Run() = 0;
  // Runs as Run; 1 when the result is parameterised exactly as the input.
  virtual long RunWithSameParametrisation() = 0;
  // 3, -3, 2 or -2; anything else raises 0x20008 ("Output Dimension") and keeps the value.
  virtual void SetOutputDimension(const long& iDimension) = 0;

  virtual KORPNurbs* GetPNurbs() = 0;
  // A new list holding the result (the caller frees the list), or null without such a result.
  virtual KORListPtrKORCurve* GetListOfPNurbs() = 0;
  virtual KORNurbsCurve* GetNurbsCurve() = 0;
  virtual KORListPtrKORCurve* GetListOfNurbsCurves() = 0;
  // Handed over to the caller.
  virtual KORFrFNurbsMultiForm* GetNurbsMultiForm() = 0;
  virtual KORListPtrKORFrFNurbsMultiForm* GetListOfNurbsMultiForm() = 0;

  // The parameter on the result of a parameter of the input.
  virtual KORCrvParam ComputeNewParameter(const KORCrvParam& iParam) = 0;

  // A periodic result is replaced by one with clamped ends.
  virtual void ForbidPeriodicity() = 0;
  // Circles and ellipses get degree 5 whatever their span.
  virtual void ImposeQuinticConversion() = 0;
};

// BASIC runs the conversion at once; ADVANCED lets the caller set options first. Raises 0x20002
// ("KORConvertCrvToNurbsCrv") when the operator cannot be made, 0x20003 for a null factory.
KORConvertCrvToNurbsCrv* CreateConvertCrvToNurbsCrv(KORGeoFactory* iFactory, const KORCurve& iCurve,
                                                    KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORConvertCrvToNurbsCrv*& ioOperator);

#endif
